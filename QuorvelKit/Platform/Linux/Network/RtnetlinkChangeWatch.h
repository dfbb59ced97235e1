#pragma once

#include "QuorvelKit/Platform/NetworkChangeWatch.h"

class QSocketNotifier;

namespace quorvel {

// Link and address notices of rtnetlink (RTMGRP_LINK, RTMGRP_IPV4_IFADDR,
// RTMGRP_IPV6_IFADDR). Only the fact that something changed is passed on.
class RtnetlinkChangeWatch final : public NetworkChangeWatch {
    Q_OBJECT
public:
    // Null when the socket cannot be opened or bound.
    static RtnetlinkChangeWatch* start(QObject* parent);
    ~RtnetlinkChangeWatch() override;

private:
    RtnetlinkChangeWatch(int fd, QObject* parent);

    int m_fd;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace quorvel
