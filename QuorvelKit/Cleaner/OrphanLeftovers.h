#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace quorvel {

// One leftover file or folder of an application that is no longer installed.
struct OrphanItemEntry {
    QString id; // the path of `url`
    QUrl url;
    QString name; // the last path component as on disk
    QString category;
    quint64 sizeBytes = 0;
    std::optional<Date> lastModified;
    bool isSelected = true;

    OrphanItemEntry() = default;
    // `name` absent: the last path component.
    OrphanItemEntry(const QUrl& url, const std::optional<QString>& name, const QString& category, quint64 sizeBytes,
                    std::optional<Date> lastModified, bool isSelected);

    bool operator==(const OrphanItemEntry&) const = default;

    QString path() const { return url.toLocalFile(); }
    // The path with the home folder written as "~".
    QString displayPath(const QString& home) const;

    QJsonObject toJson() const;
    static OrphanItemEntry fromJson(const QJsonValue& value, const QString& path = {});
};

// The leftovers of one removed application.
struct OrphanLeftoverGroup {
    QString id; // the grouping key
    QString title;
    QString subtitle;
    QList<OrphanItemEntry> items;
    quint64 totalSizeBytes = 0;
    std::optional<Date> lastModifiedDate;
    bool isSelected = false;

    OrphanLeftoverGroup() = default;
    // An absent total is the sum of the items' sizes, an absent date the
    // latest of theirs.
    OrphanLeftoverGroup(const QString& id, const QString& title, const QString& subtitle, QList<OrphanItemEntry> items,
                        std::optional<quint64> totalSizeBytes, std::optional<Date> lastModifiedDate, bool isSelected);

    bool operator==(const OrphanLeftoverGroup&) const = default;

    // "1 leftover item", "3 leftover items".
    static QString subtitleFor(qsizetype count);
    // The key's last dotted part capitalized ("com.acme.Editor" gives
    // "Editor"); a key of fewer than two parts is its own title.
    static QString titleFor(const QString& key);
    // The item's name without a trailing ".savedState", then ".plist".
    static QString keyFor(const QString& name);
};

} // namespace quorvel
