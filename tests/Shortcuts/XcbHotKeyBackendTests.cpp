// The X11 key grabs against a private Xvfb: presses arrive through XTest,
// with and without the lock keys; another client's grab refuses ours.
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"

#include "QuorvelKit/Platform/Linux/X11/XcbHotKeyBackend.h"

#include "tests/Shortcuts/XTestKeyboard.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbServer.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::XTestKeyboard;
using Outcome = GlobalHotKeyManager::Registration::Outcome;

// Checks the X11 key grabs with real key events. Each grabbing test starts its own Xvfb, points
// DISPLAY at it, and only then creates the backend, which connects there. A second X client types,
// the server sends the grabbed presses to the backend, and the manager calls the handler
// registered under the id. As presses arrive in order, several tests prove that a key did not fire
// by sending a marker key after it and waiting for that one.
constexpr quint32 grabCtrlAlt = KeyCombo::controlMask | KeyCombo::optionMask;
constexpr quint32 grabAltSuper = KeyCombo::optionMask | KeyCombo::commandMask;
// X key codes, for the typing client. KeyCombo has numbers of its own: the tests pair 46 with
// keyM, 31 with keyO, 35 with keyP and 1 with keyS, so a change on one side needs its partner
// changed too.
constexpr std::uint8_t keyM = 58, keyO = 32, keyP = 33, keyS = 39;

// A server of its own, named by $DISPLAY for the backend's connection.
struct XRig {
    test::XvfbServer server;
    bool started = false;
    XRig()
    {
        // DISPLAY changes only when the server came up; otherwise the test skips before it makes a
        // backend.
        started = server.start();
        if (started)
            qputenv("DISPLAY", server.display());
    }
};

TEST(XcbHotKeyBackend, APressFiresWithAndWithoutNumLockAndCapsLock)
{
    // Declared first, so the server is destroyed last, after the backend and the typing client
    // have gone.
    XRig rig;
    if (!rig.started)
        GTEST_SKIP() << "Xvfb is not available";
    // The argument tells whether the session is Wayland; the last test passes true and gets no
    // grabs.
    XcbHotKeyBackend backend(false);
    ASSERT_FALSE(backend.unavailableReason());
    EXPECT_TRUE(backend.usesEvdevKeycodes());
    GlobalHotKeyManager manager(backend);
    int fired = 0;
    // One registration has to cover all the lock states below. The server matches a grab's
    // modifiers exactly and counts the locks among them.
    ASSERT_TRUE(manager.registerHotKey(1, KeyCombo{46, grabCtrlAlt}, [&] { ++fired; }).isBound());

    XTestKeyboard keyboard(rig.server.display());
    ASSERT_TRUE(keyboard.connected());
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt}, keyM);
    ASSERT_TRUE(test::waitUntil([&] { return fired == 1; }, 60000));
    // A tap switches the lock on and the server keeps it on, so the later Caps Lock tap adds to
    // Num Lock.
    keyboard.tap(XTestKeyboard::numLock);
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt}, keyM);
    ASSERT_TRUE(test::waitUntil([&] { return fired == 2; }, 60000)) << "Num Lock on";
    keyboard.tap(XTestKeyboard::capsLock);
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt}, keyM);
    ASSERT_TRUE(test::waitUntil([&] { return fired == 3; }, 60000)) << "Num Lock and Caps Lock on";
    // Another modifier set is another combination.
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt, XTestKeyboard::shift}, keyM);
    // Both locks are still on, so this is the lock state of the third press.
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt}, keyM);
    ASSERT_TRUE(test::waitUntil([&] { return fired == 4; }, 60000));
    EXPECT_EQ(fired, 4);
}

TEST(XcbHotKeyBackend, ReRegisteringMovesTheBindingToTheNewKeys)
{
    XRig rig;
    if (!rig.started)
        GTEST_SKIP() << "Xvfb is not available";
    XcbHotKeyBackend backend(false);
    GlobalHotKeyManager manager(backend);
    int fired = 0, screenshots = 0;
    ASSERT_TRUE(manager.registerHotKey(3, KeyCombo{31, grabAltSuper}, [&] { ++fired; }).isBound());
    // The same id with another combination replaces the first. Both handlers raise the same
    // counter, so only the key pressed tells which binding is live.
    ASSERT_TRUE(manager.registerHotKey(3, KeyCombo{35, grabAltSuper}, [&] { ++fired; }).isBound());
    // A second id, used as the marker key.
    ASSERT_TRUE(manager.registerHotKey(4, KeyCombo{1, grabAltSuper}, [&] { ++screenshots; }).isBound());
    XTestKeyboard keyboard(rig.server.display());
    keyboard.chord({XTestKeyboard::alt, XTestKeyboard::super}, keyO);
    keyboard.chord({XTestKeyboard::alt, XTestKeyboard::super}, keyS);
    // Presses arrive in order: once the second has, the first would have.
    ASSERT_TRUE(test::waitUntil([&] { return screenshots == 1; }, 60000));
    EXPECT_EQ(fired, 0) << "Alt+Super+O no longer fires";
    keyboard.chord({XTestKeyboard::alt, XTestKeyboard::super}, keyP);
    ASSERT_TRUE(test::waitUntil([&] { return fired == 1; }, 60000));
}

TEST(XcbHotKeyBackend, AnotherClientsGrabRefusesOursAndTheOldBindingStays)
{
    XRig rig;
    if (!rig.started)
        GTEST_SKIP() << "Xvfb is not available";
    XTestKeyboard other(rig.server.display());
    // A key grab belongs to its connection and ends with it, so this client has to live as long as
    // the test.
    ASSERT_TRUE(other.grab(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, keyP)) << "the other program holds Ctrl+Alt+P";
    XcbHotKeyBackend backend(false);
    GlobalHotKeyManager manager(backend);
    int fired = 0;
    ASSERT_TRUE(manager.registerHotKey(1, KeyCombo{46, grabCtrlAlt}, [&] { ++fired; }).isBound());
    // The new keys are tried while id 1 still holds Ctrl+Alt+M. A refusal must leave that binding
    // in place, both in the manager's record and on the server.
    EXPECT_EQ(manager.registerHotKey(1, KeyCombo{35, grabCtrlAlt}, [&] { ++fired; }).outcome, Outcome::inUseElsewhere);
    EXPECT_EQ(manager.combo(1), (KeyCombo{46, grabCtrlAlt}));
    XTestKeyboard keyboard(rig.server.display());
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt}, keyM);
    ASSERT_TRUE(test::waitUntil([&] { return fired == 1; }, 60000)) << "the old combination still works";
    // A combination refused in one of its lock variants is not half held: the plain one is free again.
    EXPECT_TRUE(other.grab(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_LOCK, keyS));
    // Asks the backend directly. The other client holds only the Caps Lock variant of Ctrl+Alt+S,
    // yet the whole combination counts as refused.
    EXPECT_EQ(backend.grab({KeyCombo{1, grabCtrlAlt}}), QList<HotKeyBackend::Grab>{HotKeyBackend::Grab::refused});
    // This grab would fail if the backend had kept the variants it got before the refusal.
    EXPECT_TRUE(other.grab(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, keyS));
}

TEST(XcbHotKeyBackend, AHandlerThatUnregistersInDispatchFiresOnce)
{
    XRig rig;
    if (!rig.started)
        GTEST_SKIP() << "Xvfb is not available";
    XcbHotKeyBackend backend(false);
    GlobalHotKeyManager manager(backend);
    int fired = 0, other = 0;
    manager.registerHotKey(1, KeyCombo{46, grabCtrlAlt}, [&] {
        ++fired;
        // Removes the binding whose handler is running, so dispatch must not rely on the entry
        // after the call.
        manager.unregister(1);
    });
    manager.registerHotKey(2, KeyCombo{1, grabAltSuper}, [&] { ++other; });
    XTestKeyboard keyboard(rig.server.display());
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt}, keyM);
    // All three chords are sent before the test waits, so this second press may already be queued
    // when the first handler unregisters. It must not reach the handler.
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt}, keyM);
    keyboard.chord({XTestKeyboard::alt, XTestKeyboard::super}, keyS);
    ASSERT_TRUE(test::waitUntil([&] { return other == 1; }, 60000));
    EXPECT_EQ(fired, 1);
    // Let go, the combination is free for another program.
    XTestKeyboard second(rig.server.display());
    EXPECT_TRUE(second.grab(XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, keyM));
}

TEST(XcbHotKeyBackend, ANewKeyboardMapGrabsEverythingAgain)
{
    XRig rig;
    if (!rig.started)
        GTEST_SKIP() << "Xvfb is not available";
    XcbHotKeyBackend backend(false);
    GlobalHotKeyManager manager(backend);
    int fired = 0, regrabs = 0;
    // Carries the combinations that could not be grabbed again; none are expected, as no other
    // client competes here.
    QObject::connect(&backend, &HotKeyBackend::regrabbed, [&](const QList<KeyCombo>& lost) {
        ++regrabs;
        EXPECT_TRUE(lost.isEmpty());
    });
    ASSERT_TRUE(manager.registerHotKey(1, KeyCombo{46, grabCtrlAlt}, [&] { ++fired; }).isBound());
    XTestKeyboard keyboard(rig.server.display());
    // Key code 250 is not one the tests type, so M stays where it was and only the news of a
    // changed map matters.
    keyboard.remap(250, 0x1008ff2f);
    // At least one round, since a single change may be announced more than once.
    ASSERT_TRUE(test::waitUntil([&] { return regrabs >= 1; }, 60000)) << "the new map was heard";
    keyboard.chord({XTestKeyboard::control, XTestKeyboard::alt}, keyM);
    ASSERT_TRUE(test::waitUntil([&] { return fired == 1; }, 60000)) << "still grabbed after the new map";
    EXPECT_EQ(manager.combo(1), (KeyCombo{46, grabCtrlAlt}));
}

TEST(XcbHotKeyBackend, WaylandOrNoDisplayGrabsNothing)
{
    XcbHotKeyBackend wayland(true);
    EXPECT_EQ(wayland.unavailableReason(), QStringLiteral("Unavailable on Wayland"));
    // Answers failed and not refused: no other program holds the keys, there is just nothing to
    // grab them from.
    EXPECT_EQ(wayland.grab({KeyCombo{46, grabCtrlAlt}}), QList<HotKeyBackend::Grab>{HotKeyBackend::Grab::failed});
    // Points at a display where no server is expected, so the connection fails.
    qputenv("DISPLAY", ":4711");
    XcbHotKeyBackend none(false);
    EXPECT_TRUE(none.unavailableReason());
    GlobalHotKeyManager manager(none);
    // The manager reports this as unavailable, apart from the inUseElsewhere of a taken
    // combination.
    EXPECT_EQ(manager.registerHotKey(1, KeyCombo{46, grabCtrlAlt}, [] {}).outcome, Outcome::unavailable);
}

} // namespace
} // namespace quorvel
