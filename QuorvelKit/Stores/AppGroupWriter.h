#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <memory>

namespace quorvel {

class AppGroupContainer;

// The right to change files of the shared container. Only one program writes
// them (the application); the widget program only reads. The application's
// composition root creates the one writer and hands it to the components that
// record; anything built without one cannot write a shared file.
//
// One writer for real: the application takes the writer with acquire(), which
// holds an exclusive lock (flock) on the container folder for the writer's
// life. A second copy of the application cannot take it and samples for
// display only, so two copies never both record (and never count a day's
// network usage twice). The lock goes with the process, however it ends.
class AppGroupWriter {
public:
    // A writer without the lock, for tests and tools that own their folder.
    explicit AppGroupWriter(const AppGroupContainer& container) : m_container(&container) {}

    // The writer of this process, holding the container's lock; none while
    // another process holds it, which is reported once (a warning in the
    // "quorvel.stores.writer" category, on stderr by default). Where the
    // folder cannot be locked at all (no folder yet it cannot make, a file
    // system without locks) the writer comes without the lock, as before
    // locks existed, and that is reported too.
    static std::shared_ptr<const AppGroupWriter> acquire(const AppGroupContainer& container);

    // Whether this writer holds the container's lock.
    bool holdsLock() const { return m_lock != nullptr; }

    const AppGroupContainer& container() const { return *m_container; }

    // Replaces the file with the compact JSON of `value` (an object or array),
    // atomically, mode 0600. Returns false, leaving the old file, when the value
    // holds a non-finite number or the write fails.
    bool writeJson(const QString& fileName, const QJsonValue& value) const;
    bool writeBytes(const QString& fileName, const QByteArray& bytes) const;

    // Removes the file; true when it is gone afterwards.
    bool remove(const QString& fileName) const;

private:
    class FolderLock;

    const AppGroupContainer* m_container;
    std::shared_ptr<const FolderLock> m_lock;
};

} // namespace quorvel
