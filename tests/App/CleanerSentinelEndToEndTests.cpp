// The real program under a tray host on a virtual display of its own, with a
// fixture home and a stand-in notification service on a private bus. An
// AppImage with leftovers moved into the home's Trash gives one notification
// and the banner in the Cleaner tab; "Clean" asks, naming the leftovers, and
// after confirming they are in the Trash while the target of a link planted
// among them is unchanged. In the uninstaller section the fixture's
// applications are listed with their versions; Reset of one asks, naming the
// ticked rows, and moves only those. Texts are found on screenshots with
// tesseract and clicks are confirmed by the program's log.
#include "QuorvelKit/Care/DiskAlertController.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Platform/FakeNotificationServer.h"
#include "tests/support/CleanerEndToEnd.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::capture;
using test::findWords;
using test::programWindow;
using test::readWords;
using test::screenshotPath;
using test::Word;

using test::actionDeadlineMs;
using test::entriesOf;
using test::questionWindow;
using test::readDeadlineMs;
using test::startDeadlineMs;

// The summaries of what the stand-in notification server was asked to show.
QStringList summariesOf(const test::FakeNotificationServer& server)
{
    QStringList out;
    for (const test::FakeNotificationServer::Shown& shown : server.shown)
        out.append(shown.summary);
    return out;
}

TEST(CleanerSentinelEndToEnd, LeftoversOfATrashedAppImageAreOfferedAndAResetMovesOnlyTheTickedRows)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("convert"), QStringLiteral("tesseract"), QStringLiteral("setpriv"),
                                                QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::VirtualDisplay display;
    ASSERT_FALSE(display.name().isEmpty()) << "no virtual display could be started";

    test::FakeHome fake;
    const auto removeHome = qScopeGuard([&fake] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), fake.home()}); });
    const QString home = fake.home();
    const QString trash = home + QStringLiteral("/data/Trash/files");
    QDir().mkpath(trash);
    QDir().mkpath(home + QStringLiteral("/data/Trash/info"));
    // The application the user throws away, and what it left behind: a
    // cache with a link to the victim folder in it, and its Flatpak data.
    fake.write(QStringLiteral("Applications/Sketchpad-3.0.1-x86_64.AppImage"), QByteArray(70000, 's'));
    fake.write(QStringLiteral(".cache/Sketchpad/tiles.db"), QByteArray(1536 * 1024, 't'));
    fake.link(QStringLiteral(".cache/Sketchpad/victim-link"), fake.victim());
    fake.write(QStringLiteral(".var/app/Sketchpad/config/state.ini"), QByteArray(4096, 'c'));
    // The application the user resets: three data rows found by its name.
    fake.write(QStringLiteral("Applications/Notepad-2.1.0-x86_64.AppImage"), QByteArray(50000, 'n'));
    fake.write(QStringLiteral(".cache/Notepad/cache.bin"), QByteArray(20000, 'a'));
    fake.write(QStringLiteral(".var/app/Notepad/data.bin"), QByteArray(30000, 'b'));
    fake.write(QStringLiteral("snap/notepad/common.bin"), QByteArray(40000, 'c'));
    test::withoutClipboardTrayIcon(home);
    // The low disk space alert reads the disk of the machine the test runs on:
    // on a nearly full one it would be a notification of its own beside the
    // leftovers' one.
    QSettings(test::settingsFileIn(home), QSettings::IniFormat).setValue(QString::fromLatin1(DiskAlertController::enabledKey), false);
    const QByteArray victimBefore = fake.victimFingerprint();

    test::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "no private bus";
    test::FakeNotificationServer notifications;
    notifications.capabilities = {QStringLiteral("body")}; // plain bodies
    QDBusConnection serverBus = QDBusConnection::connectToBus(bus.address(), QStringLiteral("notification-stand-in"));
    ASSERT_TRUE(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    ASSERT_TRUE(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                         QDBusConnection::ExportAdaptors));

    QProcessEnvironment env = test::sessionEnvironment(home, display.name(), bus.address());
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("quorvel.app.cleaner.debug=true\nquorvel.app.popover.debug=true\nquorvel.app.statusitem.debug=true"));
    QString program = QStringLiteral(QUORVEL_APP_PROGRAM);
    QStringList arguments;
    if (::geteuid() == 0) {
        ::chmod(QFile::encodeName(fake.root()).constData(), 0755);
        test::handOver(home, test::cleanerSessionUser);
        arguments = test::asCleanerSessionUser(program);
        program = QStringLiteral("setpriv");
    }

    test::SessionProcess windowManager;
    const QString windowManagerReady = fake.root() + QStringLiteral("/window-manager-ready");
    ASSERT_TRUE(test::startWindowManager(windowManager, env, windowManagerReady));
    ASSERT_TRUE(test::waitUntil([&] { return test::windowManagerIsReady(windowManagerReady); }, startDeadlineMs));
    test::SessionProcess tray;
    ASSERT_TRUE(tray.start(QStringLiteral("trayer"), test::trayerArguments(), env));
    ASSERT_TRUE(test::waitUntil([&] { return test::runXTool(display.name(), QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                                           .contains(QLatin1String("\"panel\"")); },
                                startDeadlineMs));
    test::SessionProcess quorvel;
    ASSERT_TRUE(quorvel.start(program, arguments, env));
    std::optional<test::XWindow> icon;
    ASSERT_TRUE(test::waitUntil([&] { return (icon = programWindow(display.name(), false)).has_value(); }, startDeadlineMs))
        << quorvel.output().toStdString();
    QString log;
    const auto logNow = [&] {
        QCoreApplication::processEvents();
        log += quorvel.output();
        return log;
    };

    // The user moves the AppImage to the Trash: one notification.
    ASSERT_TRUE(QFile::rename(home + QStringLiteral("/Applications/Sketchpad-3.0.1-x86_64.AppImage"),
                              trash + QStringLiteral("/Sketchpad-3.0.1-x86_64.AppImage")));
    ASSERT_TRUE(test::waitUntil([&] { return !notifications.shown.isEmpty(); }, actionDeadlineMs)) << logNow().toStdString();
    EXPECT_EQ(summariesOf(notifications), QStringList{QStringLiteral("Sketchpad Leftover Files Detected")});
    EXPECT_TRUE(notifications.shown.value(0).body.contains(QLatin1String("(2 items) remain in your home folder")))
        << notifications.shown.value(0).body.toStdString();

    const auto iconCentre = [&] {
        if (auto found = programWindow(display.name(), false))
            icon = found;
        return icon->frame.center();
    };
    // Clicks on the icon and the popover go one at a time, each read back
    // from the log before the next.
    std::optional<test::XWindow> popover;
    ASSERT_TRUE(test::clickTrayIconUntil(display.name(), iconCentre,
                                         [&] { return (popover = programWindow(display.name(), true)).has_value(); }, true, logNow,
                                         startDeadlineMs))
        << logNow().toStdString();
    // Opened again where the pointer is, the popover may have moved.
    const auto reopen = [&] {
        test::clickTrayIconUntil(display.name(), iconCentre, [&] { return test::isViewable(display.name(), popover->id); }, true,
                                 logNow, actionDeadlineMs);
        if (auto now = programWindow(display.name(), true))
            popover = now;
    };
    const QString shot = screenshotPath(QStringLiteral("cleaner-sentinel-e2e.png"));
    QList<Word> words;
    const auto showing = [&](const std::function<bool()>& found) {
        return test::waitUntil([&] {
            reopen();
            if (!capture(display.name(), popover->id, shot))
                return false;
            words = readWords(shot);
            return found();
        }, readDeadlineMs);
    };
    const auto at = [&](const Word& word) { return popover->frame.topLeft() + word.box.center(); };
    const QString questionShot = screenshotPath(QStringLiteral("cleaner-sentinel-question.png"));
    // Confirms a question on its destructive button, which reads `label` (test::answerQuestion).
    const auto confirm = [&](const test::XWindow& window, const QString& label) {
        // Kept for a person to look at.
        capture(display.name(), window.id, questionShot);
        return test::answerQuestion(display.name(), window, true, logNow, label);
    };

    // The Cleaner tab shows the banner.
    std::optional<Word> cleanerTab;
    ASSERT_TRUE(showing([&] {
        for (const Word& w : findWords(words, QStringLiteral("Cleaner")))
            if (w.box.center().y() < 120)
                cleanerTab = w;
        return cleanerTab.has_value();
    })) << "no Cleaner tab in the tab bar";
    ASSERT_TRUE(test::clickHandledUntil(display.name(), [&] { reopen(); return at(*cleanerTab); },
                                        QStringLiteral("popover"), [&] { return logNow().contains(QLatin1String("section shown: System")); },
                                        logNow, actionDeadlineMs))
        << log.toStdString();
    // The banner's Clean button, white on indigo, reads badly: it is clicked
    // at the banner's right end, level with its title.
    std::optional<Word> found;
    ASSERT_TRUE(showing([&] { return (found = test::findWord(words, QStringLiteral("Leftovers"))).has_value(); }))
        << "no leftover banner: " << log.toStdString();
    // Kept for a person to look at once the tab has settled (read again).
    ASSERT_TRUE(showing([&] { return (found = test::findWord(words, QStringLiteral("Leftovers"))).has_value(); }));
    QFile::remove(screenshotPath(QStringLiteral("cleaner-sentinel.png")));
    QFile::copy(shot, screenshotPath(QStringLiteral("cleaner-sentinel.png")));
    const QPoint cleanButton(popover->frame.width() - 94, found->box.center().y() + 7);

    // Clean asks, naming the leftovers; confirmed, they go to the Trash.
    ASSERT_TRUE(test::clickHandledUntil(display.name(), [&] { reopen(); return popover->frame.topLeft() + cleanButton; },
                                        QStringLiteral("popover"), [&] { return logNow().contains(QLatin1String("asking: Move the Leftovers of Sketchpad to the Trash?")); },
                                        logNow, actionDeadlineMs))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("• ~/.cache/Sketchpad — 1.5 MiB"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("• ~/.var/app/Sketchpad — 4 KiB"))) << log.toStdString();
    std::optional<test::XWindow> question;
    ASSERT_TRUE(test::waitUntil([&] { return (question = questionWindow(display.name())).has_value(); }, actionDeadlineMs));
    ASSERT_TRUE(confirm(*question, QStringLiteral("Move"))) << log.toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("sentinel leftovers cleaned:")); }, actionDeadlineMs))
        << log.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/.cache/Sketchpad")));
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/.var/app/Sketchpad")));
    // Both folders are named Sketchpad: the Trash numbers the second.
    const QStringList trashed = entriesOf(trash);
    EXPECT_EQ(trashed.filter(QStringLiteral("Sketchpad")).size(), 3) << trashed.join(QLatin1Char(' ')).toStdString();
    bool linkKept = false;
    for (const QString& entry : trashed) {
        const QFileInfo link(trash + QLatin1Char('/') + entry + QStringLiteral("/victim-link"));
        linkKept = linkKept || (link.isSymLink() && link.symLinkTarget() == fake.victim());
    }
    EXPECT_TRUE(linkKept) << "the planted link is not in the Trash as a link: " << trashed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(fake.victimFingerprint(), victimBefore) << "the planted link's target changed";
    EXPECT_EQ(notifications.shown.size(), 1);

    // The uninstaller: the applications with their versions.
    std::optional<Word> tile;
    // The tile, below the tab's "CLEANER & UNINSTALLER" header.
    ASSERT_TRUE(showing([&] {
        tile.reset();
        for (const Word& w : findWords(words, QStringLiteral("Uninstaller")))
            if (w.box.center().y() > 150 && (!tile || w.box.center().y() < tile->box.center().y()))
                tile = w;
        return tile.has_value();
    }));
    ASSERT_TRUE(test::clickHandledUntil(display.name(), [&] { reopen(); return at(*tile); },
                                        QStringLiteral("popover"), [&] { return logNow().contains(QLatin1String("section shown: Uninstaller")); },
                                        logNow, actionDeadlineMs))
        << "tile at " << tile->box.center().x() << "," << tile->box.center().y() << " in " << popover->frame.x() << ","
        << popover->frame.y() << ": " << log.toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("applications listed:")); }, actionDeadlineMs))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("listed: Notepad 2.1.0"))) << log.toStdString();
    // The list is searched for the application, as a user would.
    // The field's placeholder is faint: below the pane's "Deep Uninstaller" header when it does not read.
    std::optional<Word> search;
    ASSERT_TRUE(showing([&] {
        search = test::findWholeWord(words, QStringLiteral("Search"));
        if (!search)
            if (const auto deep = test::findWholeWord(words, QStringLiteral("Deep"))) {
                search = *deep;
                search->box.translate(40, 30);
            }
        return search.has_value();
    }));
    test::clickAt(display.name(), at(*search));
    test::runXTool(display.name(), QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"),
                                                                QStringLiteral("Notepad")});
    std::optional<Word> notepad;
    ASSERT_TRUE(showing([&] {
        notepad.reset();
        for (const Word& w : findWords(words, QStringLiteral("Notepad")))
            if (!search || w.box.center().y() > search->box.center().y() + 20)
                notepad = w;
        return notepad.has_value();
    })) << "Notepad is not listed: " << log.toStdString();
    EXPECT_TRUE(test::findWord(words, QStringLiteral("2.1.0")).has_value()) << "the version is not shown";
    QFile::remove(screenshotPath(QStringLiteral("cleaner-uninstaller-e2e.png")));
    QFile::copy(shot, screenshotPath(QStringLiteral("cleaner-uninstaller-e2e.png")));
    ASSERT_TRUE(test::clickHandledUntil(display.name(), [&] { reopen(); return at(*notepad); },
                                        QStringLiteral("popover"), [&] { return logNow().contains(QLatin1String("inspecting Notepad")); },
                                        logNow, actionDeadlineMs))
        << log.toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("associated files found:")); }, actionDeadlineMs))
        << log.toStdString();

    // Two of the three data rows ticked (found by name, they come unticked):
    // the cache row by its kind, the snap row by its folder.
    const auto tick = [&](const QStringList& texts, const QString& logged) {
        std::optional<Word> where;
        if (!showing([&] {
                for (const QString& text : texts)
                    if ((where = test::findWord(words, text)))
                        return true;
                return false;
            }))
            return false;
        return test::clickHandledUntil(display.name(), [&] { reopen(); return at(*where); },
                                       QStringLiteral("popover"), [&] { return logNow().contains(QLatin1String("file ticked: ~/") + logged + QLatin1String(" true")); },
                                       logNow, actionDeadlineMs);
    };
    ASSERT_TRUE(tick({QStringLiteral("Temp"), QStringLiteral(".cache/Notepad")}, QStringLiteral(".cache/Notepad"))) << log.toStdString();
    ASSERT_TRUE(tick({QStringLiteral("snap/notepad"), QStringLiteral("/snap")}, QStringLiteral("snap/notepad"))) << log.toStdString();
    // Reset App, white on orange, may not read: it lies a fixed way right of Cancel.
    std::optional<QPoint> reset;
    ASSERT_TRUE(showing([&] {
        if (const auto word = test::findWholeWord(words, QStringLiteral("Reset")))
            reset = word->box.center();
        else if (const auto cancel = test::findWholeWord(words, QStringLiteral("Cancel")))
            reset = QPoint(cancel->box.left() + 215, cancel->box.center().y());
        return reset.has_value();
    }));
    QFile::remove(screenshotPath(QStringLiteral("cleaner-inspector-e2e.png")));
    QFile::copy(shot, screenshotPath(QStringLiteral("cleaner-inspector-e2e.png")));
    ASSERT_TRUE(test::clickHandledUntil(display.name(), [&] { reopen(); return popover->frame.topLeft() + *reset; },
                                        QStringLiteral("popover"), [&] { return logNow().contains(QLatin1String("asking: Reset Notepad?")); },
                                        logNow, actionDeadlineMs))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("(~/.cache/Notepad)"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QLatin1String("(~/snap/notepad)"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QLatin1String("(~/.var/app/Notepad)"))) << log.toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return (question = questionWindow(display.name())).has_value(); }, actionDeadlineMs));
    ASSERT_TRUE(confirm(*question, QStringLiteral("Reset"))) << log.toStdString();
    ASSERT_TRUE(test::waitUntil([&] { return logNow().contains(QLatin1String("reset freed")); }, actionDeadlineMs))
        << log.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/.cache/Notepad")));
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/snap/notepad")));
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/.var/app/Notepad/data.bin")));
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/Applications/Notepad-2.1.0-x86_64.AppImage")));
    EXPECT_EQ(fake.victimFingerprint(), victimBefore);
}

} // namespace
} // namespace quorvel

