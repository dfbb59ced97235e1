/*
 * Plays a movie preview on a background thread that decodes pictures and sound, and reports
 * pictures, positions, the end or a failure to the owner's thread. The public calls leave wishes
 * in Impl and, except for volume and mute, wake the thread; Impl::run picks them up, drives a
 * PreviewReader that stays on that thread, and paces pictures against a steady clock. Reports
 * return through Qt's event queue, so the thread that made the player needs a running event loop.
 * Seeks are numbered, which lets reports older than the newest seek be dropped. Play and seek may
 * be asked before open; they wait until a movie is there.
 */
#include "QuorvelKit/Platform/Linux/Media/FFmpegMoviePreviewPlayer.h"

#include "QuorvelKit/Platform/Linux/Media/FFmpegSupport.h"
#include "QuorvelKit/Platform/Linux/Media/PulsePlaybackStream.h"
#include "QuorvelKit/Platform/Linux/Media/YuvPicture.h"
#include "QuorvelKit/Platform/Linux/Proc/FreedHeapPages.h"

#include <QImage>
#include <QThread>

extern "C" {
#include <libswresample/swresample.h>
}

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace quorvel {

namespace {

using Clock = std::chrono::steady_clock;

// The widest picture the preview converts; the editor shows it smaller.
constexpr int previewWidth = 1280;
// A picture this late is not converted (its position is still told), so a
// machine slower than the movie keeps its pace.
constexpr double lateSeconds = 0.2;
// Pictures within this of a seek's time count as at it.
constexpr double seekToleranceSeconds = 0.001;
// Decoding threads for one preview: enough for 1080p at 60 pictures a second.
constexpr int maxDecoderThreads = 8;

struct ResamplerDeleter {
    void operator()(SwrContext* context) const { swr_free(&context); }
};
using Resampler = std::unique_ptr<SwrContext, ResamplerDeleter>;

// The picture as the editor shows it: the layouts decoders hand over
// converted on the processor (YuvPicture), others through the scaler.
QImage pictureOf(const AVFrame* frame, ffmpeg::Scaler& scaler)
{
    const auto format = AVPixelFormat(frame->format);
    YuvPicture yuv;
    yuv.size = QSize(frame->width, frame->height);
    // The planes are borrowed from the frame, not copied, so the frame must stay alive until the
    // image is made.
    yuv.luma = frame->data[0];
    yuv.lumaStride = frame->linesize[0];
    // Full range may be told by the tag or by the YUVJ format itself; either is enough.
    yuv.fullRange = frame->color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P;
    // Untagged: the matrix players take for a picture of that size.
    yuv.bt709 = frame->colorspace == AVCOL_SPC_BT709
        || (frame->colorspace != AVCOL_SPC_BT470BG && frame->colorspace != AVCOL_SPC_SMPTE170M && frame->height > 576);
    switch (format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
        yuv.chroma = YuvPicture::Chroma::planar;
        yuv.chromaU = frame->data[1];
        yuv.chromaUStride = frame->linesize[1];
        yuv.chromaV = frame->data[2];
        yuv.chromaVStride = frame->linesize[2];
        return yuv.toImage(previewWidth);
    case AV_PIX_FMT_NV12:
    case AV_PIX_FMT_NV21:
        yuv.chroma = format == AV_PIX_FMT_NV12 ? YuvPicture::Chroma::interleavedUV : YuvPicture::Chroma::interleavedVU;
        yuv.chromaU = frame->data[1];
        yuv.chromaUStride = frame->linesize[1];
        return yuv.toImage(previewWidth);
    default:
        break;
    }
    const int width = std::min(frame->width, previewWidth);
    // Keeps the shape: 3840 by 2160 becomes 1280 by 720. A picture no wider than the limit keeps
    // its size.
    const int height = std::max(1, int(std::lround(double(frame->height) * width / std::max(1, frame->width))));
    // The call either returns the same context when nothing has changed or frees it and makes
    // another, so ownership is handed over first and the result taken back, null included.
    scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height, format, width, height,
                                      AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        return {};
    QImage picture(width, height, QImage::Format_RGB32);
    uint8_t* planes[4] = {picture.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    if (sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides) <= 0)
        return {};
    return picture;
}

} // namespace

// What the main thread asks of the reading thread, and the newest report
// the reading thread leaves for the main thread.
struct FFmpegMoviePreviewPlayer::Impl {
    explicit Impl(Events e) : events(std::move(e)) {}

    // Main thread only.
    Events events;
    QObject context; // receives every report; reports posted to it die with it
    bool failed = false;
    quint64 seeksAsked = 0;
    float volume = 1.0f;
    bool muted = false;

    // Shared, under `mutex`.
    std::mutex mutex;
    std::condition_variable changed;
    // The reading thread takes this once, so a player plays one movie and a later open changes
    // nothing.
    std::optional<QString> path;
    bool playing = false;
    // Holds only the newest seek: dragging quickly overwrites those the reading thread has not
    // reached yet.
    std::optional<double> seekTo;
    quint64 seekNumber = 0; // of the seek `seekTo` holds
    bool stopping = false;
    // A null picture means that only the position is to be told.
    struct Shown {
        QImage picture;
        double seconds = 0;
        quint64 seekNumber = 0;
    };
    // There is room for one report, so a busy main thread skips pictures and no queue of them
    // builds up.
    std::optional<Shown> newest;
    bool newestPosted = false;
    std::atomic<float> gain{1.0f};
    // Separate from `stopping` because FFmpeg polls it in the middle of a read, where the mutex is
    // not held.
    std::atomic<bool> stopRead{false};
    std::thread reader;

    // Main thread: the newest picture and position, unless a seek asked
    // since has made them stale.
    void showNewest()
    {
        std::optional<Shown> shown;
        {
            std::lock_guard lock(mutex);
            // Taken out under the lock but handed on after it, so an event handler may call seek
            // or pause without blocking on this mutex.
            shown = std::exchange(newest, std::nullopt);
            newestPosted = false;
        }
        // After two quick seeks `seeksAsked` is 2, so a picture still carrying number 1 is
        // dropped.
        if (failed || !shown || shown->seekNumber != seeksAsked)
            return;
        if (!shown->picture.isNull() && events.frame)
            events.frame(shown->picture);
        if (!failed && events.position)
            events.position(shown->seconds);
    }

    void fail(const QString& reason)
    {
        // The first failure is the only one told, and it silences all later reports.
        if (failed)
            return;
        failed = true;
        if (events.failed)
            events.failed(reason);
    }

    // Reading thread: reports, each delivered on the main thread in order.
    void report(Shown shown)
    {
        {
            std::lock_guard lock(mutex);
            newest = std::move(shown);
            // While a call to showNewest is waiting in the queue, a new report just replaces the
            // stored one and posts nothing.
            if (std::exchange(newestPosted, true))
                return;
        }
        QMetaObject::invokeMethod(&context, [this] { showNewest(); }, Qt::QueuedConnection);
    }
    void reportEnded(quint64 number)
    {
        // Queued behind a showNewest already posted, so the last picture arrives before the end is
        // told. A seek asked in the meantime makes the end stale.
        QMetaObject::invokeMethod(&context, [this, number] {
            if (!failed && number == seeksAsked && events.ended)
                events.ended();
        }, Qt::QueuedConnection);
    }
    void reportFailed(const QString& reason)
    {
        QMetaObject::invokeMethod(&context, [this, reason] { fail(reason); }, Qt::QueuedConnection);
    }

    void run();
};

namespace {

// The movie being read on the player's thread.
class PreviewReader {
public:
    explicit PreviewReader(FFmpegMoviePreviewPlayer::Impl& player) : d(player) {}

    // Opens the movie and its decoders; an error's reason, or empty.
    QString open(const QString& path)
    {
        // Lets the destructor break off a read that is blocked. The flag lives in Impl, which
        // outlasts this reader.
        AVIOInterruptCB interrupt{[](void* stop) { return int(static_cast<std::atomic<bool>*>(stop)->load()); },
                                  &d.stopRead};
        int rc = ffmpeg::openInput(path, &interrupt, &m_input);
        if (rc < 0)
            return QStringLiteral("the movie cannot be read (%1)").arg(ffmpeg::errorText(rc));
        m_videoIndex = ffmpeg::firstVideoIndex(m_input.get());
        if (m_videoIndex < 0)
            return QStringLiteral("the movie holds no pictures");
        // Uses as many threads as the machine suggests, within the limit: 4 stays 4, 32 becomes 8.
        rc = ffmpeg::openDecoder(m_input->streams[m_videoIndex], &m_video,
                                 std::clamp(QThread::idealThreadCount(), 1, maxDecoderThreads));
        if (rc < 0)
            return QStringLiteral("its pictures cannot be decoded on this computer (%1)").arg(ffmpeg::errorText(rc));
        m_frame.reset(av_frame_alloc());
        m_packet.reset(av_packet_alloc());
        if (!m_frame || !m_packet)
            return ffmpeg::errorText(AVERROR(ENOMEM));
        // Comes last and reports nothing, because a movie without usable sound is still shown.
        openSound();
        return {};
    }

    // The next picture into `frame` and its time; false at the movie's end
    // or when it cannot be read further. Sound read on the way is played
    // when `withSound`.
    bool nextPicture(ffmpeg::Frame& frame, double* seconds, bool withSound)
    {
        // The decoder is asked before the file is read, since earlier packets may have left
        // pictures in it.
        for (;;) {
            const int rc = avcodec_receive_frame(m_video.get(), m_frame.get());
            if (rc == 0) {
                // A picture without a time counts as at the movie's start. Others are measured
                // from the stream's start and are not allowed below zero.
                const int64_t pts = m_frame->best_effort_timestamp;
                *seconds = std::max(0.0, ffmpeg::secondsOf(pts == AV_NOPTS_VALUE ? 0 : pts - startPts(),
                                                           m_input->streams[m_videoIndex]->time_base));
                // The clone is a second reference to the same pixels, so the caller can keep the
                // picture while `m_frame` is used again.
                frame.reset(av_frame_clone(m_frame.get()));
                av_frame_unref(m_frame.get());
                return bool(frame);
            }
            if (rc != AVERROR(EAGAIN) || m_drained)
                return false;
            const int read = av_read_frame(m_input.get(), m_packet.get());
            if (read < 0) {
                // The end and a read error are treated alike: the decoder is told that nothing
                // follows, and the loop goes on to collect the pictures it still holds.
                m_drained = true;
                avcodec_send_packet(m_video.get(), nullptr);
                continue;
            }
            if (m_packet->stream_index == m_videoIndex)
                avcodec_send_packet(m_video.get(), m_packet.get());
            else if (m_packet->stream_index == m_soundIndex && withSound)
                playSound(m_packet.get());
            av_packet_unref(m_packet.get());
        }
    }

    // Back to the last key picture at or before `seconds`.
    void rewind(double seconds)
    {
        const AVStream* stream = m_input->streams[m_videoIndex];
        // 2.5 seconds is 2500000 millionths, which is tick 1500 in a time base of 1/600, counted
        // from the stream's own start.
        const int64_t target = startPts() + av_rescale_q(int64_t(std::llround(seconds * 1e6)), AVRational{1, AV_TIME_BASE},
                                                         stream->time_base);
        av_seek_frame(m_input.get(), m_videoIndex, target, AVSEEK_FLAG_BACKWARD);
        // Both decoders and the speaker drop what belongs to the old position. The flush also lets
        // a drained decoder take packets again, which is why `m_drained` can be cleared below.
        avcodec_flush_buffers(m_video.get());
        if (m_sound)
            avcodec_flush_buffers(m_sound.get());
        if (m_speaker)
            m_speaker->flush();
        m_drained = false;
    }

    void flushSound()
    {
        if (m_speaker)
            m_speaker->flush();
    }

    void setGain(float gain)
    {
        if (m_speaker)
            m_speaker->setGain(gain);
    }

    QImage picture(const AVFrame* frame) { return pictureOf(frame, m_scaler); }

private:
    int64_t startPts() const
    {
        const int64_t start = m_input->streams[m_videoIndex]->start_time;
        return start == AV_NOPTS_VALUE ? 0 : start;
    }

    // The first sound track, when it decodes and a sound server takes it;
    // else the preview is silent.
    void openSound()
    {
        const int index = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_AUDIO, -1, m_videoIndex, nullptr, 0);
        if (index < 0 || ffmpeg::openDecoder(m_input->streams[index], &m_sound) < 0)
            return;
        AVChannelLayout layout{};
        // One channel stays one, and more than two are mixed down to two. The sample rate is
        // unchanged.
        av_channel_layout_default(&layout, std::min(m_sound->ch_layout.nb_channels, 2));
        SwrContext* resampler = nullptr;
        if (swr_alloc_set_opts2(&resampler, &layout, AV_SAMPLE_FMT_S16, m_sound->sample_rate, &m_sound->ch_layout,
                                m_sound->sample_fmt, m_sound->sample_rate, 0, nullptr) < 0
            || swr_init(resampler) < 0) {
            swr_free(&resampler);
            return;
        }
        m_resampler.reset(resampler);
        m_channels = layout.nb_channels;
        m_speaker = PulsePlaybackStream::open(m_sound->sample_rate, m_channels);
        if (!m_speaker)
            return;
        // Applies a volume chosen before the speaker existed; later changes come from the loop in
        // run.
        m_speaker->setGain(d.gain.load());
        // Set only when decoder, resampler and speaker all work. Until then it is -1, which
        // matches no packet, so playSound is not reached.
        m_soundIndex = index;
        m_soundFrame.reset(av_frame_alloc());
    }

    void playSound(const AVPacket* packet)
    {
        if (avcodec_send_packet(m_sound.get(), packet) < 0)
            return;
        while (avcodec_receive_frame(m_sound.get(), m_soundFrame.get()) == 0) {
            // An upper limit that includes samples the resampler still holds; the buffer is cut to
            // the real number after converting.
            const int samples = swr_get_out_samples(m_resampler.get(), m_soundFrame->nb_samples);
            if (samples > 0) {
                // Two bytes for each 16-bit sample: 1024 samples in stereo need 4096 bytes.
                QByteArray pcm(qsizetype(samples) * m_channels * 2, Qt::Uninitialized);
                uint8_t* out[1] = {reinterpret_cast<uint8_t*>(pcm.data())};
                const int made = swr_convert(m_resampler.get(), out, samples,
                                             const_cast<const uint8_t**>(m_soundFrame->extended_data),
                                             m_soundFrame->nb_samples);
                if (made > 0) {
                    pcm.truncate(qsizetype(made) * m_channels * 2);
                    m_speaker->write(std::move(pcm));
                }
            }
            av_frame_unref(m_soundFrame.get());
        }
    }

    FFmpegMoviePreviewPlayer::Impl& d;
    ffmpeg::Input m_input;
    ffmpeg::Codec m_video;
    ffmpeg::Codec m_sound;
    ffmpeg::Frame m_frame;
    ffmpeg::Frame m_soundFrame;
    ffmpeg::Packet m_packet;
    ffmpeg::Scaler m_scaler;
    Resampler m_resampler;
    std::unique_ptr<PulsePlaybackStream> m_speaker;
    int m_videoIndex = -1;
    int m_soundIndex = -1;
    int m_channels = 0;
    // True once the video decoder has been told of the end; nothing more is read until rewind.
    bool m_drained = false;
};

} // namespace

// The reading thread's whole life. It waits for a path, opens the movie and shows its first
// picture, then either sleeps until something is asked or waits for the next picture's time. It
// ends when the player is destroyed or the movie cannot be opened.
void FFmpegMoviePreviewPlayer::Impl::run()
{
    QString movie;
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return stopping || path; });
        if (stopping)
            return;
        movie = *path;
    }
    PreviewReader movieReader(*this);
    if (const QString failure = movieReader.open(movie); !failure.isEmpty()) {
        reportFailed(failure);
        return;
    }

    // The picture after the one shown, read ahead to find where one ends.
    ffmpeg::Frame ahead;
    double aheadSeconds = 0;
    double position = 0;
    quint64 number = 0;
    // Once showAt has run, this is true exactly when `ahead` is empty, so the pacing below can use
    // `ahead` without testing it.
    bool atEnd = false;
    float gainSet = gain.load();

    // Shows the picture at `seconds`: the last one starting at or before it
    // (the first one before any starts, the last one past the end).
    const auto showAt = [&](double seconds) {
        // With pictures every 0.04 seconds, a seek to 0.1 starts at the key picture, passes 0 and
        // 0.04, shows 0.08 and keeps 0.12 in `ahead`. Sound met on the way is not played.
        movieReader.rewind(seconds);
        ffmpeg::Frame shown;
        ffmpeg::Frame frame;
        double at = 0;
        ahead.reset();
        while (!stopRead.load() && movieReader.nextPicture(frame, &at, false)) {
            // Testing `shown` first lets the first picture in even when it starts after the time
            // asked for.
            if (shown && at > seconds + seekToleranceSeconds) {
                ahead = std::move(frame);
                aheadSeconds = at;
                break;
            }
            shown = std::move(frame);
        }
        atEnd = !ahead;
        // The time asked for, not the picture's own, so that playing resumes from exactly there.
        position = seconds;
        report({shown ? movieReader.picture(shown.get()) : QImage(), seconds, number});
    };

    showAt(0);
    Clock::time_point origin = Clock::now();
    bool wasPlaying = false;
    for (;;) {
        bool playingNow = false;
        std::optional<double> seek;
        {
            std::unique_lock lock(mutex);
            // While paused with nothing asked, the thread sleeps here without using the processor.
            changed.wait(lock, [this] { return stopping || seekTo || playing; });
            if (stopping)
                return;
            if (seekTo) {
                // Taken together with its number under one lock, so a report cannot carry the
                // number of another seek.
                seek = std::exchange(seekTo, std::nullopt);
                number = seekNumber;
            }
            playingNow = playing;
        }
        // The gain is passed on here, not by setVolume, because the speaker is used only on this
        // thread.
        if (const float g = gain.load(); g != gainSet)
            movieReader.setGain(gainSet = g);
        if (seek) {
            showAt(*seek);
            // Makes the clock be set anew from the new position. Going round first also picks up a
            // still newer seek before any picture is played.
            wasPlaying = false;
            continue;
        }
        if (!playingNow)
            continue;
        if (atEnd) {
            // Played again from the end: from the start.
            showAt(0);
            // Still at the end after starting over means there is no second picture to wait for,
            // so playing stops here and does not start over endlessly.
            if (atEnd) {
                std::lock_guard lock(mutex);
                playing = false;
                reportEnded(number);
                continue;
            }
        }
        if (!wasPlaying) {
            // The moment at which second 0 would have been shown. At position 12 it is 12 seconds
            // ago, so a picture at 12.04 is due in 0.04 seconds. Timing against this fixed point
            // keeps small delays from adding up.
            origin = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(position));
            wasPlaying = true;
        }
        // The picture read ahead is due at its time on the clock.
        const auto due = origin + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(aheadSeconds));
        {
            std::unique_lock lock(mutex);
            // True means that something was asked before the picture was due, false that its time
            // has come.
            if (changed.wait_until(lock, due, [this] { return stopping || seekTo || !playing; })) {
                // A pause must also silence sound already queued. A seek does not need this, as
                // rewind flushes the speaker.
                if (!playing && !seekTo && !stopping) {
                    wasPlaying = false;
                    movieReader.flushSound();
                }
                continue;
            }
        }
        const bool late = std::chrono::duration<double>(Clock::now() - due).count() > lateSeconds;
        position = aheadSeconds;
        report({late ? QImage() : movieReader.picture(ahead.get()), aheadSeconds, number});
        // Sound packets lying before the next picture in the file are sent to the speaker during
        // this call.
        if (!movieReader.nextPicture(ahead, &aheadSeconds, true)) {
            ahead.reset();
            atEnd = true;
            wasPlaying = false;
            {
                std::lock_guard lock(mutex);
                playing = false;
            }
            reportEnded(number);
        }
    }
}

FFmpegMoviePreviewPlayer::FFmpegMoviePreviewPlayer(Events events) : m_impl(std::make_unique<Impl>(std::move(events)))
{
    Impl* d = m_impl.get();
    d->reader = std::thread([d] {
        // Linux allows 15 characters for a thread's name; this one has 14.
        pthread_setname_np(pthread_self(), "preview reader");
        d->run();
    });
}

FFmpegMoviePreviewPlayer::~FFmpegMoviePreviewPlayer()
{
    {
        // Set under the lock so that the thread cannot miss it between testing its condition and
        // falling asleep.
        std::lock_guard lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    // Waking the thread is not enough when it is inside a read or a long seek; this flag ends
    // those.
    m_impl->stopRead.store(true);
    m_impl->changed.notify_all();
    // The thread uses Impl until it returns, so Impl may be destroyed only after this.
    m_impl->reader.join();
    m_impl.reset();
    // The decoders' pictures were freed in blocks the C library would keep.
    FreedHeapPages::giveBack();
}

void FFmpegMoviePreviewPlayer::open(const QString& path)
{
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->path = path;
    }
    m_impl->changed.notify_all();
}

void FFmpegMoviePreviewPlayer::play()
{
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->playing = true;
    }
    m_impl->changed.notify_all();
}

void FFmpegMoviePreviewPlayer::pause()
{
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->playing = false;
    }
    m_impl->changed.notify_all();
}

void FFmpegMoviePreviewPlayer::seek(double seconds)
{
    // Counted before the thread hears of it, so reports already queued are stale from this moment.
    ++m_impl->seeksAsked;
    {
        std::lock_guard lock(m_impl->mutex);
        // NaN and infinity go to the start. A time past the end is left as it is, and showAt then
        // shows the last picture.
        m_impl->seekTo = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
        m_impl->seekNumber = m_impl->seeksAsked;
    }
    m_impl->changed.notify_all();
}

void FFmpegMoviePreviewPlayer::setVolume(double volume)
{
    // A volume that is not a finite number counts as silence.
    m_impl->volume = std::isfinite(volume) ? float(std::clamp(volume, 0.0, 1.0)) : 0.0f;
    m_impl->gain.store(m_impl->muted ? 0.0f : m_impl->volume);
}

void FFmpegMoviePreviewPlayer::setMuted(bool muted)
{
    m_impl->muted = muted;
    // The chosen volume is kept while muted: 0.4 plays as 0 and returns to 0.4 afterwards. The
    // thread is not woken; it reads the gain on its next pass.
    m_impl->gain.store(m_impl->muted ? 0.0f : m_impl->volume);
}

std::unique_ptr<MoviePreviewPlayer> FFmpegMoviePreviewPlayerFactory::makePlayer(MoviePreviewPlayer::Events events)
{
    return std::make_unique<FFmpegMoviePreviewPlayer>(std::move(events));
}

} // namespace quorvel
