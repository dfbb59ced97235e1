#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace quorvel {

// One large file found in the user's folders.
struct LargeFileEntry {
    QString id; // the file's path
    QUrl url;
    quint64 sizeBytes = 0;
    std::optional<Date> modifiedAt;
    bool isProbablyDisposable = false;

    bool operator==(const LargeFileEntry&) const = default;

    // The last component of the path.
    QString name() const;
    // The path relative to `home` ("Downloads/setup.iso") when it lies inside
    // it, else the full path.
    QString displayPath(const QString& home) const;
};

} // namespace quorvel
