#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// One message between the program and its movie-writing helper, over a
// SOCK_SEQPACKET socket pair: every send is one whole message, a picture's
// pixels travel in shared memory (a memfd passed along with the message
// that first uses it), sound samples and texts in the payload.
struct MovieWriterMessage {
    enum class Kind : quint32 {
        // The program asks (the helper answers `result` where a value is awaited).
        addVideoInput = 1, // codec, width, height, bitRate, keyFrameInterval, fps; answers 1 or 0
        addAudioInput,     // width = sample rate, height = channels, bitRate; answers the input or -1
        startWriting,      // answers 1 or 0
        startSession,      // timeNs
        appendVideo,       // slot, width, height, bytesPerLine, format, timeNs; `fd` when the slot is new
        appendAudio,       // slot = the input, timeNs, payload = interleaved float samples
        finishWriting,     // answers 1 or 0, then the helper ends
        cancelWriting,     // answers 1, then the helper ends
        // The helper tells.
        opened = 100,      // the movie's file was made
        openFailed,        // payload: why, readable (UTF-8)
        result,            // value
        pictureDone,       // slot: its memory may be written again
        failed,            // writing failed; the movie stays as far as it got
    };

    Kind kind = Kind::result;
    qint32 slot = -1;
    qint32 width = 0;
    qint32 height = 0;
    qint32 bytesPerLine = 0;
    qint32 format = 0;
    qint32 codec = 0;
    qint32 keyFrameInterval = 0;
    qint32 fps = 0;
    qint64 bitRate = 0;
    qint64 timeNs = 0;
    qint64 value = 0;
    QByteArray payload;
    // A descriptor passed along (SCM_RIGHTS); the receiver owns and closes it.
    int fd = -1;

    // An addVideoInput request's encoder settings, written by the program and
    // read back by the helper.
    void setVideoSettings(const VideoEncoderSettings& settings);
    VideoEncoderSettings videoSettings() const;
};

// Sending and receiving those messages on one end of the socket pair.
class MovieWriterChannel {
public:
    // The largest payload one message carries; longer sound is sent in pieces.
    static constexpr qsizetype maxPayloadBytes = 64 * 1024;

    enum class Received { message, nothingYet, closed };

    // False when the other end is gone (never raises SIGPIPE). `message.fd`,
    // when set, is passed along and stays the caller's.
    static bool send(int socket, const MovieWriterMessage& message);
    // Waits for the next message unless `wait` is false; `closed` when the
    // other end is gone or sent something that is no message of ours.
    static Received receive(int socket, MovieWriterMessage& message, bool wait);
};

} // namespace quorvel
