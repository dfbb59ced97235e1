#pragma once

#include <QLoggingCategory>

namespace quorvel {

// What went wrong in the capture engines ("quorvel.capture"), where a failure would otherwise pass
// unseen: a stored value that no longer reads, a step the system refused.
// Never the values themselves.
Q_DECLARE_LOGGING_CATEGORY(lcCapture)

} // namespace quorvel
