#pragma once

#include "QuorvelKit/Platform/Linux/Media/FFmpegSupport.h"
#include "QuorvelKit/Platform/MovieMediaBackend.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <vector>

namespace quorvel {

// One re-encode through FFmpeg's libraries (FFmpegMovieBackend says what it
// writes). Two threads share the work, so the encoder is never kept waiting
// for a picture: a reader of its own demuxes, decodes and converts each
// picture, and hands pictures and the audio packets between them, in the
// file's order, through a short queue to the calling thread, which encodes
// (x265 on its own threads), writes the movie and reports progress.
// `shouldStop` is asked on the calling thread only; the reader sees its
// answer through a flag, and is joined before run() returns.
class FFmpegMovieTranscode final : public MovieTranscode {
public:
    // Pictures and packets decoded ahead of the encoder at most.
    static constexpr std::size_t queuedAhead = 4;

    FFmpegMovieTranscode(const QString& sourcePath, const QString& outputPath, const VideoEncodeSettings& settings);
    ~FFmpegMovieTranscode() override;

    double startSeconds() const override { return m_start; }
    bool run(const std::function<void(double)>& videoFrameRead, const std::function<bool()>& shouldStop) override;

private:
    // A decoded picture (its pixels in the encoder's format), or an audio
    // packet to copy (in its source stream's time base).
    struct Sample {
        ffmpeg::Frame picture;
        ffmpeg::Packet packet;
    };

    bool transcode();
    void openEncoder(const AVStream* in, const VideoEncodeSettings& settings);

    // The reader's side, on its own thread.
    void read();
    void decode(const AVPacket* packet);
    // Waits for room in the queue; false when the run is over meanwhile.
    bool hand(Sample sample);
    void finishReading(std::exception_ptr failure);

    // The calling thread's side: the next sample, or none at the end of the
    // reading (or when the run is to stop).
    std::optional<Sample> take();
    void encode(const AVFrame* frame);
    // An audio packet as the source stores it, into its track of the movie.
    void copyAudio(AVPacket* packet);
    void write(AVPacket* packet);
    void drainEncoder();

    static int outputInterrupted(void* opaque);
    static int inputInterrupted(void* opaque);
    bool stopped() const;

    QString m_outputPath;
    ffmpeg::Input m_input;
    ffmpeg::Output m_output;
    ffmpeg::Codec m_decoder;
    ffmpeg::Codec m_encoder;
    ffmpeg::PictureConverter m_converter; // the reader's
    ffmpeg::Frame m_decoded;              // the reader's
    int m_videoIndex = -1;
    int m_videoOut = -1;
    double m_start = 0;
    bool m_encoderDrained = false;
    std::vector<int> m_streamMap;
    const std::function<bool()>* m_shouldStop = nullptr;
    const std::function<void(double)>* m_frameRead = nullptr;

    // Between the two threads.
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Sample> m_queue;
    bool m_readingDone = false;          // the reader has handed its last sample, or failed
    std::exception_ptr m_readingFailure; // why the reader gave up
    std::atomic_bool m_stopReading{false}; // set by the calling thread: the run is over
};

} // namespace quorvel
