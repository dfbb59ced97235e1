/*
 * Defines the Qt logging category that telemetry messages are filtered by.
 */
#include "QuorvelKit/Telemetry/TelemetryLog.h"

namespace quorvel {

Q_LOGGING_CATEGORY(lcTelemetry, "quorvel.telemetry")

} // namespace quorvel
