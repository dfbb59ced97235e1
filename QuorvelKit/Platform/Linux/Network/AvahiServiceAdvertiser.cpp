/*
 * Publishes one service through Avahi and keeps it published across daemon restarts and name
 * collisions. advertise() stores the announcement and name, then either starts the poll thread and
 * client or updates them under the poll's lock; the client callback registers the service once the
 * daemon runs. Registration fills an entry group and commits it, and a collision leads to a new
 * name and another attempt. The client, group, announcement and name are shared with the poll
 * thread, so they are touched only under its lock, before it starts or after it stops.
 */
#include "QuorvelKit/Platform/Linux/Network/AvahiServiceAdvertiser.h"

#include "QuorvelKit/Platform/Linux/Network/AvahiLibrary.h"

namespace quorvel {
namespace {

// How often one registration picks another name before it gives up.
constexpr int maxRenames = 32;

} // namespace

// Avahi's callbacks run on its poll thread with the poll's lock held (or, the
// first time, inside avahi_client_new / avahi_entry_group_new on ours).
struct AvahiCallbacks {
    static void client(AvahiClient* client, AvahiClientState state, void* userdata)
    {
        auto* self = static_cast<AvahiServiceAdvertiser*>(userdata);
        switch (state) {
        case AVAHI_CLIENT_S_RUNNING:
            // This callback can run before client_new has returned, when connectClient() has not
            // yet stored the pointer.
            self->m_client = client;
            self->registerService(client);
            break;
        case AVAHI_CLIENT_S_COLLISION:
        case AVAHI_CLIENT_S_REGISTERING:
            // The host name is changing: announce again once the daemon runs.
            if (self->m_group)
                avahi().entry_group_reset(self->m_group);
            break;
        case AVAHI_CLIENT_FAILURE:
            if (avahi().client_errno(client) == AVAHI_ERR_DISCONNECTED) {
                // The daemon went away: wait for the next one.
                avahi().client_free(client);
                // Both pointers are cleared before reconnecting, because the new client's callback
                // may run inside connectClient(), and registerService() would then take the old
                // group for a usable one.
                self->m_client = nullptr;
                self->m_group = nullptr; // freed with its client
                self->connectClient();
            }
            break;
        case AVAHI_CLIENT_CONNECTING:
            break;
        }
    }

    static void group(AvahiEntryGroup* group, AvahiEntryGroupState state, void* userdata)
    {
        auto* self = static_cast<AvahiServiceAdvertiser*>(userdata);
        // A collision is the one group state that needs an answer here; the others leave the
        // registration as it is.
        if (state != AVAHI_ENTRY_GROUP_COLLISION)
            return;
        // The group may report before entry_group_new has returned, so its pointer is taken from
        // the callback. The reset below matters as well: registerService() leaves a group that
        // still has entries alone.
        self->m_group = group;
        self->renameAfterCollision();
        avahi().entry_group_reset(group);
        self->registerService(avahi().entry_group_get_client(group));
    }
};

AvahiServiceAdvertiser::AvahiServiceAdvertiser() = default;

AvahiServiceAdvertiser::~AvahiServiceAdvertiser()
{
    // The thread is stopped first, so no callback can run while the client is freed. The poll goes
    // last because the client's watches and timers belong to it; the group is freed along with its
    // client.
    if (m_poll)
        avahi().threaded_poll_stop(m_poll);
    if (m_client)
        avahi().client_free(m_client);
    if (m_poll)
        avahi().threaded_poll_free(m_poll);
}

void AvahiServiceAdvertiser::advertise(const ServiceAnnouncement& announcement)
{
    if (!m_poll) {
        // Without Avahi's library there is nothing to announce with.
        if (!AvahiLibrary::get())
            return;
        m_poll = avahi().threaded_poll_new();
        if (!m_poll)
            return;
        // The poll thread does not run yet, so these fields and the client can be set without the
        // lock.
        m_announcement = announcement;
        m_name = announcement.name.toUtf8();
        connectClient();
        avahi().threaded_poll_start(m_poll);
        return;
    }
    avahi().threaded_poll_lock(m_poll);
    m_announcement = announcement;
    m_name = announcement.name.toUtf8();
    if (m_group)
        avahi().entry_group_reset(m_group);
    // A missing client, for example after a failed client_new, is tried again here. A client that
    // is not running yet needs nothing more: its callback registers the stored announcement when
    // the daemon is ready.
    if (!m_client)
        connectClient();
    else if (avahi().client_get_state(m_client) == AVAHI_CLIENT_S_RUNNING)
        registerService(m_client);
    avahi().threaded_poll_unlock(m_poll);
}

void AvahiServiceAdvertiser::withdraw()
{
    if (!m_poll)
        return;
    avahi().threaded_poll_lock(m_poll);
    // With the announcement gone, a later callback finds nothing to register. The client and poll
    // thread stay, ready for the next advertise().
    m_announcement.reset();
    if (m_group)
        avahi().entry_group_reset(m_group);
    avahi().threaded_poll_unlock(m_poll);
}

QString AvahiServiceAdvertiser::currentName() const
{
    if (m_poll)
        avahi().threaded_poll_lock(m_poll);
    // Copied under the lock, since a collision can replace the name on the poll thread at any
    // moment.
    const QString name = QString::fromUtf8(m_name);
    if (m_poll)
        avahi().threaded_poll_unlock(m_poll);
    return name;
}

void AvahiServiceAdvertiser::connectClient()
{
    int error = 0;
    // NO_FAIL: without a daemon the client waits for one instead of failing.
    m_client = avahi().client_new(avahi().threaded_poll_get(m_poll), AVAHI_CLIENT_NO_FAIL, &AvahiCallbacks::client, this,
                                &error);
}

void AvahiServiceAdvertiser::renameAfterCollision()
{
    // Avahi counts up from the current name: "Desk" becomes "Desk #2", then "Desk #3". The string
    // is Avahi's own allocation and goes back through Avahi's free; when there is none, the name
    // stays.
    char* alternative = avahi().alternative_service_name(m_name.constData());
    if (alternative) {
        m_name = QByteArray(alternative);
        avahi().free(alternative);
    }
}

void AvahiServiceAdvertiser::registerService(AvahiClient* client)
{
    if (!m_announcement || !client)
        return;
    if (!m_group) {
        m_group = avahi().entry_group_new(client, &AvahiCallbacks::group, this);
        if (!m_group)
            return;
    }
    // A group with entries already carries the service, so a second call changes nothing. Whoever
    // wants a new registration resets the group first.
    if (!avahi().entry_group_is_empty(m_group))
        return;
    if (m_name.isEmpty() || !avahi().is_valid_service_name(m_name.constData()))
        m_name = QByteArrayLiteral("Quorvel");
    const QByteArray type = m_announcement->type.toUtf8();
    // This loop handles names already taken within the local daemon, which the add call reports at
    // once. A clash with another machine shows up only after the commit, through the group
    // callback, which starts a fresh round of attempts.
    for (int attempt = 0; attempt < maxRenames; ++attempt) {
        AvahiStringList* txt = nullptr;
        // Each added pair returns the new head of the list. The list is rebuilt for every attempt
        // and freed right after the add, whatever its result.
        for (const auto& [key, value] : m_announcement->txt)
            txt = avahi().string_list_add_pair(txt, key.toUtf8().constData(), value.toUtf8().constData());
        const int result = avahi().entry_group_add_service_strlst(m_group, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                                AvahiPublishFlags(0), m_name.constData(),
                                                                type.constData(), nullptr, nullptr,
                                                                m_announcement->port, txt);
        avahi().string_list_free(txt);
        if (result == AVAHI_ERR_COLLISION) {
            renameAfterCollision();
            avahi().entry_group_reset(m_group);
            continue;
        }
        // After a failure the group is emptied, so that a later registration is not turned away by
        // the check for existing entries.
        if (result < 0 || avahi().entry_group_commit(m_group) < 0)
            avahi().entry_group_reset(m_group);
        return;
    }
}

} // namespace quorvel
