#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieTranscode.h"

#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace quorvel {
namespace {

// How often the calling thread asks whether to stop while it waits for the reader.
constexpr auto stopPollInterval = std::chrono::milliseconds(10);

// The processors this process may run on (a cpuset or a taskset may allow
// fewer than the machine has), and those the machine has online.
int allowedProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 0;
}

int onlineProcessors()
{
    return int(sysconf(_SC_NPROCESSORS_ONLN));
}

// x265's parameters for the encode: its key-frame interval, and, where this
// process may run on fewer processors than the machine has, as many workers
// as it may use and two frames or more in work. x265 otherwise sizes its pool
// and its frame parallelism by the whole machine, and its threads crowd the
// few cores allowed.
QString x265Parameters(const VideoEncodeSettings& settings)
{
    QString parameters = QStringLiteral("log-level=error:keyint=%1").arg(settings.maxKeyFrameInterval);
    const int allowed = allowedProcessors();
    if (allowed > 0 && allowed < onlineProcessors()) {
        // Two frames in work up to 7 processors, three up to 15, four beyond.
        const int frames = allowed >= 16 ? 4 : allowed >= 8 ? 3 : 2;
        parameters += QStringLiteral(":pools=%1:frame-threads=%2").arg(allowed).arg(frames);
    }
    return parameters;
}

[[noreturn]] void fail(const QString& what, int code = 0)
{
    throw MediaCompressionFailure::encodeFailed(code ? what + QStringLiteral(" (") + ffmpeg::errorText(code)
                                                           + QStringLiteral(").")
                                                     : what);
}

} // namespace

FFmpegMovieTranscode::FFmpegMovieTranscode(const QString& sourcePath, const QString& outputPath,
                                           const VideoEncodeSettings& settings)
    : m_outputPath(outputPath)
{
    const AVIOInterruptCB inputInterrupt{&FFmpegMovieTranscode::inputInterrupted, this};
    int rc = ffmpeg::openInput(sourcePath, &inputInterrupt, &m_input);
    if (rc < 0)
        fail(QStringLiteral("the recording could not be opened"), rc);
    m_videoIndex = ffmpeg::firstVideoIndex(m_input.get());
    if (m_videoIndex < 0)
        throw MediaCompressionFailure::unsupportedSource(QStringLiteral("it has no video track."));
    AVStream* inVideo = m_input->streams[m_videoIndex];
    // The reader decodes beside the encoder on a thread of its own, which
    // keeps up with x265 on its own: a decoder's frame threads would cost
    // more processor time and hold a picture each while x265 has every core
    // busy already. Very many cores are given a decoding thread per 16.
    if (ffmpeg::openDecoder(inVideo, &m_decoder, std::max(1, allowedProcessors() / 16)) < 0)
        fail(QStringLiteral("the video track could not be read."));
    m_start = ffmpeg::secondsOf(inVideo->start_time, inVideo->time_base);

    AVFormatContext* output = nullptr;
    rc = avformat_alloc_output_context2(&output, nullptr, "mov", QFile::encodeName(outputPath).constData());
    if (rc < 0 || !output)
        fail(QStringLiteral("the new movie could not be set up"), rc);
    m_output.reset(output);
    m_output->interrupt_callback = AVIOInterruptCB{&FFmpegMovieTranscode::outputInterrupted, this};

    m_streamMap.assign(m_input->nb_streams, -1);
    openEncoder(inVideo, settings);
    for (unsigned i = 0; i < m_input->nb_streams; ++i) {
        const AVStream* in = m_input->streams[i];
        // An audio track the QuickTime file cannot hold is left out; verification tells it went missing.
        if (in->codecpar->codec_type != AVMEDIA_TYPE_AUDIO
            || avformat_query_codec(m_output->oformat, in->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
            continue;
        AVStream* out = avformat_new_stream(m_output.get(), nullptr);
        if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
            fail(QStringLiteral("an audio track could not be copied."));
        out->codecpar->codec_tag = 0;
        out->time_base = in->time_base;
        av_dict_copy(&out->metadata, in->metadata, 0);
        m_streamMap[i] = out->index;
    }
}

FFmpegMovieTranscode::~FFmpegMovieTranscode()
{
    drainEncoder();
}

bool FFmpegMovieTranscode::run(const std::function<void(double)>& videoFrameRead,
                               const std::function<bool()>& shouldStop)
{
    m_shouldStop = &shouldStop;
    m_frameRead = &videoFrameRead;
    const struct Reset {
        FFmpegMovieTranscode* self;
        ~Reset() { self->m_shouldStop = nullptr, self->m_frameRead = nullptr; }
    } reset{this};
    try {
        return transcode();
    } catch (const MediaCompressionFailure&) {
        // A stop asked for while the library was reading, encoding or writing
        // ends that call with an error of its own; the run was stopped, not broken.
        if (stopped())
            return false;
        throw;
    }
}

bool FFmpegMovieTranscode::transcode()
{
    int rc = avio_open2(&m_output->pb, QFile::encodeName(m_outputPath).constData(), AVIO_FLAG_WRITE,
                        &m_output->interrupt_callback, nullptr);
    if (rc < 0)
        return stopped() ? false : (fail(QStringLiteral("the new movie could not be written"), rc), false);
    rc = avformat_write_header(m_output.get(), nullptr);
    if (rc < 0)
        return stopped() ? false : (fail(QStringLiteral("the new movie could not be written"), rc), false);

    std::thread reader;
    try {
        reader = std::thread([this] {
            pthread_setname_np(pthread_self(), "movie-reader");
            try {
                read();
                finishReading(nullptr);
            } catch (...) {
                finishReading(std::current_exception());
            }
        });
    } catch (const std::system_error&) {
        fail(QStringLiteral("the video track could not be read.")); // no thread to be had for the reader
    }
    // However this side ends, the reader is told and waited for before the
    // state it uses goes.
    const struct Join {
        FFmpegMovieTranscode* self;
        std::thread& reader;
        ~Join()
        {
            self->m_stopReading.store(true);
            {
                const std::lock_guard lock(self->m_lock);
                self->m_queue.clear();
            }
            self->m_changed.notify_all();
            reader.join();
        }
    } join{this, reader};

    const AVRational videoTimeBase = m_input->streams[m_videoIndex]->time_base;
    while (std::optional<Sample> sample = take()) {
        if (sample->picture) {
            (*m_frameRead)(ffmpeg::secondsOf(sample->picture->pts, videoTimeBase));
            encode(sample->picture.get());
        } else {
            copyAudio(sample->packet.get());
        }
        if (stopped())
            return false;
    }
    if (stopped())
        return false;
    {
        const std::lock_guard lock(m_lock);
        if (m_readingFailure)
            std::rethrow_exception(m_readingFailure);
    }
    encode(nullptr);
    m_encoderDrained = true;
    rc = av_write_trailer(m_output.get());
    if (rc < 0)
        fail(QStringLiteral("the writer stopped early"), rc);
    return true;
}

void FFmpegMovieTranscode::read()
{
    const ffmpeg::Packet packet(av_packet_alloc());
    m_decoded.reset(av_frame_alloc());
    if (!packet || !m_decoded)
        fail(QStringLiteral("out of memory."));
    for (;;) {
        if (m_stopReading.load())
            return;
        const int rc = av_read_frame(m_input.get(), packet.get());
        if (rc == AVERROR_EOF)
            break;
        if (rc < 0) {
            if (m_stopReading.load())
                return;
            fail(QStringLiteral("reading stopped early"), rc);
        }
        const int index = packet->stream_index;
        if (index == m_videoIndex) {
            decode(packet.get());
        } else if (index >= 0 && index < int(m_streamMap.size()) && m_streamMap[index] >= 0) {
            Sample sample;
            sample.packet.reset(av_packet_alloc());
            if (!sample.packet)
                fail(QStringLiteral("out of memory."));
            av_packet_move_ref(sample.packet.get(), packet.get());
            if (!hand(std::move(sample)))
                return;
        }
        av_packet_unref(packet.get());
    }
    decode(nullptr);
}

void FFmpegMovieTranscode::decode(const AVPacket* packet)
{
    int rc = avcodec_send_packet(m_decoder.get(), packet);
    if (rc < 0 && rc != AVERROR_EOF)
        fail(QStringLiteral("the video could not be decoded"), rc);
    for (;;) {
        if (m_stopReading.load())
            return;
        rc = avcodec_receive_frame(m_decoder.get(), m_decoded.get());
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return;
        if (rc < 0)
            fail(QStringLiteral("the video could not be decoded"), rc);
        m_decoded->pts = m_decoded->best_effort_timestamp;
        AVFrame* picture = m_converter.convert(m_decoded.get(), *m_encoder);
        if (!picture)
            fail(QStringLiteral("the video's pictures could not be converted."));
        Sample sample;
        sample.picture.reset(av_frame_alloc());
        if (!sample.picture)
            fail(QStringLiteral("out of memory."));
        // The decoder's picture is handed on as it is; a converted one is
        // referenced, and the converter writes the next into a buffer of its own.
        if (picture == m_decoded.get())
            av_frame_move_ref(sample.picture.get(), m_decoded.get());
        else if (av_frame_ref(sample.picture.get(), picture) < 0)
            fail(QStringLiteral("out of memory."));
        av_frame_unref(m_decoded.get());
        if (!hand(std::move(sample)))
            return;
    }
}

bool FFmpegMovieTranscode::hand(Sample sample)
{
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [this] { return m_queue.size() < queuedAhead || m_stopReading.load(); });
    if (m_stopReading.load())
        return false;
    m_queue.push_back(std::move(sample));
    lock.unlock();
    m_changed.notify_all();
    return true;
}

void FFmpegMovieTranscode::finishReading(std::exception_ptr failure)
{
    {
        const std::lock_guard lock(m_lock);
        m_readingDone = true;
        m_readingFailure = std::move(failure);
    }
    m_changed.notify_all();
}

std::optional<FFmpegMovieTranscode::Sample> FFmpegMovieTranscode::take()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        if (!m_queue.empty()) {
            Sample sample = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            m_changed.notify_all();
            return sample;
        }
        if (m_readingDone)
            return std::nullopt;
        // The reader may be held in a read that only a stop ends.
        lock.unlock();
        if (stopped())
            return std::nullopt;
        lock.lock();
        m_changed.wait_for(lock, stopPollInterval, [this] { return !m_queue.empty() || m_readingDone; });
    }
}

void FFmpegMovieTranscode::openEncoder(const AVStream* in, const VideoEncodeSettings& settings)
{
    const AVCodec* encoder = avcodec_find_encoder_by_name("libx265");
    m_encoder.reset(encoder ? avcodec_alloc_context3(encoder) : nullptr);
    if (!m_encoder)
        fail(QStringLiteral("this computer declined to encode HEVC."));
    m_encoder->width = settings.width;
    m_encoder->height = settings.height;
    m_encoder->sample_aspect_ratio = m_decoder->sample_aspect_ratio;
    m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    m_encoder->color_range = AVCOL_RANGE_MPEG;
    m_encoder->colorspace = m_decoder->colorspace;
    m_encoder->color_primaries = m_decoder->color_primaries;
    m_encoder->color_trc = m_decoder->color_trc;
    m_encoder->time_base = in->time_base;
    m_encoder->framerate = AVRational{settings.expectedFrameRate, 1};
    m_encoder->bit_rate = settings.averageBitRate;
    m_encoder->gop_size = settings.maxKeyFrameInterval;
    // As many frame threads as x265 finds cores for, as the ffmpeg program
    // asks; the library's default of one keeps a single picture in work.
    m_encoder->thread_count = 0;
    if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", FFmpegMovieBackend::encoderPreset, 0);
    av_dict_set(&options, "profile", "main", 0);
    av_dict_set(&options, "x265-params", x265Parameters(settings).toUtf8().constData(), 0);
    const int rc = avcodec_open2(m_encoder.get(), encoder, &options);
    av_dict_free(&options);
    if (rc < 0)
        fail(QStringLiteral("this computer declined to encode HEVC."));

    AVStream* out = avformat_new_stream(m_output.get(), nullptr);
    if (!out || avcodec_parameters_from_context(out->codecpar, m_encoder.get()) < 0)
        fail(QStringLiteral("this computer declined to encode HEVC."));
    out->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    out->time_base = m_encoder->time_base;
    // The display matrix stands for the recording's orientation.
    if (const uint8_t* matrix = av_stream_get_side_data(in, AV_PKT_DATA_DISPLAYMATRIX, nullptr)) {
        if (uint8_t* copy = av_stream_new_side_data(out, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)))
            std::memcpy(copy, matrix, 9 * sizeof(int32_t));
    }
    m_videoOut = out->index;
}

void FFmpegMovieTranscode::encode(const AVFrame* frame)
{
    int rc = avcodec_send_frame(m_encoder.get(), frame);
    if (rc < 0 && rc != AVERROR_EOF)
        fail(QStringLiteral("the video could not be encoded"), rc);
    const ffmpeg::Packet packet(av_packet_alloc());
    if (!packet)
        fail(QStringLiteral("out of memory."));
    for (;;) {
        rc = avcodec_receive_packet(m_encoder.get(), packet.get());
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return;
        if (rc < 0)
            fail(QStringLiteral("the video could not be encoded"), rc);
        av_packet_rescale_ts(packet.get(), m_encoder->time_base, m_output->streams[m_videoOut]->time_base);
        packet->stream_index = m_videoOut;
        write(packet.get());
    }
}

void FFmpegMovieTranscode::copyAudio(AVPacket* packet)
{
    const int index = packet->stream_index;
    AVStream* out = m_output->streams[m_streamMap[index]];
    av_packet_rescale_ts(packet, m_input->streams[index]->time_base, out->time_base);
    packet->stream_index = out->index;
    packet->pos = -1;
    write(packet);
}

// The first write that fails ends the run.
void FFmpegMovieTranscode::write(AVPacket* packet)
{
    const int rc = av_interleaved_write_frame(m_output.get(), packet);
    if (rc < 0)
        fail(QStringLiteral("the new movie could not be written"), rc);
}

void FFmpegMovieTranscode::drainEncoder()
{
    if (!m_encoderDrained)
        ffmpeg::drainEncoder(m_encoder.get());
}

int FFmpegMovieTranscode::outputInterrupted(void* opaque)
{
    return static_cast<const FFmpegMovieTranscode*>(opaque)->stopped() ? 1 : 0;
}

int FFmpegMovieTranscode::inputInterrupted(void* opaque)
{
    return static_cast<const FFmpegMovieTranscode*>(opaque)->m_stopReading.load() ? 1 : 0;
}

bool FFmpegMovieTranscode::stopped() const
{
    return m_shouldStop && *m_shouldStop && (*m_shouldStop)();
}

} // namespace quorvel
