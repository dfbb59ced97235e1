/*
 * Checks active-window lookup, pasting and clipboard capture against a private Xvfb server, and
 * skips when that server cannot start. The first test plays the window manager over its own xcb
 * connection, while the control under test looks at the same server from outside. The second runs
 * the probe program twice, as watcher and as copier, and then reads the vault file the watcher
 * left. Order matters in both: a window must be fully set up before it is looked for, and the
 * watcher must be running before the copy is made.
 */
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/X11/XcbFrontmostApplicationControl.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"

#include "tests/support/TestSupport.h"
#include "tests/support/XvfbServer.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>

namespace quorvel {
namespace {

using test::XvfbServer;

// The zero asks the server to create the atom if no client has named it yet, as may happen on a
// fresh server. The reply belongs to the caller and is freed here; a failed request gives
// XCB_ATOM_NONE.
xcb_atom_t clipboardTestAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// xcb queues requests, and the server handles those of one connection in order. Waiting for any
// reply therefore proves that everything sent before it has been carried out; the focus itself is
// of no interest.
void clipboardTestRoundTrip(xcb_connection_t* c)
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Plays the window manager's part: a mapped, focused window of this process,
// named the active window.
xcb_window_t activateTestWindow(xcb_connection_t* c, const char* wmClass, size_t wmClassSize)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    // Key presses on the window are delivered to this connection, where the paste check polls for
    // them.
    const uint32_t events = XCB_EVENT_MASK_KEY_PRESS;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 50, 50, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const uint32_t pid = static_cast<uint32_t>(::getpid());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, clipboardTestAtom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32,
                        1, &pid);
    // WM_CLASS holds two strings, instance and class, each ended by a zero byte. The size is
    // passed in because strlen would stop after the first.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(wmClassSize), wmClass);
    // Mapped before it is focused: the server refuses the focus to a window that is not viewable.
    xcb_map_window(c, window);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, clipboardTestAtom(c, "_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &window);
    // The control asks over another connection, so without this wait it could look before the
    // active window is set.
    clipboardTestRoundTrip(c);
    return window;
}

TEST(ClipboardX11, NamesTheActiveWindowsProgramAndTypesThePasteShortcutIntoIt)
{
    XvfbServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    // Set before the controls are built, as they are given no display name of their own.
    test::ScopedEnv display("DISPLAY", server.display());
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(server.display().constData(), nullptr), &xcb_disconnect);
    xcb_connection_t* wm = connection.get();
    // xcb_connect returns an object even when it fails, so the error state is what tells, not a
    // null pointer.
    ASSERT_FALSE(xcb_connection_has_error(wm));

    XcbFrontmostApplicationControl control(QStringLiteral("/proc"), {}, 2000);
    EXPECT_EQ(control.unavailableReason(), std::nullopt);
    EXPECT_EQ(control.frontmostApplication(), std::nullopt); // no active window yet

    // sizeof counts both zero bytes: 13 + 1 + 12 + 1 = 27.
    const char wmClass[] = "quorvel-probe\0QuorvelProbe";
    const xcb_window_t window = activateTestWindow(wm, wmClass, sizeof wmClass);
    const auto front = control.frontmostApplication();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->window, window);
    EXPECT_EQ(front->pid, ::getpid());
    // No desktop entry: the program's file name and the window class stand in.
    EXPECT_EQ(front->bundleIdentifier, QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget().section(u'/', -1));
    EXPECT_EQ(front->localizedName, QStringLiteral("QuorvelProbe"));

    // With a desktop entry whose window class matches, the entry names it.
    const auto index = std::make_shared<const DesktopApplicationIndex>(DesktopApplicationIndex::load(
        {test::dataPath(QStringLiteral("Telemetry/engine/share"))}, {}, QLocale::c()));
    XcbFrontmostApplicationControl named(QStringLiteral("/proc"), [index] { return index; }, 2000);
    const char firefoxClass[] = "Navigator\0firefox";
    // This window names the same process as the first, so only its class can lead to the firefox
    // entry.
    activateTestWindow(wm, firefoxClass, sizeof firefoxClass);
    const auto browser = named.frontmostApplication();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->bundleIdentifier, QStringLiteral("firefox"));
    EXPECT_EQ(browser->localizedName, QStringLiteral("Firefox"));

    // Ctrl+V reaches the focused window.
    ASSERT_TRUE(control.postPasteKeystroke());
    bool pressedWithControl = false;
    ASSERT_TRUE(test::waitUntil([&] {
        while (xcb_generic_event_t* event = xcb_poll_for_event(wm)) {
            // The top bit marks events sent by another client, so it is masked off before the type
            // is compared.
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                const auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
                // An event's state holds the modifiers from just before it. The press of Ctrl
                // itself does not show Control yet, but a key pressed while it is held does, so
                // the result is gathered over all events.
                pressedWithControl = pressedWithControl || (key->state & XCB_MOD_MASK_CONTROL);
            }
            std::free(event);
        }
        return pressedWithControl;
    }));
}

TEST(ClipboardX11, TheRunningMonitorStoresAnotherProgramsCopy)
{
    XvfbServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";
    QTemporaryDir dir;
    const QString vaultPath = dir.filePath(QStringLiteral("clipboard_vault.sqlite"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(server.display()));
    // Overrides whatever platform the test run itself uses, since the probe needs real X11 windows
    // and a real X11 clipboard.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

    QProcess watcher;
    watcher.setProcessEnvironment(environment);
    watcher.start(QStringLiteral(QUORVEL_CLIPBOARD_PROBE), {QStringLiteral("watch"), vaultPath});
    ASSERT_TRUE(watcher.waitForStarted());
    QByteArray said;
    // The copier may start only after this word, or the copy could come before the monitor. Output
    // can arrive in pieces, so it is collected until the line is whole or 30 seconds pass in
    // silence.
    while (!said.contains("watching\n") && watcher.waitForReadyRead(30000))
        said += watcher.readAllStandardOutput();
    ASSERT_TRUE(said.contains("watching\n")) << said.constData() << watcher.readAllStandardError().constData();

    QProcess copier;
    copier.setProcessEnvironment(environment);
    copier.start(QStringLiteral(QUORVEL_CLIPBOARD_PROBE),
                 {QStringLiteral("copy"), QStringLiteral("copied in another program")});
    ASSERT_TRUE(copier.waitForStarted());
    // The copier is left running until here because an X11 clipboard's content is served by its
    // owner. The watcher ends with 0 after storing, 2 if it cannot capture, and 3 when its own 60
    // seconds run out.
    ASSERT_TRUE(watcher.waitForFinished(60000));
    said += watcher.readAllStandardOutput();
    EXPECT_EQ(watcher.exitCode(), 0) << said.constData() << watcher.readAllStandardError().constData();
    EXPECT_TRUE(said.contains("stored\n"));
    copier.terminate();
    copier.waitForFinished();

    // Opened once the watcher has ended, so the row found here must have reached the file.
    ClipboardVaultEngine vault(vaultPath);
    const auto items = vault.fetchItems(std::nullopt, std::nullopt, false, 10).result();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].plainText, QStringLiteral("copied in another program"));
    EXPECT_EQ(items[0].type, ClipboardItemType::text);
    // Credited to the program that owns the clipboard (nothing has the focus
    // on this bare server), by the process its window names.
    ASSERT_TRUE(items[0].sourceAppName.has_value()) << "the owner's process was not told";
    EXPECT_TRUE(items[0].sourceAppName->contains(QLatin1String("probe"), Qt::CaseInsensitive))
        << items[0].sourceAppName->toStdString();
}

} // namespace
} // namespace quorvel
