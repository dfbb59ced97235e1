#pragma once

#include <QString>

#include <memory>

namespace quorvel {

// The file steps of putting a re-encoded file beside its source, each
// answering 0 or the errno it failed with.
class MediaFileOps {
public:
    // Holds a work file as in use for as long as it lives, so a sweep of
    // left-over work files (from this process or another) leaves it alone.
    class Claim {
    public:
        virtual ~Claim() = default;
    };

    virtual ~MediaFileOps() = default;

    // Creates `path` empty and readable by its owner only (0600), failing when it exists.
    virtual int createExclusive(const QString& path, std::unique_ptr<Claim>* claim) = 0;
    // Renames within one file system, failing with EEXIST when `to` exists.
    virtual int renameNoReplace(const QString& from, const QString& to) = 0;
    // Copies `from` into a new file `to` (EEXIST when it exists); a partial copy is removed.
    virtual int copyNoReplace(const QString& from, const QString& to) = 0;
    virtual void remove(const QString& path) = 0;
    // Removes the files in `folder` whose names start with `prefix` and end
    // with `suffix` and that nobody holds a claim on.
    virtual void sweepUnclaimed(const QString& folder, const QString& prefix, const QString& suffix) = 0;
};

} // namespace quorvel
