/*
 * Carries a MovieWriterMessage across the socket as a fixed header followed by the payload bytes,
 * with an optional descriptor travelling beside them as ancillary data. Both directions share the
 * WireHeader layout, so a field added to the message has to be added there, in send and in
 * receive. Receiving checks sizes, flags and kind before the caller's message is touched, and
 * anything that fails the check counts as a closed connection. The two settings functions at the
 * end translate encoder settings to and from the message's general-purpose fields.
 */
#include "QuorvelKit/Platform/Linux/Media/MovieWriterChannel.h"

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {

namespace {

// The fixed part of a message as it travels: both ends are the same build.
struct WireHeader {
    quint32 kind;
    qint32 slot;
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
    qint32 codec;
    qint32 keyFrameInterval;
    qint32 fps;
    qint32 payloadBytes;
    // Ten 32-bit fields come first, so the 64-bit ones start at byte 40, a multiple of 8, and the
    // struct has no padding.
    qint64 bitRate;
    qint64 timeNs;
    qint64 value;
};

// Tells whether a number off the wire is an enumerator of Kind. A new kind must be listed here as
// well, or receive treats its messages as a closed connection.
bool knownKind(quint32 kind)
{
    using Kind = MovieWriterMessage::Kind;
    switch (static_cast<Kind>(kind)) {
    case Kind::addVideoInput:
    case Kind::addAudioInput:
    case Kind::startWriting:
    case Kind::startSession:
    case Kind::appendVideo:
    case Kind::appendAudio:
    case Kind::finishWriting:
    case Kind::cancelWriting:
    case Kind::opened:
    case Kind::openFailed:
    case Kind::result:
    case Kind::pictureDone:
    case Kind::failed:
        return true;
    }
    // Reached for numbers between or beyond the enumerators, such as 0, 9 or 105.
    return false;
}

} // namespace

bool MovieWriterChannel::send(int socket, const MovieWriterMessage& message)
{
    // The receiver's buffer has exactly this size, so a longer payload would arrive truncated and
    // be rejected there. The limit also keeps the size within the header's qint32.
    if (message.payload.size() > maxPayloadBytes)
        return false;
    WireHeader header{static_cast<quint32>(message.kind), message.slot, message.width, message.height,
                      message.bytesPerLine, message.format, message.codec, message.keyFrameInterval, message.fps,
                      static_cast<qint32>(message.payload.size()), message.bitRate, message.timeNs, message.value};
    // iovec has no const variant; sendmsg only reads from the payload.
    iovec parts[2] = {{&header, sizeof header},
                      {const_cast<char*>(message.payload.constData()), static_cast<size_t>(message.payload.size())}};
    msghdr m{};
    m.msg_iov = parts;
    m.msg_iovlen = message.payload.isEmpty() ? 1 : 2;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    // The kernel gives the receiver a descriptor of its own, which is why the caller's copy stays
    // open and remains the caller's to close.
    if (message.fd >= 0) {
        m.msg_control = control;
        m.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&m);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &message.fd, sizeof(int));
    }
    for (;;) {
        const ssize_t sent = ::sendmsg(socket, &m, MSG_NOSIGNAL);
        if (sent >= 0)
            return sent == static_cast<ssize_t>(sizeof header + message.payload.size());
        if (errno != EINTR)
            return false;
    }
}

MovieWriterChannel::Received MovieWriterChannel::receive(int socket, MovieWriterMessage& message, bool wait)
{
    WireHeader header{};
    // The message's length is unknown until it has been read, so there is room for the largest
    // one; the unused rest is cut off below.
    QByteArray payload(maxPayloadBytes, Qt::Uninitialized);
    iovec parts[2] = {{&header, sizeof header}, {payload.data(), static_cast<size_t>(payload.size())}};
    msghdr m{};
    m.msg_iov = parts;
    m.msg_iovlen = 2;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    ssize_t got = 0;
    for (;;) {
        // Close-on-exec is set as the descriptor arrives, leaving no moment in which a process
        // started by another thread could inherit it.
        got = ::recvmsg(socket, &m, MSG_CMSG_CLOEXEC | (wait ? 0 : MSG_DONTWAIT));
        if (got >= 0)
            break;
        if (errno == EINTR)
            continue;
        if (!wait && (errno == EAGAIN || errno == EWOULDBLOCK))
            return Received::nothingYet;
        return Received::closed;
    }
    int fd = -1;
    // The descriptor is picked up before the message is checked, so that a rejected message can
    // still have it closed.
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS && c->cmsg_len == CMSG_LEN(sizeof(int)))
            std::memcpy(&fd, CMSG_DATA(c), sizeof(int));
    }
    // A closed peer gives 0 bytes and fails the first test. Otherwise the length must match
    // exactly: a 64-byte header announcing 100 payload bytes needs 164 received.
    const bool whole = got >= static_cast<ssize_t>(sizeof header) && !(m.msg_flags & (MSG_TRUNC | MSG_CTRUNC))
        && header.payloadBytes >= 0 && got == static_cast<ssize_t>(sizeof header) + header.payloadBytes
        && knownKind(header.kind);
    if (!whole) {
        if (fd >= 0)
            ::close(fd);
        return Received::closed;
    }
    payload.truncate(header.payloadBytes);
    // Old contents are replaced, including fd, which is overwritten without being closed; a caller
    // reusing a message must have dealt with its descriptor first.
    message = MovieWriterMessage{};
    message.kind = static_cast<MovieWriterMessage::Kind>(header.kind);
    message.slot = header.slot;
    message.width = header.width;
    message.height = header.height;
    message.bytesPerLine = header.bytesPerLine;
    message.format = header.format;
    message.codec = header.codec;
    message.keyFrameInterval = header.keyFrameInterval;
    message.fps = header.fps;
    message.bitRate = header.bitRate;
    message.timeNs = header.timeNs;
    message.value = header.value;
    message.payload = std::move(payload);
    message.fd = fd;
    return Received::message;
}

// Leaves kind and the remaining fields alone, so the caller still has to set the kind.
void MovieWriterMessage::setVideoSettings(const VideoEncoderSettings& settings)
{
    codec = static_cast<qint32>(settings.codec);
    width = settings.width;
    height = settings.height;
    bitRate = settings.averageBitRate;
    keyFrameInterval = settings.maxKeyFrameInterval;
    fps = settings.fps;
}

VideoEncoderSettings MovieWriterMessage::videoSettings() const
{
    VideoEncoderSettings settings;
    settings.codec = static_cast<RecordingCodec>(codec);
    settings.width = width;
    settings.height = height;
    settings.averageBitRate = bitRate;
    settings.maxKeyFrameInterval = keyFrameInterval;
    settings.fps = fps;
    return settings;
}

} // namespace quorvel
