/*
 * Reads, checks and exports movies through FFmpeg's libraries. Probing and the playability check
 * open the file, look at its streams and answer with a value, while the two exports throw Error on
 * failure and return false when the caller asks them to stop. Both exports take the same path:
 * ExportSource opens the recording and its video decoder, a seek goes back to a key frame, packets
 * pass through decodeEach, and chosen pictures pass through encodeEach to a muxer. The MP4 export
 * also copies audio packets undecoded, and the GIF export runs its pictures through a filter graph
 * first. In both, the header comes before the first packet, and the encoder is drained before the
 * trailer.
 */
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"

#include "QuorvelKit/Platform/Linux/Media/FFmpegFilterLibrary.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieTranscode.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegSupport.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <vector>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/opt.h>
}

namespace quorvel {

using ffmpeg::firstVideoIndex;
using ffmpeg::isVideo;
using ffmpeg::secondsOf;

std::optional<MovieProbe> FFmpegMovieBackend::probe(const QString& path)
{
    av_log_set_level(AV_LOG_ERROR);
    ffmpeg::Input input;
    if (ffmpeg::openInput(path, nullptr, &input) < 0)
        return std::nullopt;
    MovieProbe probe;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* stream = input->streams[i];
        if (isVideo(stream))
            ++probe.videoTrackCount;
        else if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            ++probe.audioTrackCount;
    }
    // The container's duration counts in units of AV_TIME_BASE, a millionth of a second, so
    // 2500000 becomes 2.5. An unknown or non-positive duration leaves the probe's default in
    // place.
    if (input->duration != AV_NOPTS_VALUE && input->duration > 0)
        probe.durationSeconds = double(input->duration) / AV_TIME_BASE;
    const int index = firstVideoIndex(input.get());
    // A file without video still gives a probe with its track counts and duration; the picture
    // fields then keep their defaults.
    if (index >= 0) {
        const AVStream* video = input->streams[index];
        probe.naturalSize = QSizeF(video->codecpar->width, video->codecpar->height);
        // An unknown rate has a zero in the fraction and would divide badly. A known one such as
        // 30000/1001 becomes about 29.97.
        if (video->avg_frame_rate.num > 0 && video->avg_frame_rate.den > 0)
            probe.nominalFrameRate = av_q2d(video->avg_frame_rate);
        probe.estimatedDataRate = double(std::max<int64_t>(video->codecpar->bit_rate, 0));
        probe.videoFormatTag = video->codecpar->codec_tag;
    }
    return probe;
}

std::unique_ptr<MovieTranscode> FFmpegMovieBackend::prepareTranscode(const QString& source, const QString& output,
                                                                     const VideoEncodeSettings& settings)
{
    av_log_set_level(AV_LOG_ERROR);
    return std::make_unique<FFmpegMovieTranscode>(source, output, settings);
}

// Two things must hold: a decoder opens for every audio and video stream, and the first video
// track yields one picture. Reading ends at that picture, so the answer says nothing about what
// comes later in the file.
bool FFmpegMovieBackend::isPlayable(const QString& path)
{
    av_log_set_level(AV_LOG_ERROR);
    ffmpeg::Input input;
    if (ffmpeg::openInput(path, nullptr, &input) < 0)
        return false;
    const int videoIndex = firstVideoIndex(input.get());
    if (videoIndex < 0)
        return false;
    ffmpeg::Codec videoDecoder;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* stream = input->streams[i];
        const AVMediaType type = stream->codecpar->codec_type;
        // Subtitle, data and other tracks need no decoder here, so they cannot make a movie
        // unplayable.
        if (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO)
            continue;
        ffmpeg::Codec decoder;
        if (ffmpeg::openDecoder(stream, &decoder) < 0)
            return false;
        // Only the first video track's decoder is kept for the picture test; the others were
        // opened just to see that they can be.
        if (int(i) == videoIndex)
            videoDecoder = std::move(decoder);
    }
    // One picture of the video must decode.
    const ffmpeg::Packet packet(av_packet_alloc());
    const ffmpeg::Frame frame(av_frame_alloc());
    if (!packet || !frame)
        return false;
    // A failed receive often means only that the decoder wants more packets, so the loop below
    // reads on instead of giving up.
    const auto received = [&] { return avcodec_receive_frame(videoDecoder.get(), frame.get()) >= 0; };
    for (;;) {
        const int rc = av_read_frame(input.get(), packet.get());
        if (rc < 0)
            break;
        const bool ours = packet->stream_index == videoIndex;
        // A packet of another stream counts as sent, which leaves a refused video packet as the
        // one case that ends the check here.
        const bool sent = !ours || avcodec_send_packet(videoDecoder.get(), packet.get()) >= 0;
        // Released before `sent` is looked at, so the early return and the next read both start
        // from an empty packet.
        av_packet_unref(packet.get());
        if (!sent)
            return false;
        if (ours && received())
            return true;
    }
    // Decoders may hold pictures back to put them in display order. The null packet announces the
    // end and makes them hand those over, so a very short movie may give its first picture only
    // here.
    return avcodec_send_packet(videoDecoder.get(), nullptr) >= 0 && received();
}

} // namespace quorvel

namespace quorvel {
namespace {

// With a code, the text is closed here: "The movie could not be written" becomes that text,
// FFmpeg's reason in brackets and a full stop. Without one it is used as given, so such callers
// write their own full stop.
Error broken(const QString& what, int code = 0)
{
    return Error(code ? what + QStringLiteral(" (") + ffmpeg::errorText(code) + QStringLiteral(").") : what);
}

// What an export reads: the recording opened with its first video track's
// decoder, and the question whether to give up, asked between blocking reads.
struct ExportSource {
    explicit ExportSource(const std::function<bool()>& shouldStop) : stop{&shouldStop} {}

    struct Stop {
        const std::function<bool()>* ask;
        // An empty function means nobody can ask for a stop. The pointer is to the caller's own
        // function object, which must outlive this struct.
        bool now() const { return *ask && (*ask)(); }
        // FFmpeg calls this from inside blocking reads and writes; a non-zero answer makes the
        // blocked call fail.
        static int interrupted(void* opaque) { return static_cast<const Stop*>(opaque)->now() ? 1 : 0; }
    } stop;
    // Holds the address of this object's own `stop`, so an ExportSource must stay where it was
    // built. `input` is declared later and therefore destroyed earlier, while `stop` still exists.
    const AVIOInterruptCB interrupt{&Stop::interrupted, &stop};
    ffmpeg::Input input;
    int videoIndex = -1;
    AVStream* video = nullptr;
    ffmpeg::Codec decoder;

    // False when stopped while opening; throws Error when it cannot be read.
    bool open(const QString& source)
    {
        av_log_set_level(AV_LOG_ERROR);
        const int rc = ffmpeg::openInput(source, &interrupt, &input);
        // A stopped open fails just like an unreadable file, so the question is asked again to
        // tell the two apart. The exports do the same after their other blocking calls.
        if (rc < 0)
            return stop.now() ? false : throw broken(QStringLiteral("The recording could not be opened"), rc);
        videoIndex = firstVideoIndex(input.get());
        if (videoIndex < 0)
            throw broken(QStringLiteral("The recording has no video."));
        video = input->streams[videoIndex];
        if (ffmpeg::openDecoder(video, &decoder, 0) < 0)
            throw broken(QStringLiteral("The recording's video could not be read."));
        return true;
    }
};

// Sends `packet` (null: the end of the stream) to the decoder and hands each
// picture it gives back to `take`, which answers whether to go on.
template <typename Take>
void decodeEach(AVCodecContext* decoder, const AVPacket* packet, AVFrame* frame, Take take)
{
    // Sending again once the end has been announced gives AVERROR_EOF, which is let through so
    // that the loop below can finish in the normal way.
    const int sent = avcodec_send_packet(decoder, packet);
    if (sent < 0 && sent != AVERROR_EOF)
        throw broken(QStringLiteral("The video could not be decoded"), sent);
    for (;;) {
        const int got = avcodec_receive_frame(decoder, frame);
        // EAGAIN means the decoder needs another packet, EOF that it has been drained. Receiving
        // until one of them appears makes room for the next send.
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return;
        if (got < 0)
            throw broken(QStringLiteral("The video could not be decoded"), got);
        // The same frame is used for the next picture and emptied right after this call, so `take`
        // must make its own reference to anything it wants to keep.
        const bool more = take(frame);
        av_frame_unref(frame);
        if (!more)
            return;
    }
}

// Sends `picture` (null: the end) to the encoder and hands each packet it
// gives back to `put`; `failed` names what could not be encoded.
template <typename Put>
void encodeEach(AVCodecContext* encoder, const AVFrame* picture, AVPacket* packet, const QString& failed, Put put)
{
    // Works like decodeEach in the other direction: one picture may give no packet at first and
    // several later, since encoders hold pictures back to compare them.
    const int sent = avcodec_send_frame(encoder, picture);
    if (sent < 0 && sent != AVERROR_EOF)
        throw broken(failed, sent);
    for (;;) {
        const int got = avcodec_receive_packet(encoder, packet);
        if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
            return;
        if (got < 0)
            throw broken(failed, got);
        // No release is needed after `put`: avcodec_receive_packet empties the packet itself
        // before filling it again.
        put(packet);
    }
}

} // namespace

// Re-encodes the pictures from the start up to, but not including, the end and copies the audio
// packets of the same range, moving both so that the range begins at time 0. For 3.0 to 8.0, a
// picture at 4.0 gets time 1.0 and reports progress 0.2. True is returned only once the trailer is
// written.
bool FFmpegMovieBackend::exportTrimmedMP4(const QString& source, const QString& output, double startSeconds,
                                          double endSeconds, const std::function<void(double)>& progress,
                                          const std::function<bool()>& shouldStop)
{
    ExportSource src(shouldStop);
    if (!src.open(source))
        return false;
    int rc = 0;

    AVFormatContext* made = nullptr;
    rc = avformat_alloc_output_context2(&made, nullptr, "mp4", QFile::encodeName(output).constData());
    if (rc < 0 || !made)
        throw broken(QStringLiteral("The movie could not be set up"), rc);
    ffmpeg::Output out(made);
    // This callback points into `src`, which is declared before `out` and so is still there when
    // `out` is destroyed.
    out->interrupt_callback = src.interrupt;

    // Asked for by name, not by codec, because "crf" and "preset" below are options of this
    // particular encoder.
    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    ffmpeg::Codec encoder(h264 ? avcodec_alloc_context3(h264) : nullptr);
    if (!encoder)
        throw broken(QStringLiteral("This computer cannot encode H.264."));
    // 4:2:0 pictures need even sides.
    encoder->width = src.decoder->width & ~1;
    // Clearing the lowest bit turns 1081 into 1080 and leaves 1080 as it is.
    encoder->height = src.decoder->height & ~1;
    encoder->sample_aspect_ratio = src.decoder->sample_aspect_ratio;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    // Pictures are timed in the source's own ticks, so uneven spacing between them survives. The
    // pts set while decoding must count in this same unit.
    encoder->time_base = src.video->time_base;
    encoder->framerate = av_guess_frame_rate(src.input.get(), src.video, nullptr);
    // The source's colour tags go with it, so players convert its colours as
    // they do the recording's; the pictures come out in video range.
    encoder->color_range = AVCOL_RANGE_MPEG;
    encoder->colorspace = src.decoder->colorspace;
    encoder->color_primaries = src.decoder->color_primaries;
    encoder->color_trc = src.decoder->color_trc;
    // Such containers keep the codec's parameter sets in their header, not among the pictures. The
    // flag has to be set before the encoder opens, because that is when the header data is made.
    if (out->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "crf", QByteArray::number(trimQuality).constData(), 0);
    av_dict_set(&options, "preset", "veryfast", 0);
    rc = avcodec_open2(encoder.get(), h264, &options);
    // The encoder removes the options it understood and leaves the rest, so the dictionary is
    // freed here whether or not opening worked, before the throw.
    av_dict_free(&options);
    if (rc < 0)
        throw broken(QStringLiteral("This computer cannot encode H.264"), rc);
    AVStream* outVideo = avformat_new_stream(out.get(), nullptr);
    if (!outVideo || avcodec_parameters_from_context(outVideo->codecpar, encoder.get()) < 0)
        throw broken(QStringLiteral("The movie could not be set up."));
    // This is only a request: writing the header may replace it with a unit the muxer prefers.
    // Packets are therefore rescaled to the stream's time base when they are written.
    outVideo->time_base = encoder->time_base;
    // The pictures are encoded as stored, without turning them. The 3 by 3 matrix tells players
    // how to turn them, and without it a movie recorded sideways would play sideways.
    if (const uint8_t* matrix = av_stream_get_side_data(src.video, AV_PKT_DATA_DISPLAYMATRIX, nullptr))
        if (uint8_t* copy = av_stream_new_side_data(outVideo, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)))
            std::memcpy(copy, matrix, 9 * sizeof(int32_t));

    // Maps an input stream to its output stream, with -1 for one that is not copied. Output 0 is
    // the video, so an input of video, data and audio gives -1, -1, 1.
    std::vector<int> audioMap(src.input->nb_streams, -1);
    for (unsigned i = 0; i < src.input->nb_streams; ++i) {
        const AVStream* in = src.input->streams[i];
        // The query answers 1 when the container can hold the codec. An audio track it cannot hold
        // is left out and does not fail the export.
        if (in->codecpar->codec_type != AVMEDIA_TYPE_AUDIO
            || avformat_query_codec(out->oformat, in->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
            continue;
        AVStream* copy = avformat_new_stream(out.get(), nullptr);
        if (!copy || avcodec_parameters_copy(copy->codecpar, in->codecpar) < 0)
            throw broken(QStringLiteral("An audio track could not be copied."));
        // The code stored in the source may not be valid in MP4; zero lets the muxer choose its
        // own.
        copy->codecpar->codec_tag = 0;
        copy->time_base = in->time_base;
        audioMap[i] = copy->index;
    }

    rc = avio_open2(&out->pb, QFile::encodeName(output).constData(), AVIO_FLAG_WRITE, &out->interrupt_callback, nullptr);
    if (rc < 0)
        return src.stop.now() ? false : throw broken(QStringLiteral("The movie could not be written"), rc);
    AVDictionary* muxing = nullptr;
    // The index is complete only when everything has been written, so the trailer step moves the
    // data already in the file to put the index in front.
    av_dict_set(&muxing, "movflags", "+faststart", 0);
    rc = avformat_write_header(out.get(), &muxing);
    av_dict_free(&muxing);
    if (rc < 0)
        return src.stop.now() ? false : throw broken(QStringLiteral("The movie could not be written"), rc);

    // The caller counts seconds from the video's start, while the file's timestamps may begin
    // elsewhere; this is the difference between the two.
    const double videoStart = secondsOf(src.video->start_time, src.video->time_base);
    const double from = std::max(0.0, startSeconds);
    // An end before the start gives an empty range: 5 to 3 becomes 5 to 5, and no picture passes
    // the test below.
    const double to = std::max(from, endSeconds);
    // From the key frame at or before the start.
    const int64_t seekTo = int64_t((videoStart + from) / av_q2d(src.video->time_base));
    av_seek_frame(src.input.get(), src.videoIndex, seekTo, AVSEEK_FLAG_BACKWARD);
    // The decoder may still hold pictures from before the jump; the flush keeps them from being
    // mixed with those of the new position.
    avcodec_flush_buffers(src.decoder.get());

    const auto write = [&](AVPacket* packet) {
        // This call takes over the packet's data and leaves the packet empty, even on failure. It
        // may hold packets back until those of the other streams arrive, so that the file is
        // written in time order.
        const int written = av_interleaved_write_frame(out.get(), packet);
        if (written < 0)
            throw broken(QStringLiteral("The movie could not be written"), written);
    };
    const ffmpeg::Packet encoded(av_packet_alloc());
    const auto encode = [&](const AVFrame* frame) {
        encodeEach(encoder.get(), frame, encoded.get(), QStringLiteral("The video could not be encoded"), [&](AVPacket* packet) {
            av_packet_rescale_ts(packet, encoder->time_base, outVideo->time_base);
            packet->stream_index = outVideo->index;
            write(packet);
        });
    };
    ffmpeg::PictureConverter converter;
    const ffmpeg::Frame frame(av_frame_alloc());
    // Set by a decoded picture at or after the end. Pictures come out in display order, so nothing
    // wanted can follow it, and both the read loop and the decoder's final drain can be skipped.
    bool pastEnd = false;
    const auto decode = [&](const AVPacket* packet) {
        decodeEach(src.decoder.get(), packet, frame.get(), [&](AVFrame* decoded) {
            // The microsecond allowed in the tests below absorbs rounding between ticks and
            // seconds. For 2 to 4 at ten pictures a second, 2.0 to 3.9 are taken, twenty in all,
            // and 4.0 is not.
            const double at = secondsOf(decoded->best_effort_timestamp, src.video->time_base) - videoStart;
            // Frames before the start are only there to decode from the key frame.
            if (at + 1e-6 >= from && at < to - 1e-6) {
                // Rounded, not cut off: 2.3 - 2.2 is slightly under 0.1 in doubles and would
                // otherwise land on tick 59 of 600, not 60.
                decoded->pts = int64_t(std::llround((at - from) / av_q2d(src.video->time_base)));
                // The decoder leaves the source's picture type on the frame, and the encoder would
                // take it as an order. Clearing it lets the encoder place its own key frames.
                decoded->pict_type = AV_PICTURE_TYPE_NONE;
                AVFrame* picture = converter.convert(decoded, *encoder);
                if (!picture)
                    throw broken(QStringLiteral("The video's pictures could not be converted."));
                encode(picture);
                if (progress && to > from)
                    progress(std::clamp((at - from) / (to - from), 0.0, 1.0));
            } else if (at >= to - 1e-6) {
                pastEnd = true;
            }
            // Going on even after the end empties the decoder; later pictures simply fail both
            // tests or set `pastEnd` again.
            return true;
        });
    };

    const ffmpeg::Packet packet(av_packet_alloc());
    while (!pastEnd) {
        if (src.stop.now())
            return false;
        rc = av_read_frame(src.input.get(), packet.get());
        if (rc == AVERROR_EOF)
            break;
        if (rc < 0)
            return src.stop.now() ? false : throw broken(QStringLiteral("Reading the recording stopped early"), rc);
        const int index = packet->stream_index;
        if (index == src.videoIndex) {
            decode(packet.get());
        } else if (index >= 0 && index < int(audioMap.size()) && audioMap[index] >= 0) {
            const AVStream* in = src.input->streams[index];
            // Audio is timed from its own track's start, as pictures are from the video's, so both
            // count the range from the same zero.
            const double at = secondsOf(packet->pts, in->time_base) - secondsOf(in->start_time, in->time_base);
            // Packets are copied whole, so the sound begins at the first packet boundary inside
            // the range. A packet without a time cannot be placed and is dropped.
            if (packet->pts != AV_NOPTS_VALUE && at + 1e-6 >= from && at < to) {
                AVStream* copy = out->streams[audioMap[index]];
                // The range's start on this track's own clock. With ticks of 1/48000, a track
                // starting at 0 and a range from 2.5, the shift is 120000, and a packet at 121024
                // moves to 1024.
                const int64_t shift = int64_t(std::llround((from + secondsOf(in->start_time, in->time_base)) / av_q2d(in->time_base)));
                packet->pts -= shift;
                if (packet->dts != AV_NOPTS_VALUE)
                    packet->dts -= shift;
                // Must follow the shift, which counts in the input's ticks.
                av_packet_rescale_ts(packet.get(), in->time_base, copy->time_base);
                packet->stream_index = copy->index;
                // The byte position belonged to the source file and means nothing in the new one.
                packet->pos = -1;
                write(packet.get());
            }
        }
        av_packet_unref(packet.get());
    }
    // Asked again because draining the encoder and finishing the file can take a while.
    if (src.stop.now())
        return false;
    // The recording ended before the range did, so the decoder may still hold its last pictures.
    if (!pastEnd)
        decode(nullptr);
    // The encoder keeps pictures back for looking ahead; without this null picture the end of the
    // movie would be missing. It has to come before the trailer.
    encode(nullptr);
    rc = av_write_trailer(out.get());
    if (rc < 0)
        throw broken(QStringLiteral("The movie could not be finished"), rc);
    if (progress)
        progress(1.0);
    return true;
}

namespace {

// Made only once the filter library is open.
struct FilterGraphDeleter {
    void operator()(AVFilterGraph* graph) const { FFmpegFilterLibrary::get()->avfilter_graph_free(&graph); }
};
struct FilterInOutDeleter {
    void operator()(AVFilterInOut* io) const { FFmpegFilterLibrary::get()->avfilter_inout_free(&io); }
};

// The filters that turn a decoded picture upright at `size`, then give it
// its own palette: 256 colours chosen for that frame alone, so a screen that
// changes colour keeps it.
QByteArray gifFilters(const AVStream* video, int longestSide, int width, int height)
{
    QByteArray upright;
    double degrees = 0;
    // The GIF is written with upright pictures, not with a matrix for players to apply, so the
    // turn goes into the filters.
    if (const uint8_t* matrix = av_stream_get_side_data(video, AV_PKT_DATA_DISPLAYMATRIX, nullptr))
        degrees = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    // FFmpeg gives the angle counterclockwise. -90 becomes 1, 90 becomes -1 and then 3, and both
    // 180 and -180 become 2; adding 4 keeps the remainder from being negative.
    const int turn = ((int(std::lround(-degrees / 90.0)) % 4) + 4) % 4; // quarter turns clockwise
    if (turn == 1)
        upright = "transpose=clock,";
    else if (turn == 2)
        upright = "hflip,vflip,";
    else if (turn == 3)
        upright = "transpose=cclock,";
    // The turn comes before the scaling in the chain, so the size must be that of the turned
    // picture.
    if (turn % 2)
        std::swap(width, height);
    // Pictures are shrunk but not enlarged: 1920 by 1080 with a longest side of 640 becomes 640 by
    // 360, while 320 by 200 stays as it is.
    const double scale = std::min(1.0, double(std::max(1, longestSide)) / std::max(width, height));
    // A very thin picture could round to nothing: 4000 by 2 at 640 gives a height of 0.32, which
    // is raised to 1.
    const int w = std::max(1, int(std::lround(width * scale)));
    const int h = std::max(1, int(std::lround(height * scale)));
    // One copy of each picture goes to palettegen and the other waits for the result in
    // paletteuse. "stats_mode=single" and "new=1" belong together: the first makes a palette per
    // picture, the second makes paletteuse take each new one.
    return upright + "scale=" + QByteArray::number(w) + ":" + QByteArray::number(h)
        + ":flags=lanczos,split[a][b];[a]palettegen=stats_mode=single:reserve_transparent=0[p];"
          "[b][p]paletteuse=new=1:dither=sierra2_4a";
}

} // namespace

// Samples the recording at ten moments a second and does not carry over its own pictures. At 60 a
// second about one in six is used, and at 5 a second each is used about twice. Stopping and
// failing work as in the MP4 export.
bool FFmpegMovieBackend::exportAnimatedGIF(const QString& source, const QString& output, double startSeconds,
                                           double endSeconds, int longestSide, const std::function<void(double)>& progress,
                                           const std::function<bool()>& shouldStop)
{
    ExportSource src(shouldStop);
    if (!src.open(source))
        return false;
    int rc = 0;

    // Pictures go in ten a second (time base 1/10), frame i with time i.
    const AVRational tenth{1, 10};
    const FFmpegFilterLibrary* filters = FFmpegFilterLibrary::get();
    // Checked before any graph is made, because the deleters above call through this same library.
    if (!filters)
        throw broken(QStringLiteral("The GIF could not be set up: FFmpeg's filter library (libavfilter) is not installed."));
    std::unique_ptr<AVFilterGraph, FilterGraphDeleter> graph(filters->avfilter_graph_alloc());
    if (!graph)
        throw broken(QStringLiteral("The GIF could not be set up."));
    graph->nb_threads = 1;
    // A zero aspect means unknown and is passed on as square pixels.
    const AVRational aspect = src.decoder->sample_aspect_ratio.num ? src.decoder->sample_aspect_ratio : AVRational{1, 1};
    // Gives, for example, "video_size=1920x1080:pix_fmt=0:time_base=1/10:pixel_aspect=1/1", with
    // the format as FFmpeg's own number for it.
    const QByteArray sourceArguments = "video_size=" + QByteArray::number(src.decoder->width) + "x"
        + QByteArray::number(src.decoder->height) + ":pix_fmt=" + QByteArray::number(int(src.decoder->pix_fmt))
        + ":time_base=1/10:pixel_aspect=" + QByteArray::number(aspect.num) + "/" + QByteArray::number(aspect.den);
    // Both filters belong to the graph and are freed with it.
    AVFilterContext* in = nullptr;
    AVFilterContext* out = nullptr;
    if (filters->avfilter_graph_create_filter(&in, filters->avfilter_get_by_name("buffer"), "in", sourceArguments.constData(), nullptr,
                                     graph.get())
            < 0
        || filters->avfilter_graph_create_filter(&out, filters->avfilter_get_by_name("buffersink"), "out", nullptr, nullptr, graph.get()) < 0)
        throw broken(QStringLiteral("This computer cannot make GIF palettes."));
    const enum AVPixelFormat paletted[] = {AV_PIX_FMT_PAL8, AV_PIX_FMT_NONE};
    // Holds the graph's output to palette pictures, the format the encoder is opened with. It has
    // to be set before the graph is configured.
    av_opt_set_int_list(out, "pix_fmts", paletted, AV_PIX_FMT_NONE, AV_OPT_SEARCH_CHILDREN);
    {
        std::unique_ptr<AVFilterInOut, FilterInOutDeleter> outputs(filters->avfilter_inout_alloc());
        std::unique_ptr<AVFilterInOut, FilterInOutDeleter> inputs(filters->avfilter_inout_alloc());
        if (!outputs || !inputs)
            throw broken(QStringLiteral("The GIF could not be set up."));
        // The names are seen from outside the parsed chain: the source filter's output feeds the
        // chain's open input, so "in" belongs to `outputs`. They are copied because freeing the
        // list frees them too.
        outputs->name = av_strdup("in");
        outputs->filter_ctx = in;
        inputs->name = av_strdup("out");
        inputs->filter_ctx = out;
        // Parsing takes these lists and changes the pointers, so the owners let go first. Whatever
        // is left is freed below, whether or not parsing worked.
        AVFilterInOut* ins = inputs.release();
        AVFilterInOut* outs = outputs.release();
        rc = filters->avfilter_graph_parse_ptr(graph.get(), gifFilters(src.video, longestSide, src.decoder->width, src.decoder->height).constData(),
                                      &ins, &outs, nullptr);
        filters->avfilter_inout_free(&ins);
        filters->avfilter_inout_free(&outs);
        if (rc < 0 || (rc = filters->avfilter_graph_config(graph.get(), nullptr)) < 0)
            throw broken(QStringLiteral("This computer cannot make GIF palettes"), rc);
    }

    const AVCodec* gif = avcodec_find_encoder(AV_CODEC_ID_GIF);
    ffmpeg::Codec encoder(gif ? avcodec_alloc_context3(gif) : nullptr);
    if (!encoder)
        throw broken(QStringLiteral("This computer cannot encode GIFs."));
    // Known only after the graph is configured, since turning and scaling happen there: 1920 by
    // 1080 turned a quarter with a longest side of 640 comes out as 360 by 640.
    encoder->width = filters->av_buffersink_get_w(out);
    encoder->height = filters->av_buffersink_get_h(out);
    encoder->pix_fmt = AV_PIX_FMT_PAL8;
    encoder->time_base = tenth;
    if ((rc = avcodec_open2(encoder.get(), gif, nullptr)) < 0)
        throw broken(QStringLiteral("This computer cannot encode GIFs"), rc);

    AVFormatContext* made = nullptr;
    rc = avformat_alloc_output_context2(&made, nullptr, "gif", QFile::encodeName(output).constData());
    if (rc < 0 || !made)
        throw broken(QStringLiteral("The GIF could not be set up"), rc);
    ffmpeg::Output file(made);
    file->interrupt_callback = src.interrupt;
    AVStream* outVideo = avformat_new_stream(file.get(), nullptr);
    if (!outVideo || avcodec_parameters_from_context(outVideo->codecpar, encoder.get()) < 0)
        throw broken(QStringLiteral("The GIF could not be set up."));
    outVideo->time_base = tenth;
    rc = avio_open2(&file->pb, QFile::encodeName(output).constData(), AVIO_FLAG_WRITE, &file->interrupt_callback, nullptr);
    if (rc < 0)
        return src.stop.now() ? false : throw broken(QStringLiteral("The GIF could not be written"), rc);
    AVDictionary* muxing = nullptr;
    av_dict_set(&muxing, "loop", "0", 0); // repeat forever
    rc = avformat_write_header(file.get(), &muxing);
    av_dict_free(&muxing);
    if (rc < 0)
        return src.stop.now() ? false : throw broken(QStringLiteral("The GIF could not be written"), rc);

    const ffmpeg::Packet encoded(av_packet_alloc());
    const auto encode = [&](const AVFrame* picture) {
        encodeEach(encoder.get(), picture, encoded.get(), QStringLiteral("The GIF could not be encoded"), [&](AVPacket* packet) {
            packet->duration = 1; // the last frame's tenth of a second too
            // The GIF muxer counts in hundredths of a second, so frame 7 lasting 1 tenth becomes
            // time 70 lasting 10.
            av_packet_rescale_ts(packet, tenth, outVideo->time_base);
            packet->stream_index = outVideo->index;
            const int written = av_interleaved_write_frame(file.get(), packet);
            if (written < 0)
                throw broken(QStringLiteral("The GIF could not be written"), written);
        });
    };
    const ffmpeg::Frame filtered(av_frame_alloc());
    // Takes everything the graph has ready and encodes it, until the graph wants another picture
    // or has ended.
    const auto drain = [&] {
        for (;;) {
            const int got = filters->av_buffersink_get_frame(out, filtered.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF)
                return;
            if (got < 0)
                throw broken(QStringLiteral("The GIF's palette could not be made"), got);
            filtered->pict_type = AV_PICTURE_TYPE_NONE;
            encode(filtered.get());
            av_frame_unref(filtered.get());
        }
    };

    const int count = gifFrameCount(startSeconds, endSeconds);
    const double from = std::max(0.0, startSeconds);
    int next = 0; // the next frame of the GIF
    const auto push = [&](AVFrame* picture) {
        // Replaces the recording's time with the frame's number, which in tenths is its time in
        // the GIF.
        picture->pts = next++;
        // The graph takes its own reference and leaves the caller's picture intact, because a
        // still picture may be pushed many times.
        const int added = filters->av_buffersrc_add_frame_flags(in, picture, AV_BUFFERSRC_FLAG_KEEP_REF);
        if (added < 0)
            throw broken(QStringLiteral("The GIF's palette could not be made"), added);
        drain();
        // `push` runs only while `next` is below `count`, so the divisor here is at least 1.
        if (progress)
            progress(double(next) / count);
    };
    const double videoStart = secondsOf(src.video->start_time, src.video->time_base);
    const int64_t seekTo = int64_t((videoStart + from) / av_q2d(src.video->time_base));
    av_seek_frame(src.input.get(), src.videoIndex, seekTo, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(src.decoder.get());

    // Frame i is the picture on screen at from + i / 10: the last one decoded
    // that starts at or before that moment.
    const ffmpeg::Frame frame(av_frame_alloc());
    const ffmpeg::Frame shown(av_frame_alloc());
    bool haveShown = false;
    double shownAt = 0;
    const auto target = [&](int i) { return from + i / 10.0; };
    const auto decode = [&](const AVPacket* packet) {
        decodeEach(src.decoder.get(), packet, frame.get(), [&](AVFrame* picture) {
            const double at = secondsOf(picture->best_effort_timestamp, src.video->time_base) - videoStart;
            // Moments before this picture belong to the one shown until now. From 2.0 with `next`
            // at 3, pictures at 2.25 and 2.35: when the second arrives, moment 2.3 gets the first,
            // and moment 2.4 waits. A picture exactly on a moment is kept to serve it.
            while (next < count && target(next) < at - 1e-6) {
                // Before the first picture the first one stands in.
                push(haveShown ? shown.get() : picture);
                // One picture that stood still for 30 seconds fills 300 frames, so the question is
                // asked inside this loop too.
                if (src.stop.now())
                    return false;
            }
            // av_frame_ref needs an empty target. It shares the pixels without copying them, and
            // keeps them alive when decodeEach empties `picture`.
            av_frame_unref(shown.get());
            av_frame_ref(shown.get(), picture);
            haveShown = true;
            shownAt = at;
            return true;
        });
    };
    const ffmpeg::Packet packet(av_packet_alloc());
    while (next < count) {
        if (src.stop.now())
            return false;
        rc = av_read_frame(src.input.get(), packet.get());
        if (rc == AVERROR_EOF)
            break;
        if (rc < 0)
            return src.stop.now() ? false : throw broken(QStringLiteral("Reading the recording stopped early"), rc);
        if (packet->stream_index == src.videoIndex)
            decode(packet.get());
        av_packet_unref(packet.get());
    }
    // The recording ended first; pictures still inside the decoder may fill some of the missing
    // frames.
    if (next < count)
        decode(nullptr);
    if (src.stop.now())
        return false;
    // Past the last picture: it stays on screen for as long as a frame lasts;
    // moments after the movie has ended have no picture and are left out.
    const AVRational rate = av_guess_frame_rate(src.input.get(), src.video, nullptr);
    // With a last picture at 5.0, a movie of 2 pictures a second covers moments up to 5.5, and one
    // of 30 a second is raised to a tenth and covers them up to 5.1.
    const double lasts = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0.1;
    while (haveShown && next < count && target(next) < shownAt + std::max(lasts, 0.1) + 1e-6)
        push(shown.get());
    if (next == 0)
        throw broken(QStringLiteral("The range holds no picture."));
    // A null frame tells the graph that the input has ended. The order from here matters: empty
    // the graph, then the encoder, then write the trailer.
    if ((rc = filters->av_buffersrc_add_frame_flags(in, nullptr, 0)) < 0)
        throw broken(QStringLiteral("The GIF's palette could not be made"), rc);
    drain();
    encode(nullptr);
    rc = av_write_trailer(file.get());
    if (rc < 0)
        throw broken(QStringLiteral("The GIF could not be finished"), rc);
    if (progress)
        progress(1.0);
    return true;
}

} // namespace quorvel
