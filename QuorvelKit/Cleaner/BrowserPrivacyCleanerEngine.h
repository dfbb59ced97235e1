#pragma once

#include "QuorvelKit/Cleaner/BrowserPrivacyTypes.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QList>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class BrowserWorkspace;

// Erases a browser's history, cookies and cache, completely or for a recent
// time window, for Google Chrome, Brave and Firefox (native, Flatpak and snap
// installs). Rows go from the browsers' SQLite databases; cache entries are
// removed for good. Nothing goes to the Trash. The cache folder is measured
// and emptied only when it is reached from the home folder through real
// folders: a link on the way (a cache folder pointed at Documents) leaves it alone.
//
// Where the data lies: Chrome and Brave keep their default profile under the
// XDG config folder (~/.config/google-chrome/Default, cookies in
// Network/Cookies, else Cookies) and their cache under ~/.cache; Firefox names
// its profile in ~/.mozilla/firefox/profiles.ini and keeps its cache under
// ~/.cache/mozilla/firefox/<profile>. A Flatpak install keeps the same below
// ~/.var/app/<id>, a snap below ~/snap/firefox/common.
//
// Erasing history also drops the addresses no visit is left for (bookmarked
// ones stay in Firefox), then empties the write-ahead log and compacts the
// file, so what was erased does not linger in free pages. The bytes reported
// are what each database file shrank by. A browser running at the time of the
// purge (asked again then, not only at the scan) is left alone.
class BrowserPrivacyCleanerEngine {
public:
    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        std::function<CleanerProfile()> profile;
        std::shared_ptr<BrowserWorkspace> workspace;
        std::function<Date()> now;
    };

    static constexpr quint64 folderEntryCap = 20000;

    explicit BrowserPrivacyCleanerEngine(Dependencies dependencies);
    ~BrowserPrivacyCleanerEngine();
    BrowserPrivacyCleanerEngine(const BrowserPrivacyCleanerEngine&) = delete;
    BrowserPrivacyCleanerEngine& operator=(const BrowserPrivacyCleanerEngine&) = delete;

    // The installed browsers, in the order of PrivacyBrowserTarget. Never fails.
    QFuture<QList<BrowserPrivacyTarget>> scanTargets();
    // Never fails: failed steps are told in the result.
    QFuture<PrivacyPurgeResult> purge(const BrowserPrivacyTarget& target, const QSet<PrivacyDataCategory>& categories,
                                      PrivacyTimeRange timeRange);

    // Where one data folder of a browser lies.
    struct DataHome {
        QString configFolder; // the profiles' folder (Chrome's user data, Firefox's profiles.ini folder)
        QString cacheFolder;  // its counterpart in the cache folder
    };
    // The places a browser keeps its data in `home`, native first, then
    // Flatpak, then snap.
    static QList<DataHome> dataHomes(PrivacyBrowserTarget browser, const QString& home);

    // The cutoff as the browser's database stores times: microseconds since
    // 1601 for Chrome and Brave, microseconds since 1970 for Firefox, seconds
    // since 2001 for Safari.
    static qint64 databaseTime(PrivacyBrowserTarget browser, Date cutoff);

private:
    struct Paths {
        std::optional<QString> historyPath;
        std::optional<QString> cookiesPath;
        std::optional<QString> cacheDirectoryPath;
    };
    QList<BrowserPrivacyTarget> scanNow();
    PrivacyPurgeResult purgeNow(const BrowserPrivacyTarget& target, const QSet<PrivacyDataCategory>& categories,
                                PrivacyTimeRange timeRange);
    Paths resolvePaths(PrivacyBrowserTarget browser, const QString& home, const QString& desktopId);
    bool isRunningNow(PrivacyBrowserTarget browser);
    quint64 folderSize(const QString& home, const QString& path);
    quint64 purgeCache(const QString& folder, std::optional<Date> cutoff, const CleanerProfile& profile);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
