// The real program under a tray host on a virtual display of its own, driven
// as a user drives it: the tray icon clicked, then the Toggles tab, which
// shows every card. With three items in the home's Trash (one a folder
// holding a link to a decoy beside the home), "Empty Trash" asks first,
// naming the three items and their size; after "Empty Trash" the Trash is
// empty and the decoy is untouched. The keep-awake and recording menus open
// from their buttons, the capture card pins the clipboard's colour and
// closes the pin again, and the recording menu's area recording shows the
// area picker, where a drag with Start Recording records the area dragged:
// stopped from the tray, the movie saved is the area's size and plays.
// Words are found on screenshots with tesseract and what
// each click did in the program's log; every wait polls for a condition
// until a generous deadline.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Platform/NotificationsOnTheBus.h"
#include "tests/support/MovieProbe.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/PrivateSoundServer.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::capture;
using test::findWholeWord;
using test::findWords;
using test::readWords;
using test::screenshotPath;
using test::Word;

constexpr int actionDeadlineMs = 60000;
constexpr int perClickMs = 8000;
// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int readDeadlineMs = 240000;
// Emptying the Trash refuses to run as root: a test run by root starts the program as this user.
constexpr uid_t sessionUser = 65534;

// A question of the program: a window of its own that is neither the tray
// icon nor the popover.
std::optional<test::XWindow> questionWindow(const QString& display)
{
    for (const test::XWindow& w : test::xWindows(display))
        if (w.frame.width() > 120 && w.frame.height() > 60 && w.frame.size() != QSize(520, 680) && w.frame.width() < 1000
            && w.name == QLatin1String("Quorvel") && test::isViewable(display, w.id))
            return w;
    return std::nullopt;
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Hands the home to `user`, links themselves and not what they lead to.
void handOver(const QString& folder, uid_t user)
{
    ::lchown(QFile::encodeName(folder).constData(), user, user);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        ::lchown(QFile::encodeName(it.next()).constData(), user, user);
}

TEST(TogglesScreenEndToEnd, PanelEmptiesTheTrashAfterAskingAndOpensItsMenus)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("convert"), QStringLiteral("tesseract"), QStringLiteral("setpriv")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    const QString home = fake.home();
    const QString trash = home + QStringLiteral("/data/Trash");
    fake.write(QStringLiteral("data/Trash/files/report.txt"), QByteArray(40000, 'r'));
    fake.write(QStringLiteral("data/Trash/files/notes.md"), QByteArray(12000, 'n'));
    fake.write(QStringLiteral("data/Trash/files/album/photo.jpg"), QByteArray(60000, 'p'));
    test::writeFile(fake.victim() + QStringLiteral("/decoy.txt"), "keep me");
    fake.link(QStringLiteral("data/Trash/files/album/decoy"), fake.victim() + QStringLiteral("/decoy.txt"));
    for (const char* item : {"report.txt", "notes.md", "album"})
        fake.write(QStringLiteral("data/Trash/info/%1.trashinfo").arg(QLatin1String(item)),
                   "[Trash Info]\nPath=/tmp/x\nDeletionDate=2026-01-02T03:04:05\n");
    test::TraySession session(home);
    const QByteArray victimBefore = fake.victimFingerprint();
    QString program = QStringLiteral(QUORVEL_APP_PROGRAM);
    QStringList arguments;
    if (::geteuid() == 0) {
        ::chmod(QFile::encodeName(fake.root()).constData(), 0755);
        handOver(home, sessionUser);
        arguments = {QStringLiteral("--reuid=%1").arg(sessionUser), QStringLiteral("--regid=%1").arg(sessionUser),
                     QStringLiteral("--clear-groups"), program};
        program = QStringLiteral("setpriv");
    }

    std::string why;
    ASSERT_TRUE(session.startDesktop(why) && session.startProgram(why, program, arguments)) << why;
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString display = session.display();
    const auto reopen = [&] { session.reopen(); };
    const auto logNow = [&] { return session.log(); };
    const QString shot = screenshotPath(QStringLiteral("toggles-e2e.png"));
    QList<Word> words;
    const auto showing = [&](const std::function<bool()>& found) {
        return test::waitUntil([&] {
            reopen();
            if (!capture(display, popover->id, shot))
                return false;
            words = readWords(shot);
            return found();
        }, readDeadlineMs);
    };
    // Where the popover is now: it is first mapped at the screen's corner and
    // then placed by the tray icon, and a loaded run may first see it there.
    const auto at = [&](const Word& word) { return test::currentPlace(display, *popover).frame.topLeft() + word.box.center(); };

    // The Toggles tab, from the tab bar; the panel shows and measures the Trash.
    std::optional<Word> togglesTab;
    ASSERT_TRUE(showing([&] {
        for (const Word& w : findWords(words, QStringLiteral("Toggles")))
            if (w.box.center().y() < 120)
                togglesTab = w;
        return togglesTab.has_value();
    })) << "no Toggles tab in the tab bar";
    ASSERT_TRUE(test::clickUntil(display, [&] { reopen(); return at(*togglesTab); },
                                 [&] { return logNow().contains(QLatin1String("toggles shown")); }, perClickMs,
                                 actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("trash measured: 3 items")); }, actionDeadlineMs))
        << session.log().toStdString();

    // Every card, as a person sees it.
    std::optional<Word> emptyTrash;
    ASSERT_TRUE(showing([&] {
        emptyTrash.reset();
        for (const Word& w : findWords(words, QStringLiteral("Empty")))
            if (w.box.center().y() > 150)
                emptyTrash = w;
        return emptyTrash.has_value() && findWholeWord(words, QStringLiteral("Awake")).has_value();
    })) << "the panel shows no Empty Trash tile";
    QFile::remove(screenshotPath(QStringLiteral("toggles.png")));
    QFile::copy(shot, screenshotPath(QStringLiteral("toggles.png")));
    for (const char* card : {"KEEP", "CAPTURE", "DESKTOP", "Lock", "Capture", "Privacy"})
        EXPECT_TRUE(test::findWord(words, QLatin1String(card)).has_value()) << card << " is not on the panel";

    // "Empty Trash" asks first, naming the three items and their size; Cancel is the default.
    const qsizetype asked = logNow().count(QLatin1String("empty trash asked: 3 items"));
    ASSERT_TRUE(test::clickUntil(display, [&] { reopen(); return at(*emptyTrash); },
                                 [&] { return logNow().count(QLatin1String("empty trash asked: 3 items")) > asked; },
                                 perClickMs, actionDeadlineMs))
        << session.log().toStdString();
    std::optional<test::XWindow> question;
    ASSERT_TRUE(test::waitUntil([&] { return (question = questionWindow(display)).has_value(); }, actionDeadlineMs))
        << session.log().toStdString();
    const QString questionShot = screenshotPath(QStringLiteral("toggles-empty-trash-ask.png"));
    QList<Word> questionWords;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!capture(display, question->id, questionShot))
            return false;
        questionWords = readWords(questionShot);
        return test::findWholeWord(questionWords, QStringLiteral("items")).has_value();
    }, readDeadlineMs)) << "the question names no items";
    EXPECT_TRUE(test::findWholeWord(questionWords, QStringLiteral("3")).has_value() || test::findWord(questionWords, QStringLiteral("3 items")))
        << "the question does not name 3 items";
    EXPECT_EQ(entriesOf(trash + QStringLiteral("/files")).size(), 3) << "asking emptied nothing yet";

    // The destructive button is read off the question: the lowest "Empty".
    std::optional<Word> button;
    for (const Word& w : findWords(questionWords, QStringLiteral("Empty")))
        if (!button || w.box.center().y() > button->box.center().y())
            button = w;
    ASSERT_TRUE(button.has_value());
    ASSERT_TRUE(test::clickUntil(display, [&] { return test::currentPlace(display, *question).frame.topLeft() + button->box.center(); },
                                 [&] { return logNow().contains(QLatin1String("empty trash answered: empty")); }, perClickMs,
                                 actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("feedback: Trash Emptied")); }, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(entriesOf(trash + QStringLiteral("/files")).isEmpty()) << entriesOf(trash + QStringLiteral("/files")).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(entriesOf(trash + QStringLiteral("/info")).isEmpty());
    EXPECT_EQ(fake.victimFingerprint(), victimBefore) << "the decoy beside the home changed";
    EXPECT_TRUE(QFileInfo::exists(fake.victim() + QStringLiteral("/decoy.txt")));

    // The menus open from their buttons; each picture is taken of the whole
    // screen, where the menu is a window of its own beside the popover.
    const auto openMenu = [&](const std::function<std::optional<Word>()>& find, const QString& logLine, const QString& picture) {
        std::optional<Word> face;
        if (!showing([&] { return (face = find()).has_value(); }))
            return false;
        const qsizetype before = logNow().count(logLine);
        if (!test::clickUntil(display, [&] { reopen(); return at(*face); }, [&] { return logNow().count(logLine) > before; },
                              perClickMs, actionDeadlineMs)) {
            capture(display, QStringLiteral("root"), screenshotPath(QStringLiteral("toggles-e2e-no-menu.png")));
            ADD_FAILURE() << "clicked " << face->text.toStdString() << " at " << at(*face).x() << "," << at(*face).y()
                          << " popover at " << popover->frame.x() << "," << popover->frame.y();
            return false;
        }
        const QString path = screenshotPath(picture);
        const bool taken = test::waitUntil([&] { return capture(display, QStringLiteral("root"), path); }, actionDeadlineMs);
        session.key(QStringLiteral("Escape"));
        return taken;
    };
    // The keep-awake menu's button stands at the right of the card's button
    // row, 32 points below the card's title ("KEEP AWAKE").
    EXPECT_TRUE(openMenu(
        [&]() -> std::optional<Word> {
            for (const Word& w : findWords(words, QStringLiteral("Keep")))
                if (w.box.center().y() > 150 && w.text == w.text.toUpper()) {
                    Word button = w;
                    button.box.moveCenter(QPoint(popover->frame.width() * 3 / 4, w.box.center().y() + 32));
                    return button;
                }
            return std::nullopt;
        },
        QStringLiteral("keep-awake menu shown"), QStringLiteral("toggles-keep-awake-menu.png")))
        << session.log().toStdString();
    // The recording menu's button is the grid's first cell (the card's
    // subtitle names recording too, at the right).
    EXPECT_TRUE(openMenu(
        [&]() -> std::optional<Word> {
            for (const Word& w : findWords(words, QStringLiteral("Record")))
                if (w.box.center().x() < popover->frame.width() / 2 && w.box.center().y() > 150)
                    return w;
            return std::nullopt;
        },
        QStringLiteral("recording menu shown"), QStringLiteral("toggles-record-menu.png")))
        << session.log().toStdString();

    // The capture card pins the colour another program put on the clipboard;
    // the tile that then shows closes the pin.
    QProcess xclip;
    QProcessEnvironment xclipEnv = QProcessEnvironment::systemEnvironment();
    xclipEnv.insert(QStringLiteral("DISPLAY"), display);
    xclip.setProcessEnvironment(xclipEnv);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(xclip.waitForStarted());
    xclip.write("#33ADE6");
    xclip.closeWriteChannel();
    ASSERT_TRUE(xclip.waitForFinished(20000)); // it leaves a child that holds the clipboard
    std::optional<Word> pinTile;
    ASSERT_TRUE(showing([&] { return (pinTile = findWholeWord(words, QStringLiteral("Pin"))).has_value(); }))
        << "the panel shows no Pin from Clipboard tile";
    ASSERT_TRUE(test::clickUntil(display, [&] { reopen(); return at(*pinTile); },
                                 [&] { return logNow().contains(QLatin1String("pin opened: 280x180")); }, perClickMs,
                                 actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(logNow().contains(QLatin1String("feedback: Pinned from Clipboard!")));
    EXPECT_TRUE(test::waitUntil([&] { return capture(display, QStringLiteral("root"), screenshotPath(QStringLiteral("toggles-pinned.png"))); },
                                actionDeadlineMs));
    std::optional<Word> closeTile;
    ASSERT_TRUE(showing([&] { return (closeTile = findWholeWord(words, QStringLiteral("Pins"))).has_value(); }))
        << "the panel shows no Close Pins tile";
    ASSERT_TRUE(test::clickUntil(display, [&] { reopen(); return at(*closeTile); },
                                 [&] { return logNow().contains(QLatin1String("pins open: 0")); }, perClickMs, actionDeadlineMs))
        << session.log().toStdString();

    // "Record Selected Area..." shows the area picker over the screen; a drag
    // from (100, 100) to (400, 300) and Start Recording record that area.
    std::optional<Word> recordFace;
    for (const Word& w : findWords(words, QStringLiteral("Record")))
        if (w.box.center().x() < popover->frame.width() / 2 && w.box.center().y() > 150)
            recordFace = w;
    ASSERT_TRUE(recordFace.has_value());
    const QString pickerShown = QStringLiteral("recording area picker shown");
    ASSERT_TRUE(test::waitUntil([&] {
        const qsizetype menus = logNow().count(QLatin1String("recording menu shown"));
        if (!test::clickUntil(display, [&] { reopen(); return at(*recordFace); },
                              [&] { return logNow().count(QLatin1String("recording menu shown")) > menus; }, perClickMs,
                              actionDeadlineMs))
            return false;
        session.key(QStringLiteral("Down"));
        session.key(QStringLiteral("Return"));
        return test::waitUntil([&] { return logNow().contains(pickerShown); }, perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("recording area picker holds the keyboard")); },
                                actionDeadlineMs))
        << "Escape could not reach the picker";
    static const QRegularExpression selected(QStringLiteral("recording area selected: 100,100 300x200, start at (\\d+),(\\d+)"));
    QRegularExpressionMatch picked;
    ASSERT_TRUE(test::waitUntil([&] {
        if ((picked = selected.match(logNow())).hasMatch())
            return true;
        session.xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("100")});
        session.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step)
            session.xdotool({QStringLiteral("mousemove"), QString::number(100 + 75 * step), QString::number(100 + 50 * step)});
        session.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return test::waitUntil([&] { return (picked = selected.match(logNow())).hasMatch(); }, perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();
    capture(display, QStringLiteral("root"), screenshotPath(QStringLiteral("recorder-area-picker-e2e.png")));
    const QPoint start(picked.captured(1).toInt(), picked.captured(2).toInt());
    ASSERT_TRUE(test::clickUntil(display, [&] { return start; },
                                 [&] { return logNow().contains(QLatin1String("recording starts: area 100,100 300x200")); },
                                 perClickMs, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(logNow().contains(QLatin1String("recording area picker closed")));
    EXPECT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("recorder state: countdown")); }, actionDeadlineMs))
        << session.log().toStdString();
    // The area's recording shows the recorder's controls bar.
    EXPECT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("recording controls shown")); }, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(test::waitUntil([&] {
        return !session.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^Recording$")}).trimmed().isEmpty();
    }, actionDeadlineMs)) << "no controls bar window on the screen";

    // The area records, on the display the picker found for its screen; the
    // bar names the size of the picture, the area's own.
    ASSERT_TRUE(test::waitUntil([&] {
        return logNow().contains(QLatin1String("recorder state: recording"))
            || logNow().contains(QLatin1String("recorder state: failed"));
    }, actionDeadlineMs)) << session.log().toStdString();
    ASSERT_FALSE(logNow().contains(QLatin1String("recorder state: failed"))) << session.log().toStdString();
    EXPECT_TRUE(logNow().contains(QStringLiteral("recording controls picture: \"300×200 (60 FPS)\"")))
        << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("recording controls status: \"00:02.0\"")); },
                                actionDeadlineMs))
        << session.log().toStdString();
    capture(display, QStringLiteral("root"), screenshotPath(QStringLiteral("toggles-recording-bar-e2e.png")));

    // The tray's "Stop Recording" ends it; the movie saved is the area's size and plays to its end.
    const QString saved = QStringLiteral("recording saved: ");
    ASSERT_TRUE(test::waitUntil([&] {
        const qsizetype before = logNow().count(saved);
        if (!test::chooseFromTrayMenu(display, session.iconCentre(), logNow, QStringLiteral("Down"),
                                      {QStringLiteral("recordScreen")}))
            return false;
        return test::waitUntil([&] { return logNow().count(saved) > before; }, perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();
    static const QRegularExpression savedMovie(QStringLiteral("recording saved: \"([^\"]+)\""));
    const QString movie = savedMovie.match(logNow()).captured(1);
    ASSERT_TRUE(QFileInfo::exists(movie)) << session.log().toStdString();
    EXPECT_EQ(test::videoStreamEntry(movie, QStringLiteral("width")), QStringLiteral("300")) << movie.toStdString();
    EXPECT_EQ(test::videoStreamEntry(movie, QStringLiteral("height")), QStringLiteral("200")) << movie.toStdString();
    EXPECT_GE(test::movieSeconds(movie), 1.5) << movie.toStdString();
    EXPECT_GT(test::decodedFrames(movie), 10) << "the movie does not play to its end: " << movie.toStdString();
}

// The Quick Mirror tile of the panel opens the mirror's window; this machine
// has no camera, so the window says "No camera found"; Escape hides it, and
// the tray menu's "Quick Tools ▸ Quick Mirror…" opens it again.
TEST(TogglesScreenEndToEnd, QuickMirrorTileOpensTheMirrorWithoutACamera)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("convert"), QStringLiteral("tesseract")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    if (!QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty())
        GTEST_SKIP() << "this machine has a camera: the no-camera path is not what it shows";
    test::FakeHome fake;
    test::TraySession session(fake.home());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString display = session.display();
    const auto reopen = [&] { session.reopen(); };
    const auto logNow = [&] { return session.log(); };
    const QString shot = screenshotPath(QStringLiteral("toggles-mirror-e2e.png"));
    QList<Word> words;
    const auto showing = [&](const std::function<bool()>& found) {
        return test::waitUntil([&] {
            reopen();
            if (!capture(display, popover->id, shot))
                return false;
            words = readWords(shot);
            return found();
        }, readDeadlineMs);
    };
    // Where the popover is now: it is first mapped at the screen's corner and
    // then placed by the tray icon, and a loaded run may first see it there.
    const auto at = [&](const Word& word) { return test::currentPlace(display, *popover).frame.topLeft() + word.box.center(); };

    std::optional<Word> togglesTab;
    ASSERT_TRUE(showing([&] {
        for (const Word& w : findWords(words, QStringLiteral("Toggles")))
            if (w.box.center().y() < 120)
                togglesTab = w;
        return togglesTab.has_value();
    })) << "no Toggles tab in the tab bar";
    ASSERT_TRUE(test::clickUntil(display, [&] { reopen(); return at(*togglesTab); },
                                 [&] { return logNow().contains(QLatin1String("toggles shown")); }, perClickMs,
                                 actionDeadlineMs))
        << session.log().toStdString();
    std::optional<Word> mirrorTile;
    ASSERT_TRUE(showing([&] {
        mirrorTile = findWholeWord(words, QStringLiteral("Mirror"));
        return mirrorTile.has_value() && mirrorTile->box.center().y() > 150;
    })) << "the panel shows no Quick Mirror tile";
    ASSERT_TRUE(test::clickUntil(display, [&] { reopen(); return at(*mirrorTile); },
                                 [&] { return logNow().contains(QLatin1String("camera mirror window shown")); }, perClickMs,
                                 actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("camera mirror shows: no camera")); },
                                actionDeadlineMs))
        << session.log().toStdString();

    // The window, as a person sees it.
    std::optional<test::XWindow> mirror;
    ASSERT_TRUE(test::waitUntil([&] {
        for (const test::XWindow& w : test::xWindows(display))
            if (w.name == QLatin1String("Quick Mirror") && w.frame.width() >= 300 && test::isViewable(display, w.id))
                mirror = w;
        return mirror.has_value();
    }, actionDeadlineMs)) << session.log().toStdString();
    const QString mirrorShot = screenshotPath(QStringLiteral("mirror-no-camera.png"));
    QList<Word> mirrorWords;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!capture(display, mirror->id, mirrorShot))
            return false;
        mirrorWords = readWords(mirrorShot);
        return findWholeWord(mirrorWords, QStringLiteral("found")).has_value();
    }, readDeadlineMs)) << "the mirror does not say No camera found";
    EXPECT_TRUE(findWholeWord(mirrorWords, QStringLiteral("Mirror")).has_value());

    // Escape closes it.
    const qsizetype hidden = logNow().count(QLatin1String("camera mirror window hidden"));
    ASSERT_TRUE(test::waitUntil([&] {
        session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), mirror->id});
        session.key(QStringLiteral("Escape"));
        return test::waitUntil([&] { return logNow().count(QLatin1String("camera mirror window hidden")) > hidden; }, perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();

    // The tray menu's "Quick Tools ▸ Quick Mirror…" opens it again, reached
    // with the arrow keys; the log names the entry each key reached, and keys
    // sent before the menu is up are lost, so the walk goes on until one answers.
    const QString shownLine = QStringLiteral("camera mirror window shown");
    const qsizetype shownBefore = logNow().count(shownLine);
    const auto chooseMirrorEntry = [&] {
        const QString tools = QStringLiteral("menu entry: \"quickTools\"");
        const QString entry = QStringLiteral("menu entry: \"cameraMirror\"");
        const qsizetype toolsBefore = logNow().count(tools);
        const qsizetype entryBefore = logNow().count(entry);
        const QPoint icon = session.iconCentre();
        session.xdotool({QStringLiteral("mousemove"), QString::number(icon.x()), QString::number(icon.y()),
                         QStringLiteral("click"), QStringLiteral("3")});
        for (int step = 0; step < 40 && logNow().count(tools) == toolsBefore; ++step) {
            session.key(QStringLiteral("Down"));
            test::waitUntil([&] { return logNow().count(tools) > toolsBefore; }, 300);
        }
        if (logNow().count(tools) == toolsBefore)
            return false;
        session.key(QStringLiteral("Right"));
        for (int step = 0; step < 20 && logNow().count(entry) == entryBefore; ++step) {
            test::waitUntil([&] { return logNow().count(entry) > entryBefore; }, 300);
            if (logNow().count(entry) == entryBefore)
                session.key(QStringLiteral("Down"));
        }
        if (logNow().count(entry) == entryBefore)
            return false;
        session.key(QStringLiteral("Return"));
        return true;
    };
    ASSERT_TRUE(test::waitUntil([&] {
        return chooseMirrorEntry()
            && test::waitUntil([&] { return logNow().count(shownLine) > shownBefore; }, perClickMs);
    }, actionDeadlineMs)) << "the tray menu's entry did not open the mirror: " << session.log().toStdString();
}

// With the top-edge hover trigger on in the settings, the pointer moved by
// XTest into the strip in the middle of the screen's top edge opens the
// mirror; each entry counts once, and an entry while it shows leaves it as
// it is.
TEST(TogglesScreenEndToEnd, PointerAtTheTopEdgeOpensTheMirrorOncePerEntry)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    {
        Settings settings(fake.home() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QStringLiteral("cameraMirror.notchHoverTriggerEnabled"), true);
    }
    test::TraySession session(fake.home());
    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    ASSERT_TRUE(session.waitForLog(QStringLiteral("top edge hover trigger installed"), 1, actionDeadlineMs))
        << session.log().toStdString();
    const QStringList geometry = session.xdotool({QStringLiteral("getdisplaygeometry")}).split(QLatin1Char(' '));
    ASSERT_EQ(geometry.size(), 2);
    const int middle = geometry[0].toInt() / 2;
    const auto moveTo = [&](int x, int y) {
        session.xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    };
    const QString entered = QStringLiteral("top edge hover entered");
    const QString left = QStringLiteral("top edge hover left");
    const QString shown = QStringLiteral("camera mirror window shown");
    // Out of the strip (seen by the trigger), then into it: one entry each time.
    const auto enter = [&] {
        const qsizetype leftBefore = session.logCount(left);
        const qsizetype enteredBefore = session.logCount(entered);
        return test::waitUntil([&] {
                   moveTo(middle, 400);
                   return session.waitForLog(left, leftBefore + 1, perClickMs);
               }, actionDeadlineMs)
               && test::waitUntil([&] {
                      moveTo(middle + 20, 10);
                      return session.waitForLog(entered, enteredBefore + 1, perClickMs);
                  }, actionDeadlineMs);
    };
    ASSERT_TRUE(enter()) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(shown, 1, actionDeadlineMs)) << session.log().toStdString();
    const qsizetype entries = session.logCount(entered);
    // Coming back while the mirror shows is an entry that leaves it as it is.
    ASSERT_TRUE(enter()) << session.log().toStdString();
    EXPECT_EQ(session.logCount(entered), entries + 1);
    EXPECT_EQ(session.logCount(shown), 1) << session.log().toStdString();
}

// The camera and microphone guard, armed in the settings, on a private
// sound server and session bus with a stand-in notification server: another
// program recording from the default input makes the guard post its card;
// the card's action opens the popover with the guard's sheet showing "Device
// Active Now" and the event; "Clear Log" asks; disarming shows "Monitoring Off".
TEST(TogglesScreenEndToEnd, GuardCardOpensTheSheetWhichClearsAfterAskingAndDisarms)
{
    if (const auto missing = test::missingTool(
            {QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"), QStringLiteral("xdotool"),
             QStringLiteral("xwininfo"), QStringLiteral("import"), QStringLiteral("tesseract"), QStringLiteral("pipewire"),
             QStringLiteral("wireplumber"), QStringLiteral("pipewire-pulse"), QStringLiteral("pactl"),
             QStringLiteral("parecord"), QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    {
        Settings settings(fake.home() + QStringLiteral("/config/quorvel/quorvel.conf"));
        settings.setValue(QStringLiteral("quorvel_cameramicguard_armed_v1"), true);
        settings.setValue(QStringLiteral("quorvel_cameramicguard_block_on_arm_v1"), false);
    }
    test::NotificationsOnTheBus notifications;
    ASSERT_TRUE(notifications.isUp()) << "no dbus-daemon";
    test::TraySession session(fake.home());
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    session.environment().insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), notifications.address());
    test::PrivateSoundServer sound(QStringLiteral("quorvel_guard_mic"), true);
    ASSERT_TRUE(sound.start(session.environment(), why)) << why;
    session.environment().insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + sound.socket());
    ASSERT_TRUE(session.startProgram(why)) << why;
    const QString display = session.display();
    const auto logNow = [&] { return session.log(); };

    // Another program records from the default input; the guard's card goes to the notification server.
    test::SessionProcess recorder;
    ASSERT_TRUE(recorder.start(QStringLiteral("parecord"), {fake.home() + QStringLiteral("/recorded.wav")},
                               sound.environment()));
    ASSERT_TRUE(test::waitUntil([&] { return !notifications.shown().isEmpty(); }, actionDeadlineMs))
        << "the guard posted no card; recording streams: "
        << sound.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("source-outputs")}).toStdString()
        << " recorder: " << recorder.output().toStdString() << "\n" << session.log().toStdString();

    // The card's action, as the notification server reports a click on it
    // (on each notification shown: the card is among them).
    ASSERT_TRUE(test::waitUntil([&] {
        for (const test::FakeNotificationServer::Shown& shown : notifications.shown())
            notifications.invoke(shown.id, QStringLiteral("default"));
        return test::waitUntil([&] { return logNow().contains(QLatin1String("guard sheet shows: \"Device Active Now\"")); },
                               perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();

    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::waitUntil([&] { return (popover = test::programWindow(display, true)).has_value(); }, actionDeadlineMs))
        << session.log().toStdString();
    const QString activeShot = screenshotPath(QStringLiteral("guard-sheet-active.png"));
    QList<Word> words;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!capture(display, popover->id, activeShot))
            return false;
        words = readWords(activeShot);
        return findWholeWord(words, QStringLiteral("Active")).has_value() && test::findWord(words, QStringLiteral("Microphone"));
    }, readDeadlineMs)) << "the sheet shows no active microphone";
    // Where the popover is now: it is first mapped at the screen's corner and
    // then placed by the tray icon, and a loaded run may first see it there.
    const auto at = [&](const Word& word) { return test::currentPlace(display, *popover).frame.topLeft() + word.box.center(); };

    // "Clear Log" asks first, naming the events.
    std::optional<Word> clear;
    for (const Word& w : findWords(words, QStringLiteral("Clear")))
        clear = w;
    ASSERT_TRUE(clear.has_value()) << "no Clear Log button";
    ASSERT_TRUE(test::clickUntil(display, [&] { return at(*clear); },
                                 [&] { return logNow().contains(QLatin1String("clear log asked:")); }, perClickMs,
                                 actionDeadlineMs))
        << session.log().toStdString();
    std::optional<test::XWindow> question;
    ASSERT_TRUE(test::waitUntil([&] { return (question = questionWindow(display)).has_value(); }, actionDeadlineMs))
        << session.log().toStdString();
    const QString askShot = screenshotPath(QStringLiteral("guard-clear-ask.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        if (!capture(display, question->id, askShot))
            return false;
        return findWholeWord(readWords(askShot), QStringLiteral("activation")).has_value();
    }, readDeadlineMs)) << "the question names no events";
    ASSERT_TRUE(test::waitUntil([&] {
        session.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), question->id});
        session.key(QStringLiteral("Escape"));
        return test::waitUntil([&] { return logNow().contains(QLatin1String("clear log answered: cancel")); }, perClickMs);
    }, actionDeadlineMs)) << session.log().toStdString();

    // Disarming: the arm switch stands at the right end of the guard card's
    // first row, drawn in the accent colour while on.
    std::optional<Word> guardRow = test::findWord(words, QStringLiteral("Theft"));
    ASSERT_TRUE(guardRow.has_value()) << "no Anti-Theft Guard row";
    const QImage picture(activeShot);
    std::optional<QPoint> armSwitch;
    for (int y = guardRow->box.top(); y <= guardRow->box.bottom() + 10 && !armSwitch; ++y)
        for (int x = picture.width() - 1; x > guardRow->box.right() && !armSwitch; --x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.saturation() > 120 && c.value() > 120 && c.hue() > 180 && c.hue() < 250)
                armSwitch = QPoint(x - 8, y + 4);
        }
    ASSERT_TRUE(armSwitch.has_value()) << "no switch in the guard card's first row";
    ASSERT_TRUE(test::clickUntil(display, [&] { return test::currentPlace(display, *popover).frame.topLeft() + *armSwitch; },
                                 [&] { return logNow().contains(QLatin1String("guard sheet shows: \"Monitoring Off\"")); },
                                 perClickMs, actionDeadlineMs))
        << session.log().toStdString();
    const QString offShot = screenshotPath(QStringLiteral("guard-sheet-off.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        if (!capture(display, popover->id, offShot))
            return false;
        return findWholeWord(readWords(offShot), QStringLiteral("Off")).has_value();
    }, readDeadlineMs)) << "the sheet does not read Monitoring Off";
}

} // namespace
} // namespace quorvel
