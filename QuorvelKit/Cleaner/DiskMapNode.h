#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quorvel {

// One sized item of the disk map: a folder with everything below it, or a file.
struct DiskMapNode {
    QString id;   // the item's path
    QString name; // its last path component
    QUrl url;
    quint64 sizeBytes = 0;
    bool isDirectory = false;
    std::optional<QString> fileExtension; // absent for folders and files without one
    // The walk stopped at its item cap (or could not read everything):
    // the real size is at least `sizeBytes`.
    bool isSizeLowerBound = false;
    // The item cap that ended the walk, when it did: the screen says so in
    // words and offers to go on.
    std::optional<quint64> stoppedAfterItems;

    bool operator==(const DiskMapNode&) const = default;

    static DiskMapNode make(const QString& path, quint64 sizeBytes, bool isDirectory,
                              std::optional<QString> fileExtension, bool isSizeLowerBound = false);

    // The size as the map shows it: "1.5 GiB", or "≥ 1.5 GiB" for a lower bound.
    QString sizeText() const;
};

// The colour family of a file on the disk map, by its extension.
enum class DiskMapExtensionCategory { image, video, code, archive, document, other };

DiskMapExtensionCategory categorizeExtension(const std::optional<QString>& extension);

} // namespace quorvel
