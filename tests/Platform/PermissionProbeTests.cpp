// What the first-run wizard's probe finds of this session: a camera node this
// user may open (never opening it), an input of the sound server, an X11
// window manager that follows EWMH (a real X server, its manager played by
// the test), a Wayland session; and which desktop settings page it offers.
#include "QuorvelKit/Platform/Linux/Desktop/DesktopPrivacySettings.h"
#include "QuorvelKit/Platform/Linux/LinuxPermissionProbe.h"

#include "tests/support/FakeAudioBackend.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbServer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

namespace quorvel {
namespace {

using Camera = PermissionFacts::Camera;
using Microphone = PermissionFacts::Microphone;
using WindowControl = PermissionFacts::WindowControl;
using PrivacyCommand = DesktopPrivacySettings::Command;
using Pane = DesktopPrivacySettings::Pane;

TEST(PermissionFacts, GrantedOnlyWhatTheSessionLetsThisProgramUse)
{
    // Each row pairs what a probe found with the exact set it grants. A fact left at nullopt is
    // unknown and grants nothing, so an accessible camera with an unknown microphone gives the
    // empty set.
    const struct {
        PermissionFacts facts;
        QSet<OnboardingPermission> granted;
    } cases[] = {
        {{Camera::accessible, Microphone::input, WindowControl::x11WithEwmh},
         {OnboardingPermission::cameraAndMic, OnboardingPermission::accessibility}},
        // A camera without a microphone, or the other way round, is not enough.
        {{Camera::accessible, Microphone::noInput, WindowControl::x11WithEwmh}, {OnboardingPermission::accessibility}},
        {{Camera::noDevice, Microphone::input, WindowControl::x11WithoutEwmh}, {}},
        {{Camera::noAccess, Microphone::input, WindowControl::wayland}, {}},
        {{Camera::accessible, std::nullopt, std::nullopt}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // Compares whole sets, so a permission granted by mistake fails as much as a missing one.
        EXPECT_EQ(c.facts.granted(), c.granted) << c.facts.describe().toStdString();
        // The disk and the Wi-Fi name need no permission here; the last two are never reported.
        for (OnboardingPermission never : {OnboardingPermission::fullDisk, OnboardingPermission::location,
                                           OnboardingPermission::notifications, OnboardingPermission::photos})
            EXPECT_FALSE(c.facts.granted().contains(never));
    }
}

TEST(LinuxPermissionProbe, TheCameraIsAVideoNodeThisUserMayOpen)
{
    // Ordinary files in a temporary folder play the device nodes, so the result does not depend on
    // the cameras of the machine running the test.
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    // The permissions are set only after the file is created and closed. Opening an existing file
    // again for writing would fail for a node that is already read-only, so each name is used
    // once.
    const auto node = [&](const char* name, QFile::Permissions permissions) {
        QFile file(dev.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_TRUE(file.setPermissions(permissions));
    };
    EXPECT_EQ(LinuxPermissionProbe::cameraAccess(dev.path()), Camera::noDevice);
    // A folder that is not there counts as having no camera, not as an error.
    EXPECT_EQ(LinuxPermissionProbe::cameraAccess(dev.filePath(QStringLiteral("missing"))), Camera::noDevice);
    // Names that only start like a video node are not one.
    node("video-capture", QFile::ReadOwner | QFile::WriteOwner);
    // The file could be opened for reading and writing, so its name alone rules it out.
    EXPECT_EQ(LinuxPermissionProbe::cameraAccess(dev.path()), Camera::noDevice);
    if (::geteuid() != 0) {
        // Root may open anything, so only another user meets a closed node.
        node("video0", QFile::ReadOwner);
        // Reading alone is not enough: a node without write permission is a camera this user has
        // no access to.
        EXPECT_EQ(LinuxPermissionProbe::cameraAccess(dev.path()), Camera::noAccess);
    }
    node("video2", QFile::ReadOwner | QFile::WriteOwner);
    // One node that opens is enough, even with the closed video0 beside it, and the numbers may
    // have gaps: there is no video1.
    EXPECT_EQ(LinuxPermissionProbe::cameraAccess(dev.path()), Camera::accessible);
}

TEST(LinuxPermissionProbe, TheMicrophoneIsAnInputOfTheSoundServer)
{
    QTemporaryDir dev;
    test::FakeAudioBackend audio;
    LinuxPermissionProbe::Dependencies deps;
    // An empty folder, so no real camera takes part.
    deps.devRoot = dev.path();
    deps.session.waylandDisplay = QStringLiteral("wayland-0");
    deps.audio = [&audio]() -> AudioBackend* { return &audio; };
    LinuxPermissionProbe probe(deps);

    EXPECT_EQ(probe.probe().microphone, Microphone::noInput);
    // The same probe object is asked again after each change, so it must look at the backend
    // afresh and not keep its first answer.
    audio.setDevices(AudioDirection::input, {test::audioDevice(1, QStringLiteral("mic"), QStringLiteral("Built-in"))});
    EXPECT_EQ(probe.probe().microphone, Microphone::input);
    // The input device is still in the list; a sound server that is not available outweighs it.
    audio.available = false;
    EXPECT_EQ(probe.probe().microphone, Microphone::noSoundServer);

    // Before the program made its sound backend nothing can be told.
    deps.audio = [] { return static_cast<AudioBackend*>(nullptr); };
    // Expects no value rather than noInput: "not known yet" must stay distinct from "looked and
    // found none".
    EXPECT_EQ(LinuxPermissionProbe(deps).probe().microphone, std::nullopt);
}

TEST(LinuxPermissionProbe, WindowControlNeedsAnX11SessionWithAnEwmhWindowManager)
{
    LinuxPermissionProbe::Dependencies deps;
    // The values are the X display, the Wayland display and the session type, in that order. With
    // all three set, Wayland wins.
    deps.session = {QStringLiteral(":0"), QStringLiteral("wayland-0"), QStringLiteral("wayland")};
    EXPECT_EQ(LinuxPermissionProbe(deps).probe().windowControl, WindowControl::wayland)
        << "a Wayland session never lets one program move another's windows, XWayland or not";
    // The session type alone decides here, with no Wayland display named.
    deps.session = {QStringLiteral(":0"), QString(), QStringLiteral("wayland")};
    EXPECT_EQ(LinuxPermissionProbe(deps).probe().windowControl, WindowControl::wayland);
    deps.session = {};
    EXPECT_EQ(LinuxPermissionProbe(deps).probe().windowControl, WindowControl::noWindowSystem);

    test::XvfbServer server;
    // The checks above need no server and have already run; only the part that talks to X is
    // skipped.
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    test::ScopedEnv display("DISPLAY", server.display());
    deps.session = {QString::fromLatin1(server.display()), QString(), QStringLiteral("x11")};
    EXPECT_EQ(LinuxPermissionProbe(deps).probe().windowControl, WindowControl::x11WithoutEwmh) << "no window manager runs";

    // The test plays an EWMH window manager: a check window naming itself, and the requests it takes.
    xcb_connection_t* c = xcb_connect(server.display().constData(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(c), 0);
    // The 0 asks the server to create the atom if it does not exist yet. The reply is allocated
    // with malloc, so it is released with free.
    const auto atom = [c](const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t check = xcb_generate_id(c);
    // An input-only window must have depth 0 and no border, and it is never mapped. It serves only
    // to carry the property that names the manager.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, check, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t checkAtom = atom("_NET_SUPPORTING_WM_CHECK");
    // Replaces the list of supported requests on the root, then names the check window both on the
    // root and on itself. EWMH asks for both, so that a stale root property can be told from a
    // live manager.
    const auto announce = [&](std::initializer_list<const char*> requests) {
        std::vector<xcb_atom_t> atoms;
        for (const char* name : requests)
            atoms.push_back(atom(name));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                            std::uint32_t(atoms.size()), atoms.data());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, checkAtom, XCB_ATOM_WINDOW, 32, 1, &check);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, check, checkAtom, XCB_ATOM_WINDOW, 32, 1, &check);
        // A round trip: the server handles one connection's requests in order, so once this reply
        // is in, the properties are set. Without it the probe's own connection could look too
        // early.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    };

    announce({"_NET_ACTIVE_WINDOW", "_NET_WM_STATE"});
    EXPECT_EQ(LinuxPermissionProbe(deps).probe().windowControl, WindowControl::x11WithoutEwmh)
        << "a manager that cannot move windows on request does not count";
    announce({"_NET_WM_STATE", "_NET_ACTIVE_WINDOW", "_NET_MOVERESIZE_WINDOW"});
    // Kept for the check after the manager has quit, where the same object must notice the change.
    LinuxPermissionProbe probe(deps);
    EXPECT_EQ(probe.probe().windowControl, WindowControl::x11WithEwmh);

    // The manager quits: its check window goes, the root's property stays behind.
    xcb_destroy_window(c, check);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    EXPECT_EQ(probe.probe().windowControl, WindowControl::x11WithoutEwmh);
    xcb_disconnect(c);
}

TEST(DesktopPrivacySettings, TheSessionsDesktopPicksAnInstalledPage)
{
    // Both settings programs, so that in rows using this list only the desktop and the pane
    // decide.
    const QStringList everything{"gnome-control-center", "systemsettings"};
    // The desktop is a colon-separated list tried in order. For "KDE:GNOME" and the camera, KDE
    // has no page to offer, so the choice falls through to GNOME's.
    const struct {
        const char* desktop;
        Pane pane;
        QStringList installed;
        std::optional<PrivacyCommand> command;
    } cases[] = {
        {"GNOME", Pane::camera, everything, PrivacyCommand{"gnome-control-center", {"camera"}}},
        {"ubuntu:GNOME", Pane::microphone, everything, PrivacyCommand{"gnome-control-center", {"microphone"}}},
        {"KDE", Pane::microphone, everything, PrivacyCommand{"systemsettings", {"kcm_pulseaudio"}}},
        {"KDE", Pane::camera, everything, std::nullopt}, // Plasma has no camera page
        {"XFCE", Pane::camera, everything, std::nullopt},
        {"", Pane::microphone, everything, std::nullopt},
        {"GNOME", Pane::camera, {}, std::nullopt}, // the settings program is not installed
        {"KDE:GNOME", Pane::camera, everything, PrivacyCommand{"gnome-control-center", {"camera"}}},
    };
    for (const auto& c : cases) {
        // Stands in for searching the machine, so the outcome does not depend on what is installed
        // where the test runs.
        const auto installed = [&](const QString& program) { return c.installed.contains(program); };
        EXPECT_EQ(DesktopPrivacySettings::commandFor(QString::fromLatin1(c.desktop), c.pane, installed), c.command)
            << c.desktop << " " << int(c.pane);
    }
}

} // namespace
} // namespace quorvel
