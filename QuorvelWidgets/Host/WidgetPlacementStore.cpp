/*
 * Loads and saves the list of placements as one JSON array. Each array element is decoded by
 * itself, so a bad one costs only itself, yet it marks the whole file as damaged. A damaged file
 * is moved away after decoding, and the outcome of that move decides whether save() may write
 * until the next load().
 */
#include "QuorvelWidgets/Host/WidgetPlacementStore.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/Json.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSet>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcPlacements, "quorvel.widgets.placements")

namespace quorvel {

WidgetPlacementStore::WidgetPlacementStore(QString filePath) : m_path(std::move(filePath)) {}

QString WidgetPlacementStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quorvel/widgets.json");
}

QList<WidgetPlacement> WidgetPlacementStore::load()
{
    // Both results describe the latest load alone; a reload that finds a good file makes saving
    // possible again.
    m_setAside.reset();
    m_keepFile = false;
    const std::optional<QByteArray> bytes = files::readAll(m_path);
    if (!bytes)
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    QList<WidgetPlacement> placements;
    // Valid JSON whose top level is not an array counts as damaged too, and yields no placements.
    bool damaged = error.error != QJsonParseError::NoError || !document.isArray();
    if (!damaged) {
        const QJsonArray array = document.array();
        QSet<QUuid> ids;
        for (qsizetype i = 0; i < array.size(); ++i) {
            try {
                WidgetPlacement placement = WidgetPlacement::fromJson(array.at(i), QStringLiteral("[%1]").arg(i));
                // The first placement with an id wins. Ids must stay unique in the list, so a
                // repeat is dropped and the file counts as damaged.
                if (ids.contains(placement.instanceID)) {
                    damaged = true;
                    continue;
                }
                ids.insert(placement.instanceID);
                placements.append(std::move(placement));
            } catch (const DecodeError& e) {
                qCWarning(lcPlacements) << "widget placement" << e.path() << "unreadable:" << e.description();
                damaged = true;
            }
        }
    }
    if (damaged) {
        m_setAside = files::moveDamagedFileAside(m_path, QDateTime::currentDateTimeUtc());
        // A file that stays where it was is never written over.
        m_keepFile = !m_setAside;
        qCWarning(lcPlacements) << "widget placements file" << m_path << "could not be read in full; moved to"
                                << m_setAside.value_or(QStringLiteral("(could not move)"));
    }
    return placements;
}

bool WidgetPlacementStore::save(const QList<WidgetPlacement>& placements)
{
    // mkpath also succeeds when the folder already exists, so this fails only when it cannot be
    // made.
    if (m_keepFile || !QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    QJsonArray array;
    for (const WidgetPlacement& placement : placements)
        array.append(placement.toJson());
    return files::writeAtomically(m_path, QJsonDocument(array).toJson(QJsonDocument::Indented));
}

} // namespace quorvel
