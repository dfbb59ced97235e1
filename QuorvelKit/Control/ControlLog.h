#pragma once

#include <QLoggingCategory>

namespace quorvel {

// What went wrong in keep-awake and the controls ("quorvel.control"), where a failure would otherwise pass
// unseen: a stored value that no longer reads, a step the system refused.
// Never the values themselves.
Q_DECLARE_LOGGING_CATEGORY(lcControl)

} // namespace quorvel
