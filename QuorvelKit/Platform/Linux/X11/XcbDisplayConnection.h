#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct xcb_connection_t;
struct xcb_get_property_reply_t;
struct xcb_randr_get_output_info_reply_t;

namespace quorvel {

// One connection to the X server named by $DISPLAY (or by the display given)
// whose replies are waited for only until a deadline, so a hung server never holds up the caller for
// longer than the reply time-out. Connects on demand; without a server, or
// after the server went away or stopped answering, it tries again at most once
// a minute. Not thread-safe: one caller.
class XcbDisplayConnection {
public:
    static constexpr qint64 retryIntervalMs = 60 * 1000;

    struct FreeDeleter {
        void operator()(void* p) const { std::free(p); }
    };
    template <typename T>
    using Reply = std::unique_ptr<T, FreeDeleter>;

    // `display` empty: the one $DISPLAY names.
    explicit XcbDisplayConnection(int replyTimeoutMs, QByteArray display = {})
        : m_display(std::move(display)), m_replyTimeoutMs(replyTimeoutMs)
    {
    }
    ~XcbDisplayConnection();
    XcbDisplayConnection(const XcbDisplayConnection&) = delete;
    XcbDisplayConnection& operator=(const XcbDisplayConnection&) = delete;

    // True when connected; `fresh` says whether this call made the connection
    // (so what the caller keeps per connection must be read again).
    bool ensureConnected(bool* fresh = nullptr);
    xcb_connection_t* get() const { return m_connection; }
    std::uint32_t root() const { return m_root; }
    // A steady clock in ms, and the deadline of a request sent now.
    static qint64 steadyNowMs();
    qint64 replyDeadline() const { return steadyNowMs() + m_replyTimeoutMs; }

    // The reply to request `sequence` (free it with std::free, or hold it in a
    // Reply), waiting until `deadlineMs`; null on an error reply, a broken
    // connection or a time-out.
    void* replyBefore(unsigned int sequence, qint64 deadlineMs);
    std::uint32_t internAtom(const char* name, qint64 deadlineMs);
    // One output of the screen's current RandR resources with its information.
    struct RandrOutput {
        std::uint32_t id = 0;
        QString name; // the connector, as "eDP-1"
        Reply<xcb_randr_get_output_info_reply_t> info;
    };
    struct RandrOutputs {
        std::uint32_t configTimestamp = 0; // for requests that follow up on an output
        std::vector<RandrOutput> outputs;  // those whose information came back
    };
    // The outputs of the root window's screen, read until `deadlineMs`;
    // nothing when not connected or the server gives no RandR answer in time.
    std::optional<RandrOutputs> randrOutputs(qint64 deadlineMs);
    // An output's 8-bit property `atom` (as its EDID), at most `maxLongs` four-byte
    // units of it; empty when unset, of another format or not answered in time.
    QByteArray randrOutputBytes(std::uint32_t output, std::uint32_t atom, std::uint32_t maxLongs, qint64 deadlineMs);

    // A WM_CLASS property's two strings: instance, then class (empty when unset).
    static std::pair<QString, QString> windowClass(const xcb_get_property_reply_t* reply);
    // The server went away or a reply timed out since the connection was made.
    bool failed() const;
    // Disconnects from a server that went away or hangs; the next attempt comes
    // a retry interval later.
    void drop();

private:
    void disconnect();

    QByteArray m_display;
    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    // On the steady clock; absent before the first attempt.
    std::optional<qint64> m_lastAttemptMs;
    int m_replyTimeoutMs;
    bool m_timedOut = false;
};

} // namespace quorvel
