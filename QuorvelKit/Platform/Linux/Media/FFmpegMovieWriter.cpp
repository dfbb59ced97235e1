/*
 * Turns pictures and sound samples into one QuickTime file, written straight to a descriptor the
 * writer opened itself. Inputs are added first, startWriting then writes the header and fixes the
 * tracks, and startSession sets the time that counts as zero for what is appended after it.
 * Pictures are scaled into a shared frame, and samples wait per channel until they fill an encoder
 * frame; both then go through drain, which moves finished packets into the muxer. The status
 * decides which calls are accepted, so a failed append also closes the way to later appends and to
 * finishWriting.
 */
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieWriter.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace quorvel {

namespace {

// Video times count in 1/90000 s, so a picture one second into the movie has the time 90000.
constexpr AVRational videoTimeBase{1, 90000};
constexpr int ioBufferBytes = 1 << 16;
// The longest stretch of a movie held in memory before it reaches the file.
constexpr int64_t fragmentMicroseconds = 2000000;
// How far apart the tracks' packets may be before those waiting are written
// anyway: a sound track that gets no sound (no microphone, no sound server)
// would otherwise hold every picture back for ten seconds.
constexpr int64_t interleaveMicroseconds = 500000;

// The muxer's output callback. One write may take fewer bytes than asked, so it loops until the
// whole block is on the file, and it retries when a signal interrupts the call.
int writeToFd(void* opaque, uint8_t* data, int size)
{
    // The pointer leads to the writer's own m_fd, so the writer must stay at one address while the
    // I/O context lives. After closeFile the descriptor read here is -1 and a late write fails
    // instead of reaching some other file.
    const int fd = *static_cast<int*>(opaque);
    int done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return AVERROR(errno);
        }
        done += int(n);
    }
    return done;
}

int64_t seekFd(void* opaque, int64_t offset, int whence)
{
    const int fd = *static_cast<int*>(opaque);
    // A question about the file's size, not a move: the position is remembered and put back, or
    // the next write would land at the end.
    if (whence == AVSEEK_SIZE) {
        const off_t here = ::lseek(fd, 0, SEEK_CUR);
        const off_t end = ::lseek(fd, 0, SEEK_END);
        ::lseek(fd, here, SEEK_SET);
        return end;
    }
    // AVSEEK_FORCE is a hint FFmpeg adds to the whence value; lseek does not know it, so it is
    // masked out.
    const off_t at = ::lseek(fd, offset, whence & ~AVSEEK_FORCE);
    return at < 0 ? AVERROR(errno) : at;
}

} // namespace

// One encoder with the stream it feeds. Sound tracks use the pending samples, the video track the
// last time.
struct FFmpegMovieWriter::Track {
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    bool isVideo = false;
    // Sound: planar samples waiting for a whole encoder frame, and the
    // position of the next one in samples from the movie's start.
    std::vector<std::vector<float>> pending;
    // Empty until the first buffer arrives, which is also how finishWriting tells a track that got
    // sound from a silent one.
    std::optional<int64_t> nextSample;
    // Starts at -1 so that a first picture at time 0 still counts as later than the last one.
    int64_t lastVideoPts = -1;
};

// Owns the FFmpeg objects of one movie. The frame and packet are shared by the tracks, which works
// because one call at a time uses them.
struct FFmpegMovieWriter::Context {
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    std::vector<std::unique_ptr<Track>> tracks; // video first when present
    // Points into `tracks` without owning. The tracks are separate heap objects, so it stays valid
    // when the vector grows.
    Track* video = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;

    ~Context()
    {
        for (auto& t : tracks)
            avcodec_free_context(&t->codec);
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        if (io) {
            // Freeing the I/O context does not free its buffer, and FFmpeg may have replaced the
            // one it was given, so the current buffer is read from the context.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (format) {
            // The I/O context is already gone here, so the format must not keep a pointer to it.
            format->pb = nullptr;
            avformat_free_context(format);
        }
    }
};

// Looks up the same encoder names as addVideoInput, so another H.264 or HEVC encoder in the
// library does not count.
bool FFmpegMovieWriter::canEncode(RecordingCodec codec)
{
    return avcodec_find_encoder_by_name(codec == RecordingCodec::hevc ? "libx265" : "libx264") != nullptr;
}

FFmpegMovieWriter::FFmpegMovieWriter(QString path) : m_path(std::move(path)), m_c(std::make_unique<Context>())
{
    // The encoders' statistics and notes are not for the user; errors are.
    av_log_set_level(AV_LOG_ERROR);
    const QByteArray native = QFile::encodeName(m_path);
    // Besides refusing an existing file, the flags keep the descriptor from being inherited by
    // programs started during the recording.
    m_fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0)
        throw Error(QStringLiteral("Cannot create the movie file: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    // The format is named outright and no file name is given, because the output goes through the
    // callbacks below.
    if (avformat_alloc_output_context2(&m_c->format, nullptr, "mov", nullptr) < 0 || !m_c->format) {
        closeFile();
        // O_EXCL has shown that this call created the file, so removing it cannot delete one that
        // was there before.
        QFile::remove(m_path);
        throw Error(QStringLiteral("Cannot create the movie writer."));
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(ioBufferBytes));
    // Opened for writing, with no read callback; the address of m_fd is what writeToFd and seekFd
    // receive.
    m_c->io = avio_alloc_context(buffer, ioBufferBytes, 1, &m_fd, nullptr, &writeToFd, &seekFd);
    m_c->format->pb = m_c->io;
    m_c->frame = av_frame_alloc();
    m_c->packet = av_packet_alloc();
}

FFmpegMovieWriter::~FFmpegMovieWriter()
{
    // An unfinished movie is removed with its writer. A failed one stays on disk unless
    // cancelWriting is called.
    if (m_status == MovieWriterStatus::writing || m_status == MovieWriterStatus::unknown)
        cancelWriting();
    m_c.reset();
    closeFile();
}

void FFmpegMovieWriter::closeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FFmpegMovieWriter::addVideoInput(const VideoEncoderSettings& s)
{
    // One video track at most, added before startWriting, because the header fixes the set of
    // tracks.
    if (m_status != MovieWriterStatus::unknown || m_c->video || s.width <= 0 || s.height <= 0 || s.fps <= 0)
        return false;
    const bool hevc = s.codec == RecordingCodec::hevc;
    const AVCodec* encoder = avcodec_find_encoder_by_name(hevc ? "libx265" : "libx264");
    if (!encoder)
        return false;
    AVCodecContext* ctx = avcodec_alloc_context3(encoder);
    ctx->width = s.width;
    ctx->height = s.height;
    ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    // The screen's colours are converted with the high-definition matrix and
    // said so in the stream: players take an untagged picture of this size
    // for one, and showed reds as orange when the conversion used another.
    ctx->colorspace = AVCOL_SPC_BT709;
    ctx->color_primaries = AVCOL_PRI_BT709;
    ctx->color_trc = AVCOL_TRC_BT709;
    ctx->color_range = AVCOL_RANGE_MPEG;
    ctx->time_base = videoTimeBase;
    ctx->framerate = AVRational{s.fps, 1};
    ctx->bit_rate = s.averageBitRate;
    ctx->gop_size = s.maxKeyFrameInterval;
    ctx->max_b_frames = 0; // real time: pictures leave the encoder in order
    // The container wants the codec's headers once, beside the stream, not repeated in the
    // packets. The encoder must know this before it is opened, since it prepares them then.
    if (m_c->format->oformat->flags & AVFMT_GLOBALHEADER)
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* opts = nullptr;
    av_dict_set(&opts, "preset", "veryfast", 0);
    av_dict_set(&opts, "profile", hevc ? "main" : "high", 0);
    if (hevc)
        av_dict_set(&opts, "x265-params", "log-level=error", 0);
    // Options the encoder did not take stay in the dictionary, so it is freed whether or not
    // opening worked.
    const int opened = avcodec_open2(ctx, encoder, &opts);
    av_dict_free(&opts);
    if (opened < 0) {
        avcodec_free_context(&ctx);
        return false;
    }
    AVStream* stream = avformat_new_stream(m_c->format, nullptr);
    // Copied after opening, when the context holds the headers the encoder made; the HEVC tag is
    // set after this because the copy overwrites it.
    avcodec_parameters_from_context(stream->codecpar, ctx);
    // A wish only: the muxer may choose another time base when it writes the header, which is why
    // drain rescales.
    stream->time_base = videoTimeBase;
    if (hevc)
        stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    auto track = std::make_unique<Track>();
    track->codec = ctx;
    track->stream = stream;
    track->isVideo = true;
    m_c->video = track.get();
    m_c->tracks.push_back(std::move(track));
    return true;
}

std::optional<int> FFmpegMovieWriter::addAudioInput(const AudioEncoderSettings& s)
{
    if (m_status != MovieWriterStatus::unknown || s.channels < 1 || s.channels > 2 || s.sampleRate <= 0)
        return std::nullopt;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!encoder)
        return std::nullopt;
    AVCodecContext* ctx = avcodec_alloc_context3(encoder);
    ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
    ctx->sample_rate = s.sampleRate;
    av_channel_layout_default(&ctx->ch_layout, s.channels);
    ctx->bit_rate = s.bitRate;
    // One tick is one sample, so a frame's time is simply the count of samples before it.
    ctx->time_base = AVRational{1, s.sampleRate};
    if (m_c->format->oformat->flags & AVFMT_GLOBALHEADER)
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(ctx, encoder, nullptr) < 0) {
        avcodec_free_context(&ctx);
        return std::nullopt;
    }
    AVStream* stream = avformat_new_stream(m_c->format, nullptr);
    avcodec_parameters_from_context(stream->codecpar, ctx);
    stream->time_base = ctx->time_base;
    auto track = std::make_unique<Track>();
    track->codec = ctx;
    track->stream = stream;
    // One list per channel, since the encoder takes planar samples.
    track->pending.resize(size_t(s.channels));
    m_c->tracks.push_back(std::move(track));
    // The answer is the position among all tracks, the video included: with the video added first,
    // the first sound track is 1. appendAudio expects this number.
    return int(m_c->tracks.size()) - 1;
}

bool FFmpegMovieWriter::startWriting()
{
    if (m_status != MovieWriterStatus::unknown || !m_c->video)
        return false;
    // Written as fragments behind an index of the tracks alone: each fragment
    // (a key frame's, or two seconds') goes to the file whole as soon as it
    // is complete, so everything but its last two seconds plays even when
    // the program never closes the movie (killed, crashed, the power gone).
    m_c->format->max_interleave_delta = interleaveMicroseconds;
    AVDictionary* muxing = nullptr;
    av_dict_set(&muxing, "movflags", "+frag_keyframe+empty_moov", 0);
    av_dict_set_int(&muxing, "frag_duration", fragmentMicroseconds, 0);
    const int written = avformat_write_header(m_c->format, &muxing);
    av_dict_free(&muxing);
    if (written < 0) {
        fail();
        return false;
    }
    m_status = MovieWriterStatus::writing;
    return true;
}

// Must come before the first append. Picture times are taken from this start at each call, but a
// sound track uses it for its position once, so a later change would move pictures against sound.
void FFmpegMovieWriter::startSession(qint64 startNs)
{
    m_startNs = startNs;
}

// Only the status changes: the file and the encoders stay until cancelWriting or the destructor.
void FFmpegMovieWriter::fail()
{
    m_status = MovieWriterStatus::failed;
}

// Takes packets from the encoder until it wants more input (EAGAIN) or, when flushing, until it
// reports its end. An end that nobody asked for counts as an error.
bool FFmpegMovieWriter::drain(Track& track, bool flushing)
{
    for (;;) {
        const int got = avcodec_receive_packet(track.codec, m_c->packet);
        if (got == AVERROR(EAGAIN) || (flushing && got == AVERROR_EOF))
            return true;
        if (got < 0)
            return false;
        // Encoder ticks become stream ticks; the two may differ once the header is written.
        av_packet_rescale_ts(m_c->packet, track.codec->time_base, track.stream->time_base);
        m_c->packet->stream_index = track.stream->index;
        // The muxer takes over the packet's data and leaves the packet blank, so it can be filled
        // again without an unref.
        if (av_interleaved_write_frame(m_c->format, m_c->packet) < 0)
            return false;
    }
}

bool FFmpegMovieWriter::appendVideo(const QImage& picture, qint64 timeNs)
{
    Track* track = m_c->video;
    if (m_status != MovieWriterStatus::writing || !track || picture.isNull())
        return false;
    // For example, 33,333,333 ns after the start is rounded to 3000 ticks.
    const int64_t pts = av_rescale_q(timeNs - m_startNs, AVRational{1, 1000000000}, videoTimeBase);
    // Times must rise strictly. Two pictures less than a tick (about 11 µs) apart can round to the
    // same time, and the second is refused without failing the movie.
    if (pts <= track->lastVideoPts || pts < 0)
        return false;
    // These three formats share one 32-bit layout, which is BGRA in memory on little-endian
    // machines, as the scaler is told below. Others are converted first.
    QImage source = picture;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32
        && source.format() != QImage::Format_ARGB32_Premultiplied)
        source = source.convertToFormat(QImage::Format_RGB32);
    AVCodecContext* ctx = track->codec;
    AVFrame* frame = m_c->frame;
    // The encoder may still hold the previous picture, so its buffer is let go and a new one taken
    // instead of being overwritten. This also clears the frame's fields, hence setting them again.
    av_frame_unref(frame);
    frame->format = ctx->pix_fmt;
    frame->width = ctx->width;
    frame->height = ctx->height;
    frame->colorspace = ctx->colorspace;
    frame->color_primaries = ctx->color_primaries;
    frame->color_trc = ctx->color_trc;
    frame->color_range = ctx->color_range;
    if (av_frame_get_buffer(frame, 0) < 0) {
        fail();
        return false;
    }
    // Fit the picture into the frame, keeping its aspect, on black.
    const double fit = std::min(double(ctx->width) / source.width(), double(ctx->height) / source.height());
    // Sizes and offsets are even because the colour planes have half the resolution. A 640x480
    // picture in a 1280x720 frame gets fit 1.5, so 960x720 at x 160, y 0. The lower bound of 2
    // keeps a very flat picture from shrinking to nothing.
    const int w = std::clamp(int(source.width() * fit) & ~1, 2, ctx->width);
    const int h = std::clamp(int(source.height() * fit) & ~1, 2, ctx->height);
    const int x = ((ctx->width - w) / 2) & ~1;
    const int y = ((ctx->height - h) / 2) & ~1;
    if (w != ctx->width || h != ctx->height) {
        // Black in video range is 16 for brightness and 128 for both colour planes. Without bars
        // this is skipped, as the picture covers the whole frame.
        std::memset(frame->data[0], 16, size_t(frame->linesize[0]) * size_t(ctx->height));
        std::memset(frame->data[1], 128, size_t(frame->linesize[1]) * size_t(ctx->height / 2));
        std::memset(frame->data[2], 128, size_t(frame->linesize[2]) * size_t(ctx->height / 2));
    }
    // Answers the old scaler while sizes stay the same, else frees it and makes a new one with
    // default colours; so the result replaces the pointer and the colours are set again each time.
    m_c->scaler = sws_getCachedContext(m_c->scaler, source.width(), source.height(), AV_PIX_FMT_BGRA, w, h,
                                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_c->scaler) {
        fail();
        return false;
    }
    // Full-range RGB in, video-range BT.709 out, as the stream is tagged.
    sws_setColorspaceDetails(m_c->scaler, sws_getCoefficients(SWS_CS_DEFAULT), 1, sws_getCoefficients(SWS_CS_ITU709), 0, 0,
                             1 << 16, 1 << 16);
    const uint8_t* src[1] = {source.constBits()};
    const int srcStride[1] = {int(source.bytesPerLine())};
    // The picture's top left corner in each plane; with x 160 the colour planes start at 80.
    uint8_t* dst[3] = {frame->data[0] + y * frame->linesize[0] + x,
                       frame->data[1] + (y / 2) * frame->linesize[1] + x / 2,
                       frame->data[2] + (y / 2) * frame->linesize[2] + x / 2};
    sws_scale(m_c->scaler, src, srcStride, 0, source.height(), dst, frame->linesize);
    frame->pts = pts;
    track->lastVideoPts = pts;
    if (avcodec_send_frame(ctx, frame) < 0 || !drain(*track, false)) {
        fail();
        return false;
    }
    return true;
}

// Encodes the waiting samples in whole frames; flushing also sends the shorter rest. With frames
// of 1024, 2500 waiting samples give two frames and leave 452 for later. Looking at channel 0 is
// enough, because appendAudio gives all channels the same number of samples.
bool FFmpegMovieWriter::encodeAudio(Track& track, bool flushing)
{
    AVCodecContext* ctx = track.codec;
    const int channels = ctx->ch_layout.nb_channels;
    // An encoder that states no frame size takes any count, so a usual one is used.
    const int frameSize = ctx->frame_size > 0 ? ctx->frame_size : 1024;
    while (!track.pending.empty() && !track.pending[0].empty()
           && (int(track.pending[0].size()) >= frameSize || flushing)) {
        const int count = std::min<int>(frameSize, int(track.pending[0].size()));
        AVFrame* frame = m_c->frame;
        av_frame_unref(frame);
        frame->format = ctx->sample_fmt;
        frame->nb_samples = count;
        frame->sample_rate = ctx->sample_rate;
        av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
        if (av_frame_get_buffer(frame, 0) < 0)
            return false;
        for (int c = 0; c < channels; ++c) {
            auto& plane = track.pending[size_t(c)];
            std::memcpy(frame->data[c], plane.data(), size_t(count) * sizeof(float));
            plane.erase(plane.begin(), plane.begin() + count);
        }
        // The position must have been set: appendAudio does so before calling, and finishWriting
        // skips tracks without one.
        frame->pts = *track.nextSample;
        *track.nextSample += count;
        if (avcodec_send_frame(ctx, frame) < 0 || !drain(track, false))
            return false;
    }
    return true;
}

bool FFmpegMovieWriter::appendAudio(int input, const QByteArray& samples, qint64 timeNs)
{
    if (m_status != MovieWriterStatus::writing || input < 0 || input >= int(m_c->tracks.size()))
        return false;
    Track& track = *m_c->tracks[size_t(input)];
    // A buffer that begins before the session is refused whole, and the movie goes on.
    if (track.isVideo || timeNs < m_startNs)
        return false;
    const int channels = track.codec->ch_layout.nb_channels;
    // Only the first buffer's time is used: half a second after the start at 48000 Hz gives sample
    // 24000, and later buffers follow on by count.
    if (!track.nextSample)
        track.nextSample = av_rescale(timeNs - m_startNs, track.codec->sample_rate, 1000000000);
    // Sound is written continuously from its first buffer on: paused stretches
    // are cut from both pictures and sound, so the count stays in step.
    const qsizetype frames = samples.size() / qsizetype(sizeof(float) * size_t(channels));
    const auto* data = reinterpret_cast<const float*>(samples.constData());
    for (int c = 0; c < channels; ++c) {
        auto& plane = track.pending[size_t(c)];
        plane.reserve(plane.size() + size_t(frames));
        for (qsizetype i = 0; i < frames; ++i) {
            float v;
            // Copied bytewise, so the buffer need not be aligned for floats; infinities and NaN
            // become silence before they reach the encoder.
            std::memcpy(&v, data + i * channels + c, sizeof v);
            plane.push_back(std::isfinite(v) ? v : 0.0f);
        }
    }
    if (!encodeAudio(track, false)) {
        fail();
        return false;
    }
    return true;
}

// Each step runs even after an earlier one failed, so as much of the movie as possible reaches the
// file; `ok` remembers the failure.
bool FFmpegMovieWriter::finishWriting()
{
    if (m_status != MovieWriterStatus::writing)
        return false;
    bool ok = true;
    for (auto& track : m_c->tracks) {
        if (!track->isVideo && track->nextSample)
            ok = encodeAudio(*track, true) && ok;
        if (track->isVideo || track->nextSample) {
            // A null frame tells the encoder that nothing follows, and drain then collects what it
            // held back.
            ok = avcodec_send_frame(track->codec, nullptr) >= 0 && ok;
            ok = drain(*track, true) && ok;
        }
    }
    // Writes the packets still waiting to be interleaved and the end of the file, so the encoders
    // must be emptied before.
    ok = av_write_trailer(m_c->format) >= 0 && ok;
    // FFmpeg's buffer goes to the descriptor first; otherwise fsync would miss its last bytes.
    avio_flush(m_c->io);
    ok = ::fsync(m_fd) == 0 && ok;
    closeFile();
    m_status = ok ? MovieWriterStatus::completed : MovieWriterStatus::failed;
    return ok;
}

// Removes the file, also after a failure, but leaves a completed movie alone. The encoders are
// freed later, by the destructor.
void FFmpegMovieWriter::cancelWriting()
{
    if (m_status == MovieWriterStatus::completed || m_status == MovieWriterStatus::cancelled)
        return;
    m_status = MovieWriterStatus::cancelled;
    closeFile();
    QFile::remove(m_path);
}

} // namespace quorvel
