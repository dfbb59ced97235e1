#pragma once

#include "QuorvelKit/Platform/ServiceAdvertiser.h"

#include <QByteArray>

#include <optional>

struct AvahiClient;
struct AvahiEntryGroup;
struct AvahiThreadedPoll;

namespace quorvel {

// Announces the service through the Avahi daemon, from a poll thread of
// Avahi's own. The client connects on the first advertise(); without a daemon
// it waits for one to appear (the service is not announced meanwhile, and
// nothing blocks). A name already taken on the network is replaced by Avahi's
// alternative ("Name #2", ...) and registered again.
class AvahiServiceAdvertiser final : public ServiceAdvertiser {
public:
    AvahiServiceAdvertiser();
    ~AvahiServiceAdvertiser() override;

    void advertise(const ServiceAnnouncement& announcement) override;
    void withdraw() override;

    // The name the service is registered under now (after any renaming).
    QString currentName() const;

private:
    friend struct AvahiCallbacks;

    // Under the poll's lock (or before the poll runs).
    void registerService(AvahiClient* client);
    void renameAfterCollision();
    void connectClient();

    AvahiThreadedPoll* m_poll = nullptr;
    AvahiClient* m_client = nullptr;
    AvahiEntryGroup* m_group = nullptr;
    std::optional<ServiceAnnouncement> m_announcement;
    QByteArray m_name; // UTF-8, as registered
};

} // namespace quorvel
