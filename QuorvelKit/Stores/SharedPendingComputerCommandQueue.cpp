#include "QuorvelKit/Stores/SharedPendingComputerCommandQueue.h"

#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel::SharedPendingComputerCommandQueue {
namespace {

// One element of the file: its JSON as read, and the command when it decodes.
struct Entry {
    QJsonValue raw;
    std::optional<PendingComputerCommand> command;
};

enum class FileState { missing, foreign, readable };

struct QueueFile {
    FileState state = FileState::missing;
    QList<Entry> entries; // empty unless readable and a JSON array
};

// Opens inside the container's descriptor without following a symbolic link
// and checks on the open descriptor, so the file read is the one that was checked.
QueueFile load(const files::PrivateFolder& folder)
{
    QueueFile out;
    if (!folder) {
        out.state = FileState::foreign;
        return out;
    }
    const int fd = ::openat(folder.descriptor(), fileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        out.state = errno == ENOENT ? FileState::missing : FileState::foreign;
        return out;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        out.state = FileState::foreign;
        return out;
    }
    out.state = FileState::readable;
    QFile file;
    QByteArray bytes;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        bytes = file.readAll();
    else
        ::close(fd);

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return out; // a corrupt file counts as an empty queue
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        Entry entry{array.at(i), std::nullopt};
        try {
            entry.command = PendingComputerCommand::fromJson(entry.raw, json::indexPath(QString(), i));
        } catch (const DecodeError&) {
        }
        out.entries.append(entry);
    }
    return out;
}

QJsonArray toArray(const QList<Entry>& entries)
{
    QJsonArray array;
    for (const Entry& entry : entries)
        array.append(entry.raw);
    return array;
}

} // namespace

bool enqueue(const AppGroupWriter& writer, const PendingComputerCommand& command)
{
    const files::PrivateFolder folder = writer.container().openFolder(files::PrivateFolder::Use::writing);
    files::FileLock lock(folder.descriptor(), QLatin1String(lockFileName), lockTimeoutMs);
    if (!lock.isLocked())
        return false;
    // A foreign entry (another user's file, a pipe) is replaced by the write;
    // a link or a folder refuses it and stays as it is.
    QueueFile queue = load(folder);
    queue.entries.append(Entry{command.toJson(), command});
    if (queue.entries.size() > capacity)
        queue.entries.remove(0, queue.entries.size() - capacity);
    return writer.writeJson(QLatin1String(fileName), toArray(queue.entries));
}

QList<PendingComputerCommand> dequeueAll(const AppGroupWriter& writer)
{
    const files::PrivateFolder folder = writer.container().openFolder(files::PrivateFolder::Use::writing);
    files::FileLock lock(folder.descriptor(), QLatin1String(lockFileName), lockTimeoutMs);
    if (!lock.isLocked())
        return {};
    const QueueFile queue = load(folder);
    if (queue.state == FileState::missing)
        return {};

    QList<PendingComputerCommand> commands;
    QList<Entry> kept;
    for (const Entry& entry : queue.entries) {
        if (entry.command)
            commands.append(*entry.command);
        else
            kept.append(entry);
    }
    // When the drained commands cannot be taken out of the file, hand out none
    // rather than forward them again on the next pass.
    if (kept.isEmpty()) {
        if (!writer.remove(QLatin1String(fileName)))
            return {};
    } else if (!commands.isEmpty() && !writer.writeJson(QLatin1String(fileName), toArray(kept))) {
        return {};
    }
    return commands;
}

} // namespace quorvel::SharedPendingComputerCommandQueue
