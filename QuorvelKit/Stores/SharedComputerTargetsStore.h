#pragma once

#include "QuorvelKit/Stores/SharedMacTarget.h"

#include <QList>

namespace quorvel {

class AppGroupContainer;
class AppGroupWriter;

// The list of this user's Macs that other programs of the group can target
// ("shared_mac_targets.json"). Stateless: every call reads or replaces the file.
namespace SharedMacTargetsStore {

inline constexpr const char* fileName = "shared_mac_targets.json";

bool write(const AppGroupWriter& writer, const QList<SharedMacTarget>& targets);
// Empty when the file is missing or does not decode.
QList<SharedMacTarget> read(const AppGroupContainer& container);
QList<SharedMacTarget> read();

} // namespace SharedMacTargetsStore
} // namespace quorvel
