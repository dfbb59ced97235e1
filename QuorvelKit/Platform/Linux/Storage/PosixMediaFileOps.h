#pragma once

#include "QuorvelKit/Platform/MediaFileOps.h"

namespace quorvel {

// The file steps with POSIX calls: O_EXCL creation, renameat2 with
// RENAME_NOREPLACE, and a claim that is an flock held on the work file, so
// a sweep (which takes the lock without waiting before it removes) never
// removes a file a running re-encode in any process still writes.
class PosixMediaFileOps : public MediaFileOps {
public:
    int createExclusive(const QString& path, std::unique_ptr<Claim>* claim) override;
    int renameNoReplace(const QString& from, const QString& to) override;
    int copyNoReplace(const QString& from, const QString& to) override;
    void remove(const QString& path) override;
    void sweepUnclaimed(const QString& folder, const QString& prefix, const QString& suffix) override;
};

} // namespace quorvel
