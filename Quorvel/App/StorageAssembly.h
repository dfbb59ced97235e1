#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class LinuxDBusClient;
class DiskAlertController;
class FileRevealer;
class LinuxMachineReaders;
class KeptWindowController;
class NVMeHealthEngine;
class PopoverDismissGuard;
class DiskMapEngine;
class SheetPresenter;
class StorageActionQueue;
class SystemCleanerEngine;
class USBThunderboltInspectorEngine;
class SystemDataXRayEngine;
struct CleanerTabServices;
struct DisksTabServices;

// The storage tools over their Linux parts, each made on first use and kept
// for the life of the program: the NVMe drive's health over sysfs, the disk
// map's window over the folder-size engine in the home folder, the
// largest-files window over the cleaner's junk engine (the one the cleaner
// tab uses) and the System Data window over its engine in the home folder.
// The disks screen and the cleaner tab link to them.
class StorageAssembly {
public:
    struct Dependencies {
        PopoverDismissGuard* dismissGuard = nullptr; // held while a question is up
        std::function<FileRevealer*()> revealer;     // the file manager, once the screens' root has one
        std::function<SystemCleanerEngine&()> systemCleaner;
        LinuxDBusClient* dbus = nullptr;           // UDisks and UPower
        DiskAlertController* diskAlerts = nullptr; // the disk-space alert the disks screen sets
        const LinuxMachineReaders* readers = nullptr; // the machine's files, below the configured root
    };

    explicit StorageAssembly(Dependencies dependencies);
    ~StorageAssembly();
    StorageAssembly(const StorageAssembly&) = delete;
    StorageAssembly& operator=(const StorageAssembly&) = delete;

    // The disks screen's services: the buses' inspector, the ejects and
    // drive-health reads, and the tools it embeds and links to; its sheets
    // go through `sheets`.
    DisksTabServices disksTab();
    // The disks screen's ejects and drive-health reads off the main thread,
    // made on first use and shared with the quick toggles' "eject all".
    StorageActionQueue& actions();
    // The storage windows the cleaner tab links to.
    void addTools(CleanerTabServices& services);

    void showDiskMap();
    void showLargestFiles();
    void showSystemDataXRay();

private:
    NVMeHealthEngine& nvmeHealth();
    DiskMapEngine& diskMap();
    SystemDataXRayEngine& systemData();
    void reveal(const QString& path) const;

    Dependencies m_deps;
    std::unique_ptr<USBThunderboltInspectorEngine> m_busInspector;
    std::unique_ptr<StorageActionQueue> m_actions;
    std::unique_ptr<NVMeHealthEngine> m_nvmeHealth;
    std::unique_ptr<DiskMapEngine> m_diskMap;
    std::unique_ptr<SystemDataXRayEngine> m_systemData;
    // The windows go first: their views use the engines above.
    std::unique_ptr<KeptWindowController> m_diskMapWindow;
    std::unique_ptr<KeptWindowController> m_largeFilesWindow;
    std::unique_ptr<KeptWindowController> m_systemDataWindow;
};

} // namespace quorvel
