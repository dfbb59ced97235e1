/*
 * Wraps the FFmpeg steps that readers and transcoders share, so that ownership and error paths are
 * settled in one place. Opening functions hand over their result only on success and answer
 * FFmpeg's code otherwise. PictureConverter sits between a decoder and an encoder, and
 * drainEncoder empties an encoder that is being given up.
 */
#include "QuorvelKit/Platform/Linux/Media/FFmpegSupport.h"

#include <QFile>

namespace quorvel::ffmpeg {

QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

int openInput(const QString& path, const AVIOInterruptCB* interrupt, Input* input)
{
    AVFormatContext* context = avformat_alloc_context();
    if (!context)
        return AVERROR(ENOMEM);
    // Set before opening, so that the opening itself can be interrupted too.
    if (interrupt)
        context->interrupt_callback = *interrupt;
    int rc = avformat_open_input(&context, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (rc < 0)
        return rc; // the context is freed on failure
    // Owned from here on: if reading the stream information fails, the file is closed on return
    // and `*input` is left untouched.
    Input opened(context);
    rc = avformat_find_stream_info(context, nullptr);
    if (rc < 0)
        return rc;
    *input = std::move(opened);
    return 0;
}

int openDecoder(const AVStream* stream, Codec* decoder, int threads)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        return AVERROR_DECODER_NOT_FOUND;
    Codec context(avcodec_alloc_context3(codec));
    if (!context)
        return AVERROR(ENOMEM);
    int rc = avcodec_parameters_to_context(context.get(), stream->codecpar);
    if (rc < 0)
        return rc;
    // Tells the decoder the unit of the packets' times.
    context->pkt_timebase = stream->time_base;
    context->thread_count = threads;
    rc = avcodec_open2(context.get(), codec, nullptr);
    if (rc < 0)
        return rc;
    *decoder = std::move(context);
    return 0;
}

bool isVideo(const AVStream* stream)
{
    return stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC);
}

int firstVideoIndex(const AVFormatContext* context)
{
    for (unsigned i = 0; i < context->nb_streams; ++i)
        if (isVideo(context->streams[i]))
            return int(i);
    return -1;
}

double secondsOf(int64_t value, AVRational timeBase)
{
    // For example, 180000 in units of 1/90000 is 2.0 seconds.
    return value == AV_NOPTS_VALUE ? 0.0 : double(value) * av_q2d(timeBase);
}

AVFrame* PictureConverter::convert(AVFrame* frame, const AVCodecContext& encoder)
{
    // True when the range must be squeezed, which needs a conversion even if format and size
    // already match.
    const bool fullRange = frame->color_range == AVCOL_RANGE_JPEG && encoder.color_range == AVCOL_RANGE_MPEG;
    if (frame->format == encoder.pix_fmt && frame->width == encoder.width && frame->height == encoder.height
        && !fullRange)
        return frame;
    // The old scaler is released first because FFmpeg either returns it or frees it; keeping it
    // owned here would free it twice.
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame->width, frame->height, AVPixelFormat(frame->format),
                                        encoder.width, encoder.height, encoder.pix_fmt, SWS_BICUBIC, nullptr, nullptr,
                                        nullptr));
    if (!m_scaler)
        return nullptr;
    // A picture flagged full range keeps its look in a video-range encoding.
    int* inverseTable = nullptr;
    int* table = nullptr;
    int sourceFull = 0, targetFull = 0, brightness = 0, contrast = 0, saturation = 0;
    if (sws_getColorspaceDetails(m_scaler.get(), &inverseTable, &sourceFull, &table, &targetFull, &brightness, &contrast,
                                 &saturation)
        >= 0) {
        // The tables and picture settings go back as they were read; only the two range flags may
        // change.
        sws_setColorspaceDetails(m_scaler.get(), inverseTable, sourceFull || frame->color_range == AVCOL_RANGE_JPEG, table,
                                 encoder.color_range == AVCOL_RANGE_JPEG, brightness, contrast, saturation);
    }
    if (!m_converted) {
        m_converted.reset(av_frame_alloc());
        if (!m_converted)
            return nullptr;
    }
    // A picture still referenced elsewhere (queued for an encoder) keeps its
    // pixels: the next one goes into a new buffer, nothing copied.
    if (!m_converted->buf[0] || !av_frame_is_writable(m_converted.get())) {
        // The buffer takes its format and size from the encoder only when it is allocated, so one
        // converter must stay with one encoder format and size.
        av_frame_unref(m_converted.get());
        m_converted->format = encoder.pix_fmt;
        m_converted->width = encoder.width;
        m_converted->height = encoder.height;
        if (av_frame_get_buffer(m_converted.get(), 0) < 0)
            return nullptr;
    }
    sws_scale(m_scaler.get(), frame->data, frame->linesize, 0, frame->height, m_converted->data, m_converted->linesize);
    // Scaling fills in pixels alone, so the time is carried over by hand.
    m_converted->pts = frame->pts;
    return m_converted.get();
}

void drainEncoder(AVCodecContext* encoder)
{
    // The null frame starts the flush; if the encoder refuses it, there is nothing to collect
    // here.
    if (!encoder || avcodec_send_frame(encoder, nullptr) < 0)
        return;
    const Packet packet(av_packet_alloc());
    while (packet && avcodec_receive_packet(encoder, packet.get()) >= 0)
        av_packet_unref(packet.get());
}

} // namespace quorvel::ffmpeg
