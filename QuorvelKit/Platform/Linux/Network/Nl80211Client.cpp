/*
 * Asks the kernel's nl80211 family about a wireless interface and decodes the answers. Each public
 * query goes through request, which opens its own socket, sends one command and collects the
 * attribute bytes of the replies; the parse functions then work on those bytes alone, without a
 * socket. One deadline covers the sending and receiving of a request, and callbacks report to its
 * loop through a ReplyState. A failed request gives an absent result, while a field missing from a
 * good reply is merely left unset.
 */
#include "QuorvelKit/Platform/Linux/Network/Nl80211Client.h"

#include <QDeadlineTimer>

#include <linux/nl80211.h>
#include <net/if.h>
#include <netlink/genl/ctrl.h>
#include <netlink/genl/genl.h>
#include <sys/socket.h>

#include <memory>

namespace quorvel {
namespace {

// Attribute readers that check the payload length before reading: the kernel
// (or a captured buffer) may send a shorter attribute than its type implies.
std::optional<quint32> u32(const nlattr* attr)
{
    if (!attr || nla_len(attr) < 4)
        return std::nullopt;
    return nla_get_u32(const_cast<nlattr*>(attr));
}

std::optional<quint16> u16(const nlattr* attr)
{
    if (!attr || nla_len(attr) < 2)
        return std::nullopt;
    return nla_get_u16(const_cast<nlattr*>(attr));
}

// The kernel stores dBm values as a raw byte that must be read as signed: 196 (0xC4) becomes -60.
std::optional<qint8> s8(const nlattr* attr)
{
    if (!attr || nla_len(attr) < 1)
        return std::nullopt;
    return static_cast<qint8>(nla_get_u8(const_cast<nlattr*>(attr)));
}

// nla_parse wants a writable, aligned buffer; the copy also keeps the caller's
// bytes untouched.
template <int Max>
struct Parsed {
    // The table's entries point into this copy, so it must live as long as they are used,
    // including by a Parsed made from a nested attribute.
    QByteArray storage;
    // Indexed by attribute type, 0 to Max; a type that did not arrive stays null. nla_parse skips
    // types above Max, so attributes of a newer kernel do no harm.
    nlattr* table[Max + 1] = {};
    bool ok = false;

    explicit Parsed(QByteArrayView bytes) : storage(bytes.toByteArray())
    {
        // No policy is given, so payload lengths are not checked here; the readers above do that.
        ok = nla_parse(table, Max, reinterpret_cast<nlattr*>(storage.data()), static_cast<int>(storage.size()),
                       nullptr) == 0;
    }
    Parsed(const nlattr* nested) // NOLINT: nested attribute
    {
        // A missing nested attribute leaves ok false, which lets callers chain lookups without a
        // null test of their own.
        if (!nested)
            return;
        ok = nla_parse_nested(table, Max, const_cast<nlattr*>(nested), nullptr) == 0;
    }
};

// Reads six bytes unchecked, so the caller must have tested the length. A byte of 10 is written
// "0A".
QString macText(const nlattr* attr)
{
    const auto* bytes = static_cast<const unsigned char*>(nla_data(attr));
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts.append(QString::number(bytes[i], 16).rightJustified(2, QLatin1Char('0')).toUpper());
    return parts.join(QLatin1Char(':'));
}

} // namespace

namespace nl80211 {

std::optional<QByteArray> replyAttributes(QByteArrayView message)
{
    // A negative length would make QByteArray read on to the next zero byte.
    const qsizetype headers = NLMSG_HDRLEN + GENL_HDRLEN;
    // The two headers take 16 + 4 = 20 bytes. A message of exactly 20 gives an empty array, not an
    // absent one.
    if (message.size() < headers)
        return std::nullopt;
    return QByteArray(message.data() + headers, message.size() - headers);
}

std::optional<Nl80211InterfaceInfo> parseInterface(QByteArrayView attributes)
{
    const Parsed<NL80211_ATTR_MAX> top(attributes);
    if (!top.ok)
        return std::nullopt;
    Nl80211InterfaceInfo info;
    // Kept as bytes, since an SSID need not be valid text in any encoding.
    if (const nlattr* ssid = top.table[NL80211_ATTR_SSID]; ssid && nla_len(ssid) > 0)
        info.ssid = QByteArray(static_cast<const char*>(nla_data(ssid)), nla_len(ssid));
    if (const auto freq = u32(top.table[NL80211_ATTR_WIPHY_FREQ]))
        info.frequencyMHz = static_cast<int>(*freq);
    return info;
}

std::optional<Nl80211StationInfo> parseStation(QByteArrayView attributes)
{
    const Parsed<NL80211_ATTR_MAX> top(attributes);
    if (!top.ok)
        return std::nullopt;
    Nl80211StationInfo info;
    if (const nlattr* mac = top.table[NL80211_ATTR_MAC]; mac && nla_len(mac) >= 6)
        info.bssid = macText(mac);
    const Parsed<NL80211_STA_INFO_MAX> sta(top.table[NL80211_ATTR_STA_INFO]);
    // The address is still worth returning without the statistics.
    if (!sta.ok)
        return info;
    if (const auto signal = s8(sta.table[NL80211_STA_INFO_SIGNAL]))
        info.signalDbm = *signal;
    const Parsed<NL80211_RATE_INFO_MAX> rate(sta.table[NL80211_STA_INFO_TX_BITRATE]);
    if (rate.ok) {
        // Both rate fields count units of 100 kbit/s; the 32-bit one covers rates
        // above 6.5 Gbit/s and is preferred when present.
        if (const auto r32 = u32(rate.table[NL80211_RATE_INFO_BITRATE32]); r32 && *r32 > 0)
            info.txBitrateMbps = *r32 / 10.0;
        else if (const auto r16 = u16(rate.table[NL80211_RATE_INFO_BITRATE]); r16 && *r16 > 0)
            info.txBitrateMbps = *r16 / 10.0;
        // Newest kind first, so a rate that carried both HE and VHT fields would count as 6. With
        // none of these fields the generation stays unset.
        if (rate.table[NL80211_RATE_INFO_EHT_MCS])
            info.generation = 7;
        else if (rate.table[NL80211_RATE_INFO_HE_MCS])
            info.generation = 6;
        else if (rate.table[NL80211_RATE_INFO_VHT_MCS])
            info.generation = 5;
        else if (rate.table[NL80211_RATE_INFO_MCS])
            info.generation = 4;
    }
    return info;
}

std::optional<int> parseSurveyNoise(QByteArrayView attributes)
{
    const Parsed<NL80211_ATTR_MAX> top(attributes);
    if (!top.ok)
        return std::nullopt;
    const Parsed<NL80211_SURVEY_INFO_MAX> survey(top.table[NL80211_ATTR_SURVEY_INFO]);
    // A survey has an entry per channel; those not in use give nothing, so that noiseDbm moves on
    // to the next.
    if (!survey.ok || !survey.table[NL80211_SURVEY_INFO_IN_USE])
        return std::nullopt;
    if (const auto noise = s8(survey.table[NL80211_SURVEY_INFO_NOISE]))
        return *noise;
    return std::nullopt;
}

} // namespace nl80211

namespace {

struct SocketDeleter {
    void operator()(nl_sock* s) const { nl_socket_free(s); }
};
struct MessageDeleter {
    void operator()(nl_msg* m) const { nlmsg_free(m); }
};
struct CallbackDeleter {
    void operator()(nl_cb* c) const { nl_cb_put(c); }
};

// Shared by the callbacks and the receive loop in request, on whose stack it lives; the callbacks
// hold a plain pointer to it.
struct ReplyState {
    QList<QByteArray> replies;
    bool done = false;
    int error = 0;
};

// Copies the attributes out, because libnl frees the message after the callback returns.
int onValid(nl_msg* msg, void* arg)
{
    auto* state = static_cast<ReplyState*>(arg);
    const nlmsghdr* header = nlmsg_hdr(msg);
    // A message without the generic-netlink header is no reply of the family: passed over.
    if (auto attributes =
            nl80211::replyAttributes(QByteArrayView(reinterpret_cast<const char*>(header), header->nlmsg_len)))
        state->replies.append(std::move(*attributes));
    return NL_OK;
}

// Called for the message that closes a dump.
int onFinish(nl_msg*, void* arg)
{
    static_cast<ReplyState*>(arg)->done = true;
    return NL_SKIP;
}

// Ends a request that is not a dump: nl_send_auto asks for an acknowledgement by default, and it
// follows the reply.
int onAck(nl_msg*, void* arg)
{
    static_cast<ReplyState*>(arg)->done = true;
    return NL_STOP;
}

// Marks the exchange done as well, or the loop would wait for an answer that is not coming.
int onError(sockaddr_nl*, nlmsgerr* err, void* arg)
{
    auto* state = static_cast<ReplyState*>(arg);
    state->error = err->error;
    state->done = true;
    return NL_STOP;
}

bool setReceiveTimeout(nl_sock* socket, const QDeadlineTimer& deadline)
{
    const qint64 remaining = deadline.remainingTime();
    // A zero SO_RCVTIMEO means wait without limit, so a spent deadline must fail here instead of
    // being set.
    if (remaining <= 0)
        return false;
    timeval tv{};
    // 2500 ms becomes 2 s and 500000 µs.
    tv.tv_sec = static_cast<time_t>(remaining / 1000);
    tv.tv_usec = static_cast<suseconds_t>((remaining % 1000) * 1000);
    return setsockopt(nl_socket_get_fd(socket), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0;
}

} // namespace

std::optional<QList<QByteArray>> Nl80211Client::request(int command, bool dump, const QString& interfaceName,
                                                        int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Index 0 is never a real interface; it means the name is unknown.
    const unsigned index = if_nametoindex(interfaceName.toLocal8Bit().constData());
    if (index == 0)
        return std::nullopt;
    std::unique_ptr<nl_sock, SocketDeleter> socket(nl_socket_alloc());
    // The timeout is set before the family lookup below, which also waits for an answer on this
    // socket.
    if (!socket || genl_connect(socket.get()) < 0 || !setReceiveTimeout(socket.get(), deadline))
        return std::nullopt;
    // Generic netlink families get their numbers at run time, so the name has to be resolved.
    const int family = genl_ctrl_resolve(socket.get(), "nl80211");
    if (family < 0)
        return std::nullopt;

    std::unique_ptr<nl_msg, MessageDeleter> message(nlmsg_alloc());
    if (!message
        || !genlmsg_put(message.get(), NL_AUTO_PORT, NL_AUTO_SEQ, family, 0, dump ? NLM_F_DUMP : 0,
                        static_cast<quint8>(command), 0)
        || nla_put_u32(message.get(), NL80211_ATTR_IFINDEX, index) < 0)
        return std::nullopt;

    std::unique_ptr<nl_cb, CallbackDeleter> callbacks(nl_cb_alloc(NL_CB_DEFAULT));
    if (!callbacks)
        return std::nullopt;
    ReplyState state;
    nl_cb_set(callbacks.get(), NL_CB_VALID, NL_CB_CUSTOM, onValid, &state);
    nl_cb_set(callbacks.get(), NL_CB_FINISH, NL_CB_CUSTOM, onFinish, &state);
    nl_cb_set(callbacks.get(), NL_CB_ACK, NL_CB_CUSTOM, onAck, &state);
    nl_cb_err(callbacks.get(), NL_CB_CUSTOM, onError, &state);

    if (nl_send_auto(socket.get(), message.get()) < 0)
        return std::nullopt;
    while (!state.done) {
        // Set again before each receive with the time that is left, so a long dump cannot stretch
        // the overall limit.
        if (!setReceiveTimeout(socket.get(), deadline))
            return std::nullopt;
        if (nl_recvmsgs(socket.get(), callbacks.get()) < 0)
            return std::nullopt;
    }
    // Replies gathered before an error are dropped, so callers never take a broken-off list for a
    // full one.
    if (state.error != 0)
        return std::nullopt;
    return state.replies;
}

std::optional<Nl80211InterfaceInfo> Nl80211Client::interfaceInfo(const QString& interfaceName, int timeoutMs)
{
    const auto replies = request(NL80211_CMD_GET_INTERFACE, false, interfaceName, timeoutMs);
    // The kernel may acknowledge without sending data, which leaves the list empty.
    if (!replies || replies->isEmpty())
        return std::nullopt;
    return nl80211::parseInterface(replies->first());
}

std::optional<Nl80211StationInfo> Nl80211Client::stationInfo(const QString& interfaceName, int timeoutMs)
{
    // In station mode the only peer listed is the access point.
    const auto replies = request(NL80211_CMD_GET_STATION, true, interfaceName, timeoutMs);
    if (!replies)
        return std::nullopt;
    // Takes the first station that has an address and passes over replies that do not parse.
    for (const QByteArray& reply : *replies)
        if (auto station = nl80211::parseStation(reply); station && station->bssid)
            return station;
    return std::nullopt;
}

std::optional<int> Nl80211Client::noiseDbm(const QString& interfaceName, int timeoutMs)
{
    const auto replies = request(NL80211_CMD_GET_SURVEY, true, interfaceName, timeoutMs);
    if (!replies)
        return std::nullopt;
    // Stops at the channel in use that reports noise; a driver that reports none gives an absent
    // result.
    for (const QByteArray& reply : *replies)
        if (const auto noise = nl80211::parseSurveyNoise(reply))
            return noise;
    return std::nullopt;
}

} // namespace quorvel
