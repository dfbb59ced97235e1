#pragma once

#include "QuorvelKit/Cleaner/ShredPattern.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CleanerSafetyPolicy;
class RandomSource;
class StorageMediumSource;

// A file or folder the user picked to shred.
struct ShredTarget {
    QString id;             // the path
    QString url;            // the path of the file or folder
    quint64 sizeBytes = 0;  // what the caller shows; the engine reads sizes itself

    static ShredTarget of(const QString& path, quint64 sizeBytes = 0) { return {path, path, sizeBytes}; }
    bool operator==(const ShredTarget&) const = default;
};

struct ShredResult {
    QString url;                         // the path as given or listed, never the temporary name
    bool succeeded = false;
    std::optional<QString> errorMessage; // absent on success

    bool operator==(const ShredResult&) const = default;
};

// Overwrites files in place, flushes each pass to the device, renames each
// file to a random name and removes it; a folder is shredded file by file,
// hidden files included, and removed once every one of them went.
//
// Only a regular file with a single link is overwritten: a symbolic link, a
// pipe, a device or a file with other hard links is refused before it is
// opened (overwriting a hard-linked file would destroy the data behind its
// other names, and unlinking one name would leave the data in place). The
// file is opened without following a link and must still be the item looked
// at. Every path passes the safety policy's rule for picked files first: the
// system's places and the user's secret stores are refused, the user's own
// documents are not. Folders are walked without following links or crossing
// into another file system, and have no size cap. Nothing runs as root.
//
// A serialized engine: a shred runs from start to end on its executor and
// reports progress (files done, files in total) from there.
class SecureShredderEngine {
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;

    struct Dependencies {
        std::shared_ptr<FsOps> fs;
        // The user and folders, read afresh for each shred (on the executor).
        std::function<CleanerProfile()> profile;
        std::shared_ptr<RandomSource> random;
        // Optional: what holds a path, for the storage caveat.
        std::shared_ptr<StorageMediumSource> storage;
    };

    static constexpr qint64 chunkBytes = 1048576;
    // Chunks of a pass on their way to the device at most.
    static constexpr qint64 writeBackWindowChunks = 32;

    explicit SecureShredderEngine(Dependencies dependencies);
    ~SecureShredderEngine();
    SecureShredderEngine(const SecureShredderEngine&) = delete;
    SecureShredderEngine& operator=(const SecureShredderEngine&) = delete;

    // One result per refused or missing target, per file of a folder, per
    // removed folder and per file target, in order. Never fails.
    QFuture<QList<ShredResult>> shred(const QList<ShredTarget>& targets, ShredPattern pattern, Progress progress = {});

    // A warning for items on storage where old blocks may outlive an
    // overwrite (a copy-on-write file system, a solid-state drive); absent
    // for ordinary disks and when nothing is known.
    std::optional<QString> storageCaveat(const QString& path) const;

    // Writes one pass over the first `size` bytes of the open file `fd`, in
    // chunks of chunkBytes; a fixed pattern starts again at its first byte in
    // every chunk. Answers an error description, empty on success.
    static QString writePass(int fd, qint64 size, const ShredPassKind& kind, RandomSource& random);

private:
    QList<ShredResult> shredNow(const QList<ShredTarget>& targets, ShredPattern pattern, const Progress& progress);

    Dependencies m_dependencies;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
