#include "Quorvel/App/QtPlatformChoice.h"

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
        bool usesX11;
    } cases[] = {
        // A Wayland session with XWayland: X11, so the popover can be placed.
        {"", "wayland", ":0", "xcb", true},
        {"", "Wayland", ":1", "xcb", true},
        // Wayland alone: Qt's own choice, no X server to check.
        {"", "wayland", "", "", false},
        // An X11 session, or none said: Qt's default is X11 already.
        {"", "x11", ":0", "", true},
        {"", "", ":0", "", true},
        {"", "", "", "", false},
        // What the user chose is kept; only X11 needs the server to answer.
        {"wayland", "wayland", ":0", "", false},
        {"offscreen", "x11", ":0", "", false},
        {"xcb", "wayland", ":0", "", true},
        {"xcb:nograb", "", ":0", "", true},
        {"xcb;wayland", "", ":0", "", true},
        {"xcb", "", "", "", false},
    };
    for (const auto& c : cases) {
        const QtPlatformChoice choice = QtPlatformChoice::forSession(
            QString::fromLatin1(c.chosen), QString::fromLatin1(c.session), QString::fromLatin1(c.display));
        SCOPED_TRACE(std::string(c.chosen) + " / " + c.session + " / " + c.display);
        EXPECT_EQ(choice.platformToSet, QString::fromLatin1(c.set));
        EXPECT_EQ(choice.usesX11, c.usesX11);
    }
}

} // namespace
} // namespace quorvel
