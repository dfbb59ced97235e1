#include "QuorvelKit/Foundation/TrashHelper.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/TrashError.h"
#include "QuorvelKit/Foundation/TrashTimedOutError.h"

#include "QuorvelKit/Foundation/FileUtil.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/stat.h>

namespace quorvel {
namespace {

// Shared between the caller and the mover, which may outlive the call.
struct MoveState {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool moved = false;
    QString reason;
};

bool stillInPlace(const QString& path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

void trashItemSafely(const QString& path, double timeoutSeconds, const CancellationToken& cancellation)
{
    using Clock = std::chrono::steady_clock;
    const auto timeout = (std::isnan(timeoutSeconds) || timeoutSeconds <= 0)
        ? Clock::duration::zero()
        : std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double>(std::min(timeoutSeconds, 1.0e9)));
    const auto deadline = Clock::now() + timeout;

    // The Trash of the home's file system lives in the data home. When that
    // folder is missing and cannot be made, QFile::moveToTrash moves the item
    // into the working folder instead: make it first (private, like the Trash
    // itself), and refuse when that fails.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty() || (!QFileInfo(dataHome).isDir() && !files::ensurePrivateFolder(dataHome)))
        throw TrashError(path, QStringLiteral("no Trash folder can be made in \"%1\"").arg(dataHome));

    auto state = std::make_shared<MoveState>();
    std::thread([state, path] {
        QFile item(path);
        const bool moved = item.moveToTrash();
        const std::lock_guard lock(state->mutex);
        state->finished = true;
        state->moved = moved;
        state->reason = moved ? QString() : item.errorString();
        state->done.notify_all();
    }).detach();

    std::unique_lock lock(state->mutex);
    for (;;) {
        if (state->finished) {
            if (!state->moved)
                throw TrashError(path, state->reason);
            return;
        }
        if (cancellation.isCancelled())
            throw CancellationError();
        const auto now = Clock::now();
        if (now >= deadline) {
            lock.unlock();
            if (!stillInPlace(path))
                return; // the move got there, only its answer is late
            throw TrashTimedOutError(path);
        }
        state->done.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(50)));
    }
}

} // namespace quorvel
