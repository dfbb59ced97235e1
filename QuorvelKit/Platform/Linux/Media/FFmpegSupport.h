#pragma once

#include <QString>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Handles and steps shared by the code that reads and writes movies through FFmpeg's libraries.
namespace quorvel::ffmpeg {

struct InputDeleter {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct OutputDeleter {
    void operator()(AVFormatContext* context) const
    {
        if (context && !(context->oformat->flags & AVFMT_NOFILE))
            avio_closep(&context->pb);
        avformat_free_context(context);
    }
};
struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
using Input = std::unique_ptr<AVFormatContext, InputDeleter>;
using Output = std::unique_ptr<AVFormatContext, OutputDeleter>;
using Codec = std::unique_ptr<AVCodecContext, CodecDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;
using Scaler = std::unique_ptr<SwsContext, ScaleDeleter>;

// FFmpeg's text for an error code.
QString errorText(int code);

// Opens a file for reading and reads its stream information. `interrupt`
// (optional) lets a blocking read give up. Answers 0 or FFmpeg's error code.
int openInput(const QString& path, const AVIOInterruptCB* interrupt, Input* input);

// Opens a decoder for the stream, on `threads` threads (0: as many as the
// machine has). Answers 0 or FFmpeg's error code (AVERROR_DECODER_NOT_FOUND
// when there is none).
int openDecoder(const AVStream* stream, Codec* decoder, int threads = 1);

// Whether the stream is a movie's video: a cover picture, stored as a video
// stream of one frame, is not.
bool isVideo(const AVStream* stream);
// The index of the first video stream (isVideo), or -1.
int firstVideoIndex(const AVFormatContext* context);
// A time in `timeBase` units in seconds; 0 when there is none.
double secondsOf(int64_t value, AVRational timeBase);

// Brings decoded pictures to an encoder's pixel format and size (8-bit 4:2:0
// is video range unless the encoder asks otherwise), reusing one buffer while
// no one else holds a reference to it.
class PictureConverter {
public:
    // `frame` itself when it already fits, else the converted picture (valid
    // until the next call), or null when the conversion cannot be set up.
    AVFrame* convert(AVFrame* frame, const AVCodecContext& encoder);

private:
    Scaler m_scaler;
    Frame m_converted;
};

// Takes back the pictures an encoder still holds, their output dropped:
// FFmpeg's x265 wrapper frees what it keeps per picture only when the picture
// comes out, so closing it mid-stream would leak.
void drainEncoder(AVCodecContext* encoder);

} // namespace quorvel::ffmpeg
