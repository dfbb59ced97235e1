/*
 * Defines the logging category the care code reports its failures through.
 */
#include "QuorvelKit/Care/CareLog.h"

namespace quorvel {

Q_LOGGING_CATEGORY(lcCare, "quorvel.care")

} // namespace quorvel
