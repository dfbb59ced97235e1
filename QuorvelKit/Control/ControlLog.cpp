/*
 * Defines the logging category behind lcControl, under the name quorvel.control.
 */
#include "QuorvelKit/Control/ControlLog.h"

namespace quorvel {

Q_LOGGING_CATEGORY(lcControl, "quorvel.control")

} // namespace quorvel
