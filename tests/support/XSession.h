#pragma once

// A desktop session of our own for end-to-end runs of the real programs: a
// virtual X server, helper programs stopped by their own process ids, and
// window lookups and clicks through the standard X tools (xwininfo, xdotool).
// Header-only, shared by the end-to-end tests and the benchmarks.

#include "tests/support/PrivateBus.h"
#include "tests/support/XvfbServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <optional>

namespace quorvel::test {

// A program started for the session and stopped (terminate, then kill) when
// the object goes.
class SessionProcess {
public:
    SessionProcess() = default;
    SessionProcess(const SessionProcess&) = delete;
    SessionProcess& operator=(const SessionProcess&) = delete;
    ~SessionProcess() { stop(); }

    bool start(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
    {
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, arguments);
        return m_process.waitForStarted(10000);
    }
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // It ended by itself with status 0.
    bool endedWell() const
    {
        return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }
    qint64 processId() const { return m_process.processId(); }
    QString output() { return QString::fromLocal8Bit(m_process.readAll()); }

private:
    QProcess m_process;
};

// An X server of our own with a screen of `screen` (WIDTHxHEIGHTxDEPTH).
// name() is empty when none could start.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const QString& screen = QStringLiteral("1280x800x24"))
    {
        if (m_server.start(screen))
            m_name = QString::fromLatin1(m_server.display());
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const QString& name() const { return m_name; }
    // Ends the X server now (a logout); the name stays.
    void end() { m_server.stop(); }

private:
    XvfbServer m_server;
    QString m_name;
};

// The first of `tools` not installed, or none.
inline std::optional<QString> missingTool(const QStringList& tools)
{
    for (const QString& tool : tools)
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return tool;
    return std::nullopt;
}

// The program's settings file in the private home `home`.
inline QString settingsFileIn(const QString& home)
{
    return home + QStringLiteral("/config/quorvel/quorvel.conf");
}

// The program opens its first-run window at launch until onboarding was
// completed. A session a test sets up starts as one that completed it, so the
// window does not stand over what the test drives; a test of the wizard asks
// for it again before the program starts.
inline void withOnboardingCompleted(const QString& home)
{
    QSettings settings(settingsFileIn(home), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Quorvel.HasCompletedOnboarding"), true);
    settings.sync();
}
inline void withOnboardingToDo(const QString& home)
{
    QSettings settings(settingsFileIn(home), QSettings::IniFormat);
    settings.remove(QStringLiteral("Quorvel.HasCompletedOnboarding"));
    settings.sync();
}

// The environment of a user session in the private home `home` on `display`:
// its own settings, data and runtime folders, the X platform, and the given
// session bus (none: no session bus at all). Onboarding counts as completed
// there (withOnboardingCompleted).
inline QProcessEnvironment sessionEnvironment(const QString& home, const QString& display, const QString& busAddress)
{
    withOnboardingCompleted(home);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char* sub : {"config", "data", "cache", "state"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(sub).toUpper()),
                   home + QLatin1Char('/') + QLatin1String(sub));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               busAddress.isEmpty() ? noBusAddress(home + QStringLiteral("/runtime")) : busAddress);
    return env;
}

// The standard output of an X tool run against `display`.
inline QString runXTool(const QString& display, const QString& program, const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    // A tool can hang (a screenshot of a window unmapped meanwhile): it is
    // ended after half a minute, named, and the caller's wait tries again.
    if (!tool.waitForFinished(30000))
        std::fprintf(stderr, "%s %s did not finish\n", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))));
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

struct XWindow {
    QString id;
    QString name;
    QRect frame; // absolute position and size
};

// Every window of the display, as xwininfo lists the tree.
inline QList<XWindow> xWindows(const QString& display)
{
    static const QRegularExpression line(QStringLiteral(
        "^\\s*(0x[0-9a-f]+) (?:\"([^\"]*)\"|\\(has no name\\)): \\([^)]*\\)\\s+(\\d+)x(\\d+)\\+-?\\d+\\+-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)"));
    QList<XWindow> found;
    const QString tree = runXTool(display, QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QString& text : tree.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch())
            found.append({m.captured(1), m.captured(2),
                          QRect(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(3).toInt(), m.captured(4).toInt())});
    }
    return found;
}

// `window` where it is now: a window placed again after it was first seen
// (a question the window manager centres once it has its size) is clicked
// where it shows, not where it was. As it was when it is gone.
inline XWindow currentPlace(const QString& display, const XWindow& window)
{
    for (const XWindow& w : xWindows(display))
        if (w.id == window.id)
            return w;
    return window;
}

inline bool isViewable(const QString& display, const QString& id)
{
    return runXTool(display, QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).contains(QLatin1String("IsViewable"));
}

// A window id as xwininfo (hex) or xdotool (decimal) writes it, as a number.
inline quint64 windowNumber(const QString& id)
{
    return id.trimmed().toULongLong(nullptr, 0);
}

// The windows the window manager manages, bottom to top, as it stacks them
// (_NET_CLIENT_LIST_STACKING on the root).
inline QList<quint64> stackingOrder(const QString& display)
{
    const QString line = runXTool(display, QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QList<quint64> order;
    for (const QString& id : line.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        order.append(windowNumber(id));
    return order;
}

// The window the window manager has given the focus (_NET_ACTIVE_WINDOW); 0 for none.
inline quint64 activeWindow(const QString& display)
{
    const QString line = runXTool(display, QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")});
    return windowNumber(line.section(QLatin1Char('#'), 1).section(QLatin1Char(','), 0, 0));
}

// A viewable window of that name whose size passes `fits`.
template <typename Fits>
std::optional<XWindow> viewableWindow(const QString& display, const QString& name, Fits fits)
{
    for (const XWindow& w : xWindows(display))
        if (w.name == name && fits(w.frame.size()) && isViewable(display, w.id))
            return w;
    return std::nullopt;
}

// A viewable window of that name once the window manager manages it (it
// lists it), where the window manager has put it. Seen before that, a new
// window still shows where it asked to be; its frame then moves by the
// decorations, or anywhere the window manager places it.
inline std::optional<XWindow> placedWindow(const QString& display, const QString& name)
{
    const std::optional<XWindow> seen = viewableWindow(display, name, [](QSize) { return true; });
    if (!seen || !stackingOrder(display).contains(windowNumber(seen->id)))
        return std::nullopt;
    return currentPlace(display, *seen);
}

// A left click at `at` (screen coordinates).
inline void clickAt(const QString& display, QPoint at)
{
    runXTool(display, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
              QStringLiteral("1")});
}

// Clicks at the point `where` gives until `done` holds, waiting up to
// `perClickMs` after each click and giving up after `deadlineMs`. A tray can
// still move its icons while it lays them out, so the point is asked for
// before every click; a synthetic click can be lost meanwhile, and a click
// on the tray icon right after the popover closed counts as the closing
// click. `done` is checked before every click, so a click that worked is
// never repeated.
template <typename Where, typename Done>
bool clickUntil(const QString& display, Where where, Done done, int perClickMs, int deadlineMs)
{
    QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired()) {
        if (done())
            return true;
        clickAt(display, where());
        QDeadlineTimer settle(perClickMs);
        while (!settle.hasExpired() && !deadline.hasExpired()) {
            if (done())
                return true;
            QThread::msleep(100);
        }
    }
    return done();
}

// Starts openbox for the session. It names its check window on the root
// before it has taken over the windows already mapped, and windows mapped in
// that gap stay unmanaged; its startup command runs only once it manages
// windows, so that command creates `readyFile` and windowManagerIsReady()
// waits for it.
inline bool startWindowManager(SessionProcess& windowManager, const QProcessEnvironment& env, const QString& readyFile)
{
    QFile::remove(readyFile);
    return windowManager.start(QStringLiteral("openbox"),
                               {QStringLiteral("--startup"), QStringLiteral("touch '%1'").arg(readyFile)}, env);
}

inline bool windowManagerIsReady(const QString& readyFile)
{
    return QFile::exists(readyFile);
}

// The program's viewable window of that size class: the tray icon is small,
// the popover is 520 x 680.
inline std::optional<XWindow> programWindow(const QString& display, bool popover)
{
    return viewableWindow(display, QStringLiteral("Quorvel"), [popover](QSize size) {
        return popover ? size == QSize(520, 680) : size.width() > 4 && size.width() <= 64 && size.height() <= 64;
    });
}

#ifdef QUORVEL_SCREENSHOT_DIR
// Where an end-to-end run keeps its pictures: the build folder's screenshots.
inline QString screenshotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(QUORVEL_SCREENSHOT_DIR));
    return QStringLiteral(QUORVEL_SCREENSHOT_DIR) + QLatin1Char('/') + name;
}
#endif

// Leaves the program's own icon alone in the tray of a session in `home`:
// the clipboard's icon, on at a first start, would be a second small window
// of the program's (with the overflow chevron, a third).
inline void withoutClipboardTrayIcon(const QString& home)
{
    QSettings settings(settingsFileIn(home), QSettings::IniFormat);
    settings.setValue(QStringLiteral("clipboardHUDEnabled"), false);
    settings.sync();
}

// The arguments that start trayer as a top-right panel of 28 points.
inline QStringList trayerArguments()
{
    return {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"), QStringLiteral("right"),
            QStringLiteral("--widthtype"), QStringLiteral("request"), QStringLiteral("--height"), QStringLiteral("28"),
            QStringLiteral("--SetDockType"), QStringLiteral("true"), QStringLiteral("--transparent"), QStringLiteral("false"),
            QStringLiteral("--tint"), QStringLiteral("0x2b2b30")};
}

} // namespace quorvel::test
