#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <functional>

namespace quorvel {

// Timing of the folder-backed cloud stores. Tests turn the watcher off and call
// synchronize() (or the stores' explicit scans) instead of waiting.
struct CloudStoreOptions {
    // Folder events are gathered for this long before one rescan.
    int debounceMs = 400;
    // Full rescan for file systems without change events and for missed events.
    int rescanIntervalMs = 20000;
    // Longest wait of a blocking call (synchronize, the first load) for the folder.
    int ioDeadlineMs = 10000;
    bool watchFolder = true;
    std::function<Date()> clock = [] { return Date::now(); };
};

} // namespace quorvel
