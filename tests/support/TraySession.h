#pragma once

// The real program in a tray on a virtual display of its own (trayer under
// openbox), for the end-to-end runs: started in a private home (or one the
// test made), its log read for what each click did, and its popover opened
// from the tray icon by clicks. Header-only, as QUORVEL_APP_PROGRAM is the
// including test's; every wait polls for a condition until a generous deadline.
#include "tests/support/PrivateBus.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace quorvel::test {

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;
// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int readDeadlineMs = 240000;

// The rest of the line of the last `prefix` in `log`; empty when there is none.
inline QString lastLine(const QString& log, const QString& prefix)
{
    const qsizetype at = log.lastIndexOf(prefix);
    if (at < 0)
        return {};
    const qsizetype end = log.indexOf(QLatin1Char('\n'), at);
    return log.mid(at + prefix.size(), end < 0 ? -1 : end - at - prefix.size()).trimmed();
}

// Chooses an entry of the program's tray menu with the keys, as a user does:
// a right click on the icon at `icon`, and once the log says the menu is on
// screen (keys sent before it is are lost), `firstKey` (Down, or Up to wrap
// to the last entries) until the log names the entry `path[0]`, then for
// each further name Right into the submenu and Down until the log names it;
// Return chooses it. Each key waits until the log names the entry it
// reached, so none lands past the entry meant however slow the program is.
// `log` gives all the program logged so far. False, with the menu closed
// again, when an entry was not reached.
template <typename Log>
bool chooseFromTrayMenu(const QString& display, QPoint icon, Log log, const QString& firstKey, const QStringList& path)
{
    const QString shown = QStringLiteral("tray menu shown");
    const QString any = QStringLiteral("menu entry: ");
    const auto count = [&](const QString& line) { return QString(log()).count(line); };
    const auto key = [&](const QString& name) { runXTool(display, QStringLiteral("xdotool"), {QStringLiteral("key"), name}); };
    const qsizetype menus = count(shown);
    runXTool(display, QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()), QStringLiteral("click"),
              QStringLiteral("3")});
    if (!waitUntil([&] { return count(shown) > menus; }, perClickMs * 3))
        return false;
    const auto closed = [&] {
        for (int i = 0; i < 3; ++i)
            key(QStringLiteral("Escape"));
        return false;
    };
    for (qsizetype level = 0; level < path.size(); ++level) {
        QString next = level == 0 ? firstKey : QStringLiteral("Right");
        const QString wanted = QLatin1Char('"') + path[level] + QLatin1Char('"');
        bool reached = false;
        for (int step = 0; step < 24 && !reached; ++step) {
            const qsizetype entries = count(any);
            key(next);
            if (!waitUntil([&] { return count(any) > entries; }, actionDeadlineMs))
                return closed();
            reached = lastLine(log(), any) == wanted;
            next = QStringLiteral("Down");
        }
        if (!reached)
            return closed();
    }
    key(QStringLiteral("Return"));
    return true;
}

// What the program says after the line of a click that closed the popover
// (it lost the focus to that very click) and does not open it again.
inline const QString iconClickIgnored = QStringLiteral("the click that closed the popover: not reopened");

// What the program made of a click on its tray icon.
enum class IconClick {
    missed, // no click reached the icon within the deadline
    opens, // the popover was closed: the click opens it
    closes, // the popover was open: the click closes it
    ignored, // the click that closed the popover on its way out: it stays closed
};

// Clicks the program's tray icon at `icon` once and waits until the program
// says it has handled the click (its "click at" line, with the state of the
// popover before it). One click at a time, each read back before the next:
// a slow program's late answer to a first click is never crossed by a second
// one, which would close again what the first opened. `log` gives all the
// program logged so far (the quorvel.app.statusitem category on).
template <typename Log>
IconClick clickTrayIcon(const QString& display, QPoint icon, Log log)
{
    const QString handled = QStringLiteral("click at ");
    const QString& ignored = iconClickIgnored;
    const qsizetype before = QString(log()).count(handled);
    const qsizetype ignoredBefore = QString(log()).count(ignored);
    clickAt(display, icon);
    std::optional<IconClick> what;
    waitUntil([&] {
        const QString now = log();
        if (now.count(handled) <= before)
            return false;
        if (lastLine(now, handled).endsWith(QLatin1String("popover shown true")))
            what = IconClick::closes;
        else
            what = now.count(ignored) > ignoredBefore ? IconClick::ignored : IconClick::opens;
        return true;
    }, actionDeadlineMs);
    return what.value_or(IconClick::missed);
}

// Clicks the tray icon (where `icon()` finds it now) until the program's
// popover is shown (`shown` true) or hidden, as `isShown()` reads it: only a
// click the program has handled as the one meant is waited on, for as long
// as the window system may take to map or unmap the popover.
template <typename Where, typename IsShown, typename Log>
bool clickTrayIconUntil(const QString& display, Where icon, IsShown isShown, bool shown, Log log, int deadlineMs)
{
    QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired()) {
        if (isShown() == shown)
            return true;
        // The line that says a click is ignored comes just after the click's own.
        const qsizetype ignored = QString(log()).count(iconClickIgnored);
        if (clickTrayIcon(display, icon(), log) == (shown ? IconClick::opens : IconClick::closes)
            && waitUntil([&] { return isShown() == shown || QString(log()).count(iconClickIgnored) > ignored; },
                         actionDeadlineMs)
            && isShown() == shown)
            return true;
    }
    return isShown() == shown;
}

// Clicks at `where()` on the program's window `window` ("popover",
// "question": see clickAndRead) until `done()`. Each click waits until the
// program says it has handled its release (or `done()` holds), however slow
// it is, and only then gives `done()` a little while before the next one; a
// click the window never handled (it went elsewhere) is tried again.
template <typename Where, typename Done, typename Log>
bool clickHandledUntil(const QString& display, Where where, const QString& window, Done done, Log log, int deadlineMs)
{
    const QString handled = window + QStringLiteral(" release handled at ");
    QDeadlineTimer deadline(deadlineMs);
    while (!deadline.hasExpired()) {
        if (done())
            return true;
        const qsizetype before = QString(log()).count(handled);
        clickAt(display, where());
        bool reached = false;
        if (waitUntil([&] { return (reached = QString(log()).count(handled) > before) || done(); }, actionDeadlineMs)
            && (done() || (reached && waitUntil(done, perClickMs))))
            return true;
    }
    return done();
}

class TraySession {
public:
    // `home` empty: a temporary home of the session's own; the display's
    // screen as WIDTHxHEIGHTxDEPTH.
    explicit TraySession(const QString& home = {}, const QString& screen = QStringLiteral("1280x800x24"))
        : m_homePath(home.isEmpty() ? m_home.path() : home), m_display(screen)
    {
        withoutClipboardTrayIcon(m_homePath);
        m_env = sessionEnvironment(m_homePath, display(), m_bus.address());
        m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.*.debug=true"));
    }
    TraySession(const TraySession&) = delete;
    TraySession& operator=(const TraySession&) = delete;

    // The first-run window opens when the program starts, as on a fresh
    // installation (a session otherwise starts with onboarding completed).
    void offerOnboarding() { withOnboardingToDo(m_homePath); }

    const QString& display() const { return m_display.name(); }
    // What the program finds there is put in before it starts.
    const QString& home() const { return m_homePath; }
    // The program's environment, to add to before it starts.
    QProcessEnvironment& environment() { return m_env; }

    // Window manager and tray; false with the reason in `why`.
    bool startDesktop(std::string& why)
    {
        if (display().isEmpty())
            return (why = "no virtual display could be started"), false;
        const QString ready = m_homePath + QStringLiteral("/window-manager-ready");
        if (!startWindowManager(m_windowManager, m_env, ready)
            || !waitUntil([&] { return windowManagerIsReady(ready); }, startDeadlineMs))
            return (why = "the window manager never came up"), false;
        if (!m_tray.start(QStringLiteral("trayer"), trayerArguments(), m_env)
            || !waitUntil([&] {
                   return runXTool(display(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                       .contains(QLatin1String("\"panel\""));
               }, startDeadlineMs))
            return (why = "the tray never came up"), false;
        return true;
    }

    // The program (through `program` with `arguments` when given, say a tool
    // that starts it as another user) until its icon is in the tray. Started
    // again after it ended, its log goes on.
    bool startProgram(std::string& why, const QString& program = QStringLiteral(QUORVEL_APP_PROGRAM),
                      const QStringList& arguments = {})
    {
        m_icon.reset();
        if (!m_program.start(program, arguments, m_env)
            || !waitUntil([&] { return (m_icon = programWindow(display(), false)).has_value(); }, startDeadlineMs))
            return (why = "the icon was never embedded: " + log().toStdString()), false;
        return true;
    }

    bool start(std::string& why) { return startDesktop(why) && startProgram(why); }

    qint64 programId() const { return m_program.processId(); }
    bool programRunning() const { return m_program.isRunning(); }
    bool programEndedWell() const { return m_program.endedWell(); }
    // The X server ends under the running programs, as at a logout.
    void endDisplay() { m_display.end(); }

    QPoint iconCentre()
    {
        if (auto found = programWindow(display(), false))
            m_icon = found;
        return m_icon ? m_icon->frame.center() : QPoint();
    }

    // Clicks the icon until the popover is up (clickTrayIconUntil) where the
    // program puts it, below the icon of the tray at the top and across it;
    // none when it never came. A popover is first mapped at the screen's
    // corner and then placed: a loaded run may see it there first, and every
    // click measured from that place would miss.
    std::optional<XWindow> openPopover()
    {
        const auto placed = [&] {
            m_popover = programWindow(display(), true);
            const QPoint icon = iconCentre();
            return m_popover && m_popover->frame.top() > icon.y() && m_popover->frame.left() <= icon.x()
                && icon.x() <= m_popover->frame.right();
        };
        const auto shown = [&] { return programWindow(display(), true).has_value(); };
        // Should it close meanwhile (it lost the focus), it is opened again.
        if (!waitUntil([&] {
                return clickTrayIconUntil(display(), [this] { return iconCentre(); }, shown, true,
                                          [this]() -> const QString& { return log(); }, actionDeadlineMs)
                    && waitUntil([&] { return placed() || !shown(); }, actionDeadlineMs) && placed();
            }, startDeadlineMs))
            return std::nullopt;
        return m_popover;
    }
    // On a loaded machine the popover can lose the focus and close: it is
    // opened again from the icon. False when it did not come back.
    bool reopen()
    {
        if (!m_popover)
            return openPopover().has_value();
        return clickTrayIconUntil(display(), [this] { return iconCentre(); },
                                  [&] { return isViewable(display(), m_popover->id); }, true,
                                  [this]() -> const QString& { return log(); }, actionDeadlineMs);
    }
    // Clicks at `where()` on the popover (reopened first when it closed)
    // until `done()`, each click read back before the next (clickHandledUntil).
    template <typename Where, typename Done>
    bool clickOnPopoverUntil(Where where, Done done, int deadlineMs = actionDeadlineMs)
    {
        return clickHandledUntil(display(), [&] { reopen(); return where(); }, QStringLiteral("popover"), done,
                                 [this]() -> const QString& { return log(); }, deadlineMs);
    }
    // The popover where it is now (it can move when it opens again).
    const XWindow& popover()
    {
        if (auto found = programWindow(display(), true))
            m_popover = found;
        return *m_popover;
    }

    // Everything the program logged so far (its output reaches the pipe only
    // while events are handled).
    const QString& log()
    {
        QCoreApplication::processEvents();
        m_log += m_program.output();
        return m_log;
    }
    qsizetype logCount(const QString& line) { return log().count(line); }
    bool waitForLog(const QString& line, qsizetype atLeast, int deadlineMs)
    {
        return waitUntil([&] { return logCount(line) >= atLeast; }, deadlineMs);
    }

    // The rest of the line of the log's last `prefix`.
    QString lastLogged(const QString& prefix) { return lastLine(log(), prefix); }

    // Chooses the entry at `path` of the tray menu (chooseFromTrayMenu).
    bool chooseFromMenu(const QString& firstKey, const QStringList& path)
    {
        return chooseFromTrayMenu(display(), iconCentre(), [this]() -> const QString& { return log(); }, firstKey, path);
    }

    QString xdotool(const QStringList& arguments) { return runXTool(display(), QStringLiteral("xdotool"), arguments); }
    void key(const QString& name) { xdotool({QStringLiteral("key"), name}); }
    void focus(const QString& window)
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    }
    void scroll(QPoint at, int button, int times)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                 QStringLiteral("--repeat"), QString::number(times), QString::number(button)});
    }

    // Presses Escape in `window` until the log shows `line` once more.
    bool escapeUntil(const QString& window, const QString& line, int deadlineMs)
    {
        const qsizetype before = logCount(line);
        return waitUntil([&] {
            if (!reopen())
                return false;
            xdotool({QStringLiteral("windowfocus"), window});
            key(QStringLiteral("Escape"));
            return waitForLog(line, before + 1, perClickMs);
        }, deadlineMs);
    }

    // Where a window is on the screen.
    // Where a window's own area is on the screen, as the X server has it
    // (xdotool's geometry of a window inside a frame counts the frame twice).
    QRect clientArea(const QString& id)
    {
        QRect area;
        for (const QString& line : test::runXTool(display(), QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                                       .split(QLatin1Char('\n'))) {
            const QString value = line.section(QLatin1Char(':'), 1).trimmed();
            if (line.contains(QLatin1String("Absolute upper-left X")))
                area.moveLeft(value.toInt());
            else if (line.contains(QLatin1String("Absolute upper-left Y")))
                area.moveTop(value.toInt());
            else if (line.trimmed().startsWith(QLatin1String("Width:")))
                area.setWidth(value.toInt());
            else if (line.trimmed().startsWith(QLatin1String("Height:")))
                area.setHeight(value.toInt());
        }
        return area;
    }

    // Whether the window `id` is in front with the focus: the window manager
    // gave it the focus and no viewable window stacked above it covers any of
    // it (the popover, say). Else false, with what is wrong in `why`.
    bool inFrontWithFocus(const QString& id, std::string& why)
    {
        const quint64 window = test::windowNumber(id);
        if (const quint64 active = test::activeWindow(display()); active != window)
            return (why = QStringLiteral("the focus is on 0x%1").arg(active, 0, 16).toStdString()), false;
        const QList<quint64> order = test::stackingOrder(display());
        const qsizetype at = order.indexOf(window);
        if (at < 0)
            return (why = "the window manager does not stack it"), false;
        const QRect area = clientArea(id);
        for (qsizetype i = at + 1; i < order.size(); ++i) {
            const QString above = QStringLiteral("0x%1").arg(order[i], 0, 16);
            if (test::isViewable(display(), above) && clientArea(above).intersects(area))
                return (why = QStringLiteral("0x%1 is stacked above it and covers part of it").arg(order[i], 0, 16).toStdString()),
                       false;
        }
        return true;
    }
    bool popoverShown()
    {
        return programWindow(display(), true).has_value();
    }

    QRect frameOf(const QString& id)
    {
        QRect frame;
        for (const QString& line : xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString value = line.section(QLatin1Char('='), 1);
            if (line.startsWith(QLatin1String("X=")))
                frame.moveLeft(value.toInt());
            else if (line.startsWith(QLatin1String("Y=")))
                frame.moveTop(value.toInt());
            else if (line.startsWith(QLatin1String("WIDTH=")))
                frame.setWidth(value.toInt());
            else if (line.startsWith(QLatin1String("HEIGHT=")))
                frame.setHeight(value.toInt());
        }
        return frame;
    }

    // Saves the window to `path` once it shows more than a flat colour.
    bool capture(const QString& id, const QString& path)
    {
        QFile::remove(path);
        runXTool(display(), QStringLiteral("import"), {QStringLiteral("-window"), id, path});
        return runXTool(display(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%k"), path})
                   .trimmed()
                   .toInt()
               > 64;
    }
    QString signature(const QString& path)
    {
        return runXTool(display(), QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%#"), path});
    }

private:
    // Destroyed in reverse: the program ends first, the display and home last.
    QTemporaryDir m_home;
    QString m_homePath;
    // The session bus: one of the session's own with nothing on it but what
    // the test puts there (a test may name another in environment()).
    PrivateBus m_bus;
    VirtualDisplay m_display;
    QProcessEnvironment m_env;
    SessionProcess m_windowManager;
    SessionProcess m_tray;
    SessionProcess m_program;
    std::optional<XWindow> m_icon;
    std::optional<XWindow> m_popover;
    QString m_log;
};

} // namespace quorvel::test
