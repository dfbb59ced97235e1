/*
 * Turns a single .desktop path into an application: it checks the suffix, reads a bounded part of
 * the file and leaves the decision whether this is an application entry to the index's parser.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DesktopEntryFile.h"

#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"

#include <QFile>
#include <QFileInfo>

namespace quorvel {

namespace {

constexpr qint64 largestPickedEntryBytes = 256 * 1024;

} // namespace

std::optional<DesktopApplication> readDesktopEntryFile(const QString& path, const QStringList& searchPath,
                                                       const QLocale& locale)
{
    if (!path.endsWith(QLatin1String(".desktop")))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the last suffix is dropped, so org.example.App.desktop gives the id org.example.App.
    return DesktopApplicationIndex::parseEntry(file.read(largestPickedEntryBytes), QFileInfo(path).completeBaseName(),
                                               searchPath, locale);
}

} // namespace quorvel
