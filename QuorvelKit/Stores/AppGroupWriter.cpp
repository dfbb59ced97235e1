/*
 * Replaces and removes files of the shared folder, and takes the lock that marks one process as
 * its writer. acquire() locks the descriptor of the opened folder and hands it to the writer,
 * which keeps it open; later writes and removals open the folder again for themselves and do not
 * check the lock. The writer keeps a plain pointer to its container, so the container must outlive
 * it.
 */
#include "QuorvelKit/Stores/AppGroupWriter.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/FiniteJson.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"

#include <QLoggingCategory>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorvel {

namespace {
Q_LOGGING_CATEGORY(lcSharedWriter, "quorvel.stores.writer")
} // namespace

// The container folder held open with an exclusive flock on its descriptor;
// closing it releases the lock.
class AppGroupWriter::FolderLock {
public:
    explicit FolderLock(files::PrivateFolder folder) : m_folder(std::move(folder)) {}

private:
    files::PrivateFolder m_folder;
};

std::shared_ptr<const AppGroupWriter> AppGroupWriter::acquire(const AppGroupContainer& container)
{
    auto writer = std::make_shared<AppGroupWriter>(container);
    const QString folder = container.folder();
    files::PrivateFolder opened = container.openFolder(files::PrivateFolder::Use::writing);
    if (!opened) {
        qCWarning(lcSharedWriter).noquote() << "cannot use the shared folder:" << opened.error()
                                            << "- recording without the single-writer lock";
        return writer;
    }
    // LOCK_NB makes flock return at once when another process holds the lock, and a call
    // interrupted by a signal is repeated.
    const int fd = opened.descriptor();
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // The error is copied first because the logging calls below may change errno.
        const int error = errno;
        if (error == EWOULDBLOCK) {
            qCWarning(lcSharedWriter).noquote()
                << "another copy of Quorvel is recording into" << folder
                << "- this copy shows figures only and records nothing";
            return nullptr;
        }
        qCWarning(lcSharedWriter).noquote() << "cannot lock the shared folder" << folder << ":"
                                            << std::strerror(error) << "- recording without the single-writer lock";
        return writer;
    }
    // Moving the folder into the lock object keeps its descriptor open after this function
    // returns; left in the local variable it would be closed here and the lock lost.
    writer->m_lock = std::make_shared<const FolderLock>(std::move(opened));
    return writer;
}

bool AppGroupWriter::writeJson(const QString& fileName, const QJsonValue& value) const
{
    const auto bytes = encodeFiniteJson(value);
    if (!bytes)
        return false;
    return writeBytes(fileName, *bytes);
}

bool AppGroupWriter::writeBytes(const QString& fileName, const QByteArray& bytes) const
{
    // The folder may have been removed since it was first made; recreate it private.
    files::PrivateFolder folder = m_container->openFolder(files::PrivateFolder::Use::writing);
    const bool written = folder.write(fileName, bytes);
    // A link or a stranger's folder was reported by the folder itself.
    if (written || folder.problem() == files::PrivateFolder::Problem::failed)
        files::noteWriteResult(m_container->folder() + QLatin1Char('/') + fileName, written, folder.error());
    return written;
}

bool AppGroupWriter::remove(const QString& fileName) const
{
    files::PrivateFolder folder = m_container->openFolder(files::PrivateFolder::Use::reading);
    // Opening for reading does not make the folder, and a folder that is missing counts as
    // success, since the file is gone with it.
    if (!folder)
        return folder.problem() == files::PrivateFolder::Problem::missing;
    return folder.remove(fileName);
}

} // namespace quorvel
