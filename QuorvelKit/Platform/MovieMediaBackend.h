#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// What a movie's container says about it, read without decoding any sample.
struct MovieProbe {
    int videoTrackCount = 0;
    int audioTrackCount = 0;
    double durationSeconds = 0;        // 0 when unknown
    std::optional<QSizeF> naturalSize; // the first video track's stored picture size
    double nominalFrameRate = 0;       // the first video track's average rate; 0 when unknown
    double estimatedDataRate = 0;      // the first video track's bits per second; 0 when unknown
    quint32 videoFormatTag = 0;        // the first video track's four-character code as stored ('hvc1', 'avc1'...)
    bool videoIsHevc = false;          // the first video track holds HEVC, whatever its tag

    bool operator==(const MovieProbe&) const = default;
};

// How the new video stream is encoded (HEVC Main, 8-bit 4:2:0).
struct VideoEncodeSettings {
    int width = 0;
    int height = 0;
    qint64 averageBitRate = 0;  // bits per second
    int maxKeyFrameInterval = 0; // frames
    int expectedFrameRate = 0;   // frames per second

    bool operator==(const VideoEncodeSettings&) const = default;
};

// One prepared re-encode of a movie into a QuickTime file: the first video
// track decoded and encoded anew, every audio track the container can hold
// copied as stored. Run at most once.
class MovieTranscode {
public:
    virtual ~MovieTranscode() = default;

    // The presentation time, in seconds, at which the source's video starts.
    virtual double startSeconds() const = 0;

    // Moves every sample to the output and finishes the file. `videoFrameRead`
    // gets each video frame's presentation time in seconds as it is handed to
    // the encoder. `shouldStop` is asked between samples and while reading or
    // writing blocks; once it answers true the run gives up and returns false
    // (the output is then unfinished). Returns true when the file is complete;
    // throws MediaCompressionFailure (encodeFailed) at the first read, decode,
    // encode or write that fails.
    virtual bool run(const std::function<void(double)>& videoFrameRead, const std::function<bool()>& shouldStop) = 0;
};

// The movie reader and writer the recording re-encoder is built on.
class MovieMediaBackend {
public:
    virtual ~MovieMediaBackend() = default;

    // Absent when the file does not open as a movie container.
    virtual std::optional<MovieProbe> probe(const QString& path) = 0;

    // Sets up reading `source` and writing a QuickTime movie at `output`.
    // Throws MediaCompressionFailure: unsupportedSource when the source has no
    // video, encodeFailed when it cannot be read or the encoder or output cannot be opened.
    virtual std::unique_ptr<MovieTranscode> prepareTranscode(const QString& source, const QString& output,
                                                             const VideoEncodeSettings& settings) = 0;

    // Whether the file opens, every track has a decoder, and a video frame decodes.
    virtual bool isPlayable(const QString& path) = 0;

    // Writes the range from `startSeconds` to `endSeconds` of `source` as an
    // MPEG-4 movie at `output` (which must not be the source): the video
    // decoded from the key frame before the start, the frames before the
    // start dropped, and encoded anew with H.264; the audio tracks an MPEG-4
    // file can hold copied for the range. `progress` gets 0…1 of the range;
    // once `shouldStop` answers true the run gives up and returns false (the
    // output is then unfinished). Returns true when the file is complete;
    // throws Error when the source cannot be read or the movie written.
    // Blocks: call it off the main thread. Without an H.264 writer it throws.
    virtual bool exportTrimmedMP4(const QString& source, const QString& output, double startSeconds, double endSeconds,
                                  const std::function<void(double)>& progress, const std::function<bool()>& shouldStop);

    // Frames an animated GIF of the range holds: ten a second, the whole part
    // of the range (at least 0.2 s) times ten, and at least one.
    static int gifFrameCount(double startSeconds, double endSeconds);

    // Writes the range from `startSeconds` to `endSeconds` of `source` as an
    // animated GIF at `output` that repeats forever: gifFrameCount() frames,
    // frame i the picture shown at startSeconds + i / 10, each shown for a
    // tenth of a second, upright, at most `longestSide` pixels on its longer
    // side, each with its own palette. Progress, stopping, the return value
    // and what it throws are as for exportTrimmedMP4. Blocks.
    virtual bool exportAnimatedGIF(const QString& source, const QString& output, double startSeconds, double endSeconds,
                                   int longestSide, const std::function<void(double)>& progress,
                                   const std::function<bool()>& shouldStop);
};

inline int MovieMediaBackend::gifFrameCount(double startSeconds, double endSeconds)
{
    // A hair over the whole part, so 5.3 s stays 53 frames whatever its binary form.
    return std::max(1, int(std::floor(std::max(endSeconds - startSeconds, 0.2) * 10 + 1e-9)));
}

inline bool MovieMediaBackend::exportAnimatedGIF(const QString&, const QString&, double, double, int,
                                                 const std::function<void(double)>&, const std::function<bool()>&)
{
    throw Error(QStringLiteral("This computer cannot write animated GIFs."));
}

inline bool MovieMediaBackend::exportTrimmedMP4(const QString&, const QString&, double, double,
                                                const std::function<void(double)>&, const std::function<bool()>&)
{
    throw Error(QStringLiteral("This computer cannot write MPEG-4 movies."));
}

} // namespace quorvel
