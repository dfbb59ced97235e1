#pragma once

#include "QuorvelKit/Stores/MetricHistory.h"

namespace quorvel {

class AppGroupContainer;
class AppGroupWriter;

// The recent metric history for the widgets ("shared_history_snapshot.json"):
// one JSON object from each metric's stored string to its points, oldest first.
// Only the application writes it; the widget program reads it.
namespace SharedHistorySnapshot {

inline constexpr const char* fileName = "shared_history_snapshot.json";

// A history holding a non-finite value is not written (the old file stays).
bool write(const AppGroupWriter& writer, const MetricHistory& history);
// The known metrics of the file; other keys are dropped. Empty when the file is
// missing or does not decode.
MetricHistory read(const AppGroupContainer& container);
MetricHistory read();

} // namespace SharedHistorySnapshot
} // namespace quorvel
