#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Platform/DirectoryWatch.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class NotificationCenter;

// Watches one folder, by default the user's Trash ($XDG_DATA_HOME/Trash/files),
// and announces each application (an AppImage or a desktop entry, see
// TrashedApplication) that newly arrives in it: as `lastDetectedApp`, through
// `onAppTrashed` and as the named event "Quorvel.AppMovedToTrash" with "name",
// "bundleIdentifier" and "trashURL". What is in the folder when the watch
// starts, hidden entries and the system's or this program's own applications
// are never announced; a path is announced at most once per run, across stops
// and starts. Changes are gathered for 0.6 seconds after the last one before
// the folder is read. A service of the kit that nothing in the program starts
// (the Trash sentinel keeps its own watch). Main thread.
class TrashWatcherEngine : public QObject {
    Q_OBJECT
public:
    struct TrashedAppInfo {
        QString id; // the path of `trashURL`
        QString name;
        QString bundleIdentifier; // the desktop-file id, or "unknown." and the compact name
        QUrl trashURL;
        Date detectedAt;

        TrashedAppInfo() = default;
        TrashedAppInfo(QString name, QString bundleIdentifier, QUrl trashURL, Date detectedAt);
        bool operator==(const TrashedAppInfo&) const = default;
    };

    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        std::unique_ptr<DirectoryWatch> watch;
        QString defaultFolder; // the user's Trash
        NotificationCenter* notifications = nullptr;
        std::function<Date()> now;
        int debounceMs = 600;
    };

    static constexpr const char* appMovedToTrash = "Quorvel.AppMovedToTrash";

    explicit TrashWatcherEngine(Dependencies dependencies, QObject* parent = nullptr);
    ~TrashWatcherEngine() override;

    // Watches `targetDirectory`, else the Trash; a missing folder is made
    // first (mode 0700, as the Trash must be). Nothing while listening; a
    // folder that cannot be watched is logged and leaves the engine idle.
    void startListening(const std::optional<QString>& targetDirectory = std::nullopt);
    void stopListening();

    bool isListening() const { return m_isListening; }
    const std::optional<TrashedAppInfo>& lastDetectedApp() const { return m_lastDetectedApp; }
    // Whether a scan waits for the quiet time to pass.
    bool isScanPending() const { return m_debounce.isActive(); }
    int debounceIntervalMs() const { return m_debounce.interval(); }

    // Called for each announcement, after `lastDetectedApp` is set and
    // before the named event is posted.
    std::function<void(const TrashedAppInfo&)> onAppTrashed;

signals:
    void isListeningChanged();
    void lastDetectedAppChanged();

private:
    void scheduleScan();
    void scanTrash();
    void recordExistingApps(const QString& folder);
    void setListening(bool listening);

    Dependencies m_dependencies;
    bool m_isListening = false;
    std::optional<TrashedAppInfo> m_lastDetectedApp;
    QSet<QString> m_processedPaths;
    std::optional<QString> m_currentWatchedFolder;
    QTimer m_debounce;
};

} // namespace quorvel
