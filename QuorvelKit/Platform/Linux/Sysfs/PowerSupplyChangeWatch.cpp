/*
 * Turns power supply events into calls of one callback. The constructor picks a single source: a
 * netlink socket for the live root, folder watching for another one. Both start the same
 * single-shot timer, whose timeout makes the call. The notifier and the timer need a running event
 * loop in the object's thread.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/PowerSupplyChangeWatch.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <linux/netlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace quorvel {

PowerSupplyChangeWatch::PowerSupplyChangeWatch(const QString& root, std::function<void()> onChange, QObject* parent)
    : QObject(parent), m_root(root), m_onChange(std::move(onChange))
{
    m_coalesce.setSingleShot(true);
    m_coalesce.setInterval(coalesceMs);
    connect(&m_coalesce, &QTimer::timeout, this, [this] {
        if (m_onChange)
            m_onChange();
    });
    if (QDir::cleanPath(root) != QLatin1String("/")) {
        watchFolders();
        return;
    }
    // Non-blocking, because readUevents() reads until nothing is left and would otherwise hang on
    // the last recv().
    m_socket = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_KOBJECT_UEVENT);
    if (m_socket < 0)
        return;
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = 1; // the kernel's own broadcast
    if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(m_socket);
        // Back to -1, so that isWatching() says no and the destructor does not close the
        // descriptor a second time.
        m_socket = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PowerSupplyChangeWatch::readUevents);
}

PowerSupplyChangeWatch::~PowerSupplyChangeWatch()
{
    // The notifier goes first, since it must not outlive the descriptor it watches.
    delete m_notifier;
    if (m_socket >= 0)
        ::close(m_socket);
}

void PowerSupplyChangeWatch::readUevents()
{
    char buffer[8192];
    for (;;) {
        // One byte is held back for the terminator written below, which lets strlen() stop inside
        // the buffer even if the message lacks a final NUL.
        const ssize_t got = ::recv(m_socket, buffer, sizeof buffer - 1, 0);
        if (got <= 0)
            return;
        buffer[got] = '\0';
        // "action@devpath" then NUL-separated KEY=value lines.
        for (const char* line = buffer; line < buffer + got; line += std::strlen(line) + 1) {
            if (std::strcmp(line, "SUBSYSTEM=power_supply") == 0) {
                // A running timer is not restarted, so a steady stream of events cannot put the
                // call off forever: events at 0, 100 and 200 ms give one call at 250 ms.
                if (!m_coalesce.isActive())
                    m_coalesce.start();
                break;
            }
        }
    }
}

void PowerSupplyChangeWatch::watchFolders()
{
    if (!m_folders) {
        m_folders = new QFileSystemWatcher(this);
        connect(m_folders, &QFileSystemWatcher::directoryChanged, this, [this] {
            // A supply that came since is watched from now on.
            watchFolders();
            if (!m_coalesce.isActive())
                m_coalesce.start();
        });
    }
    const QString supplies = m_root + QStringLiteral("/sys/class/power_supply");
    QStringList folders{supplies};
    for (const QString& name : QDir(supplies).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders.append(supplies + QLatin1Char('/') + name);
    // Only folders not yet watched are added, which lets this method run again after each change.
    const QStringList watched = m_folders->directories();
    for (const QString& folder : std::as_const(folders))
        if (!watched.contains(folder))
            m_folders->addPath(folder);
}

} // namespace quorvel
