// The preview player on its own, on small movies made here: a seek shows the
// picture at its time, playing runs to the end and once more from the start,
// an unreadable file is told, a player gone leaves none of its threads, and
// the sound of a movie plays on a sound server of the test's own.
#include "QuorvelKit/Platform/Linux/Media/FFmpegMoviePreviewPlayer.h"
#include "tests/Capture/MovieFixtures.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/PrivateSoundServer.h"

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

QString movieOf(const QTemporaryDir& dir, double videoStartSeconds = 0, int audioTracks = 0, int frames = 20)
{
    const QString path = dir.filePath(QStringLiteral("Rec.mov"));
    test::MovieSpec spec;
    spec.frames = frames; // 2 s at 10 a second unless asked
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

// With a sound server, a movie with sound plays on a stream of the
// player's own while it plays, which goes with the player (and its thread).
TEST(FFmpegMoviePreviewPlayer, TheSoundPlaysOnTheServerUntilThePlayerGoes)
{
    if (const auto missing = test::missingTool({QStringLiteral("pipewire"), QStringLiteral("pipewire-pulse"),
                                                QStringLiteral("wireplumber"), QStringLiteral("pactl"),
                                                QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    QTemporaryDir home;
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon";
    QProcessEnvironment session = QProcessEnvironment::systemEnvironment();
    session.insert(QStringLiteral("HOME"), home.path());
    session.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        session.insert(QLatin1String(folder), home.filePath(QLatin1String(folder)));
    session.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    test::PrivateSoundServer sound(QStringLiteral("quorvel_preview_input"), true);
    std::string why;
    ASSERT_TRUE(sound.start(session, why)) << why;
    sound.pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                 QStringLiteral("sink_name=quorvel_preview_speakers")});
    const QByteArray server = (QStringLiteral("unix:") + sound.socket()).toLocal8Bit();
    const QByteArray serverBefore = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", server);
    const auto streamShown = [&] {
        return sound.pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")}).contains(QLatin1String("Recording preview"));
    };

    QTemporaryDir dir;
    const QString movie = movieOf(dir, 0, 1, 100);
    ASSERT_FALSE(movie.isEmpty());
    const int before = threadCount();
    {
        Watched watched;
        FFmpegMoviePreviewPlayer player(watched.events());
        player.open(movie);
        player.play();
        EXPECT_TRUE(QTest::qWaitFor(streamShown, playerWaitMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return watched.position >= 1.0; }, playerWaitMs));
        // A seek and a pause drop what was queued; playing goes on after.
        player.seek(0.5);
        player.pause();
        player.play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return watched.position >= 2.0; }, playerWaitMs)) << watched.position;
        EXPECT_TRUE(watched.failures.isEmpty()) << watched.failures.join(QStringLiteral("; ")).toStdString();
    }
    EXPECT_EQ(threadCount(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !streamShown(); }, playerWaitMs));
    if (serverBefore.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", serverBefore);
}
