// The recording editor's preview through the player module, opened the way
// the tray opens it, on a small H.264 movie with sound made here: pictures
// arrive and the position advances, a handle shows the picture under it,
// and playback stops at the end handle. Offscreen; the sound goes to the
// sound server when there is one, else nowhere.
#include "Quorvel/Capture/RecordingPreviewSurface.h"
#include "Quorvel/Capture/ScreenRecordingEditorView.h"
#include "Quorvel/Media/OnDemandMoviePreviewPlayerFactory.h"
#include "Quorvel/Media/ProgramModule.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegMovieBackend.h"
#include "tests/Capture/MovieFixtures.h"
#include "tests/support/Screenshots.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include <dlfcn.h>

using namespace quorvel;

namespace {

constexpr int framesPerSecond = 10;
constexpr int lumaStep = 7;
constexpr int waitMs = 60000;

// Which frame of the movie a picture is: each frame is one grey, a step
// brighter than the one before (limited-range luma shown at full range).
int frameShown(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    const int grey = qGray(picture.pixel(picture.width() / 2, picture.height() / 2));
    return int(std::lround(grey / (lumaStep * 255.0 / 219.0)));
}

} // namespace

TEST(PreviewPlayerModule, TheEditorPlaysSeeksAndStopsAtTheEndHandleThroughTheModule)
{
    QTemporaryDir dir;
    const QString movie = dir.filePath(QStringLiteral("Rec.mov"));
    test::MovieSpec spec;
    spec.framesPerSecond = framesPerSecond;
    spec.frames = 30;
    spec.audioTracks = 1;
    spec.videoEncoder = "libx264";
    spec.flatLumaStep = lumaStep;
    ASSERT_TRUE(test::writeMovie(movie, spec));

    // The candidate before the module is missing, as in a partial install.
    OnDemandMoviePreviewPlayerFactory players([&dir] {
        using Entry = MoviePreviewPlayerFactory* (*)();
        return reinterpret_cast<Entry>(openProgramModule(
            {dir.filePath(QStringLiteral("quorvel-player.so")), QStringLiteral(QUORVEL_PLAYER_MODULE)},
            previewPlayerModuleEntryPoint, QStringLiteral("quorvel-media")))();
    });
    FFmpegMovieBackend movies;
    ScreenRecordingEditorView::Dependencies deps;
    deps.load = [&movies](const QString& file) {
        RecordingLoad load;
        load.probe = movies.probe(file);
        load.playable = movies.isPlayable(file);
        return load;
    };
    deps.players = &players;
    deps.exportMP4 = deps.exportGIF = [](const QString&, const QString&, double, double, const std::function<void(double)>&,
                                         const std::function<bool()>&) { return false; };
    ScreenRecordingEditorView view(deps, movie, [] {});
    QSignalSpy pictures(&view, &ScreenRecordingEditorView::pictureShown);
    view.resize(720, 520);
    view.show();

    ASSERT_TRUE(QTest::qWaitFor([&] { return view.isLoaded(); }, waitMs));
    ASSERT_TRUE(view.hasPlayer()) << view.previewText().toStdString();
    EXPECT_TRUE(view.isPlaying());
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("audioBadge"))->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.count() == 1; }, waitMs)) << view.previewText().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.position() >= 0.5; }, waitMs)) << "playback moves on";
    const auto* surface = view.findChild<RecordingPreviewSurface*>();
    const auto showsFrame = [&](int frame) {
        return QTest::qWaitFor([&] { return frameShown(surface->picture()) == frame; }, waitMs);
    };

    // Each handle moved pauses on the picture under it.
    view.setTrimEnd(1.5);
    EXPECT_FALSE(view.isPlaying());
    EXPECT_TRUE(showsFrame(15)) << frameShown(surface->picture());
    view.setTrimStart(0.8);
    EXPECT_TRUE(showsFrame(8)) << frameShown(surface->picture());

    // Played from there, the preview stops on the end handle's picture.
    view.togglePlayback();
    EXPECT_TRUE(view.isPlaying());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.isPlaying(); }, waitMs)) << view.position();
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(view.position() - 1.5) < 1e-6; }, waitMs)) << view.position();
    EXPECT_TRUE(showsFrame(15)) << frameShown(surface->picture());
    test::saveScreenshot(&view, QStringLiteral("recorder-editor-playing"));

    // Play at the end starts again at the start handle.
    view.togglePlayback();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frameShown(surface->picture()) < 15; }, waitMs));
    EXPECT_GE(frameShown(surface->picture()), 8);

    // With the end handle at the movie's end, it shows the last picture, and
    // playing there runs out the movie; Play then starts at the start handle again.
    view.setTrimEnd(3.0);
    EXPECT_TRUE(showsFrame(29)) << frameShown(surface->picture());
    view.setTrimStart(2.5);
    EXPECT_TRUE(showsFrame(25)) << frameShown(surface->picture());
    view.togglePlayback();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.isPlaying(); }, waitMs)) << view.position();
    EXPECT_TRUE(showsFrame(29)) << frameShown(surface->picture());
    view.togglePlayback();
    EXPECT_TRUE(QTest::qWaitFor([&] { return frameShown(surface->picture()) < 29; }, waitMs));
    EXPECT_GE(frameShown(surface->picture()), 25);
}

// Without the module no player is made and the reason names the package to
// install (the editor shows it); the next recording looks for the module again.
TEST(PreviewPlayerModule, AMissingModuleIsToldAndLookedForAgain)
{
    QTemporaryDir dir;
    QStringList candidates{dir.filePath(QStringLiteral("quorvel-player.so"))};
    OnDemandMoviePreviewPlayerFactory players([&candidates] {
        using Entry = MoviePreviewPlayerFactory* (*)();
        return reinterpret_cast<Entry>(openProgramModule(candidates, previewPlayerModuleEntryPoint, QStringLiteral("quorvel-media")))();
    });
    try {
        players.makePlayer({});
        ADD_FAILURE() << "a player without its module";
    } catch (const Error& error) {
        EXPECT_EQ(error.description(), QStringLiteral("The package quorvel-media is not installed.")) << error.what();
    }
    candidates.append(QStringLiteral(QUORVEL_PLAYER_MODULE));
    EXPECT_NE(players.makePlayer({}), nullptr);
}

// Once no player of it is left, the module is closed and leaves the process
// with the movie libraries it mapped; the next player opens it again. A copy
// of the module of its own, so another test's open one does not count.
TEST(PreviewPlayerModule, TheModuleGoesOnceNoPlayerIsLeftAndComesBackForTheNext)
{
    QTemporaryDir dir;
    const QString module = dir.filePath(QStringLiteral("quorvel-player.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEL_PLAYER_MODULE), module));
    const auto mapped = [&module] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(module));
    };
    void* handle = nullptr;
    int closed = 0;
    OnDemandMoviePreviewPlayerFactory players(
        [&] {
            using Entry = MoviePreviewPlayerFactory* (*)();
            return reinterpret_cast<Entry>(
                openProgramModule({module}, previewPlayerModuleEntryPoint, QStringLiteral("quorvel-media"), &handle))();
        },
        [&] {
            ++closed;
            dlclose(std::exchange(handle, nullptr));
        });
    auto player = players.makePlayer({});
    ASSERT_TRUE(mapped());
    players.release();
    EXPECT_EQ(closed, 0) << "a player of it is still there";
    EXPECT_TRUE(mapped());
    player.reset();
    players.release();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(players.isOpen());
    EXPECT_FALSE(mapped());
    EXPECT_NE(players.makePlayer({}), nullptr);
    EXPECT_TRUE(players.isOpen());
}
