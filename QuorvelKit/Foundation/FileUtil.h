#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel::files {

// Permissions of private files (0600) and folders (0700).
inline constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions privateFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// Creates the folder (and its parents) when missing and takes from the folder
// made every permission of others (0700 at most). A folder that is there is
// left as it is: its mode is its owner's choice.
bool ensurePrivateFolder(const QString& path);

// Writes the whole file atomically: a temporary file in the same folder, flushed
// to disk, then renamed over the target. Readers see the old or the new content,
// never a half-written file. The file gets `permissions` (default 0600).
// Returns false (and leaves the old file untouched) on any failure. A failure
// is reported once per path (noteWriteResult) until a write of it succeeds.
// Reports a failed write of `path` with its reason, once until a write of the
// same path succeeds again (a warning in the "quorvel.files" category, which
// goes to stderr by default). For writers that do not go through writeAtomically.
void noteWriteResult(const QString& path, bool succeeded, const QString& reason = {});

bool writeAtomically(const QString& path, const QByteArray& bytes,
                     QFileDevice::Permissions permissions = privateFile);

// Whole content of a file, or absent when it is missing or unreadable.
std::optional<QByteArray> readAll(const QString& path);
// The same for a file of at most `maxBytes`; absent too when it is larger.
std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes);

// Moves a file that could not be used out of the way, so a new one can start
// without losing the old content: "<path>.damaged-<UTC time>" (with "-2", "-3"...
// when that name is taken), and each existing companion "<path><suffix>" to the
// same name plus its suffix. Answers the new path of the main file; absent when
// a rename failed (the file, or a companion, is then still where it was) or
// the file does not exist.
std::optional<QString> moveDamagedFileAside(const QString& path, const QDateTime& when,
                                            const QStringList& companionSuffixes = {});

// An advisory lock on a sidecar lock file (flock), held for the guard's life.
// Used where two processes may change one file (the shared queue, the device
// identifier). The lock file is created 0600 when missing.
class FileLock {
public:
    // Waits at most `timeoutMs` for the lock; check isLocked().
    explicit FileLock(const QString& lockFilePath, int timeoutMs = 2000);
    // The lock file `name` inside the folder open as `folderDescriptor` (a
    // folder of ours), never following a link planted at that name (no lock
    // then, nor with a descriptor below 0).
    FileLock(int folderDescriptor, const QString& name, int timeoutMs = 2000);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return m_locked; }

private:
    void take(int timeoutMs);

    int m_fd = -1;
    bool m_locked = false;
};

} // namespace quorvel::files
