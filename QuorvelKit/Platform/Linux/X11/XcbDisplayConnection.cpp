/*
 * Keeps one X connection that is opened on demand and waits for each reply only up to a deadline.
 * Callers go through ensureConnected, take a deadline from replyDeadline and pass it to one or
 * several requests, which all wait in replyBefore. A time-out there marks the connection as
 * failed, and it stays so until the caller checks failed() and calls drop(). Dropping also starts
 * the retry interval that ensureConnected observes.
 */
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QElapsedTimer>
#include <QList>

#include <poll.h>

#include <algorithm>
#include <cstring>
#include <xcb/randr.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h> // xcb_poll_for_reply

namespace quorvel {

XcbDisplayConnection::~XcbDisplayConnection()
{
    disconnect();
}

qint64 XcbDisplayConnection::steadyNowMs()
{
    // One clock for the whole process, started on first use, so deadlines and attempt times can be
    // compared directly. It can read 0 at first, which is why a missing attempt is an empty
    // optional and not a zero.
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

bool XcbDisplayConnection::ensureConnected(bool* fresh)
{
    if (fresh)
        *fresh = false;
    // An existing connection counts as connected even if it has broken since; finding that out is
    // the job of failed().
    if (m_connection)
        return true;
    const qint64 nowMs = steadyNowMs();
    // An attempt at 10000 ms blocks further ones until 70000 ms; a call at 69999 still returns
    // false.
    if (m_lastAttemptMs && nowMs - *m_lastAttemptMs < retryIntervalMs)
        return false;
    // Noted before anything can fail, so an unset DISPLAY or a refused connection also waits out
    // the interval.
    m_lastAttemptMs = nowMs;
    if (m_display.isEmpty() && qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(m_display.isEmpty() ? nullptr : m_display.constData(), &screenNumber);
    // xcb_connect reports failure through an error object rather than null, and that object must
    // be released with xcb_disconnect too.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return false;
    }
    m_connection = connection;
    m_root = screens.data->root;
    m_timedOut = false;
    if (fresh)
        *fresh = true;
    return true;
}

void* XcbDisplayConnection::replyBefore(unsigned int sequence, qint64 deadlineMs)
{
    // After one time-out the following replies fail at once, so a batch of ten requests to a hung
    // server costs one wait and not ten.
    if (!m_connection || m_timedOut)
        return nullptr;
    xcb_flush(m_connection);
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        // Reads what the socket has without blocking.
        if (xcb_poll_for_reply(m_connection, sequence, &reply, &error)) {
            std::free(error);
            return reply;
        }
        if (xcb_connection_has_error(m_connection))
            return nullptr;
        const qint64 remaining = deadlineMs - steadyNowMs();
        if (remaining <= 0) {
            m_timedOut = true;
            return nullptr;
        }
        // Waits at most 50 ms at a time, or less when the deadline is nearer, and then looks for
        // the reply again.
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(std::min<qint64>(remaining, 50)));
    }
}

std::uint32_t XcbDisplayConnection::internAtom(const char* name, qint64 deadlineMs)
{
    if (!m_connection)
        return XCB_ATOM_NONE;
    // With only-if-exists set to 1, a name unknown to the server gives XCB_ATOM_NONE and creates
    // no atom.
    const auto cookie = xcb_intern_atom(m_connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    Reply<xcb_intern_atom_reply_t> reply(static_cast<xcb_intern_atom_reply_t*>(replyBefore(cookie.sequence, deadlineMs)));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

std::optional<XcbDisplayConnection::RandrOutputs> XcbDisplayConnection::randrOutputs(qint64 deadlineMs)
{
    if (!m_connection)
        return std::nullopt;
    // The "current" request returns what the server already knows, without the slow hardware probe
    // of the plain one.
    Reply<xcb_randr_get_screen_resources_current_reply_t> resources(
        static_cast<xcb_randr_get_screen_resources_current_reply_t*>(
            replyBefore(xcb_randr_get_screen_resources_current(m_connection, m_root).sequence, deadlineMs)));
    if (!resources)
        return std::nullopt;
    RandrOutputs out;
    out.configTimestamp = resources->config_timestamp;
    const xcb_randr_output_t* ids = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        Reply<xcb_randr_get_output_info_reply_t> info(static_cast<xcb_randr_get_output_info_reply_t*>(
            replyBefore(xcb_randr_get_output_info(m_connection, ids[i], out.configTimestamp).sequence, deadlineMs)));
        // One output without an answer is left out; the others are still returned.
        if (!info)
            continue;
        RandrOutput output;
        output.id = ids[i];
        // The name in the reply is not NUL-terminated, so its length has to be given.
        output.name = QString::fromUtf8(reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get())),
                                        xcb_randr_get_output_info_name_length(info.get()));
        // Moved only after the name was read, because info is empty from here on.
        output.info = std::move(info);
        out.outputs.push_back(std::move(output));
    }
    return out;
}

QByteArray XcbDisplayConnection::randrOutputBytes(std::uint32_t output, std::uint32_t atom, std::uint32_t maxLongs,
                                                  qint64 deadlineMs)
{
    if (!m_connection || atom == XCB_NONE)
        return {};
    // The length counts four-byte units: a maxLongs of 64 reads up to 256 bytes.
    Reply<xcb_randr_get_output_property_reply_t> property(static_cast<xcb_randr_get_output_property_reply_t*>(
        replyBefore(xcb_randr_get_output_property(m_connection, output, atom, XCB_ATOM_ANY, 0, maxLongs, 0, 0).sequence,
                    deadlineMs)));
    // An unset property comes back with format 0, so this covers it as well.
    if (!property || property->format != 8)
        return {};
    return QByteArray(reinterpret_cast<const char*>(xcb_randr_get_output_property_data(property.get())),
                      xcb_randr_get_output_property_data_length(property.get()));
}

std::pair<QString, QString> XcbDisplayConnection::windowClass(const xcb_get_property_reply_t* reply)
{
    // WM_CLASS holds two NUL-terminated strings: instance, then class.
    if (!reply || reply->format != 8)
        return {};
    const int length = xcb_get_property_value_length(reply);
    const char* value = static_cast<const char*>(xcb_get_property_value(reply));
    const QByteArray bytes(value, length);
    // "xterm\0XTerm\0" splits into "xterm", "XTerm" and an empty tail. value() gives an empty
    // array for a part that is missing, so a property with one string is fine.
    const QList<QByteArray> parts = bytes.split('\0');
    return {parts.value(0).isEmpty() ? QString() : QString::fromLocal8Bit(parts.value(0)),
            parts.value(1).isEmpty() ? QString() : QString::fromLocal8Bit(parts.value(1))};
}

bool XcbDisplayConnection::failed() const
{
    // False without a connection, since there is then nothing to drop.
    return m_connection && (m_timedOut || xcb_connection_has_error(m_connection));
}

void XcbDisplayConnection::disconnect()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    // Cleared together with the time-out mark, so ensureConnected sees no connection and the next
    // one starts with a clean state.
    m_connection = nullptr;
    m_timedOut = false;
}

void XcbDisplayConnection::drop()
{
    disconnect();
    // The last attempt may be hours old by now; without this, ensureConnected would go back to a
    // hanging server at once.
    m_lastAttemptMs = steadyNowMs();
}

} // namespace quorvel
