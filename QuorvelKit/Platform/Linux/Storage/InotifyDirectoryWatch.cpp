/*
 * Reports changes in one folder through a callback, and goes on doing so after the folder is
 * deleted and made again. start() calls stop() to clear any earlier watch, then opens the inotify
 * descriptor and a notifier that runs readEvents(), which drains the queue and calls back at most
 * once per run. When the kernel drops the folder's watch, arm() tries the same path again and
 * otherwise watches the parent; m_retry covers the case where neither can be watched.
 */
#include "QuorvelKit/Platform/Linux/Storage/InotifyDirectoryWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace quorvel {
namespace {

Q_LOGGING_CATEGORY(lcWatch, "quorvel.platform.watch")

constexpr uint32_t folderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr uint32_t parentEvents = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;
constexpr int retryIntervalMs = 1000;

} // namespace

InotifyDirectoryWatch::InotifyDirectoryWatch(QObject* parent) : QObject(parent)
{
    m_retry.setInterval(retryIntervalMs);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        // arm() is also true when only the parent could be watched, so the timer runs on until the
        // folder itself has a watch.
        if (m_folderWatch < 0 && arm() && m_folderWatch >= 0) {
            m_retry.stop();
            if (m_onChange)
                m_onChange();
        }
    });
}

InotifyDirectoryWatch::~InotifyDirectoryWatch()
{
    stop();
}

bool InotifyDirectoryWatch::start(const QString& folder, std::function<void()> onChange)
{
    stop();
    // Cleaning drops a trailing slash, which would leave fileName() empty: "/a/b/" gives parent
    // "/a" and name "b".
    const QString clean = QDir::cleanPath(folder);
    m_folder = QFile::encodeName(clean);
    m_parent = QFile::encodeName(QFileInfo(clean).path());
    m_name = QFile::encodeName(QFileInfo(clean).fileName());
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        qCWarning(lcWatch) << "inotify is not available:" << strerror(errno);
        return false;
    }
    m_folderWatch = ::inotify_add_watch(m_fd, m_folder.constData(), folderEvents);
    if (m_folderWatch < 0) {
        qCInfo(lcWatch) << "cannot watch" << clean << strerror(errno);
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_onChange = std::move(onChange);
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
    return true;
}

void InotifyDirectoryWatch::stop()
{
    m_retry.stop();
    // The notifier goes before its descriptor is closed; closing also removes both watches.
    if (m_notifier) {
        m_notifier->setEnabled(false);
        delete m_notifier;
        m_notifier = nullptr;
    }
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_folderWatch = -1;
    m_parentWatch = -1;
    m_onChange = nullptr;
}

void InotifyDirectoryWatch::dropWatches()
{
    if (m_parentWatch >= 0)
        ::inotify_rm_watch(m_fd, m_parentWatch);
    m_parentWatch = -1;
}

bool InotifyDirectoryWatch::arm()
{
    m_folderWatch = ::inotify_add_watch(m_fd, m_folder.constData(), folderEvents);
    if (m_folderWatch >= 0) {
        dropWatches();
        return true;
    }
    if (m_parentWatch < 0)
        m_parentWatch = ::inotify_add_watch(m_fd, m_parent.constData(), parentEvents);
    // The folder may have come back between the two calls.
    m_folderWatch = ::inotify_add_watch(m_fd, m_folder.constData(), folderEvents);
    if (m_folderWatch >= 0) {
        dropWatches();
        return true;
    }
    return m_parentWatch >= 0;
}

void InotifyDirectoryWatch::readEvents()
{
    // Room for 16 events with the longest name, 16 * (16 + 255 + 1) = 4352 bytes; read() fails if
    // the next event does not fit.
    alignas(struct inotify_event) char buffer[16 * (sizeof(struct inotify_event) + NAME_MAX + 1)];
    bool changed = false;
    bool lost = false;
    bool returned = false;
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        // The descriptor does not block, so an empty queue ends the loop with an error.
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + offset);
            offset += ssize_t(sizeof(struct inotify_event) + event->len);
            // A queue overflow arrives with wd -1, which must not match an unset watch.
            if (event->wd == m_folderWatch && m_folderWatch >= 0) {
                if (event->mask & IN_IGNORED)
                    lost = true;
                else if (!(event->mask & (IN_DELETE_SELF | IN_MOVE_SELF)))
                    changed = true;
                if (event->mask & (IN_DELETE_SELF | IN_MOVE_SELF))
                    changed = true; // what was in it is gone with it
            } else if (event->wd == m_parentWatch && m_parentWatch >= 0 && event->len > 0
                       && QByteArray(event->name) == m_name) {
                returned = true;
            }
        }
    }
    // Arming waits until the queue is drained, so events still in it are matched against the old
    // descriptors.
    if (lost) {
        m_folderWatch = -1;
        if (!arm())
            m_retry.start();
        else if (m_folderWatch >= 0)
            changed = true;
    }
    // The branch above may already have armed the folder; its return is then not handled twice.
    if (returned && m_folderWatch < 0 && arm() && m_folderWatch >= 0) {
        m_retry.stop();
        changed = true;
    }
    if (changed && m_onChange)
        m_onChange();
}

} // namespace quorvel
