/*
 * Defines the logging category that the header only declares.
 */
#include "QuorvelKit/Capture/CaptureLog.h"

namespace quorvel {

Q_LOGGING_CATEGORY(lcCapture, "quorvel.capture")

} // namespace quorvel
