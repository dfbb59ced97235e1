/*
 * Defines the Qt logging category "quorvel.privacy", by which messages can be filtered.
 */
#include "QuorvelKit/Privacy/PrivacyLog.h"

namespace quorvel {

Q_LOGGING_CATEGORY(lcPrivacy, "quorvel.privacy")

} // namespace quorvel
