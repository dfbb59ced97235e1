#pragma once

// A network of loopback only for an end-to-end test of the real program: the
// calling thread (and every program it starts from then on) moves into a
// network namespace of its own whose only interface, lo, is brought up. The
// program's screens that would ask a service on the internet then reach
// nothing beyond this machine. Header-only.

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace quorvel::test {

// False when this system does not allow a namespace of our own (no
// privilege); the caller skips then.
inline bool enterLoopbackOnlyNetwork()
{
    if (::unshare(CLONE_NEWNET) != 0)
        return false;
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return false;
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(s, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ::ioctl(s, SIOCSIFFLAGS, &request) == 0;
    ::close(s);
    return up;
}

} // namespace quorvel::test
