/*
 * Opens media files and decoders through FFmpeg, passing its negative error codes on to the
 * caller, who can turn them into text. The output argument is assigned only after the last step
 * succeeds, so a failure leaves the caller's object untouched.
 */
#include "QuorvelKit/Platform/Linux/FFmpegSupport.h"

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
    // Set before opening, since opening can already block on input.
    if (interrupt)
        context->interrupt_callback = *interrupt;
    int rc = avformat_open_input(&context, QFile::encodeName(path).constData(), nullptr, nullptr);
    if (rc < 0)
        return rc; // the context is freed on failure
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
    // Codec parameters carry no time base, so the decoder gets the stream's for reading packet
    // timestamps. Both fields must be set before avcodec_open2().
    context->pkt_timebase = stream->time_base;
    context->thread_count = threads;
    rc = avcodec_open2(context.get(), codec, nullptr);
    if (rc < 0)
        return rc;
    *decoder = std::move(context);
    return 0;
}

} // namespace quorvel::ffmpeg
