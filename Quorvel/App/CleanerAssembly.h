#pragma once

#include "Quorvel/App/CleanerDesktop.h"
#include "Quorvel/App/CleanerScanEngines.h"
#include "Quorvel/App/CleanerToolEngines.h"
#include "Quorvel/DiskParts/CleanerTabServices.h"

namespace quorvel {

class PopoverDismissGuard;
class SystemCleanerEngine;
class TrashSentinelMonitor;

// The cleaner's engines (CleanerScanEngines: what looks the machine over;
// CleanerToolEngines: what acts on the user's picks), shared by every
// cleaner tab (the popover's and the dashboard window's), and what one tab
// calls of them. The permission audit is the privacy part's (installed as
// its shared instance).
class CleanerAssembly {
public:
    explicit CleanerAssembly(PopoverDismissGuard& dismissGuard, CleanerDesktop desktop = {});
    ~CleanerAssembly();
    CleanerAssembly(const CleanerAssembly&) = delete;
    CleanerAssembly& operator=(const CleanerAssembly&) = delete;

    // What one cleaner tab calls; the engines are made when first called.
    CleanerTabServices tabServices();
    // Continues the compiler processes the guard froze (when the program quits).
    void resumeFrozenTools();
    // The leftover sentinel over the user's Trash, made and started at launch.
    TrashSentinelMonitor& trashSentinel();
    // The junk engine, made on first use; the quick toggles empty the Trash
    // through it and the largest-files window shares it.
    SystemCleanerEngine& systemCleaner();

private:
    PopoverDismissGuard& m_dismissGuard;
    CleanerDesktop m_desktop;
    CleanerScanEngines m_scans;
    CleanerToolEngines m_tools;
};

} // namespace quorvel
