/*
 * Builds small QuickTime movies for tests directly through FFmpeg's libraries. A writer object
 * opens the video encoder, declares all streams and writes the file header while it is
 * constructed. A single pass then draws and encodes each picture, adds the PCM tracks and closes
 * the file with its trailer. FFmpeg error codes become exceptions on the way, and the public
 * function turns those into a test failure and a false result.
 */
#include "tests/Capture/MovieFixtures.h"

#include "QuorvelKit/Platform/Linux/Media/FFmpegSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <vector>

extern "C" {
#include <libavutil/opt.h>
}

namespace quorvel::test {
namespace {

constexpr int audioRate = 8000;

class MovieWriter {
public:
    MovieWriter(const QString& path, const MovieSpec& spec) : m_spec(spec)
    {
        AVFormatContext* output = nullptr;
        check(avformat_alloc_output_context2(&output, nullptr, "mov", QFile::encodeName(path).constData()));
        m_output.reset(output);

        const AVCodec* codec = avcodec_find_encoder_by_name(spec.videoEncoder);
        if (!codec)
            throw std::runtime_error("no encoder " + std::string(spec.videoEncoder));
        m_encoder.reset(avcodec_alloc_context3(codec));
        m_encoder->width = spec.width;
        m_encoder->height = spec.height;
        m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        m_encoder->time_base = AVRational{1, spec.framesPerSecond};
        m_encoder->framerate = AVRational{spec.framesPerSecond, 1};
        m_encoder->bit_rate = spec.videoBitRate;
        m_encoder->gop_size = spec.framesPerSecond;
        // Puts the codec's setup data in extradata rather than in the packets. It exists only once
        // the encoder is open, so the stream's parameters are copied after that.
        m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (spec.highDefinitionColours) {
            m_encoder->color_primaries = AVCOL_PRI_BT709;
            m_encoder->color_trc = AVCOL_TRC_BT709;
            m_encoder->colorspace = AVCOL_SPC_BT709;
        }
        AVDictionary* options = nullptr;
        if (QByteArray(spec.videoEncoder) == "libx265") {
            av_dict_set(&options, "preset", "ultrafast", 0);
            av_dict_set(&options, "x265-params", "log-level=error", 0);
        }
        const int rc = avcodec_open2(m_encoder.get(), codec, &options);
        // Freed before the result is checked, because check may throw and would leak whatever
        // entries the encoder left unused.
        av_dict_free(&options);
        check(rc);
        m_video = avformat_new_stream(m_output.get(), nullptr);
        check(avcodec_parameters_from_context(m_video->codecpar, m_encoder.get()));
        // Must follow the parameter copy, which would overwrite the tag, and precede the header.
        // The string needs at least four characters.
        if (spec.videoTag)
            m_video->codecpar->codec_tag = MKTAG(spec.videoTag[0], spec.videoTag[1], spec.videoTag[2], spec.videoTag[3]);
        m_video->time_base = m_encoder->time_base;

        // PCM needs no encoder: the samples are the packet payload, so the stream is described by
        // hand. One channel of 16 bits makes a block of 2 bytes.
        for (int i = 0; i < spec.audioTracks; ++i) {
            AVStream* audio = avformat_new_stream(m_output.get(), nullptr);
            audio->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
            audio->codecpar->codec_id = AV_CODEC_ID_PCM_S16LE;
            audio->codecpar->sample_rate = audioRate;
            av_channel_layout_default(&audio->codecpar->ch_layout, 1);
            audio->codecpar->bits_per_coded_sample = 16;
            audio->codecpar->block_align = 2;
            audio->time_base = AVRational{1, audioRate};
            m_audio.push_back(audio);
        }
        check(avio_open(&m_output->pb, QFile::encodeName(path).constData(), AVIO_FLAG_WRITE));
        check(avformat_write_header(m_output.get(), nullptr));
    }

    // Call once per object: it drains the encoder and writes the trailer, after which neither
    // takes more frames.
    void write()
    {
        const ffmpeg::Frame frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = m_spec.width;
        frame->height = m_spec.height;
        check(av_frame_get_buffer(frame.get(), 0));
        // The half rounds to the nearest frame: 1.26 s at 10 fps gives 13.1, so the first pts is
        // 13.
        const int64_t first = int64_t(m_spec.videoStartSeconds * m_spec.framesPerSecond + 0.5);
        for (int i = 0; i < m_spec.frames; ++i) {
            // The encoder may still hold a reference to the previous picture; this copies the
            // buffer if so, instead of drawing over it.
            check(av_frame_make_writable(frame.get()));
            // A moving gradient, so the encoder has something to spend bits on.
            const bool flat = m_spec.flatLumaStep > 0;
            // With a flat step of 10, frame 3 has luma 46. From frame 22 on the value is capped at
            // 235, so later frames look alike.
            for (int y = 0; y < m_spec.height; ++y)
                for (int x = 0; x < m_spec.width; ++x)
                    frame->data[0][y * frame->linesize[0] + x] =
                        flat ? uint8_t(std::min(235, 16 + i * m_spec.flatLumaStep))
                             : uint8_t((x * 3 + y * 2 + i * 7) ^ (x * y + i));
            for (int plane = 1; plane < 3; ++plane)
                for (int y = 0; y < m_spec.height / 2; ++y)
                    for (int x = 0; x < m_spec.width / 2; ++x)
                        frame->data[plane][y * frame->linesize[plane] + x] =
                            flat ? uint8_t(128) : uint8_t(128 + ((x + i * plane) % 32));
            frame->pts = first + i;
            encode(frame.get());
        }
        // A null frame ends the input and brings out the packets the encoder was still holding
        // back.
        encode(nullptr);

        // The defaults, 20 frames at 10 fps, give 16000 samples, sent as 20 packets of 800.
        const int64_t samples = int64_t(m_spec.frames) * audioRate / m_spec.framesPerSecond;
        const int64_t audioStart = int64_t(m_spec.videoStartSeconds * audioRate);
        constexpr int perPacket = audioRate / 10;
        std::vector<int16_t> tone(perPacket);
        for (AVStream* audio : m_audio) {
            for (int64_t at = 0; at < samples; at += perPacket) {
                const int count = int(std::min<int64_t>(perPacket, samples - at));
                // A sawtooth from -10000 to 9500 that repeats every 40 samples, or 200 Hz.
                // Counting from the track's start keeps it unbroken across packets.
                for (int s = 0; s < count; ++s)
                    tone[size_t(s)] = int16_t(((at + s) % 40 - 20) * 500);
                const ffmpeg::Packet packet(av_packet_alloc());
                check(av_new_packet(packet.get(), count * 2));
                std::memcpy(packet->data, tone.data(), size_t(count) * 2);
                // Times are in samples and are not rescaled, so they rely on the stream keeping
                // its 1/8000 time base.
                packet->pts = packet->dts = audioStart + at;
                packet->duration = count;
                packet->stream_index = audio->index;
                packet->flags |= AV_PKT_FLAG_KEY;
                check(av_interleaved_write_frame(m_output.get(), packet.get()));
            }
        }
        check(av_write_trailer(m_output.get()));
    }

private:
    static void check(int rc)
    {
        // Only negative codes are errors; writing the header, for one, can succeed with a positive
        // value.
        if (rc < 0)
            throw std::runtime_error(ffmpeg::errorText(rc).toStdString());
    }

    void encode(const AVFrame* frame)
    {
        check(avcodec_send_frame(m_encoder.get(), frame));
        const ffmpeg::Packet packet(av_packet_alloc());
        // One frame may yield no packet or several, so the encoder is emptied after each send.
        // That leaves it ready to accept the next frame.
        for (;;) {
            const int rc = avcodec_receive_packet(m_encoder.get(), packet.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return;
            check(rc);
            if (packet->duration <= 0)
                packet->duration = 1; // one frame, so the last frame counts towards the length
            // Writing the header may have replaced the stream's time base, so frame ticks are
            // converted to the one now in force.
            av_packet_rescale_ts(packet.get(), m_encoder->time_base, m_video->time_base);
            packet->stream_index = m_video->index;
            // Takes over the packet's data and leaves it blank, ready for the next receive.
            check(av_interleaved_write_frame(m_output.get(), packet.get()));
        }
    }

    MovieSpec m_spec;
    ffmpeg::Output m_output;
    ffmpeg::Codec m_encoder;
    // The stream pointers here and in m_audio belong to the output context and are valid only as
    // long as it is.
    AVStream* m_video = nullptr;
    std::vector<AVStream*> m_audio;
};

} // namespace

bool writeMovie(const QString& path, const MovieSpec& spec)
{
    // This setting is process-wide and stays in force after the call.
    av_log_set_level(AV_LOG_ERROR);
    try {
        MovieWriter writer(path, spec);
        writer.write();
        return true;
    } catch (const std::exception& e) {
        // Records a failure without ending the test, so a caller that needs the file must check
        // the result.
        ADD_FAILURE() << "cannot write the movie fixture " << path.toStdString() << ": " << e.what();
        return false;
    }
}

} // namespace quorvel::test
