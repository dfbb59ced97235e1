#pragma once

#include <avahi-client/client.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/domain.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/thread-watch.h>

namespace quorvel {

// Avahi's client library (and libavahi-common, which it links), opened the
// first time the LAN remote channel is announced rather than linked: a tray
// with the channel off has no use for it. Opened once and never closed.
//
// Each entry point keeps the library's name without its "avahi_" prefix:
// avahi().client_new(...) calls avahi_client_new.
#define QUORVEL_AVAHI_CALLS(X)                                                                                       \
    X(alternative_service_name)                                                                                      \
    X(client_errno)                                                                                                  \
    X(client_free)                                                                                                   \
    X(client_get_state)                                                                                              \
    X(client_new)                                                                                                    \
    X(entry_group_add_service_strlst)                                                                                \
    X(entry_group_commit)                                                                                            \
    X(entry_group_get_client)                                                                                        \
    X(entry_group_is_empty)                                                                                          \
    X(entry_group_new)                                                                                               \
    X(entry_group_reset)                                                                                             \
    X(free)                                                                                                          \
    X(is_valid_service_name)                                                                                         \
    X(string_list_add_pair)                                                                                          \
    X(string_list_free)                                                                                              \
    X(threaded_poll_free)                                                                                            \
    X(threaded_poll_get)                                                                                             \
    X(threaded_poll_lock)                                                                                            \
    X(threaded_poll_new)                                                                                             \
    X(threaded_poll_start)                                                                                           \
    X(threaded_poll_stop)                                                                                            \
    X(threaded_poll_unlock)

struct AvahiLibrary {
#define QUORVEL_AVAHI_ENTRY(name) decltype(&::avahi_##name) name = nullptr;
    QUORVEL_AVAHI_CALLS(QUORVEL_AVAHI_ENTRY)
#undef QUORVEL_AVAHI_ENTRY

    // The library, opened on the first call; null when it is not installed
    // (or lacks an entry point). Any thread.
    static const AvahiLibrary* get();
};

// The library, for calls on what it gave (a poll, a client, a group):
// get() answered before they were made.
inline const AvahiLibrary& avahi()
{
    return *AvahiLibrary::get();
}

} // namespace quorvel
