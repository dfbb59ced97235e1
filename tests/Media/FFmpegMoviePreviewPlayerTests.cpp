// The preview player on its own, on small movies made here: a seek shows the
// picture at its time, playing runs to the end and once more from the start,
// an unreadable file is told, and a player gone leaves none of its threads.
#include "QuorvelKit/Platform/Linux/Media/FFmpegMoviePreviewPlayer.h"
#include "tests/Capture/MovieFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace quorvel;

namespace {

constexpr int greyStep = 7;
constexpr int playerWaitMs = 60000;

// Which frame of the movie a picture is: each frame is one grey, a step
// brighter than the one before (limited-range luma shown at full range).
int frameOf(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    const int grey = qGray(picture.pixel(picture.width() / 2, picture.height() / 2));
    return int(std::lround(grey / (greyStep * 255.0 / 219.0)));
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

struct Watched {
    QImage picture;
    double position = -1;
    int ended = 0;
    QStringList failures;

    MoviePreviewPlayer::Events events()
    {
        MoviePreviewPlayer::Events e;
        e.frame = [this](const QImage& p) { picture = p; };
        e.position = [this](double s) { position = s; };
        e.ended = [this] { ++ended; };
        e.failed = [this](const QString& reason) { failures.append(reason); };
        return e;
    }
};

QString movieOf(const QTemporaryDir& dir, double videoStartSeconds = 0, int audioTracks = 0)
{
    const QString path = dir.filePath(QStringLiteral("Rec.mov"));
    test::MovieSpec spec;
    spec.frames = 20; // 2 s at 10 a second
    spec.flatLumaStep = greyStep;
    spec.videoStartSeconds = videoStartSeconds;
    spec.audioTracks = audioTracks;
    return test::writeMovie(path, spec) ? path : QString();
}

} // namespace

// The last picture starting at or before the time asked, counted from the
// first picture (a movie whose pictures start late too), the first one
// before the movie and the last one past it; a seek shows it paused there.
TEST(FFmpegMoviePreviewPlayer, ASeekShowsThePictureAtItsTime)
{
    for (const double start : {0.0, 0.5}) {
        QTemporaryDir dir;
        const QString movie = movieOf(dir, start);
        ASSERT_FALSE(movie.isEmpty());
        Watched watched;
        FFmpegMoviePreviewPlayer player(watched.events());
        player.open(movie);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frameOf(watched.picture) == 0; }, playerWaitMs)) << "start " << start;
        const struct {
            double seconds;
            int frame;
        } cases[] = {{1.0, 10}, {1.05, 10}, {1.5, 15}, {0.0, 0}, {-1.0, 0}, {1.95, 19}, {99.0, 19}, {0.3, 3}};
        for (const auto& c : cases) {
            player.seek(c.seconds);
            EXPECT_TRUE(QTest::qWaitFor([&] { return frameOf(watched.picture) == c.frame
                                                     && watched.position == std::max(0.0, c.seconds); }, playerWaitMs))
                << "start " << start << ", seek to " << c.seconds << ": frame " << frameOf(watched.picture)
                << " at " << watched.position;
        }
        // Paused there: nothing moves on.
        QTest::qWait(300);
        EXPECT_EQ(frameOf(watched.picture), 3);
        EXPECT_EQ(watched.position, 0.3);
        EXPECT_TRUE(watched.failures.isEmpty()) << watched.failures.join(QStringLiteral("; ")).toStdString();
    }
}

// Played, the position climbs picture by picture to the end, which is told
// once; Play there starts again from the first picture. With sound too
// (played on the sound server when there is one, else nowhere).
TEST(FFmpegMoviePreviewPlayer, PlaysToTheEndAndAgainFromTheStart)
{
    QTemporaryDir dir;
    const QString movie = movieOf(dir, 0, 1);
    ASSERT_FALSE(movie.isEmpty());
    Watched watched;
    FFmpegMoviePreviewPlayer player(watched.events());
    player.open(movie);
    player.setVolume(0.5);
    player.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return watched.ended == 1; }, playerWaitMs)) << watched.position;
    EXPECT_EQ(frameOf(watched.picture), 19);
    EXPECT_NEAR(watched.position, 1.9, 1e-6);

    player.setMuted(true);
    player.play();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frameOf(watched.picture) < 19; }, playerWaitMs));
    player.pause();
    const int paused = frameOf(watched.picture);
    QTest::qWait(300);
    EXPECT_LE(frameOf(watched.picture), paused + 1) << "a picture decoded before the pause may still arrive";
    EXPECT_EQ(watched.ended, 1);
    EXPECT_TRUE(watched.failures.isEmpty()) << watched.failures.join(QStringLiteral("; ")).toStdString();
}

TEST(FFmpegMoviePreviewPlayer, AFileThatIsNoMovieIsToldOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Rec.mov"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    for (const QString& movie : {path, dir.filePath(QStringLiteral("gone.mov"))}) {
        Watched watched;
        FFmpegMoviePreviewPlayer player(watched.events());
        player.open(movie);
        player.play();
        player.seek(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !watched.failures.isEmpty(); }, playerWaitMs)) << movie.toStdString();
        QTest::qWait(100);
        EXPECT_EQ(watched.failures.size(), 1);
        EXPECT_FALSE(watched.failures.first().isEmpty());
        EXPECT_TRUE(watched.picture.isNull());
        EXPECT_EQ(watched.position, -1);
    }
}

// The reading thread and the decoder's threads end with the player, played
// or not, and nothing is reported after it is gone.
TEST(FFmpegMoviePreviewPlayer, APlayerGoneLeavesNoThreadBehind)
{
    QTemporaryDir dir;
    const QString movie = movieOf(dir, 0, 1);
    ASSERT_FALSE(movie.isEmpty());
    const int before = threadCount();
    for (const bool play : {false, true}) {
        Watched watched;
        {
            FFmpegMoviePreviewPlayer player(watched.events());
            player.open(movie);
            if (play)
                player.play();
            ASSERT_TRUE(QTest::qWaitFor([&] { return play ? watched.position >= 0.5 : !watched.picture.isNull(); },
                                        playerWaitMs));
            EXPECT_GT(threadCount(), before);
        }
        EXPECT_EQ(threadCount(), before) << (play ? "played" : "shown");
        const double position = watched.position;
        QTest::qWait(200);
        EXPECT_EQ(watched.position, position);
    }
}
