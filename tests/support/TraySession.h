#pragma once

// The real program in a tray on a virtual display of its own (trayer under
// openbox), for the end-to-end runs: started in a private home (or one the
// test made), its log read for what each click did, and its popover opened
// from the tray icon by clicks. Header-only, as QUORVEL_APP_PROGRAM is the
// including test's; every wait polls for a condition until a generous deadline.
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace quorvel::test {

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;

class TraySession {
public:
    // `home` empty: a temporary home of the session's own.
    explicit TraySession(const QString& home = {}) : m_homePath(home.isEmpty() ? m_home.path() : home)
    {
        withoutClipboardTrayIcon(m_homePath);
        m_env = sessionEnvironment(m_homePath, display(), {});
        m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.*.debug=true"));
    }
    TraySession(const TraySession&) = delete;
    TraySession& operator=(const TraySession&) = delete;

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

    QPoint iconCentre()
    {
        if (auto found = programWindow(display(), false))
            m_icon = found;
        return m_icon ? m_icon->frame.center() : QPoint();
    }

    // Clicks the icon until the popover is up; none when it never came.
    std::optional<XWindow> openPopover()
    {
        if (!clickUntil(display(), [this] { return iconCentre(); },
                        [&] { return (m_popover = programWindow(display(), true)).has_value(); }, perClickMs,
                        startDeadlineMs))
            return std::nullopt;
        return m_popover;
    }
    // On a loaded machine the popover can lose the focus and close: it is
    // opened again from the icon. False when it did not come back.
    bool reopen()
    {
        if (!m_popover)
            return openPopover().has_value();
        return isViewable(display(), m_popover->id)
            || clickUntil(display(), [this] { return iconCentre(); }, [&] { return isViewable(display(), m_popover->id); },
                          perClickMs, actionDeadlineMs);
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
