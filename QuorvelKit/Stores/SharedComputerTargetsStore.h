#pragma once

#include "QuorvelKit/Stores/SharedComputerTarget.h"

#include <QList>

namespace quorvel {

class AppGroupContainer;
class AppGroupWriter;

// The list of this user's Macs that other programs of the group can target
// ("shared_mac_targets.json"). Stateless: every call reads or replaces the file.
namespace SharedComputerTargetsStore {

inline constexpr const char* fileName = "shared_mac_targets.json";

bool write(const AppGroupWriter& writer, const QList<SharedComputerTarget>& targets);
// Empty when the file is missing or does not decode.
QList<SharedComputerTarget> read(const AppGroupContainer& container);
QList<SharedComputerTarget> read();

} // namespace SharedComputerTargetsStore
} // namespace quorvel
