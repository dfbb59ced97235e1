#pragma once

#include <QString>

namespace quorvel {

// File helpers shared by the picture and movie re-encoders.
class MediaCompressionPaths {
public:
    MediaCompressionPaths() = delete;

    // The file's size in bytes, or 0 when it cannot be read (a missing file included).
    static qint64 fileSize(const QString& path);

    // `baseName`.`fileExtension` in `folder` when no such file exists, else the
    // first free "`baseName` N.`fileExtension`" for N from 2 to 999, and after
    // that "`baseName` <new UUID>.`fileExtension`". Creates nothing, so the
    // caller still has to claim the name without replacing (it may be taken meanwhile).
    static QString uniqueDestinationURL(const QString& folder, const QString& baseName, const QString& fileExtension);
};

} // namespace quorvel
