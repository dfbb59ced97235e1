#pragma once

#include "QuorvelKit/Stores/PassRecorder.h"

namespace quorvel {

struct KitGraph;

// What the application's pass recorder feeds, over the kit graph: the battery
// history and the day's network usage (their databases opened on first use,
// on whichever thread needs them), the network sessions, the device cache,
// the charge sessions, the charge-limit and disk checks, the battery readings
// the milestone relay takes, and the widget program's reload requests.
//
// Made after the graph's shared container, writer, cloud, stores, checks and
// milestone readings, which it borrows: the graph keeps them, and declares
// them before the recorder, so they outlive it.
PassRecorder::Services appRecorderServices(const KitGraph& kit);

} // namespace quorvel
