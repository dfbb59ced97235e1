/*
 * Finds the host name behind an IP address by driving c-ares from the calling thread. A lookup
 * parses the address, fetches the library's function table, makes a channel, starts the query and
 * then alternates between poll() and the library until the callback reports, the deadline passes
 * or the caller cancels. The callback and the loop share one state object on the stack, so the
 * channel has to be destroyed before the function returns. The table is the only thing kept
 * between lookups, apart from the options.
 */
#include "QuorvelKit/Platform/Linux/Network/AresHostnameResolver.h"

#include <QDeadlineTimer>
#include <QHostAddress>

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>

#include <ares.h>
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>

namespace quorvel {

namespace {

// c-ares, opened on the first lookup rather than linked: a tray whose network
// radar never names a host does not map it. Opened once, never closed.
struct AresLibrary {
    // The pointer types come from the c-ares header, so a call through the table is checked
    // against the same signature as a linked call. All stay null until dlsym fills them.
    decltype(&ares_library_init) libraryInit = nullptr;
    decltype(&ares_init_options) initOptions = nullptr;
    decltype(&ares_set_servers_ports_csv) setServersPortsCsv = nullptr;
    decltype(&ares_gethostbyaddr) getHostByAddr = nullptr;
    decltype(&ares_getsock) getSock = nullptr;
    decltype(&ares_process_fd) processFd = nullptr;
    decltype(&ares_destroy) destroy = nullptr;
};

// The library's calls; none when it cannot be opened (lookups then find no name).
const AresLibrary* aresLibrary()
{
    // A static local is initialised once even when several threads arrive together, and the others
    // wait for it. A failure is kept too: if the library cannot be opened now, later lookups in
    // this process do not try again.
    static const std::optional<AresLibrary> library = []() -> std::optional<AresLibrary> {
        void* handle = dlopen("libcares.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        AresLibrary calls;
        // Casts the untyped symbol to the type of the member it fills and reports whether it was
        // there. One missing symbol rejects the whole table, so callers need no null check for
        // each function.
        const auto find = [handle](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            return function != nullptr;
        };
        if (!find(calls.libraryInit, "ares_library_init") || !find(calls.initOptions, "ares_init_options")
            || !find(calls.setServersPortsCsv, "ares_set_servers_ports_csv")
            || !find(calls.getHostByAddr, "ares_gethostbyaddr") || !find(calls.getSock, "ares_getsock")
            || !find(calls.processFd, "ares_process_fd") || !find(calls.destroy, "ares_destroy"))
            return std::nullopt;
        if (calls.libraryInit(ARES_LIB_INIT_ALL) != ARES_SUCCESS)
            return std::nullopt;
        return calls;
    }();
    return library ? &*library : nullptr;
}

struct LookupState {
    bool finished = false;
    std::optional<QString> name;
};

// Runs on the looking-up thread, inside whichever c-ares call ends the query: the start of the
// lookup, the processing of sockets, or the destruction of the channel. Any failure status still
// sets finished but leaves the name unset.
void onHost(void* argument, int status, int /*timeouts*/, hostent* host)
{
    auto* state = static_cast<LookupState*>(argument);
    state->finished = true;
    if (status == ARES_SUCCESS && host && host->h_name && *host->h_name)
        state->name = QString::fromUtf8(host->h_name);
}

} // namespace

AresHostnameResolver::AresHostnameResolver()
    : AresHostnameResolver(Options{})
{
}

AresHostnameResolver::AresHostnameResolver(Options options)
    : m_options(std::move(options))
{
}

std::optional<QString> AresHostnameResolver::reverseLookup(const QString& address, int timeoutMs,
                                                           const std::atomic_bool& cancelled)
{
    const QHostAddress parsed(address);
    if (parsed.isNull())
        return std::nullopt;
    const AresLibrary* ares = aresLibrary();
    if (!ares)
        return std::nullopt;
    in_addr v4{};
    in6_addr v6{};
    const bool isV4 = parsed.protocol() == QAbstractSocket::IPv4Protocol;
    if (isV4) {
        v4.s_addr = htonl(parsed.toIPv4Address());
    } else {
        const Q_IPV6ADDR bytes = parsed.toIPv6Address();
        std::memcpy(&v6, bytes.c, sizeof v6);
    }

    const QByteArray lookups = m_options.lookups.toLatin1();
    ares_options options{};
    // At least one millisecond, and a single try, so that c-ares does not plan retries beyond the
    // time the caller gave.
    options.timeout = std::max(1, timeoutMs);
    options.tries = 1;
    options.lookups = const_cast<char*>(lookups.constData());
    ares_channel channel = nullptr;
    if (ares->initOptions(&channel, &options, ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES | ARES_OPT_LOOKUPS) != ARES_SUCCESS)
        return std::nullopt;
    if (!m_options.servers.isEmpty()
        && ares->setServersPortsCsv(channel, m_options.servers.toLatin1().constData()) != ARES_SUCCESS) {
        ares->destroy(channel);
        return std::nullopt;
    }

    LookupState state;
    if (isV4)
        ares->getHostByAddr(channel, &v4, sizeof v4, AF_INET, onHost, &state);
    else
        ares->getHostByAddr(channel, &v6, sizeof v6, AF_INET6, onHost, &state);

    const QDeadlineTimer deadline(timeoutMs);
    while (!state.finished && !cancelled.load() && !deadline.hasExpired()) {
        ares_socket_t sockets[ARES_GETSOCK_MAXNUM];
        const int bits = ares->getSock(channel, sockets, ARES_GETSOCK_MAXNUM);
        pollfd polled[ARES_GETSOCK_MAXNUM];
        nfds_t count = 0;
        for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
            const bool reads = ARES_GETSOCK_READABLE(bits, i);
            const bool writes = ARES_GETSOCK_WRITABLE(bits, i);
            // c-ares fills the socket slots from the front, so the first slot with no interest
            // ends the list.
            if (!reads && !writes)
                break;
            polled[count++] = {sockets[i], short((reads ? POLLIN : 0) | (writes ? POLLOUT : 0)), 0};
        }
        // Short slices, so a cancellation is seen soon.
        const int wait = int(std::clamp<qint64>(deadline.remainingTime(), 0, 100));
        // If nothing arrives with 250 ms left, the waits are about 100, 100 and 50 ms.
        const int ready = ::poll(polled, count, wait);
        // Nothing is ready or poll() was interrupted. The call without sockets lets c-ares notice
        // its own time-outs, which may finish the lookup through the callback.
        if (ready <= 0) {
            ares->processFd(channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD); // time-outs
            continue;
        }
        for (nfds_t i = 0; i < count; ++i) {
            // Errors and hang-ups are passed on as readable, so that c-ares reads the socket and
            // learns of the failure itself.
            const ares_socket_t readable = polled[i].revents & (POLLIN | POLLERR | POLLHUP) ? polled[i].fd : ARES_SOCKET_BAD;
            const ares_socket_t writable = polled[i].revents & POLLOUT ? polled[i].fd : ARES_SOCKET_BAD;
            if (readable != ARES_SOCKET_BAD || writable != ARES_SOCKET_BAD)
                ares->processFd(channel, readable, writable);
        }
    }
    // Ends a lookup still waiting; its callback then reports the destruction.
    ares->destroy(channel);
    // A name that only repeats the address tells the caller nothing, so it counts as no name.
    if (!state.name || state.name->isEmpty() || *state.name == address)
        return std::nullopt;
    return state.name;
}

} // namespace quorvel
