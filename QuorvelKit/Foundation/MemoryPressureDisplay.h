#pragma once

#include "QuorvelKit/Foundation/MemoryPressure.h"

#include <QString>

namespace quorvel {

// Localized title of a pressure level: "Normal", "Warning", "Critical".
QString displayName(MemoryPressure level);

} // namespace quorvel
