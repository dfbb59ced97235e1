#pragma once

#include <QByteArray>
#include <QString>

namespace quorvel {

// File names and sizes shared by the image and recording re-encoders.
class MediaCompressionPaths {
public:
    MediaCompressionPaths() = delete;

    // `folder`/`baseName`.`fileExtension` when nothing (file, folder or link)
    // has that name, else the first free "`baseName` N.ext" for N from 2 to
    // 999, else "`baseName` <UUID>.ext" unchecked. Nothing is reserved.
    static QString uniqueDestinationURL(const QString& folder, const QString& baseName, const QString& fileExtension);

    // The size of the file in bytes; 0 when it cannot be read or is no file.
    static qint64 fileSize(const QString& path);

    // Writes `bytes` to a new file under the first free name of
    // uniqueDestinationURL(): first into ".quorvel-compress-<UUID>.tmp" in the
    // folder (flushed to disk), then renamed without replacing anything; when
    // another file took the name meanwhile, the next free name is used. Returns
    // the path written. Throws MediaCompressionFailure::encodeFailed with the
    // system's reason; no temporary file remains then.
    static QString writeNewFile(const QByteArray& bytes, const QString& folder, const QString& baseName,
                                const QString& fileExtension);
};

} // namespace quorvel
