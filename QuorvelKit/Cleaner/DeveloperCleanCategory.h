#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

namespace quorvel {

// One entry shown inside a developer cache category: a child of a cache
// folder, or a whole package-manager folder.
struct DeveloperCleanItem {
    QString id; // the path of `url`
    QString name;
    QUrl url;
    quint64 sizeBytes = 0;
    bool isSelected = true;

    DeveloperCleanItem() = default;
    DeveloperCleanItem(const QString& name, const QUrl& url, quint64 sizeBytes, bool isSelected);

    bool operator==(const DeveloperCleanItem&) const = default;

    QString path() const { return url.toLocalFile(); }
    // The path with the home folder written as "~".
    QString displayPath(const QString& home) const;

    QJsonObject toJson() const;
    static DeveloperCleanItem fromJson(const QJsonValue& value, const QString& path = {});
};

// One group of developer caches, cleaned as a whole.
struct DeveloperCleanCategory {
    QString id;
    QString title;
    QString detail;
    QString icon; // a symbol name, mapped to an icon by the screens
    quint64 sizeBytes = 0;
    bool isSelected = true;
    QList<DeveloperCleanItem> items;
    // False for a category this machine does not have (the tools of another
    // platform): its size stays 0, it starts unselected and a clean passes it by.
    bool isAvailable = true;

    bool operator==(const DeveloperCleanCategory&) const = default;

    static constexpr const char* xcodeDerivedDataId = "xcode_derived_data";
    static constexpr const char* deviceSupportSymbolsId = "device_support_symbols";
    static constexpr const char* simulatorCachesId = "simulator_caches";
    static constexpr const char* xcodeArchivesId = "xcode_archives";
    static constexpr const char* homebrewCacheId = "homebrew_cache";
    static constexpr const char* packageManagersCacheId = "package_managers_cache";
};

} // namespace quorvel
