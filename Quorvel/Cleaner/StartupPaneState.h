#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include "QuorvelKit/Cleaner/StartupLaunchItem.h"

#include <QFuture>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// What the startup items section calls: the engine's scan, switch and
// removal, the file manager and the applications' icons.
struct StartupPaneServices {
    std::function<QFuture<QList<StartupLaunchItem>>()> scanItems;
    std::function<QFuture<bool>(bool enabled, const StartupLaunchItem& item)> setEnabled;
    std::function<QFuture<bool>(const StartupLaunchItem& item)> removeUserAgent;
    // Shows the entry's file in the file manager.
    std::function<void(const QString& path)> reveal;
    // The icon of an installed application by its desktop-file id; null when none.
    std::function<QIcon(const QString& applicationId)> applicationIcon;
};

struct StartupPaneData {
    QList<StartupLaunchItem> startupItems;
    bool isScanningStartup = false;
    bool hasScannedStartup = false;
    // "Show system": the desktop's own parts listed too.
    bool showSystemStartupItems = false;
    // The last success ("Disabled Syncthing"); the tab's status line shows it.
    std::optional<QString> startupFeedback;
    // A switch the engine did not apply, said under the card until the next
    // switch or removal that works.
    std::optional<QString> switchFailure;

    bool operator==(const StartupPaneData&) const = default;
};

// The startup items section's state and actions, kept by the cleaner tab
// for as long as it lives. Main thread. Only the newest scan writes the list
// (an older one ending later is dropped), and the busy flag clears when the
// newest scan ends. A switch rescans whether or not it took effect, so the
// row shows the entry's real state; one that did not take says so. Moving
// an entry to the Trash asks first, naming it and its file.
class StartupPaneState : public QObject {
    Q_OBJECT
public:
    StartupPaneState(StartupPaneServices services, QString home, std::function<bool(const CleanerQuestion&)> ask,
                     QObject* parent = nullptr);

    const StartupPaneData& data() const { return m_data; }
    const StartupPaneServices& services() const { return m_services; }
    const QString& home() const { return m_home; }
    bool hasEngine() const { return bool(m_services.scanItems); }

    // The listed items, without the desktop's own parts unless "Show system" is on.
    QList<StartupLaunchItem> visibleItems() const;
    // Only the user's own entries that are not the desktop's can be switched or trashed.
    static bool isSwitchable(const StartupLaunchItem& item);

    void scan();
    void scanIfNeeded();
    void setShowSystem(bool show);
    void setEnabled(const StartupLaunchItem& item, bool enabled);
    // Asks, naming the entry and its file, then moves it to the Trash.
    void requestTrash(const StartupLaunchItem& item);
    void trash(const StartupLaunchItem& item);
    void reveal(const StartupLaunchItem& item);

    // The question asked before an entry goes to the Trash.
    static CleanerQuestion trashQuestion(const StartupLaunchItem& item, const QString& home);

signals:
    void changed();

private:
    void setData(const StartupPaneData& data);

    StartupPaneServices m_services;
    QString m_home;
    std::function<bool(const CleanerQuestion&)> m_ask;
    StartupPaneData m_data;
    quint64 m_newestScan = 0;
};

} // namespace quorvel
