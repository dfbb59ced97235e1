#pragma once

// The real program in a tray on a virtual display of its own (trayer under
// openbox), for the end-to-end runs of the network screens: started in a
// private home, its log read for what each click did, and the network screen
// reached from the tray icon by clicks. Header-only; every wait polls for a
// condition until a generous deadline.
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>
#include <string>

namespace quorvel::test {

constexpr int startDeadlineMs = 90000;
constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;

// The program in a tray on a display of its own, its settings pointing the
// speed test at a loopback service (when one is given) and its echoes at
// this machine.
class TraySession {
public:
    explicit TraySession(const QUrl& service = {})
    {
        if (service.isEmpty())
            return;
        Settings settings(m_home.path() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::serviceURLKey), service.toString());
        settings.setValue(QString::fromLatin1(NetworkSpeedTester::pingHostKey), QStringLiteral("127.0.0.1"));
    }

    const QString& display() const { return m_display.name(); }
    // The session's home folder: what the program finds there is put in before start().
    QString home() const { return m_home.path(); }

    // Window manager, tray, program and its icon; false with the reason in `why`.
    bool start(std::string& why)
    {
        if (display().isEmpty())
            return (why = "no virtual display could be started"), false;
        withoutClipboardTrayIcon(m_home.path());
        m_env = sessionEnvironment(m_home.path(), display(), {});
        m_env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.*.debug=true"));
        const QString ready = m_home.filePath(QStringLiteral("window-manager-ready"));
        if (!startWindowManager(m_windowManager, m_env, ready)
            || !waitUntil([&] { return windowManagerIsReady(ready); }, startDeadlineMs))
            return (why = "the window manager never came up"), false;
        if (!m_tray.start(QStringLiteral("trayer"), trayerArguments(), m_env)
            || !waitUntil([&] {
                   return runXTool(display(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                       .contains(QLatin1String("\"panel\""));
               }, startDeadlineMs))
            return (why = "the tray never came up"), false;
        if (!m_program.start(QStringLiteral(QUORVEL_APP_PROGRAM), {}, m_env)
            || !waitUntil([&] { return (m_icon = programWindow(display(), false)).has_value(); }, startDeadlineMs))
            return (why = "the icon was never embedded: " + log().toStdString()), false;
        return true;
    }

    QPoint iconCentre()
    {
        if (auto found = programWindow(display(), false))
            m_icon = found;
        return m_icon->frame.center();
    }

    // Everything the program logged so far.
    const QString& log()
    {
        m_log += m_program.output();
        return m_log;
    }
    qsizetype logCount(const QString& line) { return log().count(line); }
    bool waitForLog(const QString& line, qsizetype atLeast, int deadlineMs)
    {
        return waitUntil([&] { return logCount(line) >= atLeast; }, deadlineMs);
    }

    void key(const QString& name) { runXTool(display(), QStringLiteral("xdotool"), {QStringLiteral("key"), name}); }
    void scroll(QPoint at, int button, int times)
    {
        runXTool(display(), QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                  QStringLiteral("--repeat"), QString::number(times), QString::number(button)});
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

    // Opens the popover and, from the overview, the network screen: the
    // cards' left column is tried from the bottom up, going back after any
    // other screen (only the lower half: the insights at the top act on
    // programs). Returns the popover.
    std::optional<XWindow> openNetworkScreen(std::string& why)
    {
        std::optional<XWindow> popover;
        if (!clickUntil(display(), [this] { return iconCentre(); },
                        [&] { return (popover = programWindow(display(), true)).has_value(); }, perClickMs,
                        startDeadlineMs))
            return (why = "the popover did not open"), std::nullopt;
        const QString shot = screenshotPath(QStringLiteral("speed-test-overview.png"));
        if (!waitUntil([&] { return capture(popover->id, shot); }, actionDeadlineMs))
            return (why = "the popover never drew"), std::nullopt;
        const QString anyDetail = QStringLiteral("detail opened:");
        const QString network = QStringLiteral("detail opened: \"network\"");
        const QPoint middle = popover->frame.center();
        // On a loaded machine the popover can lose the focus and close: it is
        // opened again from the icon before each step.
        const auto reopened = [&] {
            return clickUntil(display(), [this] { return iconCentre(); },
                              [&] { return isViewable(display(), popover->id); }, perClickMs, actionDeadlineMs);
        };
        scroll(middle, 5, 15);
        for (int y = popover->frame.bottom() - 20; y > middle.y(); y -= 24) {
            if (!reopened())
                return (why = "the popover did not open again: " + log().toStdString()), std::nullopt;
            const qsizetype before = logCount(anyDetail);
            clickAt(display(), QPoint(popover->frame.left() + 120, y));
            waitUntil([&] { return logCount(anyDetail) > before; }, 2000);
            if (logCount(network) > 0)
                return popover;
            if (logCount(anyDetail) > before) {
                // Escape leads back: the popover is given the focus and the key
                // pressed again until the program says it went back.
                const QString back = QStringLiteral("back to the overview");
                const qsizetype backs = logCount(back);
                if (!waitUntil([&] {
                        if (!reopened())
                            return false;
                        runXTool(display(), QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), popover->id});
                        key(QStringLiteral("Escape"));
                        return waitForLog(back, backs + 1, perClickMs);
                    }, actionDeadlineMs))
                    return (why = "Escape did not lead back to the overview: " + log().toStdString()), std::nullopt;
                scroll(middle, 5, 15);
            }
        }
        return (why = "no click in the cards' column opened the network screen: " + log().toStdString()), std::nullopt;
    }

private:
    QTemporaryDir m_home;
    VirtualDisplay m_display;
    QProcessEnvironment m_env;
    SessionProcess m_windowManager;
    SessionProcess m_tray;
    SessionProcess m_program;
    std::optional<XWindow> m_icon;
    QString m_log;
};

inline std::optional<QString> missingTools()
{
    return missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                        QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("xprop"),
                        QStringLiteral("import"), QStringLiteral("identify")});
}

} // namespace quorvel::test
