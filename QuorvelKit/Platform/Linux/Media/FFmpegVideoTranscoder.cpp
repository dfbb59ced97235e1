/*
 * Re-encodes a file's video to HEVC in a new MP4 while copying its sound packets unchanged, and
 * can also check that a video decodes to its end or read its basic facts. Transcode's constructor
 * opens the input, decoder, encoder and output and writes the header. Its run method then passes
 * video packets through decoder, converter and encoder and sends the sound straight to the muxer.
 * Failures travel as VideoTranscodeError: transcoding lets them out, while the check and the facts
 * turn them into a plain negative answer.
 */
#include "QuorvelKit/Platform/Linux/Media/FFmpegVideoTranscoder.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegSupport.h"

#include <QFile>

#include <memory>

extern "C" {
#include <libavutil/opt.h>
}

namespace quorvel {
namespace {

constexpr int hevcQuality = 28; // x265's constant rate factor: its default, visually close to the source

using AvInput = ffmpeg::Input;
using AvOutput = ffmpeg::Output;
using AvCodec = ffmpeg::Codec;
using AvFrameHandle = ffmpeg::Frame;
using AvPacketHandle = ffmpeg::Packet;

// A code of 0 means there is no FFmpeg error to add to the text.
[[noreturn]] void failTranscode(const QString& what, int code = 0)
{
    throw VideoTranscodeError(code ? what + QStringLiteral(": ") + ffmpeg::errorText(code) : what);
}

// FFmpeg asks this during blocking input; a nonzero answer makes it give the operation up.
int interruptWhenCancelled(void* opaque)
{
    return static_cast<const CancellationToken*>(opaque)->isCancelled() ? 1 : 0;
}

// Opens a file for reading; `token` (optional) interrupts blocking reads.
AvInput openInput(const QString& path, const CancellationToken* token)
{
    // The struct is copied into the input, so it may be local, but the token it points to must
    // outlive the input. The const_cast is only for the void pointer; interruptWhenCancelled casts
    // back to const.
    AVIOInterruptCB interrupt{&interruptWhenCancelled, const_cast<CancellationToken*>(token)};
    AvInput input;
    const int rc = ffmpeg::openInput(path, token ? &interrupt : nullptr, &input);
    if (rc < 0)
        failTranscode(QStringLiteral("cannot open the video"), rc);
    return input;
}

AvCodec openDecoder(const AVStream* stream)
{
    AvCodec decoder;
    const int rc = ffmpeg::openDecoder(stream, &decoder);
    if (rc == AVERROR_DECODER_NOT_FOUND)
        failTranscode(QStringLiteral("no decoder for the video"));
    if (rc < 0)
        failTranscode(QStringLiteral("cannot open the decoder"), rc);
    return decoder;
}

std::optional<Date> creationTimeOf(const AVDictionary* metadata)
{
    const AVDictionaryEntry* entry = av_dict_get(metadata, "creation_time", nullptr, 0);
    if (!entry)
        return std::nullopt;
    return Date::fromIso8601(QString::fromUtf8(entry->value));
}

// One conversion from opening to trailer. The constructor encodes no pictures, so a throw from it
// leaves nothing to drain.
class Transcode {
public:
    Transcode(const QString& inputPath, const QString& outputPath, const CancellationToken& token)
        : m_token(token)
    {
        m_input = openInput(inputPath, &m_token);
        m_videoIndex = av_find_best_stream(m_input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_videoIndex < 0)
            failTranscode(QStringLiteral("the file holds no video"));
        AVStream* inVideo = m_input->streams[m_videoIndex];
        // Opened before the streams are walked, because openEncoder takes size and colours from
        // the decoder.
        m_decoder = openDecoder(inVideo);

        AVFormatContext* output = nullptr;
        int rc = avformat_alloc_output_context2(&output, nullptr, "mp4", QFile::encodeName(outputPath).constData());
        if (rc < 0 || !output)
            failTranscode(QStringLiteral("cannot make an MP4 file"), rc);
        m_output.reset(output);
        av_dict_copy(&m_output->metadata, m_input->metadata, 0);

        // Output stream for each input stream, or -1 when its packets are not copied. Video, data
        // and sound in this order give {-1, -1, 1}: the video is known by m_videoIndex instead,
        // and its output is stream 0.
        m_streamMap.assign(m_input->nb_streams, -1);
        for (unsigned i = 0; i < m_input->nb_streams; ++i) {
            AVStream* in = m_input->streams[i];
            if (int(i) == m_videoIndex) {
                openEncoder(in);
                continue;
            }
            if (in->codecpar->codec_type != AVMEDIA_TYPE_AUDIO)
                continue; // data and cover tracks are left out
            // Only a clear yes (1) is accepted; "no" and "unknown" both stop here. That happens
            // before avio_open2 below, so a refusal does not touch the output path.
            if (avformat_query_codec(m_output->oformat, in->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
                failTranscode(QStringLiteral("the sound cannot be kept in MP4"));
            AVStream* out = avformat_new_stream(m_output.get(), nullptr);
            if (!out || avcodec_parameters_copy(out->codecpar, in->codecpar) < 0)
                failTranscode(QStringLiteral("cannot copy the sound"));
            // The tag belongs to the old container and may not be valid in MP4; zero lets the
            // muxer choose.
            out->codecpar->codec_tag = 0;
            out->time_base = in->time_base;
            av_dict_copy(&out->metadata, in->metadata, 0);
            m_streamMap[i] = out->index;
        }

        rc = avio_open2(&m_output->pb, QFile::encodeName(outputPath).constData(), AVIO_FLAG_WRITE,
                        &m_output->interrupt_callback, nullptr);
        if (rc < 0)
            failTranscode(QStringLiteral("cannot write the new file"), rc);
        AVDictionary* options = nullptr;
        // The index is moved to the front when the trailer is written, so playback can begin
        // before the whole file has been fetched.
        av_dict_set(&options, "movflags", "+faststart", 0);
        // The muxer may change the streams' time bases here, so packets are rescaled to the
        // output's own value before they are written.
        rc = avformat_write_header(m_output.get(), &options);
        av_dict_free(&options);
        if (rc < 0)
            failTranscode(QStringLiteral("cannot write the new file"), rc);
    }

    // Reads packets in file order until the end, then empties the stages in the order the data
    // takes. A throw leaves the partly written output where it is.
    void run()
    {
        const AvPacketHandle packet(av_packet_alloc());
        const AvFrameHandle frame(av_frame_alloc());
        if (!packet || !frame)
            failTranscode(QStringLiteral("out of memory"));
        for (;;) {
            checkCancelled();
            const int rc = av_read_frame(m_input.get(), packet.get());
            if (rc == AVERROR_EOF)
                break;
            if (rc < 0) {
                // A read interrupted by the token comes back as an error, so the token is asked
                // first; otherwise cancelling would be reported as a damaged video.
                checkCancelled();
                failTranscode(QStringLiteral("cannot read the video"), rc);
            }
            const int index = packet->stream_index;
            if (index == m_videoIndex) {
                sendToDecoder(packet.get(), frame.get());
            } else if (index >= 0 && index < int(m_streamMap.size()) && m_streamMap[index] >= 0) {
                AVStream* out = m_output->streams[m_streamMap[index]];
                // The sound keeps its data, but its times are counted in the new stream's units.
                av_packet_rescale_ts(packet.get(), m_input->streams[index]->time_base, out->time_base);
                packet->stream_index = out->index;
                // The packet's byte position belonged to the input file; -1 marks it as unknown.
                packet->pos = -1;
                const int written = av_interleaved_write_frame(m_output.get(), packet.get());
                if (written < 0)
                    failTranscode(QStringLiteral("cannot write the new file"), written);
            }
            // Video packets and those of left-out streams still hold their data here; after a
            // write the packet is already blank and this does nothing.
            av_packet_unref(packet.get());
        }
        // The order matters: the decoder gives up its last pictures, which go to the encoder, and
        // only then is the encoder told to finish. The trailer must follow the last packet.
        sendToDecoder(nullptr, frame.get());
        encode(nullptr);
        const int rc = av_write_trailer(m_output.get());
        if (rc < 0)
            failTranscode(QStringLiteral("cannot finish the new file"), rc);
    }

    void drainEncoder() { ffmpeg::drainEncoder(m_encoder.get()); }

private:
    void checkCancelled() const
    {
        if (m_token.isCancelled())
            throw CancellationError();
    }

    void openEncoder(AVStream* in)
    {
        // x265 is preferred by name; failing that, whichever HEVC encoder the library offers is
        // used.
        const AVCodec* encoder = avcodec_find_encoder_by_name("libx265");
        if (!encoder)
            encoder = avcodec_find_encoder(AV_CODEC_ID_HEVC);
        if (!encoder)
            failTranscode(QStringLiteral("no HEVC encoder"));
        m_encoder.reset(avcodec_alloc_context3(encoder));
        if (!m_encoder)
            failTranscode(QStringLiteral("out of memory"));
        m_encoder->width = m_decoder->width;
        m_encoder->height = m_decoder->height;
        m_encoder->sample_aspect_ratio = m_decoder->sample_aspect_ratio;
        // Output is 8-bit 4:2:0 whatever the source has; pictures in another format pass through
        // the converter.
        m_encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        // The colour tags are carried over so that players read the new video like the old one;
        // the converter also looks at this range to decide whether to squeeze levels.
        m_encoder->color_range = m_decoder->color_range;
        m_encoder->colorspace = m_decoder->colorspace;
        m_encoder->color_primaries = m_decoder->color_primaries;
        m_encoder->color_trc = m_decoder->color_trc;
        // The same unit as the input stream, so a decoded picture's time can go to the encoder
        // unchanged.
        m_encoder->time_base = in->time_base;
        const AVRational rate = av_guess_frame_rate(m_input.get(), in, nullptr);
        // A rate that cannot be guessed is left unset; the pictures' own times still place them.
        if (rate.num > 0 && rate.den > 0)
            m_encoder->framerate = rate;
        if (m_output->oformat->flags & AVFMT_GLOBALHEADER)
            m_encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        AVDictionary* options = nullptr;
        av_dict_set_int(&options, "crf", hevcQuality, 0);
        av_dict_set(&options, "preset", "fast", 0);
        // Only x265 knows this option. Another encoder leaves it in the dictionary, which is freed
        // below.
        av_dict_set(&options, "x265-params", "log-level=error", 0);
        const int rc = avcodec_open2(m_encoder.get(), encoder, &options);
        av_dict_free(&options);
        if (rc < 0)
            failTranscode(QStringLiteral("cannot open the HEVC encoder"), rc);

        AVStream* out = avformat_new_stream(m_output.get(), nullptr);
        if (!out || avcodec_parameters_from_context(out->codecpar, m_encoder.get()) < 0)
            failTranscode(QStringLiteral("cannot add the video stream"));
        out->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1'); // the tag players of other systems expect
        out->time_base = m_encoder->time_base;
        av_dict_copy(&out->metadata, in->metadata, 0);
        // A rotated recording keeps its display matrix.
        for (int i = 0; i < in->nb_side_data; ++i) {
            const AVPacketSideData& side = in->side_data[i];
            // The new stream owns the memory it hands out, so the bytes are copied and not shared
            // with the input.
            if (uint8_t* copy = av_stream_new_side_data(out, side.type, side.size))
                std::memcpy(copy, side.data, side.size);
        }
        m_videoOut = out->index;
    }

    // Sends one packet, or null to flush, and encodes each picture that comes out. Because it
    // empties the decoder every time, the next packet finds room.
    void sendToDecoder(const AVPacket* packet, AVFrame* frame)
    {
        int rc = avcodec_send_packet(m_decoder.get(), packet);
        if (rc < 0 && rc != AVERROR_EOF)
            failTranscode(QStringLiteral("cannot decode the video"), rc);
        for (;;) {
            rc = avcodec_receive_frame(m_decoder.get(), frame);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return;
            if (rc < 0)
                failTranscode(QStringLiteral("cannot decode the video"), rc);
            // Some files lack times on some pictures; FFmpeg's best estimate fills the gap before
            // the encoder sees them.
            frame->pts = frame->best_effort_timestamp;
            // The converted picture may be the converter's own buffer. The encoder takes its own
            // reference to it, and the converter then picks a new buffer for the next one.
            encode(convert(frame));
            av_frame_unref(frame);
            checkCancelled();
        }
    }

    // The frame in the encoder's pixel format and size.
    AVFrame* convert(AVFrame* frame)
    {
        AVFrame* picture = m_converter.convert(frame, *m_encoder);
        if (!picture)
            failTranscode(QStringLiteral("cannot convert the video's pictures"));
        return picture;
    }

    // Sends one picture, or null to finish, and writes the packets that are ready. An encoder may
    // hold pictures back for a while, so one call can write none or several.
    void encode(const AVFrame* frame)
    {
        int rc = avcodec_send_frame(m_encoder.get(), frame);
        if (rc < 0 && rc != AVERROR_EOF)
            failTranscode(QStringLiteral("cannot encode the video"), rc);
        const AvPacketHandle packet(av_packet_alloc());
        for (;;) {
            rc = avcodec_receive_packet(m_encoder.get(), packet.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return;
            if (rc < 0)
                failTranscode(QStringLiteral("cannot encode the video"), rc);
            AVStream* out = m_output->streams[m_videoOut];
            // From the encoder's unit to the one the muxer settled on for the stream.
            av_packet_rescale_ts(packet.get(), m_encoder->time_base, out->time_base);
            packet->stream_index = m_videoOut;
            rc = av_interleaved_write_frame(m_output.get(), packet.get());
            if (rc < 0)
                failTranscode(QStringLiteral("cannot write the new file"), rc);
        }
    }

    // A reference: the caller's token must live as long as this object, and the input's interrupt
    // callback points to it as well.
    const CancellationToken& m_token;
    AvInput m_input;
    AvOutput m_output;
    AvCodec m_decoder;
    AvCodec m_encoder;
    ffmpeg::PictureConverter m_converter;
    int m_videoIndex = -1;
    int m_videoOut = -1;
    std::vector<int> m_streamMap;
};

} // namespace

void FFmpegVideoTranscoder::transcodeToHevc(const QString& input, const QString& output,
                                            const CancellationToken& cancellation)
{
    // Sets the level for the whole process, not just for this conversion.
    av_log_set_level(AV_LOG_ERROR);
    Transcode transcode(input, output, cancellation);
    // On failure or cancelling, the encoder is emptied before it is destroyed, and the same
    // exception goes on to the caller.
    try {
        transcode.run();
    } catch (...) {
        transcode.drainEncoder();
        throw;
    }
}

// Decodes the chosen video stream from start to end without keeping a picture. Any read or decode
// error, or a file that yields no picture at all, answers false; sound is not decoded.
bool FFmpegVideoTranscoder::decodes(const QString& file)
{
    av_log_set_level(AV_LOG_ERROR);
    try {
        const AvInput input = openInput(file, nullptr);
        const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index < 0)
            return false;
        const AvCodec decoder = openDecoder(input->streams[index]);
        // Asks the decoder to report damage as an error instead of carrying on past it.
        decoder->err_recognition |= AV_EF_EXPLODE;
        const AvPacketHandle packet(av_packet_alloc());
        const AvFrameHandle frame(av_frame_alloc());
        qint64 frames = 0;
        // Every picture must decode: a file cut short or damaged never replaces its original.
        auto drain = [&]() {
            for (;;) {
                const int rc = avcodec_receive_frame(decoder.get(), frame.get());
                // Wanting more input and having reached the end are both normal, so the same
                // helper serves each packet and the final flush.
                if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                    return true;
                if (rc < 0)
                    return false;
                ++frames;
                av_frame_unref(frame.get());
            }
        };
        for (;;) {
            const int rc = av_read_frame(input.get(), packet.get());
            if (rc == AVERROR_EOF)
                break;
            if (rc < 0)
                return false;
            if (packet->stream_index == index
                && (avcodec_send_packet(decoder.get(), packet.get()) < 0 || !drain())) {
                return false;
            }
            av_packet_unref(packet.get());
        }
        // The null packet brings out pictures the decoder held back, so errors in the last ones
        // count too. A file with no pictures would pass each step, hence the count.
        return avcodec_send_packet(decoder.get(), nullptr) >= 0 && drain() && frames > 0;
    } catch (const VideoTranscodeError&) {
        return false;
    }
}

// Reads what the container and stream state, without decoding, so an answer does not mean that the
// video plays.
std::optional<VideoFacts> FFmpegVideoTranscoder::probe(const QString& file)
{
    av_log_set_level(AV_LOG_ERROR);
    try {
        const AvInput input = openInput(file, nullptr);
        const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index < 0)
            return std::nullopt;
        const AVStream* stream = input->streams[index];
        VideoFacts facts;
        facts.width = stream->codecpar->width;
        facts.height = stream->codecpar->height;
        // The container's duration is in microseconds, so 12,500,000 gives 12.5 s. Without one,
        // the stream's own duration is used in its time base; with neither, the field keeps its
        // initial value.
        if (input->duration > 0)
            facts.durationSeconds = double(input->duration) / AV_TIME_BASE;
        else if (stream->duration > 0)
            facts.durationSeconds = double(stream->duration) * av_q2d(stream->time_base);
        // The file's own date is preferred, and the video stream's fills in when there is none.
        facts.creationTime = creationTimeOf(input->metadata);
        if (!facts.creationTime)
            facts.creationTime = creationTimeOf(stream->metadata);
        return facts;
    } catch (const VideoTranscodeError&) {
        return std::nullopt;
    }
}

} // namespace quorvel
