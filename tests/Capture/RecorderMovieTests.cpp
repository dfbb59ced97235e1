// Real movies: synthetic pictures and a sine through the capture session into
// the FFmpeg writer, probed with libavformat, also a movie the writer never
// closed; the writer in its helper program, also one that dies; and on a private X server a coloured display and a covered window
// recorded for two seconds.
#include "FakeScreenRecording.h"
#include "tests/support/XvfbServer.h"

#include "QuorvelKit/Capture/CaptureSessionCoordinator.h"
#include "QuorvelKit/Capture/FragmentedMovieExtent.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieWriter.h"
#include "QuorvelKit/Platform/Linux/Media/HelperMovieProbe.h"
#include "QuorvelKit/Platform/Linux/Media/ProcessMovieWriter.h"
#include "QuorvelKit/Platform/Linux/X11/LinuxScreenRecordingBackend.h"
#include "QuorvelMedia/LinkedMediaParts.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

namespace quorvel {
namespace {

// Nanoseconds in a millisecond. Being 64 bits wide, it also carries the products of the time
// computations below past the range of an int.
constexpr qint64 msNs = 1000000;

// What probeMovie() found out. A movie without a video stream keeps the zeros, and samplePixel
// stays empty when no picture could be decoded.
struct MovieFacts {
    int videoStreams = 0;
    int audioStreams = 0;
    AVCodecID videoCodec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    int64_t videoFrames = 0; // pictures read
    double videoSeconds = 0;
    QList<int> audioChannels;
    std::optional<QRgb> samplePixel; // of the first decoded picture, at the asked fraction of its size
};

// The pictures of stream `video` read from the movie: one in fragments counts none in its index.
int64_t videoPacketCount(const QString& path, int video)
{
    // Opens the movie a second time, as reading packets moves the position and the caller still
    // needs its own to decode from the start. A file that does not open counts 0.
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return 0;
    int64_t count = 0;
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        // The writer's codecs put one picture in each packet, so packets are counted without
        // decoding them.
        count += packet->stream_index == video ? 1 : 0;
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return count;
}

// Empty when the file does not open or its streams cannot be read. Otherwise it collects the facts
// of the streams, counts the pictures and decodes the first one to sample a pixel from it.
std::optional<MovieFacts> probeMovie(const QString& path, QPointF sampleAt = QPointF(0.5, 0.5))
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return std::nullopt;
    // Closes the movie on each of the returns below. The function takes the address of its own
    // copy of the pointer, as avformat_close_input sets it to null.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> guard(format, [](AVFormatContext* f) {
        avformat_close_input(&f);
    });
    if (avformat_find_stream_info(format, nullptr) < 0)
        return std::nullopt;
    MovieFacts facts;
    int video = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* s = format->streams[i];
        if (s->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            ++facts.videoStreams;
            video = int(i);
            facts.videoCodec = s->codecpar->codec_id;
            facts.width = s->codecpar->width;
            facts.height = s->codecpar->height;
            // The duration counts in units of the time base: 30720 units of 1/15360 s, for
            // instance, are 2 s.
            facts.videoSeconds = double(s->duration) * av_q2d(s->time_base);
        } else if (s->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            ++facts.audioStreams;
            facts.audioChannels.append(s->codecpar->ch_layout.nb_channels);
        }
    }
    if (video < 0)
        return facts;
    facts.videoFrames = videoPacketCount(path, video);
    const AVCodec* decoder = avcodec_find_decoder(facts.videoCodec);
    AVCodecContext* ctx = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(ctx, format->streams[video]->codecpar);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    if (avcodec_open2(ctx, decoder, nullptr) == 0) {
        bool got = false;
        // A decoder may want several packets before it gives its first picture, so packets are fed
        // until one comes out. Packets of other streams are read past, and each is released before
        // the next read.
        while (!got && av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == video && avcodec_send_packet(ctx, packet) == 0)
                got = avcodec_receive_frame(ctx, frame) == 0;
            av_packet_unref(packet);
        }
        // The movie may end while the decoder still holds pictures back. An empty packet tells it
        // that nothing more comes, and it then gives them out.
        if (!got) {
            avcodec_send_packet(ctx, nullptr);
            got = avcodec_receive_frame(ctx, frame) == 0;
        }
        if (got) {
            QImage rgb(frame->width, frame->height, QImage::Format_RGB888);
            SwsContext* sws = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                             frame->height, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
            uint8_t* dst[1] = {rgb.bits()};
            // The row length is taken from the image because QImage pads its rows to four bytes: a
            // row of 30 pixels takes 92 bytes, not 90.
            const int stride[1] = {int(rgb.bytesPerLine())};
            sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, stride);
            sws_freeContext(sws);
            // The fraction is multiplied by the size and cut down to a whole pixel, so 0.5 of 64
            // is pixel 32. Both parts have to stay below 1, as 1.0 would lie just outside the
            // picture.
            facts.samplePixel = rgb.pixel(int(rgb.width() * sampleAt.x()), int(rgb.height() * sampleAt.y()));
        }
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    return facts;
}

// Compares channel by channel, the limit included: 200 matches anything from 160 to 240. The
// margin is there because video coding and the change of colour space do not give colours back
// exactly.
bool near(QRgb pixel, QRgb expected, int tolerance = 40)
{
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance && std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

// Makes interleaved 32-bit float sound at 48000 Hz, the same tone in each channel. The phase is
// handed on by reference, so pieces made one after the other join without a jump.
CaptureSample sine(qint64 atNs, int frames, int channels, double& phase)
{
    // Four bytes for each channel of each frame: 800 stereo frames take 6400 bytes. The loop below
    // fills all of them, so they are not zeroed first.
    QByteArray data(frames * channels * 4, Qt::Uninitialized);
    auto* out = reinterpret_cast<float*>(data.data());
    for (int i = 0; i < frames; ++i) {
        const float v = float(0.3 * std::sin(phase));
        phase += 2 * M_PI * 440.0 / 48000.0;
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = v;
    }
    CaptureSample s;
    s.presentationTimeNs = atNs;
    s.audio = data;
    s.channels = channels;
    s.sampleRate = 48000;
    return s;
}

TEST(RecorderMovie, SyntheticPicturesAndSoundMakeAPlayableMovieWithoutThePause)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("synthetic.mov"));
    test::FakeScreenRecordingBackend backend;
    backend.content.displays = {{1, QStringLiteral("screen"), QRect(0, 0, 64, 64)}};
    // The screen is faked but the writer is the real one, so the pictures go through the session
    // into a movie that can be played.
    backend.writerFactory = [](const QString& p) { return std::make_unique<FFmpegMovieWriter>(p); };
    // Time moves only when the test sets it, so a pause of ten seconds takes none. It is atomic
    // because the session may ask for it from another thread.
    std::atomic<qint64> clock{0};
    CaptureSessionCoordinator::Options o;
    o.outputURL = path;
    o.quality = RecordingQuality::standard;
    o.captureMicrophone = false;
    o.monotonicNs = [&] { return clock.load(); };
    o.maxQueuedFrames = 1000; // every picture is written: the count is checked
    CaptureSessionCoordinator c(backend, o);
    c.start();
    double phase = 0;
    int pictures = 0;
    auto feedSecond = [&](qint64 fromNs) {
        for (int i = 0; i < 30; ++i) {
            QImage image(64, 64, QImage::Format_RGB32);
            // Red steps by 8 and starts again after 32 pictures. The first picture therefore has
            // red 0, the colour looked for at the end.
            image.fill(qRgb(pictures * 8 % 256, 200, 40)); // a counter in the pixels
            CaptureSample frame;
            // Multiplied before it is divided, so the rounding does not add up: picture 1 is at
            // 33333333 ns after the start, picture 15 at exactly half a second.
            frame.presentationTimeNs = fromNs + i * 1000 * msNs / 30;
            frame.image = image;
            backend.stream->output(frame, CaptureOutputType::screen);
            ++pictures;
            // Two pieces of 800 frames last 1/60 s each at 48000 Hz and so fill the time of one
            // picture, without a gap before the next.
            for (int k = 0; k < 2; ++k) {
                const qint64 at = frame.presentationTimeNs + k * 1000 * msNs / 60;
                backend.stream->output(sine(at, 800, 2, phase), CaptureOutputType::audio);
            }
        }
    };
    backend.stream->output(sine(500 * msNs, 800, 2, phase), CaptureOutputType::audio); // before the first picture
    feedSecond(1000 * msNs);
    // The clock is moved to the end of the first second of pictures before the pause, and to 12 s
    // before the session resumes. The next pictures are stamped from 12 s on, and the session has
    // to take the ten seconds out.
    clock = 2000 * msNs;
    c.setPaused(true);
    clock = 12000 * msNs; // ten seconds paused
    c.setPaused(false);
    feedSecond(12000 * msNs);
    // Lets the writer catch up before the stop, so that the exact count below does not depend on
    // how fast it encodes.
    c.waitUntilQueuedSamplesWritten();
    ASSERT_EQ(c.stop(), path);

    const auto facts = probeMovie(path);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->videoStreams, 1);
    EXPECT_EQ(facts->videoCodec, AV_CODEC_ID_H264);
    EXPECT_EQ(facts->width, 64);
    EXPECT_EQ(facts->height, 64);
    // 30 pictures from before the pause and 30 from after it.
    EXPECT_EQ(facts->videoFrames, 60);
    // Two seconds of pictures. Had the pause stayed in, the movie would last about twelve.
    EXPECT_GT(facts->videoSeconds, 1.8);
    EXPECT_LT(facts->videoSeconds, 2.5) << "the ten-second pause is not in the movie";
    EXPECT_EQ(facts->audioStreams, 1);
    EXPECT_EQ(facts->audioChannels, (QList<int>{2}));
    ASSERT_TRUE(facts->samplePixel.has_value());
    EXPECT_TRUE(near(*facts->samplePixel, qRgb(0, 200, 40))) << std::hex << *facts->samplePixel;
    // A recording may show private things, so neither the group nor others may read the file.
    EXPECT_EQ(QFile(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

// Tries a link to an existing file and then the file itself. Both must fail in the constructor,
// and the contents must be unharmed afterwards.
TEST(RecorderMovie, TheWriterNeverWritesThroughALinkOrOverAFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("victim"));
    QFile victim(target);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    const QString link = dir.filePath(QStringLiteral("link.mov"));
    ASSERT_TRUE(QFile::link(target, link));
    // The braces matter: with parentheses around the name alone this would declare a variable
    // called link instead of making a writer for that path.
    EXPECT_THROW(FFmpegMovieWriter{link}, Error);
    EXPECT_THROW(FFmpegMovieWriter{target}, Error);
    victim.open(QIODevice::ReadOnly);
    EXPECT_EQ(victim.readAll(), QByteArray("keep"));
}

TEST(RecorderMovie, HevcWhenThisMachineEncodesIt)
{
    // Asked at run time, since the encoder depends on how libavcodec was built on this machine.
    if (!FFmpegMovieWriter::canEncode(RecordingCodec::hevc))
        GTEST_SKIP() << "libavcodec has no x265 here";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hevc.mov"));
    FFmpegMovieWriter writer(path);
    // Drives the writer directly, in the order the session would keep: inputs, startWriting,
    // startSession, then the pictures.
    ASSERT_TRUE(writer.addVideoInput(CaptureSessionCoordinator::videoSettings(RecordingCodec::hevc, 64, 64, 600000, 30)));
    ASSERT_TRUE(writer.startWriting());
    writer.startSession(0);
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(20, 40, 220));
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(writer.appendVideo(image, i * 33 * msNs));
    ASSERT_TRUE(writer.finishWriting());
    const auto facts = probeMovie(path);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->videoCodec, AV_CODEC_ID_HEVC);
    // No sound input was added, so there must be no empty track either.
    EXPECT_EQ(facts->audioStreams, 0);
    ASSERT_TRUE(facts->samplePixel.has_value());
    EXPECT_TRUE(near(*facts->samplePixel, qRgb(20, 40, 220)));
}

// A program that is killed never closes its movie: what reached the file
// plays up to its last fragment, two seconds at most before the end, also
// when a sound track gets no sound (no microphone); a copy cut in the middle
// of a fragment plays up to the fragment before.
TEST(RecorderMovie, AMovieNeverClosedPlaysUpToItsLastTwoSeconds)
{
    // The second turn adds a sound track but sends it nothing. A writer that waited for sound
    // before it let a fragment go would leave no pictures on the file.
    for (const bool sounding : {true, false}) {
        SCOPED_TRACE(sounding ? "with sound" : "a sound track without sound");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("killed.mov"));
        FFmpegMovieWriter writer(path);
        ASSERT_TRUE(writer.addVideoInput(CaptureSessionCoordinator::videoSettings(RecordingCodec::h264, 64, 64, 600000, 30)));
        const std::optional<int> sound = writer.addAudioInput({48000, 2, 192000});
        ASSERT_TRUE(sound.has_value());
        ASSERT_TRUE(writer.startWriting());
        writer.startSession(0);
        double phase = 0;
        // Seven seconds at 30 pictures a second.
        for (int i = 0; i < 7 * 30; ++i) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(qRgb(20, 200, 40));
            const qint64 at = i * 1000 * msNs / 30;
            ASSERT_TRUE(writer.appendVideo(image, at));
            if (sounding)
                ASSERT_TRUE(writer.appendAudio(*sound, sine(at, 1600, 2, phase).audio.value(), at));
        }
        // What is on the file now, as a kill leaves it.
        const QString left = dir.filePath(QStringLiteral("left.mov"));
        // Copied while the writer is still open and nothing has been told to finish, so the copy
        // holds just what had reached the file. The original goes on and is closed at the end.
        ASSERT_TRUE(QFile::copy(path, left));
        const auto facts = probeMovie(left);
        ASSERT_TRUE(facts.has_value()) << "the movie left behind does not open";
        // 210 pictures were sent, seven seconds' worth. At least 120 have to be in the copy, and
        // the rest may still be with the encoder or in the fragment being gathered.
        EXPECT_GE(facts->videoFrames, 4 * 30);
        EXPECT_GE(facts->videoSeconds, 4.4);
        EXPECT_EQ(facts->audioStreams, 1);
        ASSERT_TRUE(facts->samplePixel.has_value());
        EXPECT_TRUE(near(*facts->samplePixel, qRgb(20, 200, 40))) << std::hex << *facts->samplePixel;
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const FragmentedMovieExtent whole = FragmentedMovieExtent::of(file);
        EXPECT_TRUE(whole.holdsPictures());
        // Two at the least, as the cut below takes one away and what remains must still show a
        // picture.
        EXPECT_GE(whole.wholeFragments, 2);
        // The playable part reaches to the end of the file, so no half fragment lies behind it.
        EXPECT_EQ(whole.playableBytes, file.size()) << "fragments reach the file whole";
        file.close();

        // Cut short inside its last fragment, it plays what the fragments before hold.
        ASSERT_TRUE(file.resize(whole.playableBytes - 100));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const FragmentedMovieExtent cut = FragmentedMovieExtent::of(file);
        file.close();
        // A hundred bytes are missing from the end, which spoils the last fragment and no other.
        EXPECT_EQ(cut.wholeFragments, whole.wholeFragments - 1);
        // The playable end falls back to where the fragment before ends, not just to the new end
        // of the file.
        EXPECT_LT(cut.playableBytes, whole.playableBytes - 100);
        // Cut back to that end, as a recovery would do it, the file must open and still hold
        // pictures, though fewer than before.
        ASSERT_TRUE(file.resize(cut.playableBytes));
        const auto trimmed = probeMovie(left);
        ASSERT_TRUE(trimmed.has_value());
        EXPECT_GT(trimmed->videoFrames, 0);
        EXPECT_LT(trimmed->videoFrames, facts->videoFrames);
        ASSERT_TRUE(trimmed->samplePixel.has_value());

        // Closed, the same movie holds every picture.
        ASSERT_TRUE(writer.finishWriting());
        const auto closed = probeMovie(path);
        ASSERT_TRUE(closed.has_value());
        // The copy was taken apart, not the original, so the closed movie holds all 7 * 30 = 210
        // pictures.
        EXPECT_EQ(closed->videoFrames, 7 * 30);
        EXPECT_NEAR(closed->videoSeconds, 7.0, 0.1);
    }
}

// The encoder in its helper program: a movie written through it plays with
// every picture (one larger than the ones before grows its shared slot) and
// sound sent in pieces, and the helper has ended once the movie is closed.
TEST(RecorderMovie, TheHelperProgramWritesTheMovieAndEnds)
{
    // The macro has to expand to a string literal with the path of the helper program, as
    // QStringLiteral takes nothing else.
    const QString helper = QStringLiteral(QUORVEL_MOVIE_WRITER);
    EXPECT_TRUE(ProcessMovieWriter::canEncode(helper, RecordingCodec::h264));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("helper.mov"));
    ProcessMovieWriter writer(helper, path);
    // Kept aside because the writer answers -1 once the movie is closed, and the process is looked
    // for after that.
    const pid_t process = writer.helperProcess();
    ASSERT_GT(process, 0);
    ASSERT_TRUE(writer.addVideoInput(CaptureSessionCoordinator::videoSettings(RecordingCodec::h264, 64, 64, 600000, 30)));
    const std::optional<int> sound = writer.addAudioInput({48000, 2, 192000});
    ASSERT_TRUE(sound.has_value());
    ASSERT_TRUE(writer.startWriting());
    EXPECT_EQ(writer.status(), MovieWriterStatus::writing);
    writer.startSession(0);
    double phase = 0;
    for (int i = 0; i < 60; ++i) {
        // The pictures double their sides halfway, from 64 to 128 pixels, which takes four times
        // the bytes. The movie keeps the size of its video input, as the probe further down shows
        // with 64 by 64.
        const int side = i < 30 ? 64 : 128;
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(qRgb(20, 40, 220));
        const qint64 at = i * 1000 * msNs / 30;
        ASSERT_TRUE(writer.appendVideo(image, at));
        // Each second's sound in one buffer, longer than one message holds.
        if (i % 30 == 0)
            ASSERT_TRUE(writer.appendAudio(*sound, sine(at, 48000, 2, phase).audio.value(), at));
    }
    ASSERT_TRUE(writer.finishWriting());
    EXPECT_EQ(writer.status(), MovieWriterStatus::completed);
    EXPECT_EQ(writer.helperProcess(), -1);
    // Signal 0 only asks whether the process exists. One that has ended but was not waited for
    // would still be found, so a failure here shows that it was.
    EXPECT_NE(::kill(process, 0), 0) << "the helper has ended and was waited for";

    const auto facts = probeMovie(path);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->videoFrames, 60);
    EXPECT_NEAR(facts->videoSeconds, 2.0, 0.1);
    EXPECT_EQ(facts->audioChannels, (QList<int>{2}));
    ASSERT_TRUE(facts->samplePixel.has_value());
    EXPECT_TRUE(near(*facts->samplePixel, qRgb(20, 40, 220))) << std::hex << *facts->samplePixel;

    // The editor reads the movie through the same helper: what it shows, and a file that is no movie.
    const std::optional<HelperMovieProbe> read = HelperMovieProbe::read(helper, path);
    // Two levels of empty: the outer one means that the helper gave no usable answer, the inner
    // one that it answered but the file is no movie.
    ASSERT_TRUE(read.has_value());
    ASSERT_TRUE(read->probe.has_value());
    EXPECT_TRUE(read->playable);
    EXPECT_EQ(read->probe->videoTrackCount, 1);
    EXPECT_EQ(read->probe->audioTrackCount, 1);
    EXPECT_NEAR(read->probe->durationSeconds, 2.0, 0.1);
    EXPECT_EQ(read->probe->naturalSize, QSizeF(64, 64));
    // The result crosses between the programs as one line of text, so writing it out and reading
    // it back must give an equal value.
    EXPECT_EQ(HelperMovieProbe::fromLine(read->line()), read);
    QFile text(dir.filePath(QStringLiteral("notes.mov")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a movie");
    text.close();
    // For a file that is no movie the helper still answers, with an empty result. That differs
    // from no answer at all, which would be nullopt.
    EXPECT_EQ(HelperMovieProbe::read(helper, text.fileName()), HelperMovieProbe{});
    // A line that breaks off before all its values is turned down as a whole and not filled up
    // with zeros.
    EXPECT_EQ(HelperMovieProbe::fromLine("movie 1 2"), std::nullopt);
}

// A helper that dies mid-recording fails the writer (never hangs it), and
// its movie stays on the file as far as its last fragment for the next start
// to recover.
TEST(RecorderMovie, AHelperThatDiesLeavesTheMovieAsFarAsItGot)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("died.mov"));
    ProcessMovieWriter writer(QStringLiteral(QUORVEL_MOVIE_WRITER), path);
    ASSERT_TRUE(writer.addVideoInput(CaptureSessionCoordinator::videoSettings(RecordingCodec::h264, 64, 64, 600000, 30)));
    ASSERT_TRUE(writer.startWriting());
    writer.startSession(0);
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(qRgb(20, 200, 40));
    // Counts on across both loops, so the pictures sent after the kill go on in time where those
    // before it stopped.
    int sent = 0;
    for (; sent < 5 * 30; ++sent)
        ASSERT_TRUE(writer.appendVideo(image, sent * 1000 * msNs / 30));
    // SIGKILL cannot be caught, so the helper gets no chance to close the movie.
    ASSERT_EQ(::kill(writer.helperProcess(), SIGKILL), 0);
    // The pictures after it find no encoder: the writer fails once its slots are not handed back.
    bool refused = false;
    // A few pictures may still be accepted after the kill, so the loop goes on until one is
    // refused. Its limit makes a writer that does not notice fail the test instead of running on.
    for (int i = 0; i < 1000 && !refused; ++i, ++sent)
        refused = !writer.appendVideo(image, sent * 1000 * msNs / 30);
    EXPECT_TRUE(refused);
    EXPECT_EQ(writer.status(), MovieWriterStatus::failed);
    // Finishing must report the failure, although the file still holds a movie that plays.
    EXPECT_FALSE(writer.finishWriting());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(FragmentedMovieExtent::of(file).holdsPictures());
    const auto facts = probeMovie(path);
    ASSERT_TRUE(facts.has_value());
    // 150 pictures were sent before the kill, but an unknown part had not left the helper. One
    // second's worth is asked for.
    EXPECT_GE(facts->videoFrames, 30);
}

// What keeps the helper from making the movie reaches the caller as the
// writer's own error would, and no file is left.
TEST(RecorderMovie, TheHelpersErrorsReachTheCaller)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QString helper;
        QString path;
        QString said;
    } cases[] = {
        {"a folder that is not there", QStringLiteral(QUORVEL_MOVIE_WRITER), dir.filePath(QStringLiteral("none/m.mov")),
         QStringLiteral("Cannot create the movie file: No such file or directory")},
        {"no helper program", dir.filePath(QStringLiteral("no-such-helper")), dir.filePath(QStringLiteral("m.mov")),
         QStringLiteral("The movie writer could not be started: No such file or directory")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ProcessMovieWriter writer(c.helper, c.path);
            // Reached only when the constructor did not throw, which is the failure this loop
            // looks for.
            ADD_FAILURE() << "the writer was made";
        } catch (const Error& error) {
            EXPECT_EQ(error.description(), c.said);
        }
        EXPECT_FALSE(QFile::exists(c.path));
    }
    // A missing program is an answer of no, not an exception, so callers can ask without handling
    // an error.
    EXPECT_FALSE(ProcessMovieWriter::canEncode(dir.filePath(QStringLiteral("no-such-helper")), RecordingCodec::h264));
}

// Counts the pictures a real backend's stream delivers, so the test can wait
// for two seconds' worth without sleeping.
class CountingBackend final : public ScreenRecordingBackend {
public:
    // Only refers to the real backend, which therefore has to outlive this one.
    explicit CountingBackend(ScreenRecordingBackend& real) : m_real(real) {}
    ShareableContent shareableContent(bool a, bool b) override { return m_real.shareableContent(a, b); }
    std::optional<double> backingScaleFactor(quint32 id) override { return m_real.backingScaleFactor(id); }
    std::optional<double> mainScreenScaleFactor() override { return 1.0; }
    std::unique_ptr<ScreenStream> createStream(const ScreenStreamConfiguration& configuration,
                                               ScreenStream::Output output, ScreenStream::StopHandler stop) override
    {
        // Passes the real stream's calls through wrappers that count them. The wrappers hold this
        // object's address, so it has to outlive the stream. The tests declare it before the
        // session for that reason.
        return m_real.createStream(
            configuration,
            [this, output](const CaptureSample& s, CaptureOutputType t) {
                // Handed on before it is counted, so when waitForFrames() returns, the session has
                // already been given that many pictures. The mutex is not held during the call.
                output(s, t);
                if (t == CaptureOutputType::screen) {
                    std::lock_guard lock(m_mutex);
                    // Kept for its size. The tests read it without the lock, once the session has
                    // been stopped and no more pictures come.
                    if (m_frames == 0)
                        firstPicture = s.image;
                    ++m_frames;
                    m_wake.notify_all();
                }
            },
            [this, stop](const Error& e) {
                // The session hears of the end first, so a test woken by waitForError() can stop
                // the session knowing that it has been told.
                stop(e);
                std::lock_guard lock(m_mutex);
                m_error = e.description();
                m_wake.notify_all();
            });
    }
    std::unique_ptr<MicrophoneStream> openMicrophone(const std::optional<QString>&, MicrophoneStream::Output,
                                                     MicrophoneStream::LostHandler) override
    {
        // No microphone is ever there, and the tests that use this backend turn it off in their
        // options as well.
        return nullptr;
    }
    std::unique_ptr<MovieWriter> createWriter(const QString& path) override { return m_real.createWriter(path); }

    QImage firstPicture;
    bool waitForFrames(int count)
    {
        std::unique_lock lock(m_mutex);
        // False when a minute passes without enough pictures. Given the condition, the wait also
        // copes with wake-ups that bring no new picture and with pictures counted before it began.
        return m_wake.wait_for(lock, std::chrono::seconds(60), [&] { return m_frames >= count; });
    }
    std::optional<QString> waitForError()
    {
        std::unique_lock lock(m_mutex);
        // The result of the wait is not needed: when the time runs out the text is still empty,
        // and the caller's comparison fails on that.
        m_wake.wait_for(lock, std::chrono::seconds(60), [&] { return m_error.has_value(); });
        return m_error;
    }

private:
    ScreenRecordingBackend& m_real;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_frames = 0;
    std::optional<QString> m_error;
};

// Two plain windows on the private server: a red one listed as the window
// manager's client (as a window manager would list it) and a blue one
// partly above it.
struct XScene {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_window_t red = 0;
    xcb_window_t blue = 0;

    explicit XScene(const QByteArray& display)
    {
        c = xcb_connect(display.constData(), nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        root = screen->root;
        const uint32_t black[] = {0x000000};
        xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXEL, black);
        // A new background shows only once the area is cleared. Width and height 0 stand for the
        // rest of the window, here all of it.
        xcb_clear_area(c, 0, root, 0, 0, 0, 0);
        // Blue is made after red and so lies above it. Red covers 20 to 220 across and 20 to 170
        // down, blue begins at (120, 60), so the lower right part of red is hidden.
        red = window(screen, 20, 20, 200, 150, 0xff0000);
        blue = window(screen, 120, 60, 180, 150, 0x0000ff);
        const auto atom = [&](const char* name) {
            // Waits for the server's answer, which xcb hands over as memory that the caller has to
            // free.
            auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
            const xcb_atom_t a = r->atom;
            free(r);
            return a;
        };
        // The list holds one entry, red. Blue is on the screen but not in the list, so the backend
        // is expected to report a single window.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 32, 1,
                            &red);
        const char title[] = "Red Window";
        // This text is sent without its ending zero, while the class below needs it: WM_CLASS is
        // two strings, each ended by a zero, here 4 + 7 = 11 bytes. The second one comes back as
        // the bundleID.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, red, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8,
                            sizeof title - 1, title);
        const char wmClass[] = "red\0RedApp";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, red, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof wmClass,
                            wmClass);
        xcb_aux_sync();
    }
    // The server handles a connection's requests in order, so the answer to any question shows
    // that all requests before it are done. The focus is asked for that alone and thrown away.
    void xcb_aux_sync() { free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }
    xcb_window_t window(const xcb_screen_t* screen, int x, int y, int w, int h, uint32_t colour)
    {
        const xcb_window_t id = xcb_generate_id(c);
        // The values have to follow the order of their bits in the mask: the background first,
        // then override-redirect, which keeps a window manager from moving or framing the window.
        const uint32_t values[] = {colour, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, int16_t(x), int16_t(y), uint16_t(w), uint16_t(h),
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, id);
        return id;
    }
    ~XScene() { xcb_disconnect(c); }
};

// Points DISPLAY at the private server for the length of a test. The old value is read by the
// member's initialiser, which runs before the constructor's body overwrites it.
struct DisplayEnv {
    QByteArray saved = qgetenv("DISPLAY");
    explicit DisplayEnv(const QByteArray& display) { qputenv("DISPLAY", display); }
    ~DisplayEnv() { qputenv("DISPLAY", saved); }
};

TEST(RecorderX11, RecordsTheDisplayAndACoveredWindowForTwoSeconds)
{
    test::XvfbServer server;
    if (!server.start(QStringLiteral("320x240x24")))
        GTEST_SKIP() << "no Xvfb";
    // Set before the backend is made, and put back before the server ends, as it is declared after
    // the server.
    DisplayEnv env(server.display());
    XScene scene(server.display());
    LinuxScreenRecordingBackend real(linkedRecordingMediaParts());
    QTemporaryDir dir;

    const ShareableContent content = real.shareableContent(false, true);
    ASSERT_FALSE(content.displays.isEmpty());
    EXPECT_EQ(content.displays.first().frame, QRect(0, 0, 320, 240));
    // Only the listed red window counts, with the title, class and place that the scene gave it.
    ASSERT_EQ(content.windows.size(), 1);
    EXPECT_EQ(content.windows[0].id, scene.red);
    EXPECT_EQ(content.windows[0].title, QStringLiteral("Red Window"));
    EXPECT_EQ(content.windows[0].bundleID, QStringLiteral("RedApp"));
    EXPECT_EQ(content.windows[0].frame, QRect(20, 20, 200, 150));

    // The pointer rests at the display's centre, drawn into the picture: the
    // samples are taken away from it.
    const struct {
        const char* name;
        RecordingTarget target;
        // The size of the pictures as the stream delivers them, which differs from the movie's:
        // the 200 by 150 window is written as 320 by 240, both sides times 1.6.
        QSize grabbed;
        // Given as a fraction so that it fits either size: 170 / 200 across is column 170 in the
        // window and 272 in the movie.
        QPointF sampleAt;
        QRgb colour;
    } rows[] = {
        // At (250, 180) the display shows the blue window above the red one.
        {"display", RecordingTarget::fullDisplay(), {320, 240}, {250.0 / 320, 180.0 / 240}, qRgb(0, 0, 255)},
        // The red window alone, from its own contents: at (170, 120) blue covers it on the display.
        {"window", RecordingTarget::window(scene.red, QStringLiteral("Red Window"), QStringLiteral("red")),
         {200, 150}, {170.0 / 200, 120.0 / 150}, qRgb(255, 0, 0)},
    };
    for (const auto& r : rows) {
        // New for each row, so that the count and the first picture start afresh.
        CountingBackend backend(real);
        CaptureSessionCoordinator::Options o;
        o.outputURL = dir.filePath(QString::fromUtf8(r.name) + QStringLiteral(".mov"));
        o.target = r.target;
        o.quality = RecordingQuality::standard;
        o.captureSystemAudio = false;
        o.captureMicrophone = false;
        CaptureSessionCoordinator c(backend, o);
        c.start();
        // Waits for the pictures themselves and not for a length of time, so a slow machine takes
        // longer instead of failing.
        ASSERT_TRUE(backend.waitForFrames(60)) << r.name;
        ASSERT_EQ(c.stop(), o.outputURL) << r.name;
        EXPECT_EQ(backend.firstPicture.size(), r.grabbed) << r.name;
        const auto facts = probeMovie(o.outputURL, r.sampleAt);
        ASSERT_TRUE(facts.has_value()) << r.name;
        EXPECT_EQ(facts->width, 320) << r.name;
        EXPECT_EQ(facts->height, 240) << r.name;
        // Less than the full two seconds is asked for, as the pictures come from a live grab and
        // their times are not exact.
        EXPECT_GT(facts->videoSeconds, 1.5) << r.name;
        ASSERT_TRUE(facts->samplePixel.has_value()) << r.name;
        // Had the window been cut out of the display, this spot would be blue: (170, 120) in the
        // window is (190, 140) on the display, where blue lies on top.
        EXPECT_TRUE(near(*facts->samplePixel, r.colour)) << r.name << " " << std::hex << *facts->samplePixel;
    }
}

TEST(RecorderX11, AWindowThatGoesAwayEndsTheRecordingWithItsMovie)
{
    test::XvfbServer server;
    if (!server.start(QStringLiteral("320x240x24")))
        GTEST_SKIP() << "no Xvfb";
    DisplayEnv env(server.display());
    XScene scene(server.display());
    LinuxScreenRecordingBackend real(linkedRecordingMediaParts());
    CountingBackend backend(real);
    QTemporaryDir dir;
    CaptureSessionCoordinator::Options o;
    o.outputURL = dir.filePath(QStringLiteral("gone.mov"));
    o.target = RecordingTarget::window(scene.red, {}, {});
    o.quality = RecordingQuality::standard;
    o.captureSystemAudio = false;
    o.captureMicrophone = false;
    CaptureSessionCoordinator c(backend, o);
    // The error is expected here and is read from the counting backend instead, so the session's
    // own report goes nowhere.
    c.onError = [](const Error&) {};
    c.start();
    // Some pictures have to be in before the window goes, otherwise there would be no movie to
    // keep.
    ASSERT_TRUE(backend.waitForFrames(5));
    // Destroyed from the connection that made it. The round trip that follows makes sure that the
    // server has done it before the test waits for the error.
    xcb_destroy_window(scene.c, scene.red);
    scene.xcb_aux_sync();
    EXPECT_EQ(backend.waitForError(), QStringLiteral("Selected window is no longer available"));
    // The stream has already ended with an error, and stopping must still close the movie and
    // return its path.
    EXPECT_EQ(c.stop(), o.outputURL) << "what was recorded is kept";

    // Asked again later, the window is gone: the start fails, never recording the display instead.
    EXPECT_THROW(CaptureSessionCoordinator(backend, o), ScreenCaptureError);
}

} // namespace
} // namespace quorvel
