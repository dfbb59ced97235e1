#pragma once

#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Cleaner/JunkCategory.h"
#include "QuorvelKit/Platform/DesktopSwitch.h"
#include "QuorvelKit/Platform/VolumeEjector.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

class CameraMicGuardEngine;
class CaptureFlows;
class DualAudioShareEngine;
class FeatureVisibilityStore;
class KeepAwakeController;
class MeetingRecordingSwitches;
class MicMuteController;
class NotificationCenter;
class PopoverDismissGuard;
class PresentationPrivacyEngine;
class ScreenRecorderEngine;
class Settings;
class SheetPresenter;

// One removable drive an "eject all" tried: its name and how it ended.
struct DriveEjectResult {
    QString name;
    EjectOutcome outcome;

    bool operator==(const DriveEjectResult&) const = default;
};

// A desktop switch as the panel reaches it: both calls answer through a
// future, on a worker, so the panel never waits on the desktop.
struct QuickToggleSwitch {
    std::function<QFuture<std::optional<bool>>()> read;
    std::function<QFuture<DesktopActionOutcome>(bool on)> write;

    explicit operator bool() const { return read && write; }
};

// What the quick-toggles panel draws on, handed in by whoever builds it (the
// application's assembly, a test). What the tiles run is required and must
// outlive the panel (the panel checks it when it is made): the first group,
// the lock, the purge, the capture flows, the pins, the mirror, the clipboard
// vault, the keyboard lock, the Trash, the microphone, presentation mode, the
// guard and their sheets. A desktop switch that is missing is not shown; the
// recording menu and the keep-awake menu say what they lack.
struct QuickTogglesServices {
    Settings* settings = nullptr;
    FeatureVisibilityStore* visibility = nullptr;
    NotificationCenter* notifications = nullptr;
    KeepAwakeController* keepAwake = nullptr;
    // Held while a file dialog or a question is up, so the popover stays open.
    PopoverDismissGuard* dismissGuard = nullptr;
    // When the panel's feedback goes away: runs `call` after `delayMs` unless
    // `context` is gone first. Default: a single-shot timer.
    std::function<void(int delayMs, QObject* context, std::function<void()> call)> later;

    ScreenRecorderEngine* recorder = nullptr;
    DualAudioShareEngine* dualAudio = nullptr;
    MicMuteController* micMute = nullptr;
    // Flips the mute the way every control of the program does (the mute
    // feature, which keeps its badge in step); none: on the engine itself.
    std::function<void()> toggleMicMute;
    PresentationPrivacyEngine* presentation = nullptr;
    CameraMicGuardEngine* cameraMicGuard = nullptr;
    // Sheets over the popover (the presentation and guard sheets).
    SheetPresenter* sheets = nullptr;

    // Locks the session; answers once the screen locker took it, or why not.
    std::function<QFuture<DesktopActionOutcome>()> lockScreen;
    // Required: frees memory; answers the purge's result.
    std::function<QFuture<RAMPurgeController::Result>()> freeMemory;
    // Required: memory available now (none when it cannot be read), read before and
    // after the purge: the tile says both and claims a release only when it rose.
    std::function<QFuture<std::optional<quint64>>()> availableMemoryNow;
    // The capture flows (the tray menu's and the hot keys' too): each closes
    // the popover and captures after a moment. Required.
    CaptureFlows* capture = nullptr;
    // The pinned pictures: pins what the clipboard holds (false when it holds
    // nothing pinnable), how many pins are open, and closing them all.
    std::function<bool()> pinFromClipboard;
    std::function<int()> openPinCount;
    std::function<void()> closeAllPins;
    // The camera mirror's panel: whether it shows, and showing or hiding it.
    std::function<bool()> isCameraMirrorShown;
    std::function<void()> toggleCameraMirror;
    // Runs `changed` (while `context` lives) each time the panel shows or hides.
    std::function<void(QObject* context, std::function<void()> changed)> observeCameraMirror;
    // The clipboard vault's window: shows it, or hides it while it shows.
    std::function<void()> toggleClipboardVault;

    QuickToggleSwitch darkMode;
    QuickToggleSwitch hiddenFiles;
    QuickToggleSwitch desktopIcons;

    // The Trash: measured (size and item count) and emptied off the main
    // thread; emptying answers the bytes freed and fails with the cleaner's
    // error. The question before it is asked over `from` and answers "go".
    std::function<QFuture<JunkCategory>()> measureTrash;
    std::function<QFuture<quint64>()> emptyTrash;
    std::function<bool(QWidget* from, quint64 items, quint64 bytes)> confirmEmptyTrash;

    // Ejects every removable drive; answers one result per drive (none: no
    // removable drive was mounted).
    std::function<QFuture<QList<DriveEjectResult>>()> ejectRemovableDrives;

    // Starts the keyboard cleaning lock; answers why it did not start.
    std::function<std::optional<QString>()> activateKeyboardLock;

    // The sheets the privacy rows open; `close` dismisses the sheet.
    std::function<QWidget*(std::function<void()> close)> makePresentationSheet;
    std::function<QWidget*(std::function<void()> close)> makeCameraMicGuardSheet;

    // The recorder's host: opens the area picker (or stops a recording), and
    // puts the floating recording controls on a display (none: the main one).
    // Missing: recordings cannot be started here yet.
    std::function<void()> startAreaRecording;
    std::function<void(std::optional<quint32> displayID)> showRecordingControls;
    // Turns sound and microphone on for one meeting recording only.
    MeetingRecordingSwitches* meetingRecording = nullptr;

    // The keep-awake menu: the Wi-Fi network in use, and a desktop entry the
    // user picks (none when cancelled). Missing: no Wi-Fi item / a file dialog.
    std::function<std::optional<QString>()> currentWiFiName;
    std::function<std::optional<QString>()> pickDesktopFile;

    // Brings the panel forward in its popover (the guard notification opens
    // the guard sheet there).
    std::function<void()> showPanel;
};

} // namespace quorvel
