#pragma once

#include "QuorvelKit/Platform/ScreenRecording.h"

#include <memory>
#include <vector>

namespace quorvel {

// Writes a QuickTime movie with FFmpeg's libraries: H.264 High (x264) or HEVC
// Main (x265, tagged "hvc1") from BGRA pictures converted to 4:2:0 by
// libswscale (fitted into the frame, bars around when the aspect differs), and
// AAC sound tracks fed interleaved float samples. The movie is written in
// fragments of at most two seconds behind an index of its tracks, each on
// the file as soon as it is whole: a movie the program never closed plays up
// to its last fragment (FragmentedMovieExtent). The file is created with
// O_EXCL|O_NOFOLLOW, mode 0600: an existing file or a link at the path is
// never written through. Encoding runs on the caller's thread (the writer
// queue); one thread at a time.
class FFmpegMovieWriter final : public MovieWriter {
public:
    explicit FFmpegMovieWriter(QString path); // throws Error when the file cannot be made
    ~FFmpegMovieWriter() override;
    FFmpegMovieWriter(const FFmpegMovieWriter&) = delete;
    FFmpegMovieWriter& operator=(const FFmpegMovieWriter&) = delete;

    bool addVideoInput(const VideoEncoderSettings& settings) override;
    std::optional<int> addAudioInput(const AudioEncoderSettings& settings) override;
    MovieWriterStatus status() const override { return m_status; }
    bool startWriting() override;
    void startSession(qint64 startNs) override;
    bool appendVideo(const QImage& picture, qint64 timeNs) override;
    bool appendAudio(int input, const QByteArray& samples, qint64 timeNs) override;
    bool finishWriting() override;
    void cancelWriting() override;

    // Whether this machine's libavcodec can encode the codec.
    static bool canEncode(RecordingCodec codec);

    struct Track;

private:
    bool drain(Track& track, bool flushing);
    bool encodeAudio(Track& track, bool flushing);
    void fail();
    void closeFile();

    QString m_path;
    int m_fd = -1;
    MovieWriterStatus m_status = MovieWriterStatus::unknown;
    struct Context;
    std::unique_ptr<Context> m_c;
    qint64 m_startNs = 0;
};

} // namespace quorvel
