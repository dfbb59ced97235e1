/*
 * Lifts the soft open-file limit to the hard one, which needs no privilege.
 */
#include "QuorvelKit/Foundation/OpenFileLimit.h"

#include <sys/resource.h>

namespace quorvel {

quint64 raiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        // On failure `limit` keeps the old values, so the answer stays true.
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? ~quint64(0) : quint64(limit.rlim_cur);
}

} // namespace quorvel
