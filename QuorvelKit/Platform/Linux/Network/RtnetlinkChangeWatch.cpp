/*
 * Turns the kernel's link and address notices into a bare changed() signal. start() opens and
 * binds the netlink socket and hands it to the new object, which closes it when destroyed. From
 * then on a notifier on the event loop empties the socket and emits once per wake-up.
 */
#include "QuorvelKit/Platform/Linux/Network/RtnetlinkChangeWatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {

RtnetlinkChangeWatch* RtnetlinkChangeWatch::start(QObject* parent)
{
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return nullptr;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return nullptr;
    }
    return new RtnetlinkChangeWatch(fd, parent);
}

RtnetlinkChangeWatch::RtnetlinkChangeWatch(int fd, QObject* parent) : NetworkChangeWatch(parent), m_fd(fd)
{
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        // Drain the notices; their content does not matter.
        char buffer[8192];
        // A burst of queued notices thus costs one changed(). An interrupted recv() is repeated;
        // any other error ends the loop as an empty queue does, and the signal still goes out.
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0 || (n < 0 && errno == EINTR))
                continue;
            break;
        }
        emit changed();
    });
}

RtnetlinkChangeWatch::~RtnetlinkChangeWatch()
{
    // The notifier goes before the descriptor it watches.
    delete m_notifier;
    ::close(m_fd);
}

} // namespace quorvel
