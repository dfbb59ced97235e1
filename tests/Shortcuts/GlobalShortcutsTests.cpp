// The shortcut registry, the stored actions, the recorder field and the
// microphone mute feature with its badge, over in-memory key grabs, settings
// in a temporary folder and an in-memory sound server; widgets offscreen.
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/HotKeyRecorderField.h"
#include "Quorvel/Shortcuts/MicMuteFeature.h"
#include "Quorvel/Shortcuts/MicMutePreferencesWindow.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Settings.h"

#include "tests/support/FakeAudioBackend.h"
#include "tests/support/FakeHotKeyBackend.h"
#include "tests/support/IdleShortcutHandlers.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

using Outcome = GlobalHotKeyManager::Registration::Outcome;
using test::FakeHotKeyBackend;

// The mask names and the shown names differ: optionMask appears as Alt and commandMask as Super,
// so {46, ctrlAlt} reads Ctrl+Alt+M and {35, altSuper} reads Super+Alt+P. The first number is a
// key code of KeyCombo's own set, not the X keycode a key event carries: M is 46 here and 58
// there.
constexpr quint32 ctrlAlt = KeyCombo::controlMask | KeyCombo::optionMask;
constexpr quint32 altSuper = KeyCombo::optionMask | KeyCombo::commandMask;

TEST(GlobalHotKeyManager, ReRegisteringMovesTheBindingAndAnotherIdentifiersComboIsRefused)
{
    FakeHotKeyBackend backend;
    GlobalHotKeyManager manager(backend);
    int fired3 = 0, fired4 = 0;
    const KeyCombo o{31, altSuper}, p{35, altSuper};
    EXPECT_TRUE(manager.registerHotKey(3, o, [&] { ++fired3; }).isBound());
    // The same identifier again replaces its own binding, so the count below moves only with the
    // new combination.
    EXPECT_TRUE(manager.registerHotKey(3, p, [&] { ++fired3; }).isBound());
    EXPECT_FALSE(backend.press(o)) << "the old combination is let go";
    EXPECT_TRUE(backend.press(p));
    EXPECT_EQ(fired3, 1);

    // The same combination under a second identifier: refused, naming the first; the first works on.
    const auto second = manager.registerHotKey(4, p, [&] { ++fired4; });
    EXPECT_EQ(second.outcome, Outcome::heldByOther);
    // The holder's identifier is what lets a caller tell the user which action has the
    // combination.
    EXPECT_EQ(second.holder, 3u);
    EXPECT_FALSE(manager.combo(4));
    backend.press(p);
    EXPECT_EQ(fired3, 2);
    EXPECT_EQ(fired4, 0);
}

TEST(GlobalHotKeyManager, ARefusedCombinationKeepsTheOldBinding)
{
    FakeHotKeyBackend backend;
    GlobalHotKeyManager manager(backend);
    int fired = 0;
    const KeyCombo mine{46, ctrlAlt}, taken{4, ctrlAlt};
    // Stands for another program that already has the combination.
    backend.heldElsewhere.append(taken);
    ASSERT_TRUE(manager.registerHotKey(1, mine, [&] { ++fired; }).isBound());
    // The refusal has to leave identifier 1 bound to its old combination and handler, so a caller
    // can try a new one without restoring anything afterwards.
    EXPECT_EQ(manager.registerHotKey(1, taken, [&] { ++fired; }).outcome, Outcome::inUseElsewhere);
    EXPECT_EQ(manager.combo(1), mine);
    EXPECT_TRUE(backend.press(mine));
    EXPECT_EQ(fired, 1);

    // Distinct from a combination being taken: here no grab can be made at all, whichever
    // combination is asked for.
    backend.unavailable = QStringLiteral("Unavailable on Wayland");
    EXPECT_EQ(manager.registerHotKey(2, KeyCombo{37, altSuper}, [] {}).outcome, Outcome::unavailable);
}

TEST(GlobalHotKeyManager, AHandlerMayLetItsOwnBindingGoWhileItRuns)
{
    FakeHotKeyBackend backend;
    GlobalHotKeyManager manager(backend);
    const KeyCombo combo{46, ctrlAlt};
    int fired = 0;
    // The callback removes its own registration while it is still running. The manager must keep
    // the callable alive until it returns; destroying it inside unregister() would pull the
    // captured references from under the running code.
    manager.registerHotKey(1, combo, [&] {
        ++fired;
        manager.unregister(1);
    });
    EXPECT_TRUE(backend.press(combo));
    EXPECT_FALSE(backend.press(combo));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(manager.combo(1));
}

TEST(GlobalHotKeyManager, PausingLetsEveryGrabGoAndResumingTakesThemBack)
{
    FakeHotKeyBackend backend;
    GlobalHotKeyManager manager(backend);
    const KeyCombo a{46, ctrlAlt}, b{37, altSuper};
    // Both bindings are handed over in one call, each with its identifier, combination and
    // handler.
    manager.registerHotKeys({{1, a, [] {}}, {2, b, [] {}}});
    QList<quint32> lost;
    QObject::connect(&manager, &GlobalHotKeyManager::lost, [&](quint32 id) { lost.append(id); });
    manager.pause();
    // Pauses nest: two calls need two resumes before a grab comes back.
    manager.pause();
    EXPECT_TRUE(backend.held.isEmpty());
    manager.resume();
    EXPECT_TRUE(backend.held.isEmpty()) << "still paused once";
    // Another program takes b while everything is let go, so the last resume regains a alone and
    // reports identifier 2 as lost.
    backend.heldElsewhere.append(b);
    manager.resume();
    EXPECT_EQ(backend.held, QList<KeyCombo>{a});
    EXPECT_EQ(lost, QList<quint32>{2});
    // A keyboard change another program used to take a combination.
    backend.takeOnRemap(a);
    // A loss outside a pause is announced by the same signal, so identifier 1 is appended after
    // the earlier 2.
    EXPECT_EQ(lost, (QList<quint32>{2, 1}));
    EXPECT_FALSE(manager.combo(1));
}

// Records the heads-up cards.
struct RecordingHeadsUp final : HeadsUpPresenter {
    QList<HeadsUpCard> shown;
    void show(const HeadsUpCard& card) override { shown.append(card); }
    void dismiss(bool) override {}
};

// Holds everything the shortcuts need, in order of dependency: the settings need the folder, the
// key manager needs the backend, and the three objects made in start() point at what is declared
// above them. Destruction runs in reverse, so the controller goes first, then the feature and the
// mute, while what they refer to still exists.
struct ShortcutsRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    FakeHotKeyBackend backend;
    GlobalHotKeyManager hotKeys{backend};
    test::FakeAudioBackend audio;
    NotificationCenter notifications;
    std::unique_ptr<MicMuteController> mute;
    std::unique_ptr<MicMuteFeature> feature;
    RecordingHeadsUp headsUp;
    std::unique_ptr<GlobalShortcutsController> controller;

    ShortcutsRig() { audio.setDevices(AudioDirection::input, {test::audioDevice(1, QStringLiteral("mic"), QStringLiteral("Mic"))}); }
    // Until this is called, mute, feature and controller are null. Stored combinations and
    // combinations held elsewhere have to be arranged beforehand, because they are read and bound
    // here. The feature is made before the controller, which takes a pointer to it; by then the
    // feature has already bound the mute's key.
    GlobalShortcutsController& start(QMap<HotKeyAction, std::function<void()>> handlers = {})
    {
        mute = std::make_unique<MicMuteController>(audio, notifications);
        feature = std::make_unique<MicMuteFeature>(MicMuteFeature::Dependencies{
            mute.get(), &settings, &hotKeys, [this] { return audio.unavailableReason(); }});
        // A test names only the handlers it wants to watch; idleShortcutHandlers() supplies the
        // others, as the controller refuses to be made while one is missing.
        controller = std::make_unique<GlobalShortcutsController>(GlobalShortcutsController::Dependencies{
            &settings, &hotKeys, feature.get(), test::idleShortcutHandlers(std::move(handlers))});
        return *controller;
    }
    // Answers nullopt both for a key that is not stored and for data that does not decode.
    std::optional<KeyCombo> stored(const QString& key) const
    {
        const auto data = settings.data(key);
        return data ? KeyCombo::fromData(*data) : std::nullopt;
    }
};

TEST(GlobalShortcutsController, EmptySettingsBindTheNineteenDefaultsInOneBatch)
{
    ShortcutsRig rig;
    GlobalShortcutsController& shortcuts = rig.start();
    EXPECT_EQ(rig.backend.grabBatches.last(), 18) << "one batch; the mute's was bound by the feature already";
    // Three views have to agree for each action: what the controller shows, what the manager has
    // bound under the action's identifier, and that no problem is reported.
    for (HotKeyAction action : hotkey_actions::all()) {
        EXPECT_EQ(shortcuts.combo(action), hotkey_actions::defaultCombo(action)) << hotkey_actions::rawValue(action).toStdString();
        EXPECT_EQ(rig.hotKeys.combo(hotkey_actions::hotKeyID(action)), hotkey_actions::defaultCombo(action));
        EXPECT_FALSE(shortcuts.problem(action));
    }
    // The 18 of the batch and the mute's one.
    EXPECT_EQ(rig.backend.held.size(), 19);
    EXPECT_EQ(shortcuts.combo(HotKeyAction::micMute).displayString(), QStringLiteral("Ctrl+Alt+M"));
    EXPECT_EQ(shortcuts.combo(HotKeyAction::clipboardVault).glyphString(), QString::fromUtf8("⇧⌘V"));
    EXPECT_FALSE(rig.settings.hasStoredValue(hotkey_actions::settingsKey(HotKeyAction::snapLeftHalf)))
        << "nothing is written at start";
}

// The mute's combination can be stored under two keys. The order tried is micMuteHotKey, then
// quorvel.hotkey.micMute, then the default Ctrl+Alt+M, and a value that does not decode counts as
// absent.
TEST(GlobalShortcutsController, TheMuteKeyOfTheFeatureComesFirstWhenItDecodes)
{
    const QByteArray altSuperM = KeyCombo{46, altSuper}.toData();
    const QByteArray superM = KeyCombo{46, KeyCombo::commandMask | KeyCombo::shiftMask}.toData();
    // In the first case both values decode and the feature's wins. In the second the feature's is
    // unreadable, so the action's is taken. In the third the JSON has a key code but no modifiers,
    // which is not enough to decode, and with no action key the default remains. In the last
    // neither key is there.
    const struct {
        std::optional<QByteArray> featureKey;
        std::optional<QByteArray> actionKey;
        KeyCombo expected;
    } cases[] = {
        {altSuperM, KeyCombo{46, ctrlAlt}.toData(), {46, altSuper}},
        {QByteArray("garbage"), superM, {46, KeyCombo::commandMask | KeyCombo::shiftMask}},
        {QByteArray(R"({"keyCode":46})"), std::nullopt, {46, ctrlAlt}},
        {std::nullopt, std::nullopt, {46, ctrlAlt}},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case, since the keys are read only while start() runs.
        ShortcutsRig rig;
        if (c.featureKey)
            rig.settings.setValue(QStringLiteral("micMuteHotKey"), *c.featureKey);
        if (c.actionKey)
            rig.settings.setValue(QStringLiteral("quorvel.hotkey.micMute"), *c.actionKey);
        GlobalShortcutsController& shortcuts = rig.start();
        EXPECT_EQ(shortcuts.combo(HotKeyAction::micMute), c.expected) << c.expected.displayString().toStdString();
        // The key is M in all the cases, so it is the modifiers that tell which source was used.
        EXPECT_EQ(rig.feature->combo().keyCode, 46u);
        EXPECT_EQ(rig.hotKeys.combo(1), c.expected);
    }
}

TEST(GlobalShortcutsController, ACombinationIsBoundBeforeItIsStored)
{
    ShortcutsRig rig;
    GlobalShortcutsController& shortcuts = rig.start();
    int changes = 0;
    QObject::connect(&shortcuts, &GlobalShortcutsController::changed, [&] { ++changes; });

    const KeyCombo ctrlAltH{4, ctrlAlt};
    // setCombo() answers the reason for a refusal and nullopt for success, so EXPECT_FALSE here
    // means that the combination was accepted.
    EXPECT_FALSE(shortcuts.setCombo(ctrlAltH, HotKeyAction::snapLeftHalf));
    EXPECT_EQ(rig.stored(QStringLiteral("quorvel.hotkey.snapLeftHalf")), ctrlAltH);
    // 10 is the identifier of snapLeftHalf, as 1 is that of the mute.
    EXPECT_EQ(rig.hotKeys.combo(10), ctrlAltH);
    EXPECT_FALSE(rig.backend.held.contains(KeyCombo{123, ctrlAlt})) << "Ctrl+Alt+Left no longer snaps";
    EXPECT_EQ(changes, 1);
    // The same again is stored and bound again, without a change.
    rig.settings.remove(QStringLiteral("quorvel.hotkey.snapLeftHalf"));
    EXPECT_FALSE(shortcuts.setCombo(ctrlAltH, HotKeyAction::snapLeftHalf));
    EXPECT_EQ(rig.stored(QStringLiteral("quorvel.hotkey.snapLeftHalf")), ctrlAltH);
    EXPECT_EQ(changes, 1);

    // Another program's combination: refused, nothing stored, the old one works on.
    const KeyCombo taken{17, ctrlAlt};
    // From here on the steps are refusals. In each, the attempt to bind comes before the write, so
    // a failed one leaves both the stored value and the working combination as they were.
    rig.backend.heldElsewhere.append(taken);
    EXPECT_EQ(shortcuts.setCombo(taken, HotKeyAction::lockScreen), QStringLiteral("In use by another application"));
    EXPECT_EQ(shortcuts.combo(HotKeyAction::lockScreen), hotkey_actions::defaultCombo(HotKeyAction::lockScreen));
    EXPECT_FALSE(rig.settings.hasStoredValue(QStringLiteral("quorvel.hotkey.lockScreen")));
    // Another action's combination: refused, naming it.
    EXPECT_EQ(shortcuts.setCombo(KeyCombo{37, altSuper}, HotKeyAction::pin),
              QString::fromUtf8("Already used by “Lock Screen”"));
    EXPECT_EQ(shortcuts.combo(HotKeyAction::pin), hotkey_actions::defaultCombo(HotKeyAction::pin));

    // The mute's combination goes to both keys and to the feature.
    const KeyCombo superShiftM{46, KeyCombo::commandMask | KeyCombo::shiftMask};
    // Either key may be read at the next start, so both have to hold the new value; if one were
    // left behind, the old combination could return.
    EXPECT_FALSE(shortcuts.setCombo(superShiftM, HotKeyAction::micMute));
    EXPECT_EQ(rig.stored(QStringLiteral("micMuteHotKey")), superShiftM);
    EXPECT_EQ(rig.stored(QStringLiteral("quorvel.hotkey.micMute")), superShiftM);
    EXPECT_EQ(rig.feature->combo(), superShiftM);

    // Reset: every key holds its default, however the actions had swapped them.
    EXPECT_TRUE(shortcuts.setCombo(KeyCombo{17, altSuper}, HotKeyAction::snapMaximize)) << "the pin's, while the pin has it";
    // Moving the pin to a free combination releases 17 with Super and Alt, and only then may
    // snapMaximize take it.
    EXPECT_FALSE(shortcuts.setCombo(KeyCombo{20, altSuper}, HotKeyAction::pin));
    EXPECT_FALSE(shortcuts.setCombo(KeyCombo{17, altSuper}, HotKeyAction::snapMaximize));
    // At this point snapMaximize holds the pin's default. Putting the actions back one after
    // another could be refused as already in use, depending on the order, so the reset has to give
    // the same result whoever holds what.
    shortcuts.resetAllToDefaults();
    for (HotKeyAction action : hotkey_actions::all()) {
        // Unlike the first start, which writes nothing, a reset stores the defaults under every
        // action's key.
        EXPECT_EQ(rig.stored(hotkey_actions::settingsKey(action)), hotkey_actions::defaultCombo(action));
        EXPECT_EQ(rig.hotKeys.combo(hotkey_actions::hotKeyID(action)), hotkey_actions::defaultCombo(action));
    }
    EXPECT_EQ(rig.stored(QStringLiteral("micMuteHotKey")), (KeyCombo{46, ctrlAlt}));
    EXPECT_EQ(rig.feature->combo().displayString(), QStringLiteral("Ctrl+Alt+M"));
}

TEST(GlobalShortcutsController, StoredDuplicatesAndTakenCombinationsSayWhyTheyAreNotBound)
{
    ShortcutsRig rig;
    // Two actions now want the same combination. Lock Screen keeps it, and the pin is the one that
    // reports a problem.
    rig.settings.setValue(QStringLiteral("quorvel.hotkey.pin"), KeyCombo{37, altSuper}.toData()); // lock's
    rig.backend.heldElsewhere.append(hotkey_actions::defaultCombo(HotKeyAction::takeScreenshot));
    GlobalShortcutsController& shortcuts = rig.start();
    EXPECT_EQ(shortcuts.problem(HotKeyAction::pin), QString::fromUtf8("Already used by “Lock Screen”"));
    EXPECT_EQ(shortcuts.problem(HotKeyAction::takeScreenshot), QStringLiteral("In use by another application"));
    EXPECT_FALSE(shortcuts.problem(HotKeyAction::lockScreen));
    // combo() tells what the user chose and problem() why it does not work; a failed binding does
    // not discard the choice.
    EXPECT_EQ(shortcuts.combo(HotKeyAction::pin), (KeyCombo{37, altSuper})) << "the stored combination is still shown";

    ShortcutsRig wayland;
    // Set before start(), so each binding fails in the same way, the mute's included although the
    // feature makes it.
    wayland.backend.unavailable = QStringLiteral("Unavailable on Wayland");
    GlobalShortcutsController& none = wayland.start();
    for (HotKeyAction action : hotkey_actions::all())
        EXPECT_EQ(none.problem(action), QStringLiteral("Unavailable on Wayland")) << hotkey_actions::rawValue(action).toStdString();
}

TEST(GlobalShortcutsController, PressesRunTheirActionsAndAMissingHandlerFailsAtConstruction)
{
    ShortcutsRig rig;
    int screenshots = 0;
    QStringList posted;
    // The object the observation is registered under; it stays alive for the whole test.
    QObject context;
    int snaps = 0;
    rig.start(
        {{HotKeyAction::takeScreenshot, [&] { ++screenshots; }}, {HotKeyAction::snapLeftHalf, [&] { ++snaps; }}});
    rig.notifications.observe(QStringLiteral("Quorvel.ClosePopover"), &context,
                              [&](const QVariantMap&) { posted.append(QStringLiteral("close")); });

    EXPECT_TRUE(rig.backend.press(hotkey_actions::defaultCombo(HotKeyAction::takeScreenshot)));
    EXPECT_EQ(screenshots, 1);
    EXPECT_TRUE(posted.isEmpty()) << "the capture flow closes the popover itself, as it does from the tray";

    // No handler was passed for the mute: the press reaches the feature and toggles, on with the
    // first press and off with the second.
    EXPECT_TRUE(rig.backend.press(KeyCombo{46, ctrlAlt}));
    EXPECT_TRUE(rig.mute->isMuted());
    EXPECT_TRUE(rig.backend.press(KeyCombo{46, ctrlAlt}));
    EXPECT_FALSE(rig.mute->isMuted());
    EXPECT_TRUE(posted.isEmpty()) << "the mute leaves the popover open";

    // 123 with Ctrl and Alt is the default of snapLeftHalf, the second handler passed above.
    rig.backend.press(KeyCombo{123, ctrlAlt});
    EXPECT_EQ(snaps, 1);
    EXPECT_TRUE(rig.headsUp.shown.isEmpty());

    // A wiring mistake fails when the controller is made, not when a key is pressed.
    QMap<HotKeyAction, std::function<void()>> missing = test::idleShortcutHandlers();
    // One action without a handler is enough to make construction throw.
    missing.remove(HotKeyAction::snapMaximize);
    EXPECT_THROW(GlobalShortcutsController({&rig.settings, &rig.hotKeys, rig.feature.get(), missing}), std::logic_error);
    missing = test::idleShortcutHandlers();
    // The mute is the exception: it needs no handler of its own as long as a feature is passed.
    missing.remove(HotKeyAction::micMute);
    EXPECT_NO_THROW(GlobalShortcutsController({&rig.settings, &rig.hotKeys, rig.feature.get(), missing}))
        << "the mute runs through its feature";
    // Without the feature and without a handler the mute has no way to run, so this too is a
    // wiring mistake.
    EXPECT_THROW(GlobalShortcutsController({&rig.settings, &rig.hotKeys, nullptr, missing}), std::logic_error);
}

// The X keycode goes into the event's native scan code; the native virtual key and native
// modifiers stay 0. Callers must pass a Qt key and an X keycode that belong together, such as
// Qt::Key_M with 58, which the field records as key code 46.
QKeyEvent keyPress(int key, quint32 xKeycode, Qt::KeyboardModifiers modifiers)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers, xKeycode, 0, 0);
}

TEST(HotKeyRecorderField, TheFirstAcceptablePressIsRecordedAndRefusedOnesBeep)
{
    ShortcutsRig rig;
    GlobalShortcutsController& shortcuts = rig.start();
    // This field comes from the controller and shows the action's live combination. The presses
    // below go to a second field with a binding of its own.
    std::unique_ptr<HotKeyRecorderField> field(shortcuts.makeRecorderField(HotKeyAction::screenshotStudio));
    int beeps = 0;
    // The beep is the only part of the binding the test replaces.
    auto* studio = field.get();
    EXPECT_EQ(studio->shownText(), QStringLiteral("Super+Alt+P"));

    // A binding over local variables: read supplies the combination to show, write takes a new one
    // and answers nullopt to accept it, and beep counts. No settings or grabs are involved, so
    // what is tested is the field's own judgement of a press.
    HotKeyRecorderField::Binding binding;
    KeyCombo value{35, altSuper};
    int writes = 0;
    binding.read = [&] { return value; };
    binding.write = [&](const KeyCombo& combo) -> std::optional<QString> {
        ++writes;
        value = combo;
        return std::nullopt;
    };
    binding.beep = [&] { ++beeps; };
    // The binding's functions refer to the locals above, so the field is declared after them and
    // is destroyed first.
    HotKeyRecorderField plain(std::move(binding));
    plain.setRecording(true);
    EXPECT_EQ(plain.shownText(), QStringLiteral("Press a key combination…"));
    EXPECT_EQ(plain.button()->text(), QStringLiteral("Cancel"));

    // The beeps are a running total, so the order of the rows matters. Escape and Backspace
    // without modifiers, A with only Shift or only Alt, and Super+Q each add one. Control or Shift
    // pressed alone must stay silent, as they are on the way to a full combination; the total
    // stays at 5.
    const struct {
        int key;
        quint32 xKeycode;
        Qt::KeyboardModifiers modifiers;
        int beeps;
    } refused[] = {
        {Qt::Key_Escape, 9, Qt::NoModifier, 1},
        {Qt::Key_Backspace, 22, Qt::NoModifier, 2},
        {Qt::Key_A, 38, Qt::ShiftModifier, 3},
        {Qt::Key_A, 38, Qt::AltModifier, 4},
        {Qt::Key_Q, 24, Qt::MetaModifier, 5},
        {Qt::Key_Control, 37, Qt::ControlModifier, 5}, // a modifier alone records nothing and says nothing
        {Qt::Key_Shift, 50, Qt::ShiftModifier, 5},
    };
    for (const auto& r : refused) {
        QKeyEvent event = keyPress(r.key, r.xKeycode, r.modifiers);
        QApplication::sendEvent(&plain, &event);
        // A refused press does not end the recording, so the user can simply try again.
        EXPECT_TRUE(plain.isRecording()) << r.xKeycode;
        EXPECT_EQ(beeps, r.beeps) << r.xKeycode;
    }
    EXPECT_EQ(writes, 0);
    // The first press that qualifies is written once and ends the recording.
    QKeyEvent accepted = keyPress(Qt::Key_M, 58, Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(&plain, &accepted);
    EXPECT_FALSE(plain.isRecording());
    EXPECT_EQ(value, (KeyCombo{46, ctrlAlt}));
    EXPECT_EQ(plain.shownText(), QStringLiteral("Ctrl+Alt+M"));
    EXPECT_EQ(plain.button()->text(), QStringLiteral("Record"));

    // Not recording, presses pass on; Cancel keeps the combination.
    QKeyEvent passing = keyPress(Qt::Key_K, 45, Qt::ControlModifier);
    // Sent while nothing is recorded: the write count checked at the end must still be the 1 from
    // Ctrl+Alt+M.
    QApplication::sendEvent(&plain, &passing);
    plain.setRecording(true);
    // The button reads Cancel while recording, so this click ends it without a write.
    plain.button()->click();
    EXPECT_FALSE(plain.isRecording());
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(value, (KeyCombo{46, ctrlAlt}));
}

TEST(HotKeyRecorderField, RecordingLetsTheShortcutsGoAndSaysWhyOneWasRefused)
{
    ShortcutsRig rig;
    GlobalShortcutsController& shortcuts = rig.start();
    std::unique_ptr<HotKeyRecorderField> field(shortcuts.makeRecorderField(HotKeyAction::pin));
    // The field pauses the key manager for as long as it records. A combination still grabbed
    // would run its action instead of arriving here as a key press.
    field->setRecording(true);
    EXPECT_TRUE(rig.backend.held.isEmpty()) << "every grab is let go, so the keys reach the field";
    // Ctrl+Alt+M belongs to the mute.
    QKeyEvent taken = keyPress(Qt::Key_M, 58, Qt::ControlModifier | Qt::AltModifier);
    // Ctrl+Alt+M is acceptable as a combination but has an owner. Unlike the presses that only
    // beep, it ends the recording, and the reason is shown as the field's status.
    QApplication::sendEvent(field.get(), &taken);
    EXPECT_EQ(rig.backend.held.size(), 19) << "all back once recording ends";
    EXPECT_EQ(field->shownStatus(), QString::fromUtf8("Already used by “Mute Microphone”"));
    EXPECT_EQ(shortcuts.combo(HotKeyAction::pin), hotkey_actions::defaultCombo(HotKeyAction::pin));

    field->setRecording(true);
    // Y has X keycode 29 and is recorded as key code 16.
    QKeyEvent free = keyPress(Qt::Key_Y, 29, Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(field.get(), &free);
    EXPECT_EQ(shortcuts.combo(HotKeyAction::pin), (KeyCombo{16, ctrlAlt}));
    EXPECT_EQ(field->shownText(), QStringLiteral("Ctrl+Alt+Y"));
    // A success clears the reason left by the earlier refusal.
    EXPECT_EQ(field->shownStatus(), QString());

    // A field gone while it records gives the shortcuts back.
    field->setRecording(true);
    // Were the pause not undone when the field is destroyed, no shortcut would work again, since
    // each pause needs its own resume.
    field.reset();
    EXPECT_EQ(rig.backend.held.size(), 19);

    ShortcutsRig wayland;
    wayland.backend.unavailable = QStringLiteral("Unavailable on Wayland");
    std::unique_ptr<HotKeyRecorderField> unavailable(wayland.start().makeRecorderField(HotKeyAction::micMute));
    // The reason is there as soon as the field is made, without a recording first.
    EXPECT_EQ(unavailable->shownStatus(), QStringLiteral("Unavailable on Wayland"));
}

// Looks through all top-level widgets of the application, so badges left by earlier tests count
// too. One that is fading out counts until it is hidden or destroyed, which is why tests wait for
// zero.
int badgeWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("micMuteBadge") && !widget->isHidden())
            ++count;
    return count;
}

TEST(MicMuteFeature, TheBadgeFollowsTheMuteWhoeverMakesIt)
{
    // Badges earlier tests faded out are gone first.
    ASSERT_TRUE(test::waitUntil([] { return badgeWindows() == 0; }, 60000));
    ShortcutsRig rig;
    rig.start();
    MicMuteFeature& feature = *rig.feature;
    // No window is made before the first mute.
    EXPECT_FALSE(feature.badge().window());

    feature.toggle();
    ASSERT_TRUE(feature.badge().window());
    EXPECT_TRUE(rig.mute->isMuted());
    EXPECT_EQ(rig.audio.device(AudioDirection::input, QStringLiteral("mic")).muted, true);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last column inside, one less than left plus width, hence the + 1. With
    // a free area of 1440 by 872 at (0, 28), right() is 1439, so the badge starts at 1439 + 1 -
    // 132 - 16 = 1292 and at 28 + 8 = 36, leaving 16 pixels to the right edge.
    EXPECT_EQ(feature.badge().window()->geometry(),
              QRect(available.right() + 1 - 132 - 16, available.top() + 8, 132, 36));
    // Clicks go through the badge to what lies beneath, and showing it does not take the keyboard
    // from the window in use.
    EXPECT_TRUE(feature.badge().window()->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_TRUE(feature.badge().window()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // A second show makes no second window.
    QWidget* first = feature.badge().window();
    feature.badge().show();
    feature.refreshBadge();
    EXPECT_EQ(feature.badge().window(), first);
    EXPECT_EQ(badgeWindows(), 1);

    feature.toggle();
    // window() is null at once, even though the old widget may still be fading on the screen.
    EXPECT_FALSE(feature.badge().window());
    // Hiding with no badge there has to be allowed.
    feature.badge().hide();

    // A mute made on the engine itself (a remote command, the guard) shows it once its notice is handled.
    rig.mute->setMuted(true, false);
    ASSERT_TRUE(test::waitUntil([&] { return feature.badge().window() != nullptr; }, 60000));
    rig.mute->setMuted(false, false);
    ASSERT_TRUE(test::waitUntil([&] { return feature.badge().window() == nullptr; }, 60000));
    EXPECT_TRUE(test::waitUntil([] { return badgeWindows() == 0; }, 60000)) << "the faded window goes";
}

TEST(MicMuteFeature, WithoutASoundServerItSaysSoAndNamesInputsLeftLive)
{
    ShortcutsRig rig;
    // Replaces the single microphone the rig starts with.
    rig.audio.setDevices(AudioDirection::input, {test::audioDevice(1, QStringLiteral("mic"), QStringLiteral("Mic")),
                                                 test::audioDevice(2, QStringLiteral("usb"), QStringLiteral("USB Headset"))});
    // The headset takes neither a mute nor a volume change, so there is no way left to silence it
    // and the feature has to name it. The other microphone mutes normally and is not listed.
    rig.audio.ignoreMute.insert(QStringLiteral("usb"));
    rig.audio.refuseVolume.insert(QStringLiteral("usb"));
    rig.start();
    EXPECT_FALSE(rig.feature->unavailableReason());
    rig.feature->toggle();
    EXPECT_EQ(rig.feature->unmutableDeviceNames(), QStringList{QStringLiteral("USB Headset")});
    rig.feature->toggle();

    // The feature asks for the reason through a function each time, so the loss shows without the
    // feature being made anew.
    rig.audio.available = false;
    EXPECT_EQ(rig.feature->unavailableReason(), QStringLiteral("No sound server"));
}

TEST(MicMuteFeature, ApplyingACombinationStoresAndMovesTheBinding)
{
    ShortcutsRig rig;
    rig.settings.setValue(QStringLiteral("micMuteHotKey"), QByteArray("{}"));
    // Built by hand instead of through start(), so no controller takes part and the feature alone
    // binds and stores. No function for the unavailable reason is passed.
    MicMuteController mute(rig.audio, rig.notifications);
    MicMuteFeature feature({&mute, &rig.settings, &rig.hotKeys, {}});
    EXPECT_EQ(feature.combo(), (KeyCombo{46, ctrlAlt}));
    EXPECT_EQ(rig.settings.data(QStringLiteral("micMuteHotKey")), QByteArray("{}")) << "nothing written until recorded";
    // A key without any modifier is accepted by applyCombo().
    const KeyCombo f9{101, 0};
    EXPECT_FALSE(feature.applyCombo(f9));
    EXPECT_EQ(KeyCombo::fromData(*rig.settings.data(QStringLiteral("micMuteHotKey"))), f9);
    EXPECT_FALSE(rig.backend.press(KeyCombo{46, ctrlAlt}));
    EXPECT_TRUE(rig.backend.press(f9));
    EXPECT_TRUE(mute.isMuted());
    // Another action's combination is refused, naming it; the shortcut stays.
    rig.hotKeys.registerHotKey(2, KeyCombo{37, altSuper}, [] {});
    EXPECT_EQ(feature.applyCombo(KeyCombo{37, altSuper}), QString::fromUtf8("Already used by “Lock Screen”"));
    EXPECT_EQ(feature.combo(), f9);
}

TEST(MicMuteFeature, ThePreferencesWindowIsMadeOnceAndRecordsThroughTheShortcuts)
{
    ShortcutsRig rig;
    GlobalShortcutsController& shortcuts = rig.start();
    // Gives the window its recorder field, here one made by the controller, so that a recording
    // updates both stored keys and the tray. It is set before the first showPreferences() because
    // the window is kept afterwards, not built again.
    rig.feature->useShortcutField([&](QWidget* parent) -> QWidget* {
        return shortcuts.makeRecorderField(HotKeyAction::micMute, parent);
    });
    rig.feature->showPreferences();
    QWidget* window = rig.feature->preferencesWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Microphone Mute"));
    EXPECT_EQ(window->width(), 320);
    EXPECT_GE(window->height(), 240);
    // Wholly on the screen, however high its texts make it.
    const QRect available = window->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(window->frameGeometry())) << "the window runs off the screen";
    // The window holds the field as a child, so this pointer stays usable as long as the window
    // exists.
    auto* field = window->findChild<HotKeyRecorderField*>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->shownText(), QStringLiteral("Ctrl+Alt+M"));

    field->setRecording(true);
    QKeyEvent press = keyPress(Qt::Key_Y, 29, Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(field, &press);
    const KeyCombo ctrlAltY{16, ctrlAlt};
    // One recording has to reach both stored keys, the controller, the feature and the grab
    // itself; the checks from here on take them in turn.
    EXPECT_EQ(rig.stored(QStringLiteral("micMuteHotKey")), ctrlAltY);
    EXPECT_EQ(rig.stored(QStringLiteral("quorvel.hotkey.micMute")), ctrlAltY);
    EXPECT_EQ(shortcuts.combo(HotKeyAction::micMute), ctrlAltY) << "the tray menu shows it too";
    EXPECT_EQ(rig.feature->combo(), ctrlAltY);
    EXPECT_FALSE(rig.backend.press(KeyCombo{46, ctrlAlt})) << "the old combination stops toggling";
    EXPECT_TRUE(rig.backend.press(ctrlAltY));
    EXPECT_TRUE(rig.mute->isMuted());

    // Closed, it is only hidden: the same window comes back as it was left.
    window->close();
    rig.feature->showPreferences();
    EXPECT_EQ(rig.feature->preferencesWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(field->shownText(), QStringLiteral("Ctrl+Alt+Y"));
}

TEST(MicMutePreferencesWindow, IsKeptInsideTheScreensFreeArea)
{
    // The free area runs from 0 to 1440 across and from 28 to 900 down.
    const QRect available(0, 28, 1440, 872);
    // In the second case the frame is pulled back by its own size: 1440 - 320 = 1120 and 900 - 260
    // = 640. In the third, both coordinates are raised to the area's corner, -40 to 0 and 0 to 28.
    const struct {
        QRect frame;
        QPoint expected;
    } cases[] = {
        {{100, 100, 320, 260}, {100, 100}},  // fits: stays
        {{1300, 800, 320, 260}, {1120, 640}}, // past the bottom right: moved in
        {{-40, 0, 320, 260}, {0, 28}},       // past the top left, under the panel
    };
    for (const auto& c : cases)
        EXPECT_EQ(MicMutePreferencesWindow::keptInside(c.frame, available).topLeft(), c.expected) << c.frame.x();
}

} // namespace
} // namespace quorvel
