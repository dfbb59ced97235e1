#pragma once

#include "QuorvelKit/Cleaner/LeftoverMove.h"
#include "QuorvelKit/Cleaner/TrashedApplication.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/ApplicationCatalogueSource.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/DirectoryWatch.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Settings;
class UserNotifier;

// Notices an application the user moves to the Trash (an AppImage or a
// desktop entry: TrashedApplication), looks in the home folder for what it
// left behind (LeftoverDiscovery over a stand-in for the application), and
// when that comes to 1 MiB or more publishes the finding, which the cleaner
// tab shows as a banner, and posts a notification. The program starts it at
// launch; the switch "quorvel_trash_sentinel_enabled" (on unless the user
// switched it off) starts and stops it.
//
// Never a false alert: what is in the Trash when the watch starts raises
// nothing; an application still installed raises nothing; the program's own
// uninstalls are noted beforehand (noteAppTrashedByUninstaller) and raise
// nothing; a listing of the Trash that fails keeps the names known before;
// a Trash that cannot be watched is logged and leaves the sentinel stopped.
// Names read from the Trash are only compared with the names of the home
// folder's entries, never joined into a path.
//
// Main thread. Changes are gathered for 0.6 seconds after the last one. The
// search and the clean run on the sentinel's own executor, one at a time; each
// leftover is looked at again right before its move (LeftoverMove).
class TrashSentinelMonitor : public QObject {
    Q_OBJECT
public:
    struct DetectedLeftover {
        QString id; // the identifier, else `appName`
        QString appName;
        std::optional<QString> bundleID;
        int itemCount = 0;
        quint64 totalBytes = 0;
        QList<QUrl> urls;          // in the order the search found them
        QList<quint64> itemBytes;  // the size of each, as found

        bool operator==(const DetectedLeftover&) const = default;
    };

    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        std::unique_ptr<DirectoryWatch> watch;
        QString trashFolder; // the Trash's "files" folder; never made here
        // Called off the main thread.
        std::function<CleanerProfile()> profile;
        std::function<std::optional<ApplicationCatalogue>()> catalogue;
        LeftoverMove::TrashMove moveItemToTrash;
        std::shared_ptr<UserNotifier> notifier; // none: no notification, the finding still shows
        Settings* settings = nullptr;
        int debounceMs = 600;
    };

    static constexpr const char* enabledKey = "quorvel_trash_sentinel_enabled";
    static constexpr quint64 alertThresholdBytes = 1024 * 1024;
    static constexpr double trashTimeoutSeconds = 8.0;

    explicit TrashSentinelMonitor(Dependencies dependencies, QObject* parent = nullptr);
    ~TrashSentinelMonitor() override;

    bool isEnabled() const;
    // Stores the switch, then starts (on) or stops (off) the watch.
    void setEnabled(bool enabled);
    void start();
    void stop();
    bool isStarted() const { return m_isStarted; }

    const std::optional<DetectedLeftover>& lastDetectedLeftover() const { return m_lastDetectedLeftover; }
    void dismissDetectedLeftover();
    // Moves the finding's items to the Trash (off the main thread) and
    // answers the bytes freed; then the finding is gone, also when some moves
    // failed. 0 at once without a finding.
    QFuture<quint64> cleanDetectedLeftover();
    // The name a bundle of the program's own uninstall will have in the Trash.
    void noteAppTrashedByUninstaller(const QString& trashName);

    const QSet<QString>& knownTrashedAppNames() const { return m_known; }
    bool isScanPending() const { return m_debounce.isActive(); }
    int debounceIntervalMs() const { return m_debounce.interval(); }
    // Whether a search runs now.
    bool isSearching() const { return m_searching > 0; }

    // The search for one application's leftovers (blocks; off the main
    // thread). None below the threshold, for a name too short to match with
    // no identifier to match instead, or for an application the catalogue
    // still lists (or when the catalogue cannot be read).
    static std::optional<DetectedLeftover> findLeftovers(const TrashedApplication& application,
                                                         const CleanerProfile& profile, FsOps& fs,
                                                         const std::optional<ApplicationCatalogue>& catalogue);

signals:
    void lastDetectedLeftoverChanged();
    void enabledChanged();
    void startedChanged();

private:
    void handleTrashChange();
    void search(const TrashedApplication& application);
    void setLastDetectedLeftover(std::optional<DetectedLeftover> value);
    void postLeftoverNotification(const DetectedLeftover& leftover);

    Dependencies m_dependencies;
    bool m_isStarted = false;
    std::optional<DetectedLeftover> m_lastDetectedLeftover;
    QSet<QString> m_known;
    // The known names were read (a failed first listing knows nothing, and
    // then the next listing that works is taken as the start).
    bool m_knownIsRead = false;
    int m_searching = 0;
    QTimer m_debounce;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
