/*
 * Measures files and finds a name that is free in a folder, without creating anything.
 */
#include "QuorvelKit/Capture/MediaCompressionPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace quorvel {

qint64 MediaCompressionPaths::fileSize(const QString& path)
{
    const QFileInfo info(path);
    // Folders and dangling links give 0 too, as exists() follows links.
    if (!info.exists() || !info.isFile())
        return 0;
    return info.size();
}

QString MediaCompressionPaths::uniqueDestinationURL(const QString& folder, const QString& baseName,
                                                     const QString& fileExtension)
{
    const QDir dir(folder);
    // A dangling link still holds its name.
    const auto taken = [&](const QString& name) {
        const QFileInfo info(dir.filePath(name));
        return info.exists() || info.isSymLink();
    };
    const QString plain = baseName + QLatin1Char('.') + fileExtension;
    if (!taken(plain))
        return dir.filePath(plain);
    // With `shot.heic` and `shot 2.heic` taken, the result is `shot 3.heic`. Numbering stops at
    // 999, after which the UUID name is returned without checking the folder for it.
    for (int n = 2; n <= 999; ++n) {
        const QString numbered = QStringLiteral("%1 %2.%3").arg(baseName).arg(n).arg(fileExtension);
        if (!taken(numbered))
            return dir.filePath(numbered);
    }
    return dir.filePath(QStringLiteral("%1 %2.%3")
                            .arg(baseName, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), fileExtension));
}

} // namespace quorvel
