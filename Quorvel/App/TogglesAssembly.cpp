#include "Quorvel/App/TogglesAssembly.h"

#include "Quorvel/App/CaptureAssembly.h"
#include "Quorvel/Capture/PinnedScreenshotManager.h"
#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/App/KitGraph.h"
#include "Quorvel/Mirror/CameraMicGuardSheet.h"
#include "Quorvel/Popover/PopoverServices.h"
#include "Quorvel/Toggles/EmptyTrashConfirmation.h"
#include "Quorvel/Toggles/RecordingMenu.h"

#include "Quorvel/Capture/ScreenRecorderHostController.h"
#include "Quorvel/Capture/ScreenRecordingOverlayWindow.h"
#include "QuorvelKit/Capture/ScreenRecorderEngine.h"
#include "QuorvelKit/Care/RAMPurgeController.h"
#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Control/DualAudioShareEngine.h"
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Foundation/ToolRunner.h"
#include "QuorvelKit/Platform/Linux/LinuxMachineReaders.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindScreenLocker.h"
#include "QuorvelKit/Platform/Linux/Desktop/GSettingsTool.h"
#include "QuorvelKit/Platform/Linux/Desktop/LinuxDesktopSwitches.h"
#include "QuorvelKit/Platform/Linux/Proc/ProcMemorySource.h"
#include "QuorvelKit/Platform/Linux/Storage/LinuxExternalVolumeSource.h"
#include "QuorvelKit/Platform/CaptureTool.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"
#include "QuorvelKit/Telemetry/StorageActionQueue.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace quorvel {
namespace {

// The name a mount point is known by on the status line: its last folder
// ("/media/alice/USB" is "USB").
QString volumeName(const QString& mountPoint)
{
    const QString name = mountPoint.section(QLatin1Char('/'), -1);
    return name.isEmpty() ? mountPoint : name;
}

} // namespace

TogglesAssembly::TogglesAssembly(Parts parts)
    : m_parts(std::move(parts)), m_tools(std::make_unique<SystemToolRunner>())
{
    m_desktopQueue = std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.toggles.desktop"), "toggles-desktop");
    // The switches are read when the quick toggles show and written when one
    // is flipped; each call leaves nothing on the thread.
    m_desktopQueue->endThreadWhenIdle();
    const KitGraph& kit = *m_parts.kit;
    const QString currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // Through the gsettings tool: GIO's settings client would start threads
    // in this process that never end.
    m_settingKeys = std::make_unique<GSettingsTool>();
    m_darkMode = makeColorSchemeSwitch(currentDesktop, *m_tools, *m_settingKeys);
    m_hiddenFiles = GSettingsSwitch::fileChooserHiddenFiles(*m_settingKeys);
    if (m_parts.desktopControl)
        m_desktopIcons = std::make_unique<DesktopIconsSwitch>(*m_parts.desktopControl, currentDesktop);
    m_locker = std::make_unique<LogindScreenLocker>(*kit.dbus, QCoreApplication::applicationPid());

    QuickTogglesServices& s = m_services;
    s.settings = kit.settings;
    s.visibility = &FeatureVisibilityStore::shared();
    s.notifications = &NotificationCenter::shared();
    s.keepAwake = m_parts.control->keepAwake();
    s.dismissGuard = m_parts.dismissGuard;
    s.sheets = m_parts.sheets;
    s.micMute = m_parts.control->micMute();
    s.toggleMicMute = [services = m_parts.popoverServices] {
        if (const std::optional<bool> muted = services ? services->isMicrophoneMuted() : std::nullopt)
            services->setMicrophoneMuted(!*muted);
    };
    s.dualAudio = &DualAudioShareEngine::shared();
    s.presentation = &PresentationPrivacyEngine::shared();
    s.cameraMicGuard = &CameraMicGuardEngine::shared();
    s.makeCameraMicGuardSheet = [guard = m_parts.dismissGuard](std::function<void()> close) -> QWidget* {
        return new CameraMicGuardSheet(CameraMicGuardEngine::shared(), std::move(close), [guard](QWidget* from, int count) {
            return guard->whileModal([&] { return CameraMicGuardSheet::askToClear(from, count); });
        });
    };

    s.lockScreen = [locker = m_locker.get()] {
        locker->lockSession();
        // Reported done only once the desktop's screen locker has locked.
        return locker->waitUntilLocked(RemoteCommandExecutor::screenLockWaitMs).then([](bool locked) {
            return locked ? DesktopActionOutcome::done()
                          : DesktopActionOutcome::failed(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not lock screen")));
        });
    };
    // The header's purge and its figures, one controller for both.
    s.freeMemory = [popover = m_parts.popoverServices] {
        return popover->purgeInactiveMemory().then([](const std::optional<RAMPurgeController::Result>& result) {
            return result.value_or(RAMPurgeController::Result::failed);
        });
    };
    s.availableMemoryNow = [popover = m_parts.popoverServices] { return popover->availableMemoryNow(); };
    // The capture flows the tray menu and the hot keys run too: each closes
    // the popover first and waits a moment for it to go.
    s.capture = &m_parts.capture->flows();
    s.makePresentationSheet = m_parts.makePresentationSheet;
    s.toggleClipboardVault = m_parts.toggleClipboardVault;
    s.isCameraMirrorShown = m_parts.isCameraMirrorShown;
    s.toggleCameraMirror = m_parts.toggleCameraMirror;
    s.observeCameraMirror = m_parts.observeCameraMirror;
    // The pins, looked up at each use: a panel made before the launch
    // sequence made them (a dashboard window opened at once) pins nothing yet.
    CaptureAssembly* capture = m_parts.capture;
    s.pinFromClipboard = [capture] { return capture->pins() && capture->pins()->pinFromClipboard() != nullptr; };
    s.openPinCount = [capture] { return capture->pins() ? capture->pins()->activePinCount() : 0; };
    s.closeAllPins = [capture] {
        if (capture->pins())
            capture->pins()->closeAll();
    };

    s.darkMode = onWorker(m_darkMode.get());
    s.hiddenFiles = onWorker(m_hiddenFiles.get());
    s.desktopIcons = onWorker(m_desktopIcons.get());

    // The Trash through the junk engine: its category measured, then cleaned.
    auto junk = m_parts.junkCleaner;
    s.measureTrash = [junk] { return junk().scanTrash(); };
    s.emptyTrash = [junk] { return junk().cleanCategories({QString::fromLatin1(JunkCategory::trashId)}); };
    PopoverDismissGuard* guard = m_parts.dismissGuard;
    s.confirmEmptyTrash = [guard](QWidget* from, quint64 items, quint64 bytes) {
        return guard->whileModal([&] { return EmptyTrashConfirmation::ask(from, items, bytes); });
    };

    // Only the drives the external volumes list, each through the disks
    // screen's queue and only when it is a removable one; the list is read
    // off the main thread.
    auto queue = m_parts.storageActions;
    s.ejectRemovableDrives = [queue, volumes = kit.readers->externalVolumes()] {
        StorageActionQueue* actions = &queue();
        return QtConcurrent::run([actions, volumes] {
            QList<DriveEjectResult> results;
            for (const QString& mountPoint : volumes->writableExternalVolumes())
                results.append({volumeName(mountPoint), actions->eject(mountPoint, EjectScope::removableOnly).result()});
            return results;
        });
    };

    PopoverServices* popover = m_parts.popoverServices;
    s.activateKeyboardLock = [popover]() -> std::optional<QString> {
        using Result = PopoverServices::KeyboardLockResult;
        switch (popover->activateKeyboardLock()) {
        case Result::started:
            return std::nullopt;
        case Result::permissionDenied:
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Another program holds the keyboard — not locked"));
        case Result::overlayUnavailable:
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No display available — keyboard not locked"));
        case Result::unavailable:
            return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard locking is not available in this session"));
        }
        return std::nullopt;
    };

    s.currentWiFiName = [wifi = kit.wifi] { return wifi ? wifi->currentSSID() : std::nullopt; };
    s.showPanel = m_parts.showPanel;
}

TogglesAssembly::~TogglesAssembly() = default;

QuickTogglesServices TogglesAssembly::services()
{
    QuickTogglesServices s = m_services;
    s.recorder = m_parts.capture->screenRecorder();
    if (s.recorder && !m_meeting)
        m_meeting = std::make_unique<MeetingRecordingSwitches>(*s.recorder);
    s.meetingRecording = m_meeting.get();
    // The recording menu's starts go through the recorder's host and its bar.
    if (ScreenRecorderHostController* host = m_parts.capture->recorderHost()) {
        s.startAreaRecording = [host] { host->startAreaRecording(); };
        ScreenRecordingOverlayWindowController* controls = m_parts.capture->recordingControls();
        s.showRecordingControls = [controls](std::optional<quint32> display) { controls->show(display); };
    }
    return s;
}

QuickToggleSwitch TogglesAssembly::onWorker(DesktopSwitch* desktopSwitch)
{
    if (!desktopSwitch)
        return {};
    SerialExecutor* queue = m_desktopQueue.get();
    QuickToggleSwitch service;
    service.read = [queue, desktopSwitch] { return queue->submit([desktopSwitch] { return desktopSwitch->read(); }); };
    service.write = [queue, desktopSwitch](bool on) {
        return queue->submit([desktopSwitch, on] { return desktopSwitch->write(on); });
    };
    return service;
}

} // namespace quorvel
