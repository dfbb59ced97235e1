/*
 * Joins fixed per-browser tables to a workspace that knows the desktop's installed and running
 * applications. Detection and opening are both queued on one serial executor, and each starts from
 * the browser's desktop ids: an empty list means the browser is not looked up at all. Detection
 * turns the applications it finds into records and sorts them for display. Opening takes the
 * settings address from the table and hands it either to the application found or to whichever
 * program handles the address's scheme. The tables hold no state, so they can be called from any
 * thread.
 */
#include "QuorvelKit/Cleaner/BrowserPerformanceHub.h"

#include "QuorvelKit/Platform/BrowserWorkspace.h"

#include <QUrl>

namespace quorvel {

namespace browserHub {

// This identifier labels a record and is not a lookup key: Edge has "com.microsoft.edgemac" here
// but "com.microsoft.Edge" among its desktop ids. Lookups must go through desktopIds.
QString bundleIdentifier(BrowserTargetApp browser)
{
    switch (browser) {
    case BrowserTargetApp::chrome:
        return QStringLiteral("com.google.Chrome");
    case BrowserTargetApp::brave:
        return QStringLiteral("com.brave.Browser");
    case BrowserTargetApp::edge:
        return QStringLiteral("com.microsoft.edgemac");
    case BrowserTargetApp::opera:
        return QStringLiteral("com.operasoftware.Opera");
    case BrowserTargetApp::operaGX:
        return QStringLiteral("com.operasoftware.OperaGX");
    case BrowserTargetApp::arc:
        return QStringLiteral("company.thebrowser.Browser");
    case BrowserTargetApp::vivaldi:
        return QStringLiteral("com.vivaldi.Vivaldi");
    case BrowserTargetApp::safari:
        return QStringLiteral("com.apple.Safari");
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler that warns about unhandled cases can point at a newly added browser.
    return {};
}

QString icon(BrowserTargetApp browser)
{
    switch (browser) {
    case BrowserTargetApp::chrome:
        return QStringLiteral("globe");
    case BrowserTargetApp::brave:
        return QStringLiteral("shield.checkered");
    case BrowserTargetApp::edge:
        return QStringLiteral("e.circle.fill");
    case BrowserTargetApp::opera:
    case BrowserTargetApp::operaGX:
        return QStringLiteral("o.circle.fill");
    case BrowserTargetApp::arc:
        return QStringLiteral("circle.hexagongrid.fill");
    case BrowserTargetApp::vivaldi:
        return QStringLiteral("v.circle.fill");
    case BrowserTargetApp::safari:
        return QStringLiteral("safari.fill");
    }
    return {};
}

// The strings are handed over unchanged by openNow, so each needs a scheme that the browser
// understands. Safari's entry has none, and openNow returns before using it.
QString settingsURLString(BrowserTargetApp browser)
{
    switch (browser) {
    case BrowserTargetApp::chrome:
        return QStringLiteral("chrome://settings/performance");
    case BrowserTargetApp::brave:
        return QStringLiteral("brave://settings/system");
    case BrowserTargetApp::edge:
        return QStringLiteral("edge://settings/system");
    case BrowserTargetApp::opera:
    case BrowserTargetApp::operaGX:
        return QStringLiteral("opera://settings/system");
    case BrowserTargetApp::arc:
        return QStringLiteral("arc://settings");
    case BrowserTargetApp::vivaldi:
        return QStringLiteral("vivaldi://settings/tabs");
    case BrowserTargetApp::safari:
        return QStringLiteral("safari");
    }
    return {};
}

QStringList recommendations(BrowserTargetApp browser)
{
    switch (browser) {
    case BrowserTargetApp::chrome:
    case BrowserTargetApp::brave:
        return {QStringLiteral("Memory Saver ➔ Set to 'Maximum' (Fast tab memory discard)"),
                QStringLiteral("Energy Saver ➔ 'Turn on when computer is unplugged'"),
                QStringLiteral("Preload pages ➔ Set to 'Off' to conserve battery & bandwidth")};
    case BrowserTargetApp::edge:
        return {QStringLiteral("Efficiency Mode ➔ Set to 'Maximum Savings'"),
                QStringLiteral("Sleeping Tabs ➔ Put inactive tabs to sleep after 5 minutes"),
                QStringLiteral("Startup Boost ➔ Disable if minimizing background RAM usage")};
    case BrowserTargetApp::opera:
    case BrowserTargetApp::operaGX:
        return {QStringLiteral("Battery Saver ➔ Enable automatic activation on battery"),
                QStringLiteral("Snooze Inactive Tabs ➔ Enable for background RAM savings")};
    case BrowserTargetApp::arc:
        return {QStringLiteral("Archive Inactive Tabs ➔ Set duration to 12 or 24 hours"),
                QStringLiteral("Chromium Memory Saver ➔ Enable in Arc Settings")};
    case BrowserTargetApp::vivaldi:
        return {QStringLiteral("Memory Saver ➔ Enable 'Hibernate Background Tabs'")};
    case BrowserTargetApp::safari:
        return {QStringLiteral("Safari natively uses macOS App Nap and WebKit process suspension.")};
    }
    return {};
}

// Both ids of a browser are alternatives for one lookup. An empty list is a signal to the callers:
// detectNow skips the browser, and openNow goes on without an application.
QStringList desktopIds(BrowserTargetApp browser)
{
    switch (browser) {
    case BrowserTargetApp::chrome:
        return {QStringLiteral("google-chrome"), QStringLiteral("com.google.Chrome")};
    case BrowserTargetApp::brave:
        return {QStringLiteral("brave-browser"), QStringLiteral("com.brave.Browser")};
    case BrowserTargetApp::edge:
        return {QStringLiteral("microsoft-edge"), QStringLiteral("com.microsoft.Edge")};
    case BrowserTargetApp::opera:
        return {QStringLiteral("opera"), QStringLiteral("com.opera.Opera")};
    case BrowserTargetApp::vivaldi:
        return {QStringLiteral("vivaldi-stable"), QStringLiteral("com.vivaldi.Vivaldi")};
    case BrowserTargetApp::operaGX:
    case BrowserTargetApp::arc:
    case BrowserTargetApp::safari:
        return {};
    }
    return {};
}

} // namespace browserHub

// The id is derived from the browser, so a record built here cannot carry an id that belongs to
// another one. In the initializers the name browser means the parameter, which is why id can be
// set before the member of that name.
InstalledBrowserInfo::InstalledBrowserInfo(BrowserTargetApp browser, QString appURL, bool isRunning, bool isDefault)
    : id(browserHub::bundleIdentifier(browser))
    , browser(browser)
    , appURL(std::move(appURL))
    , isRunning(isRunning)
    , isDefault(isDefault)
{
}

BrowserPerformanceHub::BrowserPerformanceHub(std::shared_ptr<BrowserWorkspace> workspace)
    : m_workspace(std::move(workspace))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.cleaner.browserhub")))
{
    // Looks for browsers when its screen asks, leaving nothing on the thread: it goes between.
    m_executor->endThreadWhenIdle();
}

BrowserPerformanceHub::~BrowserPerformanceHub() = default;

QFuture<QList<InstalledBrowserInfo>> BrowserPerformanceHub::detectInstalledBrowsers()
{
    return m_executor->submit([this] { return detectNow(); });
}

QFuture<bool> BrowserPerformanceHub::openPerformanceSettings(BrowserTargetApp browser)
{
    return m_executor->submit([this, browser] { return openNow(browser); });
}

// Sorts by group first and by raw value second. The list is taken by value, so the caller's own
// list keeps its order.
QList<InstalledBrowserInfo> BrowserPerformanceHub::ordered(QList<InstalledBrowserInfo> records)
{
    // Being the default outranks running: a default browser that is closed gets 0 and still
    // precedes a running one with 1. A browser that is neither gets 2.
    auto group = [](const InstalledBrowserInfo& record) { return record.isDefault ? 0 : record.isRunning ? 1 : 2; };
    std::stable_sort(records.begin(), records.end(), [&group](const InstalledBrowserInfo& a, const InstalledBrowserInfo& b) {
        // Names are compared only within one group, so "Vivaldi" running comes before "Brave
        // Browser" not running. Within a group "Opera" precedes "Opera GX".
        if (group(a) != group(b))
            return group(a) < group(b);
        // Plain text order: every name before the longer names it begins.
        return rawValue(a.browser).compare(rawValue(b.browser), Qt::CaseSensitive) < 0;
    });
    return records;
}

QList<InstalledBrowserInfo> BrowserPerformanceHub::detectNow()
{
    // Read once before the loop, so all the records are judged against the same default. It may be
    // absent, and then no record is marked as default.
    const std::optional<QString> defaultId = m_workspace->defaultWebBrowserId();
    QList<InstalledBrowserInfo> records;
    for (const BrowserTargetApp browser : allCases<BrowserTargetApp>()) {
        const QStringList ids = browserHub::desktopIds(browser);
        if (ids.isEmpty())
            continue;
        const std::optional<DesktopApplication> application = m_workspace->installedApplication(ids);
        if (!application)
            continue;
        // Compared with the whole id list, not just the id that was found: a default of
        // "com.brave.Browser" marks Brave even when the lookup answered with "brave-browser".
        const bool isDefault = defaultId && ids.contains(*defaultId);
        records.append(InstalledBrowserInfo(browser, application->entryPath, m_workspace->isRunning(*application), isDefault));
    }
    return ordered(std::move(records));
}

// Works without a prior detection, since it looks the browser up itself. The result tells what the
// workspace answered, or false when there is no usable address.
bool BrowserPerformanceHub::openNow(BrowserTargetApp browser)
{
    const QStringList ids = browserHub::desktopIds(browser);
    const std::optional<DesktopApplication> application =
        ids.isEmpty() ? std::nullopt : m_workspace->installedApplication(ids);
    if (browser == BrowserTargetApp::safari)
        return false; // the browser itself would be brought up, and it does not exist here
    const QString address = browserHub::settingsURLString(browser);
    // A bare word such as "safari" still parses as a valid relative URL, so validity alone is not
    // enough and the scheme must be tested too.
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    // Opera GX and Arc always come this way because their id lists are empty, as does any other
    // browser whose lookup found nothing.
    if (!application)
        return m_workspace->openWithSchemeHandler(address);
    return m_workspace->openWithApplication(*application, address);
}

} // namespace quorvel
