// The screen recorder in the real program, on a virtual display with a tray
// host (trayer under openbox), driven with xdotool as a user drives it: the
// tray menu's "Record Screen" shows the controls bar over the screen, which
// counts down and then records; the same entry, now "Stop Recording", stops
// it, and the movie lands in the screenshot folder under the home the
// program runs in, readable by ffprobe, holding what the screen showed (a
// window in the middle that turns from red to blue while it records). The editor opens on it, its preview
// shows a frame of the recording, and it saves it
// as an H.264 MP4 in Downloads; a second one becomes an animated GIF there;
// on a third recording Delete… asks, naming
// the file, and moves it to the Trash of that home. A recording is never
// lost when the program ends: a termination signal or the X server's end
// saves it where Stop would, and what a killed program left is recovered at
// the next start, with the user told. Every wait polls for what the
// program's log says.
#include "tests/Platform/NotificationsOnTheBus.h"
#include "tests/support/MovieProbe.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Platform/Settings.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <memory>

namespace quorvel {
namespace {

using test::movieSeconds;
using test::videoCodec;
using test::videoStreamEntry;

class RecorderSession : public test::TraySession {
public:
    // Right-click on the icon, Down to the recording entry, Return, until the
    // log shows `line` once more.
    bool chooseRecordEntry(const QString& line)
    {
        const qsizetype before = logCount(line);
        return test::waitUntil([&] {
            if (!test::chooseFromTrayMenu(display(), iconCentre(), [this]() -> QString { return log(); },
                                          QStringLiteral("Down"), {QStringLiteral("recordScreen")}))
                return false;
            return waitForLog(line, before + 1, test::perClickMs);
        }, test::actionDeadlineMs);
    }

    // The bar's window, once it is shown.
    std::optional<QString> barWindow()
    {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QStringLiteral("^Recording$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (ids.size() != 1)
            return std::nullopt;
        return ids.first();
    }

    // A visible window of this exact title.
    std::optional<QString> windowNamed(const QString& title)
    {
        const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QStringLiteral("^%1$").arg(QRegularExpression::escape(title))})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (ids.size() != 1)
            return std::nullopt;
        return ids.first();
    }

    // The movie the log says was saved last.
    QString savedMovie()
    {
        static const QRegularExpression saved(QStringLiteral("recording saved: \"([^\"]+)\""));
        QString last;
        for (const QRegularExpressionMatch& m : saved.globalMatch(log()))
            last = m.captured(1);
        return last;
    }

    // The editor's window once it shows the movie `file` (the `count`th time one loads).
    std::optional<QString> editorOn(const QString& file, qsizetype count)
    {
        if (!waitForLog(QStringLiteral("recording editor loaded: \"") + QFileInfo(file).fileName(), count,
                        test::actionDeadlineMs))
            return std::nullopt;
        std::optional<QString> editor;
        test::waitUntil([&] {
            return (editor = windowNamed(QStringLiteral("Quorvel — Screen & Audio Recording Editor"))).has_value();
        }, test::actionDeadlineMs);
        return editor;
    }

    // Clicks the editor's button `name` (where its log says it is) until the
    // save dialog titled `dialogTitle` shows, then accepts the name it offers;
    // true once the export has started.
    bool exportThrough(const QString& editor, const QString& name, const QString& dialogTitle)
    {
        const QString started = QStringLiteral("recording export started");
        const qsizetype before = logCount(started);
        const QRegularExpression at(QStringLiteral("%1@(\\d+),(\\d+)").arg(name));
        return test::waitUntil([&] {
            if (logCount(started) > before)
                return true;
            std::optional<QString> dialog = windowNamed(dialogTitle);
            if (!dialog) {
                QRegularExpressionMatch last;
                for (auto it = at.globalMatch(log()); it.hasNext();)
                    last = it.next();
                if (!last.hasMatch())
                    return false;
                focus(editor);
                test::clickAt(display(), clientArea(editor).topLeft()
                                             + QPoint(last.captured(1).toInt(), last.captured(2).toInt()));
                test::waitUntil([&] { return (dialog = windowNamed(dialogTitle)).has_value(); }, test::perClickMs);
            }
            if (!dialog)
                return false;
            focus(*dialog);
            key(QStringLiteral("Return"));
            return waitForLog(started, before + 1, test::perClickMs);
        }, test::actionDeadlineMs);
    }

    // The file the log says was exported last.
    QString exportedFile()
    {
        static const QRegularExpression written(QStringLiteral("recording exported: \"([^\"]+)\""));
        QString last;
        for (const QRegularExpressionMatch& m : written.globalMatch(log()))
            last = m.captured(1);
        return last;
    }

    // The recording time the bar showed last, in seconds; -1 before any.
    double lastShownSeconds()
    {
        static const QRegularExpression shown(QStringLiteral("recording controls status: \"(\\d+):(\\d+\\.\\d)\""));
        double last = -1;
        for (const QRegularExpressionMatch& m : shown.globalMatch(log()))
            last = m.captured(1).toInt() * 60 + m.captured(2).toDouble();
        return last;
    }

    // The file the log's last line starting with `prefix` names ("…: \"path\"").
    QString fileLogged(const QString& prefix)
    {
        const QRegularExpression named(QRegularExpression::escape(prefix) + QStringLiteral("\"([^\"]+)\""));
        QString last;
        for (const QRegularExpressionMatch& m : named.globalMatch(log()))
            last = m.captured(1);
        return last;
    }

    // Records the display from the tray until the bar shows `seconds` or
    // more (a busy program may skip the tenth a whole second is logged at).
    bool recordFor(int seconds)
    {
        return chooseRecordEntry(QStringLiteral("recording controls shown"))
            && test::waitUntil([&] { return lastShownSeconds() >= seconds; }, test::actionDeadlineMs);
    }

    // Records the display from the tray for three seconds; the movie saved.
    QString recordThreeSeconds(qsizetype count)
    {
        if (!chooseRecordEntry(QStringLiteral("recording controls shown"))
            || !waitForLog(QStringLiteral("recording controls status: \"00:03.0\""), count, test::actionDeadlineMs)
            || !chooseRecordEntry(QStringLiteral("recording saved: ")))
            return {};
        return savedMovie();
    }
};

// A window of one colour over the middle of the display, above the window
// manager's (override-redirect), which the test repaints.
class ColourWindow {
public:
    ColourWindow(const QString& display, const QRect& area, uint32_t rgb)
        : m_connection(xcb_connect(display.toLatin1().constData(), nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t values[] = {rgb, 1};
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, int16_t(area.x()), int16_t(area.y()),
                          uint16_t(area.width()), uint16_t(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_connection, m_window);
        sync();
    }
    ~ColourWindow() { xcb_disconnect(m_connection); }
    ColourWindow(const ColourWindow&) = delete;
    ColourWindow& operator=(const ColourWindow&) = delete;

    void paint(uint32_t rgb)
    {
        xcb_change_window_attributes(m_connection, m_window, XCB_CW_BACK_PIXEL, &rgb);
        xcb_clear_area(m_connection, 0, m_window, 0, 0, 0, 0);
        sync();
    }

private:
    // Waits until the server has done what was asked.
    void sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection;
    xcb_window_t m_window = 0;
};

// The colour in the middle of the movie's picture at `seconds`, as ffmpeg decodes it.
QColor middleAt(const QString& movie, double seconds)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("frame.png"));
    QProcess decode;
    decode.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"), QString::number(seconds, 'f', 2),
                  QStringLiteral("-i"), movie, QStringLiteral("-frames:v"), QStringLiteral("1"), picture});
    if (!decode.waitForFinished(test::actionDeadlineMs) || decode.exitCode() != 0)
        return {};
    const QImage image(picture);
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST(ScreenRecorderEndToEnd, RecordScreenFromTheTrayShowsTheBarAndSavesTheMovie)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("import"),
                                                QStringLiteral("ffprobe"), QStringLiteral("ffmpeg")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    RecorderSession session;
    std::string why;
    // The save dialog opens in Downloads.
    QDir().mkpath(session.home() + QStringLiteral("/Downloads"));
    ASSERT_TRUE(session.start(why)) << why;
    // What the screen shows while it records: red, then blue from its first second.
    auto shown = std::make_unique<ColourWindow>(session.display(), QRect(340, 200, 600, 400), 0xd02020);

    // Record Screen: the bar shows at once, counts down, then records.
    ASSERT_TRUE(session.chooseRecordEntry(QStringLiteral("recording controls shown")))
        << "the bar never showed: " << session.log().toStdString();
    EXPECT_TRUE(session.waitForLog(QStringLiteral("recorder state: countdown"), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(session.waitForLog(QStringLiteral("recording controls status: \"Starting in 3…\""), 1,
                                   test::actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recorder state: recording"), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    std::optional<QString> bar;
    ASSERT_TRUE(test::waitUntil([&] { return (bar = session.barWindow()).has_value(); }, test::actionDeadlineMs));
    // Three seconds of recording, the time running on the bar.
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recording controls status: \"00:01.0\""), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    shown->paint(0x2040d0);
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recording controls status: \"00:03.0\""), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    const QRect frame = session.frameOf(*bar);
    EXPECT_GE(frame.width(), 480);
    EXPECT_LE(std::abs(frame.x() - (1280 - frame.width()) / 2), 1) << "centred on the display";
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*bar, test::screenshotPath(QStringLiteral("recorder-bar.png"))); },
                                test::actionDeadlineMs));

    // The same entry now stops the recording; the movie is saved.
    ASSERT_TRUE(session.chooseRecordEntry(QStringLiteral("recording saved: ")))
        << "the recording was never saved: " << session.log().toStdString();
    EXPECT_TRUE(session.waitForLog(QStringLiteral("recording controls hidden"), 1, test::actionDeadlineMs));
    const QString movie = session.savedMovie();
    ASSERT_FALSE(movie.isEmpty()) << session.log().toStdString();
    EXPECT_TRUE(movie.startsWith(session.home() + QLatin1Char('/'))) << movie.toStdString();
    EXPECT_TRUE(QFileInfo(movie).fileName().startsWith(QStringLiteral("Quorvel Recording "))) << movie.toStdString();
    EXPECT_TRUE(movie.endsWith(QStringLiteral(".mov"))) << movie.toStdString();
    EXPECT_FALSE(videoCodec(movie).isEmpty()) << "ffprobe cannot read " << movie.toStdString();
    shown.reset();
    // The movie holds what the screen showed: red at its start, blue at its end.
    const double length = movieSeconds(movie);
    EXPECT_GE(length, 2.5) << movie.toStdString();
    const QColor first = middleAt(movie, 0.2);
    const QColor last = middleAt(movie, length - 0.3);
    EXPECT_TRUE(first.red() > first.blue() + 80) << "at the start: " << first.name().toStdString();
    EXPECT_TRUE(last.blue() > last.red() + 80) << "at the end: " << last.name().toStdString();
    // Its colours are tagged with the matrix they were converted with, so other players show them alike.
    EXPECT_EQ(videoStreamEntry(movie, QStringLiteral("color_space")), QStringLiteral("bt709")) << movie.toStdString();

    // The editor opens on the saved movie and reads it.
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recording editor shown: "), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recording editor loaded: \"") + QFileInfo(movie).fileName(), 1,
                                   test::actionDeadlineMs))
        << session.log().toStdString();
    std::optional<QString> editor;
    ASSERT_TRUE(test::waitUntil([&] {
        return (editor = session.windowNamed(QStringLiteral("Quorvel — Screen & Audio Recording Editor"))).has_value();
    }, test::actionDeadlineMs));
    // Its preview plays the recording: the picture is a frame of it.
    EXPECT_TRUE(session.waitForLog(QStringLiteral("recording preview shows a picture"), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*editor, test::screenshotPath(QStringLiteral("recorder-editor.png"))); },
                                test::actionDeadlineMs));

    // Save Video (MP4)… asks where (Downloads), writes the range there and
    // closes the editor a moment later.
    const QString exported = QStringLiteral("recording exported: ");
    ASSERT_TRUE(session.exportThrough(*editor, QStringLiteral("editorSave"), QStringLiteral("Save Screen Recording")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(exported, 1, test::actionDeadlineMs)) << session.log().toStdString();
    const QString mp4 = session.exportedFile();
    EXPECT_TRUE(mp4.startsWith(session.home() + QStringLiteral("/Downloads/Quorvel_Recording_"))) << mp4.toStdString();
    EXPECT_EQ(videoCodec(mp4), QStringLiteral("h264")) << mp4.toStdString();
    EXPECT_TRUE(QFile::exists(movie)) << "the recording stays";
    EXPECT_TRUE(test::waitUntil([&] {
        return !session.windowNamed(QStringLiteral("Quorvel — Screen & Audio Recording Editor")).has_value();
    }, test::actionDeadlineMs)) << "the editor closes after the save";

    // A second recording's editor exports it as an animated GIF, ten frames a second.
    const QString forGif = session.recordThreeSeconds(2);
    ASSERT_FALSE(forGif.isEmpty()) << session.log().toStdString();
    editor = session.editorOn(forGif, 1);
    ASSERT_TRUE(editor.has_value()) << session.log().toStdString();
    ASSERT_TRUE(session.exportThrough(*editor, QStringLiteral("editorGIF"), QStringLiteral("Export as Animated GIF")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(exported, 2, test::actionDeadlineMs)) << session.log().toStdString();
    const QString gif = session.exportedFile();
    EXPECT_TRUE(gif.endsWith(QStringLiteral(".gif"))) << gif.toStdString();
    QImageReader frames(gif);
    EXPECT_GE(frames.imageCount(), 20) << gif.toStdString();
    EXPECT_EQ(frames.nextImageDelay(), 100);
    EXPECT_TRUE(test::waitUntil([&] {
        return !session.windowNamed(QStringLiteral("Quorvel — Screen & Audio Recording Editor")).has_value();
    }, test::actionDeadlineMs)) << "the editor closes after the export";

    // A second recording opens the editor again, where Delete… is tried.
    const QString second = session.recordThreeSeconds(3);
    ASSERT_FALSE(second.isEmpty()) << session.log().toStdString();
    EXPECT_NE(second, movie);
    editor = session.editorOn(second, 1);
    ASSERT_TRUE(editor.has_value()) << session.log().toStdString();

    // Delete… asks, naming the file; the default answer moves it to the Trash.
    const QString asks = QStringLiteral("recording editor asks to delete");
    ASSERT_TRUE(test::waitUntil([&] {
        if (session.logCount(asks) > 0)
            return true;
        session.focus(*editor);
        const QRect area = session.clientArea(*editor);
        test::clickAt(session.display(), area.bottomLeft() + QPoint(40, -28));
        return session.waitForLog(asks, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    std::optional<QString> ask;
    ASSERT_TRUE(test::waitUntil([&] { return (ask = session.windowNamed(QStringLiteral("Quorvel"))).has_value(); },
                                test::actionDeadlineMs));
    EXPECT_TRUE(test::waitUntil([&] { return session.capture(*ask, test::screenshotPath(QStringLiteral("recorder-delete-ask.png"))); },
                                test::actionDeadlineMs));
    const QString trashed = QStringLiteral("recording moved to the Trash");
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(*ask);
        session.key(QStringLiteral("Return"));
        return session.waitForLog(trashed, 1, test::perClickMs);
    }, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_TRUE(QFile::exists(session.environment().value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/Trash/files/")
                              + QFileInfo(second).fileName()))
        << "not in the session's Trash";
}

// With "Compress Recordings After Stopping" on, the finished recording is
// re-encoded to HEVC as the settings say: the file saved and opened is an
// HEVC movie beside the H.264 recording, which is kept.
TEST(ScreenRecorderEndToEnd, WithCompressionOnTheSavedRecordingIsReencodedToHEVC)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("ffprobe")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    RecorderSession session;
    {
        Settings settings(session.home() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QStringLiteral("quorvel.media.compression.preferences.v1"),
                          QStringLiteral("{\"compressRecordingsAutomatically\":true,\"keepOriginals\":true,"
                                         "\"minimumSavingsPercent\":0,\"videoPreset\":\"balanced\"}"));
    }
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    // Something that moves, so the recording holds pictures worth encoding.
    ColourWindow shown(session.display(), QRect(340, 200, 600, 400), 0xd02020);
    ASSERT_TRUE(session.chooseRecordEntry(QStringLiteral("recording controls shown"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recording controls status: \"00:01.0\""), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    shown.paint(0x2040d0);
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recording controls status: \"00:03.0\""), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.chooseRecordEntry(QStringLiteral("recorder state: compressing")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recording saved: "), 1, test::startDeadlineMs)) << session.log().toStdString();
    const QString saved = session.savedMovie();
    EXPECT_EQ(videoCodec(saved), QStringLiteral("hevc")) << saved.toStdString();
    EXPECT_GT(test::decodedFrames(saved), 10) << saved.toStdString();
    // The recording itself stays beside it, as it was written.
    const QStringList movies = QDir(QFileInfo(saved).path()).entryList({QStringLiteral("Quorvel Recording *")}, QDir::Files);
    ASSERT_EQ(movies.size(), 2) << movies.join(QLatin1Char(' ')).toStdString();
    const QString original = QDir(QFileInfo(saved).path()).filePath(movies.first() == QFileInfo(saved).fileName() ? movies.last()
                                                                                                                  : movies.first());
    EXPECT_EQ(videoCodec(original), QStringLiteral("h264")) << original.toStdString();
    EXPECT_TRUE(session.waitForLog(QStringLiteral("recording editor loaded: \"") + QFileInfo(saved).fileName(), 1,
                                   test::actionDeadlineMs))
        << session.log().toStdString();
}

// How a session ends the program under a recording.
enum class SessionEnd { terminate, hangUp, displayGone };

class RecordingAtTheEnd : public ::testing::TestWithParam<SessionEnd> {};

// Ending the program (a service stop's SIGTERM, a terminal's SIGHUP, the X
// server going at logout) finishes the recording as Stop does: the movie
// plays and holds the time recorded, in the screenshot folder under its
// usual name, nothing stays in the runtime folder, and the next start tells
// the user where it went.
TEST_P(RecordingAtTheEnd, TheRecordingIsSavedWhereStopSavesIt)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("ffprobe"), QStringLiteral("ffmpeg"),
                                                QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    // A session bus of the test's own, with no keyring (whose unlock prompt
    // would take the pointer and the keyboard) and no notification server.
    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon";
    RecorderSession session;
    session.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.recordFor(5)) << session.log().toStdString();
    const double recorded = session.lastShownSeconds();
    switch (GetParam()) {
    case SessionEnd::terminate:
        ::kill(pid_t(session.programId()), SIGTERM);
        break;
    case SessionEnd::hangUp:
        ::kill(pid_t(session.programId()), SIGHUP);
        break;
    case SessionEnd::displayGone:
        session.endDisplay();
        break;
    }
    ASSERT_TRUE(test::waitUntil([&] { return !session.programRunning(); }, test::actionDeadlineMs))
        << "the program did not end: " << session.log().toStdString();
    EXPECT_TRUE(session.programEndedWell()) << session.log().toStdString();
    const QString movie = session.fileLogged(QStringLiteral("recording saved as the program ends: "));
    ASSERT_FALSE(movie.isEmpty()) << "nothing was saved: " << session.log().toStdString();
    EXPECT_TRUE(movie.startsWith(session.home() + QLatin1Char('/'))) << movie.toStdString();
    EXPECT_TRUE(QFileInfo(movie).fileName().startsWith(QStringLiteral("Quorvel Recording "))) << movie.toStdString();
    EXPECT_TRUE(movie.endsWith(QStringLiteral(".mov"))) << movie.toStdString();
    EXPECT_EQ(videoCodec(movie), QStringLiteral("h264")) << movie.toStdString();
    EXPECT_NEAR(movieSeconds(movie), recorded, 2.0) << movie.toStdString();
    EXPECT_EQ(QDir(session.home() + QStringLiteral("/runtime/quorvel-recordings")).entryList(QDir::Files), QStringList());

    // Started again (on a display that is still there), it says where the recording went, once.
    if (GetParam() == SessionEnd::displayGone)
        return;
    ASSERT_TRUE(session.startProgram(why)) << why;
    const QString told = QStringLiteral("the user is told: Recording Saved: ") + QFileInfo(movie).fileName();
    ASSERT_TRUE(session.waitForLog(told, 1, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(session.waitForLog(QStringLiteral("heads-up card at "), 1, test::actionDeadlineMs));
}

INSTANTIATE_TEST_SUITE_P(SessionEnds, RecordingAtTheEnd,
                         ::testing::Values(SessionEnd::terminate, SessionEnd::hangUp, SessionEnd::displayGone),
                         [](const ::testing::TestParamInfo<SessionEnd>& info) {
                             switch (info.param) {
                             case SessionEnd::terminate:
                                 return std::string("SIGTERM");
                             case SessionEnd::hangUp:
                                 return std::string("SIGHUP");
                             case SessionEnd::displayGone:
                                 return std::string("TheXServersEnd");
                             }
                             return std::string();
                         });

// A program killed while it records (kill -9: no step of its own runs)
// leaves its movie in the runtime folder, playable up to its last two
// seconds; the next start moves it into the screenshot folder under a name
// that says it was recovered, and tells the user with a notification and
// the heads-up card.
TEST(ScreenRecorderEndToEnd, AKilledRecordingIsRecoveredAtTheNextStartAndTheUserTold)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("ffprobe"), QStringLiteral("ffmpeg"),
                                                QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::NotificationsOnTheBus notifications;
    ASSERT_TRUE(notifications.isUp()) << "no dbus-daemon";
    RecorderSession session;
    session.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), notifications.address());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.recordFor(7)) << session.log().toStdString();
    const double recorded = session.lastShownSeconds();
    ::kill(pid_t(session.programId()), SIGKILL);
    ASSERT_TRUE(test::waitUntil([&] { return !session.programRunning(); }, test::actionDeadlineMs));
    const QDir runtime(session.home() + QStringLiteral("/runtime/quorvel-recordings"));
    const QStringList left = runtime.entryList({QStringLiteral("Quorvel_Recording_*.mov")}, QDir::Files);
    ASSERT_EQ(left.size(), 1) << "the killed program left no movie";
    // What it left plays already, before anything mends it.
    EXPECT_FALSE(videoCodec(runtime.filePath(left.first())).isEmpty());

    ASSERT_TRUE(session.startProgram(why)) << why;
    ASSERT_TRUE(session.waitForLog(QStringLiteral("recording recovered: "), 1, test::actionDeadlineMs))
        << session.log().toStdString();
    const QString movie = session.fileLogged(QStringLiteral("recording recovered: "));
    EXPECT_TRUE(movie.startsWith(session.home() + QLatin1Char('/'))) << movie.toStdString();
    EXPECT_TRUE(QFileInfo(movie).fileName().startsWith(QStringLiteral("Quorvel Recording "))) << movie.toStdString();
    EXPECT_TRUE(movie.endsWith(QStringLiteral(" (recovered).mov"))) << movie.toStdString();
    EXPECT_EQ(runtime.entryList(QDir::Files), QStringList()) << "nothing stays in the runtime folder";
    // It plays to its end: every picture decodes without an error, and it
    // holds what was recorded but its last seconds (the fragment being
    // written and the pictures still in the encoder).
    QProcess decode;
    decode.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"), QStringLiteral("-select_streams"),
                  QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_frames"),
                  QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"), movie});
    ASSERT_TRUE(decode.waitForFinished(test::actionDeadlineMs));
    const QByteArray decodeErrors = decode.readAllStandardError().trimmed();
    EXPECT_EQ(decode.exitCode(), 0);
    EXPECT_TRUE(decodeErrors.isEmpty()) << "decoding reported errors: " << decodeErrors.toStdString();
    EXPECT_GT(decode.readAllStandardOutput().trimmed().toInt(), 60) << "pictures decoded";
    const double length = movieSeconds(movie);
    EXPECT_GE(length, recorded - 3.5) << movie.toStdString();
    EXPECT_LE(length, recorded + 2.0) << movie.toStdString();

    // The user is told: a notification (kept in the desktop's list) and the card.
    const QString recovered = QFileInfo(movie).fileName();
    const auto notified = [&] {
        const QList<test::FakeNotificationServer::Shown> shown = notifications.shown();
        return std::any_of(shown.cbegin(), shown.cend(), [&](const test::FakeNotificationServer::Shown& s) {
            return s.summary == QLatin1String("Recording Recovered") && s.body.contains(recovered);
        });
    };
    EXPECT_TRUE(test::waitUntil(notified, test::actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(session.waitForLog(QStringLiteral("heads-up card at "), 1, test::actionDeadlineMs));

    // Once: the start after that has nothing more to say.
    ::kill(pid_t(session.programId()), SIGTERM);
    ASSERT_TRUE(test::waitUntil([&] { return !session.programRunning(); }, test::actionDeadlineMs));
    const qsizetype toldBefore = session.logCount(QStringLiteral("the user is told: "));
    const QString looked = QStringLiteral("recordings left behind: 0");
    const qsizetype lookedBefore = session.logCount(looked);
    ASSERT_TRUE(session.startProgram(why)) << why;
    ASSERT_TRUE(session.waitForLog(looked, lookedBefore + 1, test::actionDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("the user is told: ")), toldBefore);
}

} // namespace
} // namespace quorvel
