#include "QuorvelKit/Stores/WidgetReloadFiles.h"

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

#include <QMutexLocker>

namespace quorvel {

namespace {
constexpr qsizetype longestKind = 64;
} // namespace

WidgetReloadFiles::WidgetReloadFiles(std::shared_ptr<const AppGroupWriter> writer) : m_writer(std::move(writer)) {}

std::optional<QString> WidgetReloadFiles::fileName(const QString& kind)
{
    if (kind.isEmpty() || kind.size() > longestKind)
        return std::nullopt;
    for (QChar c : kind)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return std::nullopt;
    return QLatin1String(filePrefix) + kind;
}

void WidgetReloadFiles::reloadAllTimelines()
{
    touch(QLatin1String(filePrefix) + QLatin1String(allKinds));
}

void WidgetReloadFiles::reloadTimelines(const QString& kind)
{
    if (const std::optional<QString> name = fileName(kind); name && kind != QLatin1String(allKinds))
        touch(*name);
}

void WidgetReloadFiles::touch(const QString& fileName)
{
    if (!m_writer)
        return;
    // A stamp that differs from every earlier one, so the watcher sees a
    // change even when two requests fall in one tick of the file times.
    QByteArray stamp;
    {
        QMutexLocker lock(&m_mutex);
        stamp = QByteArray::number(Date::now().unixSeconds(), 'f', 3) + ' ' + QByteArray::number(++m_sequence);
    }
    m_writer->writeBytes(fileName, stamp + '\n');
}

} // namespace quorvel
