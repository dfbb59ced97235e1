// The movie-writing helper's side of its channel over an in-process socket
// pair, driven as the program drives it: requests reach the writer with their
// values and pictures intact from shared memory, each slot is handed back,
// and a program that goes away mid-recording leaves a finished movie.
#include "FakeScreenRecording.h"

#include "QuorvelKit/Platform/Linux/Media/MovieWriterChannel.h"
#include "QuorvelKit/Platform/Linux/Media/MovieWriterService.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <future>

#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvel {
namespace {

using Kind = MovieWriterMessage::Kind;

// The service on one end of a socket pair, on a thread of its own; the test
// holds the other end.
struct ServedWriter {
    std::shared_ptr<test::FakeMovieWriter::Log> log = std::make_shared<test::FakeMovieWriter::Log>();
    int program = -1;
    std::future<int> exitStatus;

    explicit ServedWriter(MovieWriterService::MakeWriter make = {})
    {
        int ends[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
        program = ends[0];
        if (!make)
            make = [log = log](const QString&) { return std::make_unique<test::FakeMovieWriter>(log, QList<RecordingCodec>{}); };
        exitStatus = std::async(std::launch::async, [helper = ends[1], make] {
            return MovieWriterService::serve(helper, QStringLiteral("/nowhere/movie.mov"), make);
        });
    }
    ~ServedWriter()
    {
        if (program >= 0)
            ::close(program);
    }
    void closeProgram()
    {
        ::close(program);
        program = -1;
    }
    MovieWriterMessage next()
    {
        MovieWriterMessage m;
        EXPECT_EQ(MovieWriterChannel::receive(program, m, true), MovieWriterChannel::Received::message);
        return m;
    }
    // Sends `m` and answers the helper's reply.
    MovieWriterMessage ask(const MovieWriterMessage& m)
    {
        EXPECT_TRUE(MovieWriterChannel::send(program, m));
        return next();
    }
    void tell(const MovieWriterMessage& m) { EXPECT_TRUE(MovieWriterChannel::send(program, m)); }
};

MovieWriterMessage message(Kind kind)
{
    MovieWriterMessage m;
    m.kind = kind;
    return m;
}

TEST(MovieWriterService, RunsWhatTheProgramAsksAndHandsEachPictureBack)
{
    ServedWriter served;
    EXPECT_EQ(served.next().kind, Kind::opened);

    MovieWriterMessage video = message(Kind::addVideoInput);
    video.codec = static_cast<int>(RecordingCodec::hevc);
    video.width = 64;
    video.height = 48;
    video.bitRate = 600000;
    video.keyFrameInterval = 60;
    video.fps = 30;
    const MovieWriterMessage added = served.ask(video);
    EXPECT_EQ(added.kind, Kind::result);
    EXPECT_EQ(added.value, 1);
    MovieWriterMessage audio = message(Kind::addAudioInput);
    audio.width = 48000;
    audio.height = 1;
    audio.bitRate = 128000;
    EXPECT_EQ(served.ask(audio).value, 1);
    EXPECT_EQ(served.ask(message(Kind::startWriting)).value, 1);
    MovieWriterMessage session = message(Kind::startSession);
    session.timeNs = 1000;
    served.tell(session);

    // One slot of shared memory, passed once and written again for the next picture.
    const size_t bytes = 64 * 48 * 4;
    const int memory = ::memfd_create("test-picture", MFD_CLOEXEC);
    ASSERT_GE(memory, 0);
    ASSERT_EQ(::ftruncate(memory, bytes), 0);
    void* pixels = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
    ASSERT_NE(pixels, MAP_FAILED);
    for (const int counter : {7, 9}) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(0, 0, counter));
        std::memcpy(pixels, picture.constBits(), bytes);
        MovieWriterMessage append = message(Kind::appendVideo);
        append.slot = 0;
        append.width = 64;
        append.height = 48;
        append.bytesPerLine = 64 * 4;
        append.format = QImage::Format_RGB32;
        append.timeNs = 1000 + counter;
        append.value = bytes;
        append.fd = counter == 7 ? memory : -1;
        const MovieWriterMessage done = served.ask(append);
        EXPECT_EQ(done.kind, Kind::pictureDone);
        EXPECT_EQ(done.slot, 0);
    }
    // A picture larger than its slot is not read past the slot's end.
    MovieWriterMessage tooLarge = message(Kind::appendVideo);
    tooLarge.slot = 0;
    tooLarge.width = 640;
    tooLarge.height = 480;
    tooLarge.bytesPerLine = 640 * 4;
    tooLarge.format = QImage::Format_RGB32;
    EXPECT_EQ(served.ask(tooLarge).kind, Kind::pictureDone);
    MovieWriterMessage sound = message(Kind::appendAudio);
    sound.slot = 1;
    sound.timeNs = 1500;
    sound.payload = QByteArray(4800 * 4, '\0');
    served.tell(sound);
    EXPECT_EQ(served.ask(message(Kind::finishWriting)).value, 1);
    EXPECT_EQ(served.exitStatus.get(), 0);
    ::munmap(pixels, bytes);
    ::close(memory);

    std::lock_guard lock(served.log->mutex);
    ASSERT_EQ(served.log->videoInputs.size(), 1);
    EXPECT_EQ(served.log->videoInputs[0], (VideoEncoderSettings{RecordingCodec::hevc, 64, 48, 600000, 60, 30}));
    EXPECT_EQ(served.log->audioInputs, (QList<AudioEncoderSettings>{{48000, 1, 128000}}));
    EXPECT_EQ(served.log->videoCounters, (QList<int>{7, 9}));
    EXPECT_EQ(served.log->videoTimes, (QList<qint64>{7, 9}));
    EXPECT_EQ(served.log->audioTimes, (QList<QPair<int, qint64>>{{1, 500}}));
    EXPECT_TRUE(served.log->finished);
}

// The program ends without a word (killed, crashed) or sends what is no
// message of ours: a movie under way is finished, one not begun given up.
TEST(MovieWriterService, AProgramGoneFinishesTheMovieUnderWay)
{
    struct Case {
        const char* name;
        bool started;
        bool garbage;
        bool finished;
        bool cancelled;
    };
    for (const Case& c : {Case{"gone while writing", true, false, true, false},
                          Case{"gone before writing", false, false, false, true},
                          Case{"a garbled message while writing", true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        ServedWriter served;
        EXPECT_EQ(served.next().kind, Kind::opened);
        if (c.started)
            EXPECT_EQ(served.ask(message(Kind::startWriting)).value, 1);
        if (c.garbage)
            EXPECT_EQ(::send(served.program, "half", 4, MSG_NOSIGNAL), 4);
        else
            served.closeProgram();
        EXPECT_EQ(served.exitStatus.get(), 0);
        std::lock_guard lock(served.log->mutex);
        EXPECT_EQ(served.log->finished, c.finished);
        EXPECT_EQ(served.log->cancelled, c.cancelled);
    }
}

TEST(MovieWriterService, AWriterThatCannotBeMadeSaysWhy)
{
    ServedWriter served([](const QString&) -> std::unique_ptr<MovieWriter> {
        throw Error(QStringLiteral("Cannot create the movie file: No space left on device"));
    });
    const MovieWriterMessage first = served.next();
    EXPECT_EQ(first.kind, Kind::openFailed);
    EXPECT_EQ(QString::fromUtf8(first.payload), QStringLiteral("Cannot create the movie file: No space left on device"));
    EXPECT_EQ(served.exitStatus.get(), 1);
}

} // namespace
} // namespace quorvel
