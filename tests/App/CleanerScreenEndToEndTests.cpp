// The real program under a tray host on a virtual display of its own, with a
// fixture home, driven as a user drives it: the tray icon clicked, then the
// Cleaner tab; the category control and the tiles move between sections.
// "Clean Junk" asks first, naming the categories and their sizes: after
// Cancel every file is still there, after Clean the caches and the Trash are
// empty while the fixture catalogue's victim folder, linked from the caches,
// keeps its fingerprint. A removed application's leftovers, ticked, go to the
// home's Trash after a question naming them. Texts are found on screenshots
// with tesseract and in the program's log; every wait polls for a condition
// until a generous deadline.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/CleanerEndToEnd.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
using test::programWindow;
using test::readWords;
using test::screenshotPath;
using test::Word;

using test::actionDeadlineMs;
using test::entriesOf;
using test::readDeadlineMs;

TEST(CleanerScreenEndToEnd, JunkAndLeftoversAreCleanedOnlyAfterTheQuestion)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("convert"), QStringLiteral("tesseract"), QStringLiteral("setpriv")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    // The fixture home: junk in the caches (the catalogue's hard cases among
    // it, linked into the victim folder beside the home), a file in the Trash,
    // and the data a removed Flatpak application left behind.
    test::FakeHome fake;
    // Names that are not text stay behind a failed run: they go by their bytes.
    const auto removeHome = qScopeGuard([&fake] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), fake.home()}); });
    const QString home = fake.home();
    const QString caches = home + QStringLiteral("/cache");
    fake.write(QStringLiteral("cache/oldtool/blob.bin"), QByteArray(300000, 'j'));
    fake.write(QStringLiteral("cache/oldtool/index.db"), QByteArray(20000, 'i'));
    test::buildCatalogue(caches + QStringLiteral("/catalogue"), fake.victim());
    fake.write(QStringLiteral("data/Trash/files/old-report.txt"), QByteArray(40000, 't'));
    fake.write(QStringLiteral("data/Trash/info/old-report.txt.trashinfo"),
               "[Trash Info]\nPath=/tmp/old-report.txt\nDeletionDate=2026-01-02T03:04:05\n");
    fake.write(QStringLiteral(".var/app/net.leftover.GoneEditor/config/settings.ini"), QByteArray(60000, 'g'));
    fake.write(QStringLiteral(".var/app/net.leftover.GoneEditor/data/notes.db"), QByteArray(90000, 'n'));
    test::TraySession session(home);
    const QByteArray victimBefore = fake.victimFingerprint();
    QString program = QStringLiteral(QUORVEL_APP_PROGRAM);
    QStringList arguments;
    if (::geteuid() == 0) {
        ::chmod(QFile::encodeName(fake.root()).constData(), 0755);
        test::handOver(home, test::cleanerSessionUser, test::inodesBelow(fake.victim()));
        arguments = test::asCleanerSessionUser(program);
        program = QStringLiteral("setpriv");
    }
    // The program's own caches (fonts, say) come into the caches folder as it
    // runs: what the fixture put there is compared.
    const auto fixtureCaches = [&] {
        return test::FakeHome::fingerprint(caches + QStringLiteral("/oldtool"))
            + test::FakeHome::fingerprint(caches + QStringLiteral("/catalogue"));
    };
    const QByteArray cachesBefore = fixtureCaches();
    const QByteArray trashBefore = test::FakeHome::fingerprint(home + QStringLiteral("/data/Trash"));

    std::string why;
    ASSERT_TRUE(session.startDesktop(why) && session.startProgram(why, program, arguments)) << why;
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString display = session.display();
    const auto reopen = [&] { session.reopen(); };
    const auto logNow = [&] { return session.log(); };
    const QString shot = screenshotPath(QStringLiteral("cleaner-e2e.png"));
    QFile::remove(screenshotPath(QStringLiteral("cleaner-tab.png")));
    QList<Word> words;
    // Reads the popover until `found` holds for what it shows.
    const auto showing = [&](const std::function<bool()>& found) {
        return test::waitUntil([&] {
            reopen();
            if (!capture(display, popover->id, shot))
                return false;
            words = readWords(shot);
            return found();
        }, readDeadlineMs);
    };
    const auto at = [&](const Word& word) { return popover->frame.topLeft() + word.box.center(); };

    // The Cleaner tab, from the tab bar at the top; the panel shows and the junk scan runs.
    std::optional<Word> cleanerTab;
    ASSERT_TRUE(showing([&] {
        for (const Word& w : findWords(words, QStringLiteral("Cleaner")))
            if (w.box.center().y() < 120)
                cleanerTab = w;
        return cleanerTab.has_value();
    })) << "no Cleaner tab in the tab bar";
    const bool cleanerShown = session.clickOnPopoverUntil([&] { return at(*cleanerTab); },
                                                          [&] { return logNow().contains(QLatin1String("section shown: System")); });
    if (!cleanerShown)
        capture(display, popover->id, screenshotPath(QStringLiteral("cleaner-e2e-no-tab.png")));
    ASSERT_TRUE(cleanerShown) << "tab at " << cleanerTab->box.center().x() << "," << cleanerTab->box.center().y() << " in "
                              << popover->frame.x() << "," << popover->frame.y() << ": " << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("junk scan finished: 5 categories")); }, actionDeadlineMs))
        << session.log().toStdString();

    // The category control and a tile move between sections.
    std::optional<Word> developer;
    ASSERT_TRUE(showing([&] { return (developer = findWholeWord(words, QStringLiteral("Developer"))).has_value(); }));
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return at(*developer); },
                                 [&] { return logNow().contains(QLatin1String("section shown: DevClean")); }))
        << session.log().toStdString();
    std::optional<Word> cleanup;
    ASSERT_TRUE(showing([&] { return (cleanup = findWholeWord(words, QStringLiteral("Cleanup"))).has_value(); }));
    const qsizetype systemShown = logNow().count(QLatin1String("section shown: System"));
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return at(*cleanup); },
                                 [&] { return logNow().count(QLatin1String("section shown: System")) > systemShown; }))
        << session.log().toStdString();

    // Clean Junk asks, naming the categories and their sizes; Cancel leaves every file.
    // The pane's main button sits right of its Scan button, in white on the
    // section's colour, which reads badly: it is clicked beside the Scan label.
    std::optional<QPoint> cleanJunk;
    const auto besideScan = [&](std::optional<QPoint>& button) {
        button.reset();
        for (const Word& w : findWords(words, QStringLiteral("Scan")))
            if (w.box.center().y() > 150 && w.box.center().x() < popover->frame.width() / 2)
                button = QPoint(popover->frame.width() * 3 / 4, w.box.center().y());
        return button.has_value();
    };
    const auto findCleanJunk = [&] { return besideScan(cleanJunk); };
    const auto askJunk = [&]() -> std::optional<test::XWindow> {
        const qsizetype asked = logNow().count(QLatin1String("asking: Clean Junk Files?"));
        if (!showing(findCleanJunk))
            return std::nullopt;
        // The panel as it shows the scan's categories, kept for a person to look at.
        if (!QFile::exists(screenshotPath(QStringLiteral("cleaner-tab.png"))))
            QFile::copy(shot, screenshotPath(QStringLiteral("cleaner-tab.png")));
        session.clickOnPopoverUntil([&] { return popover->frame.topLeft() + *cleanJunk; },
                                    [&] { return logNow().count(QLatin1String("asking: Clean Junk Files?")) > asked; });
        std::optional<test::XWindow> question;
        test::waitUntil([&] { return (question = test::questionWindow(display)).has_value(); }, actionDeadlineMs);
        return question;
    };
    std::optional<test::XWindow> question = askJunk();
    ASSERT_TRUE(question.has_value()) << "Clean Junk did not ask: " << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QStringLiteral("• Application Caches: "))) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QStringLiteral("• Trash Bin: "))) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QLatin1String("will be deleted for good"))) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QLatin1String("The Trash is emptied"))) << session.log().toStdString();
    const QString questionShot = screenshotPath(QStringLiteral("cleaner-e2e-question.png"));
    EXPECT_TRUE(test::waitUntil([&] { return capture(display, question->id, questionShot); }, actionDeadlineMs));
    const auto answer = [&](const test::XWindow& window, bool confirm) {
        return test::answerQuestion(display, window, confirm, [&]() -> const QString& { return session.log(); });
    };
    EXPECT_FALSE(answer(*question, false)) << session.log().toStdString();
    EXPECT_EQ(fixtureCaches(), cachesBefore) << "Cancel left every cache file";
    EXPECT_EQ(test::FakeHome::fingerprint(home + QStringLiteral("/data/Trash")), trashBefore);

    question = askJunk();
    ASSERT_TRUE(question.has_value()) << "Clean Junk did not ask again: " << session.log().toStdString();
    ASSERT_TRUE(answer(*question, true)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("junk cleaned:")); }, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QRegularExpression(QStringLiteral("junk cleaned: \\d+ bytes")))) << "the clean was refused: " << session.log().toStdString();
    EXPECT_FALSE(QFile::exists(caches + QStringLiteral("/oldtool/blob.bin")));
    EXPECT_TRUE(entriesOf(home + QStringLiteral("/data/Trash/files")).isEmpty())
        << entriesOf(home + QStringLiteral("/data/Trash/files")).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(fake.victimFingerprint(), victimBefore) << "the victim folder changed";

    // The leftovers: the Orphans tile, the group ticked, then Clean Leftovers asks, naming it.
    std::optional<Word> orphans;
    ASSERT_TRUE(showing([&] { return (orphans = findWholeWord(words, QStringLiteral("Orphans"))).has_value(); }));
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return at(*orphans); },
                                 [&] { return logNow().contains(QLatin1String("section shown: Orphans")); }))
        << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("orphan scan finished:")); }, actionDeadlineMs))
        << session.log().toStdString();
    std::optional<Word> group;
    ASSERT_TRUE(showing([&] { return (group = test::findWord(words, QStringLiteral("Goneeditor"))).has_value()
                                     || (group = test::findWord(words, QStringLiteral("GoneEditor"))).has_value(); }))
        << "the removed application's leftovers are not listed: " << session.log().toStdString();
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return at(*group); },
                                 [&] { return logNow().contains(QLatin1String("leftover group ticked:")); }))
        << session.log().toStdString();
    std::optional<QPoint> cleanLeftovers;
    ASSERT_TRUE(showing([&] { return besideScan(cleanLeftovers); }));
    const qsizetype asked = logNow().count(QLatin1String("asking: Move Leftovers to the Trash?"));
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return popover->frame.topLeft() + *cleanLeftovers; },
                                 [&] { return logNow().count(QLatin1String("asking: Move Leftovers to the Trash?")) > asked; }))
        << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(QStringLiteral("• Goneeditor: "))) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return (question = test::questionWindow(display)).has_value(); }, actionDeadlineMs));
    ASSERT_TRUE(answer(*question, true)) << session.log().toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("orphans cleaned:")); }, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/.var/app/net.leftover.GoneEditor")));
    const QStringList trashed = entriesOf(home + QStringLiteral("/data/Trash/files"));
    EXPECT_TRUE(trashed.contains(QStringLiteral("net.leftover.GoneEditor"))) << trashed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
    QFile::remove(screenshotPath(QStringLiteral("cleaner-e2e-orphans.png")));
    QFile::copy(shot, screenshotPath(QStringLiteral("cleaner-e2e-orphans.png")));
}

} // namespace
} // namespace quorvel
