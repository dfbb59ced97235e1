#include "QuorvelKit/Stores/JsonStoreFile.h"

#include "QuorvelKit/Foundation/FiniteJson.h"

#include <QLoggingCategory>
#include <QtDebug>

namespace quorvel {

namespace {
Q_LOGGING_CATEGORY(lcJsonStore, "quorvel.stores.json")
} // namespace

files::PrivateFolder JsonStoreFile::openFolder(files::PrivateFolder::Use use) const
{
    return files::PrivateFolder::open(QFileInfo(m_path).absolutePath(), use, lcJsonStore());
}

void JsonStoreFile::save(const QJsonValue& document, const std::function<Date()>& clock)
{
    const auto bytes = encodeFiniteJson(document);
    if (!bytes)
        return;
    // Without the damaged copy safely aside, leave the file alone; the store's
    // memory keeps the state and the next save tries again.
    if (m_damaged) {
        const auto aside = files::moveDamagedFileAside(m_path, clock().toDateTime());
        if (QFileInfo::exists(m_path) && !aside)
            return;
        if (aside)
            qWarning().noquote() << QStringLiteral("The %1 could not be read; it was moved to %2.").arg(m_description, *aside);
        m_damaged = false;
    }
    files::PrivateFolder folder = openFolder(files::PrivateFolder::Use::writing);
    const bool written = folder.write(fileName(), *bytes);
    // A link or a stranger's folder was reported by the folder itself.
    if (written || folder.problem() == files::PrivateFolder::Problem::failed)
        files::noteWriteResult(m_path, written, folder.error());
}

} // namespace quorvel
