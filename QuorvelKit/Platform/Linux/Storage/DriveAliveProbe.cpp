/*
 * Makes a drive do real work by creating, flushing and deleting one small file. The folder is
 * opened once, and the volume check, the creation and the removal all go through that descriptor,
 * so they stay in the same folder even if its path is renamed meanwhile.
 */
#include "QuorvelKit/Platform/Linux/Storage/DriveAliveProbe.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utility>

namespace quorvel {

namespace {

constexpr int uniqueNameAttempts = 4;

// Closes its descriptor on scope exit unless release() has handed it over.
class DriveAliveFd {
public:
    explicit DriveAliveFd(int fd) : m_fd(fd) {}
    ~DriveAliveFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    DriveAliveFd(const DriveAliveFd&) = delete;
    DriveAliveFd& operator=(const DriveAliveFd&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

QByteArray driveAliveUniqueName()
{
    const quint64 random = QRandomGenerator::system()->generate64();
    // Padded to a fixed 16 hex digits: 255 becomes 14 zeros and "ff".
    return QByteArray(DriveAliveProbe::fileNamePrefix) + QByteArray::number(random, 16).rightJustified(16, '0');
}

} // namespace

bool DriveAliveProbe::touch(const QString& folder)
{
    const DriveAliveFd directory(::open(QFile::encodeName(folder).constData(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (directory.get() < 0)
        return false;
    struct statvfs volume {};
    if (::fstatvfs(directory.get(), &volume) != 0 || (volume.f_flag & ST_RDONLY) != 0)
        return false;

    for (int attempt = 0; attempt < uniqueNameAttempts; ++attempt) {
        const QByteArray name = driveAliveUniqueName();
        // O_EXCL makes creation fail when the name exists, even as a link, so the file removed
        // below is one made here.
        DriveAliveFd file(::openat(directory.get(), name.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0) {
            if (errno == EEXIST)
                continue; // someone else's file: never touched, try another name
            return false;
        }
        const qsizetype length = static_cast<qsizetype>(std::strlen(content));
        // The flush is what makes the drive work; a write that stays in the
        // page cache would not wake it.
        const bool written = ::write(file.get(), content, static_cast<size_t>(length)) == length
                             && ::fsync(file.get()) == 0;
        // Released first so that the destructor does not close it again; the result counts because
        // close can report a late write error.
        const bool closed = ::close(file.release()) == 0;
        // Runs even after a failed write, so no file is left behind on that path; the results are
        // combined only afterwards.
        const bool removed = ::unlinkat(directory.get(), name.constData(), 0) == 0;
        return written && closed && removed;
    }
    return false;
}

} // namespace quorvel
