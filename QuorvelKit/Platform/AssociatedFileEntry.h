#pragma once

#include "QuorvelKit/Platform/AppCatalogueKinds.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvel {

// One file or folder that belongs to an application: found by the leftover
// discovery, removed or moved to the Trash by the uninstall and the reset.
// Only `isSelected` changes after construction.
struct AssociatedFileEntry {
    QString id; // the path of `url`
    QUrl url;
    QString name;
    AssociatedFileType type = AssociatedFileType::other;
    quint64 sizeBytes = 0;
    int confidence = 0;
    bool isSelected = true;

    AssociatedFileEntry() = default;
    // `name` absent: the last path component.
    AssociatedFileEntry(const QUrl& url, const std::optional<QString>& name, AssociatedFileType type,
                        quint64 sizeBytes, int confidence, bool isSelected);

    bool operator==(const AssociatedFileEntry&) const = default;

    QString path() const { return url.toLocalFile(); }
    // The path with the home folder written as "~".
    QString displayPath(const QString& home) const;

    QJsonObject toJson() const;
    static AssociatedFileEntry fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
