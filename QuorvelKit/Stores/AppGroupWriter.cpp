#include "QuorvelKit/Stores/AppGroupWriter.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/FiniteJson.h"

#include <QFile>
#include <QFileInfo>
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

// An open descriptor of the container folder with an exclusive flock on it;
// closing it releases the lock.
class AppGroupWriter::FolderLock {
public:
    explicit FolderLock(int fd) : m_fd(fd) {}
    ~FolderLock() { ::close(m_fd); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd;
};

std::shared_ptr<const AppGroupWriter> AppGroupWriter::acquire(const AppGroupContainer& container)
{
    auto writer = std::make_shared<AppGroupWriter>(container);
    const QString folder = container.folder();
    if (!files::ensurePrivateFolder(folder)) {
        qCWarning(lcSharedWriter).noquote() << "cannot create the shared folder" << folder
                                            << "- recording without the single-writer lock";
        return writer;
    }
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        qCWarning(lcSharedWriter).noquote() << "cannot open the shared folder" << folder << ":"
                                            << std::strerror(errno) << "- recording without the single-writer lock";
        return writer;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd);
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
    writer->m_lock = std::make_shared<const FolderLock>(fd);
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
    if (!files::ensurePrivateFolder(m_container->folder()))
        return false;
    return files::writeAtomically(m_container->fileURL(fileName), bytes);
}

bool AppGroupWriter::remove(const QString& fileName) const
{
    const QString path = m_container->fileURL(fileName);
    QFile::remove(path);
    return !QFileInfo(path).exists() && !QFileInfo(path).isSymLink();
}

} // namespace quorvel
