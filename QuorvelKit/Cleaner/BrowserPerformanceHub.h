#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace quorvel {

class BrowserWorkspace;

// The browsers whose performance settings the hub opens. The raw value is
// also the display name. Safari, Arc and Opera GX do not exist on this
// system: their cases stay, and they are never detected.
enum class BrowserTargetApp { chrome, brave, edge, opera, operaGX, arc, vivaldi, safari };

template <>
struct EnumTraits<BrowserTargetApp> {
    static constexpr std::array<EnumCase<BrowserTargetApp>, 8> cases{{
        {BrowserTargetApp::chrome, "Google Chrome", "Google Chrome"},
        {BrowserTargetApp::brave, "Brave Browser", "Brave Browser"},
        {BrowserTargetApp::edge, "Microsoft Edge", "Microsoft Edge"},
        {BrowserTargetApp::opera, "Opera", "Opera"},
        {BrowserTargetApp::operaGX, "Opera GX", "Opera GX"},
        {BrowserTargetApp::arc, "Arc", "Arc"},
        {BrowserTargetApp::vivaldi, "Vivaldi", "Vivaldi"},
        {BrowserTargetApp::safari, "Safari", "Safari"},
    }};
    static constexpr bool localizedTitles = false;
};

namespace browserHub {

QString bundleIdentifier(BrowserTargetApp browser);
QString icon(BrowserTargetApp browser);
// The browser's own settings page for performance or system options.
QString settingsURLString(BrowserTargetApp browser);
// What to set there, in order (not translated).
QStringList recommendations(BrowserTargetApp browser);
// The desktop-file ids the browser is installed under here (package, then
// Flatpak); empty for the browsers this system does not have.
QStringList desktopIds(BrowserTargetApp browser);

} // namespace browserHub

struct InstalledBrowserInfo {
    QString id; // the browser's bundle identifier
    BrowserTargetApp browser = BrowserTargetApp::chrome;
    QString appURL; // the desktop entry the browser was found by
    bool isRunning = false;
    bool isDefault = false;

    InstalledBrowserInfo() = default;
    InstalledBrowserInfo(BrowserTargetApp browser, QString appURL, bool isRunning, bool isDefault);
    bool operator==(const InstalledBrowserInfo&) const = default;
};

// Finds which browsers are installed, running and the default, and opens a
// browser's performance settings page in that browser. Changes no setting.
// A serialized engine: its operations run one at a time on its executor.
class BrowserPerformanceHub {
public:
    explicit BrowserPerformanceHub(std::shared_ptr<BrowserWorkspace> workspace);
    ~BrowserPerformanceHub();
    BrowserPerformanceHub(const BrowserPerformanceHub&) = delete;
    BrowserPerformanceHub& operator=(const BrowserPerformanceHub&) = delete;

    // The default browser first, then the running ones, then the rest; by
    // name within each group.
    QFuture<QList<InstalledBrowserInfo>> detectInstalledBrowsers();
    // True when the opening was handed to the browser (or, for a browser not
    // installed, to the handler of the address's scheme).
    QFuture<bool> openPerformanceSettings(BrowserTargetApp browser);

    static QList<InstalledBrowserInfo> ordered(QList<InstalledBrowserInfo> records);

private:
    QList<InstalledBrowserInfo> detectNow();
    bool openNow(BrowserTargetApp browser);

    std::shared_ptr<BrowserWorkspace> m_workspace;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
