#pragma once

#include "Quorvel/Toggles/QuickTogglesServices.h"

#include <functional>
#include <memory>

namespace quorvel {

struct KitGraph;
class CaptureAssembly;
class ControlAssembly;
class DesktopControl;
class DesktopSwitch;
class LogindScreenLocker;
class MeetingRecordingSwitches;
class PopoverServices;
class SerialExecutor;
class StorageActionQueue;
class SystemCleanerEngine;
class GSettingsTool;
class SystemToolRunner;

// The quick-toggles panel's part, made by the screens when the first panel
// is: the desktop switches (colour scheme, file choosers' hidden files,
// desktop icons) on a queue of their own, the session locker, "eject all"
// over the disks screen's queue, the Trash through the cleaner's junk engine,
// and the services every panel (the popover's, the dashboard window's) is
// made over. Features whose parts are not built yet stay unset, and the panel
// says so when they are used.
class TogglesAssembly {
public:
    struct Parts {
        const KitGraph* kit = nullptr;
        ControlAssembly* control = nullptr;
        CaptureAssembly* capture = nullptr;
        PopoverServices* popoverServices = nullptr;
        SheetPresenter* sheets = nullptr;
        PopoverDismissGuard* dismissGuard = nullptr;
        // The cleaner's junk engine and the disks screen's queue, each made
        // once and shared with their screens.
        std::function<SystemCleanerEngine&()> junkCleaner;
        std::function<StorageActionQueue&()> storageActions;
        // The desktop's icon setting (presentation mode's control); none: no such switch.
        DesktopControl* desktopControl = nullptr;
        // The presentation privacy sheet; `close` dismisses it.
        std::function<QWidget*(std::function<void()> close)> makePresentationSheet;
        // The clipboard vault's window toggle; none until the vault is made.
        std::function<void()> toggleClipboardVault;
        // The Quick Mirror window: whether it shows, and showing or hiding it.
        std::function<bool()> isCameraMirrorShown;
        std::function<void()> toggleCameraMirror;
        std::function<void(QObject* context, std::function<void()> changed)> observeCameraMirror;
        // Selects the panel in its popover.
        std::function<void()> showPanel;
    };

    explicit TogglesAssembly(Parts parts);
    // Waits for the desktop switches' calls still running.
    ~TogglesAssembly();
    TogglesAssembly(const TogglesAssembly&) = delete;
    TogglesAssembly& operator=(const TogglesAssembly&) = delete;

    // What one panel is made over. The recorder is looked up each time: a
    // panel made before launch made it (a dashboard window opened at once)
    // goes without it.
    QuickTogglesServices services();

private:
    QuickToggleSwitch onWorker(DesktopSwitch* desktopSwitch);

    Parts m_parts;
    std::unique_ptr<SystemToolRunner> m_tools;
    std::unique_ptr<GSettingsTool> m_settingKeys;
    std::unique_ptr<DesktopSwitch> m_darkMode;
    std::unique_ptr<DesktopSwitch> m_hiddenFiles;
    std::unique_ptr<DesktopSwitch> m_desktopIcons;
    std::unique_ptr<LogindScreenLocker> m_locker;
    std::unique_ptr<MeetingRecordingSwitches> m_meeting;
    QuickTogglesServices m_services;
    // Declared last: joined first, while the switches it calls still exist.
    std::unique_ptr<SerialExecutor> m_desktopQueue;
};

} // namespace quorvel
