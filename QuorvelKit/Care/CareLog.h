#pragma once

#include <QLoggingCategory>

namespace quorvel {

// What went wrong in the care engines and their stores ("quorvel.care"), where a failure would otherwise pass
// unseen: a stored value that no longer reads, a step the system refused.
// Never the values themselves.
Q_DECLARE_LOGGING_CATEGORY(lcCare)

} // namespace quorvel
