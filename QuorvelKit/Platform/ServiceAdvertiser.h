#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace quorvel {

// One service announced on the local network (DNS-SD over multicast DNS).
struct ServiceAnnouncement {
    QString name; // the instance name; the advertiser may change it on a collision
    QString type; // "_name._tcp"
    quint16 port = 0;
    QList<QPair<QString, QString>> txt; // TXT entries, in order

    bool operator==(const ServiceAnnouncement&) const = default;
};

// Announces one service at a time. Calls come from one thread at a time.
// Without a responder on the machine the service is simply not announced;
// nothing fails and nothing blocks.
class ServiceAdvertiser {
public:
    virtual ~ServiceAdvertiser() = default;
    // Replaces whatever was announced before.
    virtual void advertise(const ServiceAnnouncement& announcement) = 0;
    virtual void withdraw() = 0;
};

} // namespace quorvel
