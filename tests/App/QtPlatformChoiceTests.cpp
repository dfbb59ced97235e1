#include "Quorvel/App/QtPlatformChoice.h"
#include "QuorvelKit/Platform/Linux/X11/WindowSystemProbe.h"
#include "tests/support/UnreachableDisplays.h"

#include <QLocalServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(QtPlatformChoice, RunsOnX11WhereAnXServerIsOfferedAndKeepsTheUsersChoice)
{
    const struct {
        const char* chosen;
        const char* session;
        const char* display;
        const char* set;
    } cases[] = {
        // A Wayland session with XWayland: X11, so the popover can be placed.
        {"", "wayland", ":0", "xcb"},
        {"", "Wayland", ":1", "xcb"},
        // Wayland alone: Qt's own choice.
        {"", "wayland", "", ""},
        // An X11 session, or none said: Qt's default is X11 already.
        {"", "x11", ":0", ""},
        {"", "", ":0", ""},
        {"", "", "", ""},
        // What the user chose is kept.
        {"wayland", "wayland", ":0", ""},
        {"offscreen", "x11", ":0", ""},
        {"xcb", "wayland", ":0", ""},
        {"xcb", "", "", ""},
    };
    for (const auto& c : cases) {
        const QtPlatformChoice choice = QtPlatformChoice::forSession(
            QString::fromLatin1(c.chosen), QString::fromLatin1(c.session), QString::fromLatin1(c.display));
        SCOPED_TRACE(std::string(c.chosen) + " / " + c.session + " / " + c.display);
        EXPECT_EQ(choice.platformToSet, QString::fromLatin1(c.set));
    }
}

// Whether Qt can reach one of the window systems it tries, judged the way Qt
// tries them: in order, the first that answers wins.
TEST(WindowSystemProbe, FindsAProblemOnlyWhenNoPlatformQtTriesCanBeReached)
{
    const QString noX = QStringLiteral("no X server answers");
    const QString noWayland = QStringLiteral("no Wayland compositor answers");
    const QString noDisplay = QStringLiteral("DISPLAY is not set, so no X server can be used");
    const struct {
        const char* chosen;
        const char* session;
        const char* display;
        const char* wayland;
        bool xAnswers;
        bool waylandAnswers;
        QString problem; // empty: none
        const char* tried;
    } cases[] = {
        // X11 chosen or Qt's default, with and without a server to reach.
        {"", "", ":0", "", true, false, {}, "xcb"},
        {"", "x11", ":0", "", false, false, noX, "xcb"},
        {"xcb", "", "", "", true, true, noDisplay, "xcb"},
        {"xcb:nograb", "", ":0", "", false, true, noX, "xcb"},
        // A Wayland session is tried first, then X11.
        {"", "", "", "wayland-9", false, false, noWayland + QStringLiteral("; ") + noDisplay, "wayland,xcb"},
        {"", "wayland", "", "", false, false, noWayland + QStringLiteral("; ") + noDisplay, "wayland,xcb"},
        {"", "", "", "wayland-0", false, true, {}, "wayland,xcb"},
        {"", "", ":0", "wayland-9", true, false, {}, "wayland,xcb"},
        {"wayland", "", ":0", "wayland-9", true, false, noWayland, "wayland"},
        {"wayland-egl", "", "", "", false, true, {}, "wayland-egl"},
        // A list is tried in order; a platform of Qt's own is not judged.
        {"xcb;wayland", "", "", "wayland-0", false, true, {}, "xcb,wayland"},
        {"xcb;offscreen", "", "", "", false, false, {}, "xcb,offscreen"},
        {"offscreen", "", "", "", false, false, {}, "offscreen"},
        {"vnc:size=800x600", "", "", "", false, false, {}, "vnc"},
    };
    for (const auto& c : cases) {
        const WindowSystemProbe::Session session{QString::fromLatin1(c.chosen), QString::fromLatin1(c.session),
                                                 QString::fromLatin1(c.display), QString::fromLatin1(c.wayland)};
        SCOPED_TRACE(std::string(c.chosen) + " / " + c.session + " / " + c.display + " / " + c.wayland);
        bool xAsked = false;
        const WindowSystemProbe::Probes probes{
            [&]() -> std::optional<QString> {
                xAsked = true;
                return c.xAnswers ? std::nullopt : std::optional<QString>(noX);
            },
            [&]() -> std::optional<QString> {
                return c.waylandAnswers ? std::nullopt : std::optional<QString>(noWayland);
            },
        };
        EXPECT_EQ(WindowSystemProbe::platformsTried(session).join(QLatin1Char(',')), QString::fromLatin1(c.tried));
        EXPECT_EQ(WindowSystemProbe::problem(session, probes).value_or(QString()), c.problem);
        // No server is asked for when DISPLAY names none.
        EXPECT_FALSE(session.display.isEmpty() && xAsked);
    }
}

TEST(WindowSystemProbe, AWaylandCompositorAnswersOnlyOnASocketThatIsListenedOn)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QLocalServer compositor;
    ASSERT_TRUE(compositor.listen(runtime.filePath(QStringLiteral("wayland-0"))));
    ASSERT_TRUE(test::makeStaleSocket(runtime.filePath(QStringLiteral("wayland-1"))));

    const struct {
        QString name;
        QString runtimeFolder;
        bool answers;
    } cases[] = {
        {QStringLiteral("wayland-0"), runtime.path(), true},
        {QString(), runtime.path(), true}, // Wayland's default name
        {runtime.filePath(QStringLiteral("wayland-0")), QString(), true},
        {QStringLiteral("wayland-1"), runtime.path(), false},
        {QStringLiteral("wayland-2"), runtime.path(), false},
        {QStringLiteral("wayland-0"), QString(), false}, // no runtime folder to find it in
        {QStringLiteral("/") + QString(200, QLatin1Char('x')), QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " in " + c.runtimeFolder.toStdString());
        const std::optional<QString> problem = WindowSystemProbe::waylandProblem(c.name, c.runtimeFolder);
        EXPECT_EQ(!problem.has_value(), c.answers) << problem.value_or(QString()).toStdString();
    }
}

} // namespace
} // namespace quorvel
