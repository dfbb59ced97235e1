/*
 * Keeps the process-wide notifier behind one mutex, so threads can read and replace it
 * concurrently.
 */
#include "QuorvelKit/Platform/UserNotifier.h"

#include <QMutex>

namespace quorvel {
namespace {

QMutex sharedNotifierMutex;
std::shared_ptr<UserNotifier>& sharedNotifierSlot()
{
    // Never deleted, so static destruction at exit does not release the notifier.
    static auto* slot = new std::shared_ptr<UserNotifier>;
    return *slot;
}

} // namespace

std::shared_ptr<UserNotifier> UserNotifier::shared()
{
    QMutexLocker lock(&sharedNotifierMutex);
    return sharedNotifierSlot();
}

void UserNotifier::installShared(std::shared_ptr<UserNotifier> notifier)
{
    QMutexLocker lock(&sharedNotifierMutex);
    sharedNotifierSlot() = std::move(notifier);
}

} // namespace quorvel
