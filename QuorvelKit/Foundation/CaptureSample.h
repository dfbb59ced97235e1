#pragma once

#include <QByteArray>
#include <QImage>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// Where a sample came from: the screen stream's pictures or sound, or its
// microphone output (which the recorder ignores: microphone sound comes from
// its own stream).
enum class CaptureOutputType { screen, audio, microphone };

// The frame-status values a screen stream may attach to a frame; only
// `complete` frames are written. X11 grabs attach none and so count as complete.
enum class CaptureFrameStatus : int { complete = 0, idle = 1, blank = 2, suspended = 3, started = 4, stopped = 5 };

// One captured sample: a screen frame or a buffer of sound. Pixels and sound
// are implicitly shared, so handing a sample on copies no media data.
struct CaptureSample {
    bool valid = true;
    // CLOCK_MONOTONIC nanoseconds of the sample's first picture or sound.
    qint64 presentationTimeNs = 0;
    // The frame-status attachment: absent when the frame carries none; any
    // value that is not a whole number does not stop the frame.
    std::optional<QVariant> frameStatus;
    // Screen frames: 32-bit BGRA pixels (QImage::Format_RGB32/ARGB32); null
    // when the frame carries no picture.
    QImage image;
    // Sound: interleaved 32-bit float samples; null when there is no data buffer.
    std::optional<QByteArray> audio;
    int channels = 0;
    int sampleRate = 0;
};

} // namespace quorvel
