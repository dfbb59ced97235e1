// Two of the user's computers, each the real program in its own home, XDG
// folders, session bus and display, sharing one sync folder: the second joins
// the first's account from the command line, and from then on each lists the
// other, the first's battery shows on the second, a command the second's
// group queues runs once on the first and its answer comes back.
#include "tests/App/SyncComputer.h"
#include "tests/support/ScreenText.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::readDeadlineMs;

// A running program and the parts that make it one computer.
struct TrayComputer {
    test::SyncComputerParts parts;
    test::TraySession session;

    explicit TrayComputer(const QString& folder)
    {
        parts.adopt(session.environment(), folder);
        session.environment().insert(QStringLiteral("QT_LOGGING_RULES"), test::syncLogRules);
    }
    QStringList listed() { return test::listedDevices(session.log()); }
    int batteryOf(const QString& id) { return test::listedBattery(session.log(), id); }
};

TEST(SyncTwoComputersEndToEnd, TheSecondJoinsTheFirstsAccountAndEachSeesTheOther)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("tesseract"),
                                                QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    QTemporaryDir shared;
    const QString folder = shared.path() + QStringLiteral("/sync");
    // A stranger writes into the same folder under an account of its own.
    const QString strangerID = QStringLiteral("STRANGER-0B1D");
    test::writeStrangersSummary(folder, strangerID, QStringLiteral("Intruder"));

    TrayComputer first(folder);
    TrayComputer second(folder);
    ASSERT_TRUE(first.parts.hasBus() && second.parts.hasBus());
    first.parts.setBattery(50, false);
    second.parts.setBattery(90, true);
    std::string why;
    ASSERT_TRUE(first.session.start(why)) << why;
    ASSERT_TRUE(second.session.start(why)) << why;
    // Each with a key of its own, the stranger's with a third: nobody is listed.

    // The first shows a one-time code and waits for a computer to join through it.
    test::ShownPairingCode shown(QStringLiteral(QUORVEL_APP_PROGRAM), first.session.environment(), first.session.home());
    const QString code = shown.code();
    ASSERT_EQ(code.size(), 17) << code.toStdString();
    const QByteArray secondsKey = test::accountKeyFileOf(second.session.home());
    ASSERT_FALSE(secondsKey.isEmpty());

    // Refused, each with its reason, and the second keeps its own key.
    const QString typo = code.left(code.size() - 1);
    const QString otherAccount = test::offerOfAnotherAccount(folder);
    ASSERT_FALSE(otherAccount.isEmpty());
    const struct {
        QString code;
        const char* says;
    } refused[] = {
        {typo, "The pairing code is not valid. Check it and try again."},
        {otherAccount, "Nothing in the sync folder opens with this pairing code"},
    };
    for (const auto& c : refused) {
        const test::CommandRun run = test::joinAccount(second.session.environment(), c.code);
        EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.says))) << run.errors.toStdString();
        EXPECT_EQ(test::accountKeyFileOf(second.session.home()), secondsKey);
    }

    // A sync folder that cannot be made (its parent is a file): refused too.
    QProcessEnvironment unusable = second.session.environment();
    const QString notAFolder = shared.path() + QStringLiteral("/not-a-folder");
    QFile(notAFolder).open(QIODevice::WriteOnly);
    unusable.insert(QStringLiteral("QUORVEL_CLOUD_DIR"), notAFolder + QStringLiteral("/sync"));
    const test::CommandRun toNowhere = test::joinAccount(unusable, code);
    EXPECT_EQ(toNowhere.exitCode, 1);
    EXPECT_TRUE(toNowhere.errors.contains(QStringLiteral("The sync folder ") + notAFolder + QStringLiteral("/sync cannot be used")))
        << toNowhere.errors.toStdString();
    EXPECT_EQ(test::accountKeyFileOf(second.session.home()), secondsKey);

    const test::CommandRun joined = test::joinAccount(second.session.environment(), code);
    ASSERT_EQ(joined.exitCode, 0) << joined.errors.toStdString();
    const test::CommandRun used = shown.waitForEnd();
    EXPECT_EQ(used.exitCode, 0) << used.errors.toStdString();
    // Replayed on a third computer's home: refused, it joins nothing.
    QTemporaryDir thirdHome;
    QProcessEnvironment third = test::privateSessionEnvironment(thirdHome.path());
    third.insert(QStringLiteral("QUORVEL_CLOUD_DIR"), folder);
    const test::CommandRun replayed = test::joinAccount(third, code);
    EXPECT_EQ(replayed.exitCode, 1);
    EXPECT_TRUE(replayed.errors.contains(QStringLiteral("This pairing code has already been used"))) << replayed.errors.toStdString();
    EXPECT_TRUE(test::accountKeyFileOf(thirdHome.path()).isEmpty());
    ASSERT_TRUE(second.session.waitForLog(QStringLiteral("took the account key another program stored"), 1, actionDeadlineMs));

    // One sync pass: each lists the other, the stranger nowhere.
    QString firstID;
    QString secondID;
    ASSERT_TRUE(test::waitUntil([&] {
        const QStringList onSecond = second.listed();
        const QStringList onFirst = first.listed();
        if (onSecond.size() == 1)
            firstID = onSecond.first();
        if (onFirst.size() == 1)
            secondID = onFirst.first();
        return !firstID.isEmpty() && !secondID.isEmpty();
    }, actionDeadlineMs)) << "in the folder: " << QDir(folder + QStringLiteral("/kv")).entryList().join(QLatin1Char(' ')).toStdString()
                          << "\nfirst: " << first.session.log().toStdString() << "\nsecond: " << second.session.log().toStdString();
    EXPECT_NE(firstID, secondID);
    EXPECT_FALSE(first.session.log().contains(strangerID) || second.session.log().contains(strangerID));
    // The first's battery is on the second.
    ASSERT_TRUE(test::waitUntil([&] { return second.batteryOf(firstID) == 50; }, actionDeadlineMs))
        << second.session.log().toStdString();
    // The devices list the second published with the first in it asked the
    // widget program to reload the devices' widget, through the file it watches.
    const QString secondsReload = second.session.home() + QStringLiteral("/data/")
        + QLatin1String(AppGroupContainer::groupIdentifier) + QStringLiteral("/widget_reload_MultiDeviceBatteryWidget");
    EXPECT_TRUE(test::waitUntil([&] { return QFileInfo::exists(secondsReload); }, actionDeadlineMs));

    // The second's devices screen shows the first with its battery.
    const std::optional<test::XWindow> popover = second.session.openPopover();
    ASSERT_TRUE(popover);
    const QString display = second.session.display();
    const QString shot = test::screenshotPath(QStringLiteral("sync-two-computers-devices.png"));
    std::optional<test::Word> chip;
    ASSERT_TRUE(test::waitUntil([&] {
        return test::capture(display, popover->id, shot)
               && (chip = test::findWord(test::readWords(shot), QStringLiteral("Devices")));
    }, readDeadlineMs)) << "no Devices chip on the overview";
    const qsizetype opened = second.session.logCount(QStringLiteral("detail opened:"));
    ASSERT_TRUE(second.session.clickOnPopoverUntil([&] { return popover->frame.topLeft() + chip->box.center(); },
                                                   [&] { return second.session.logCount(QStringLiteral("detail opened:")) > opened; }));
    ASSERT_TRUE(test::waitUntil([&] {
        return test::capture(display, popover->id, shot) && test::findWord(test::readWords(shot), QStringLiteral("50%"));
    }, readDeadlineMs)) << "the devices screen did not show the first computer's battery";
    EXPECT_FALSE(test::findWord(test::readWords(shot), QStringLiteral("Intruder")));

    // A command the second's group queues for the first: the second forwards
    // it at its next pass (the first's low battery brings one at once), the
    // first runs it once and the answer comes back.
    const std::optional<QUuid> command = test::queueCommand(second.session.home(), RemoteCommandAction::toggleKeepAwake, firstID);
    ASSERT_TRUE(command);
    const QString commandText = command->toString(QUuid::WithoutBraces);
    first.parts.setBattery(15, false);
    ASSERT_TRUE(second.session.waitForLog(QStringLiteral("battery milestone received from ") + firstID, 1, actionDeadlineMs))
        << "in the folder: " << QDir(folder + QStringLiteral("/kv")).entryList().join(QLatin1Char(' ')).toStdString()
        << "\nfirst: " << first.session.log().toStdString() << "\nsecond: " << second.session.log().toStdString();
    ASSERT_TRUE(second.session.waitForLog(QStringLiteral("remote command ") + commandText + QStringLiteral(" answered by ") + firstID,
                                          1, actionDeadlineMs))
        << "first: " << first.session.log().toStdString() << "\nsecond: " << second.session.log().toStdString();
    EXPECT_EQ(first.session.logCount(QStringLiteral("ran remote command ") + commandText), 1);
    EXPECT_EQ(second.session.logCount(QStringLiteral("ran remote command ") + commandText), 0);

    // The folder vanishes under both (a sync tool's share removed, a disk
    // gone): neither ends, and once it is back the next writes carry on.
    // Both keep writing there, so a file can land while the folder is taken
    // down: it is taken down again until it is gone.
    ASSERT_TRUE(test::waitUntil([&] { return QDir(folder).removeRecursively(); }, actionDeadlineMs));
    // Made again at the next look, within a minute, with the first's summary
    // in it: no publish is due before five minutes have passed.
    const QStringList firstsSummary{QStringLiteral("device_telemetry_") + firstID + QStringLiteral("~*.qkv")};
    EXPECT_TRUE(test::waitUntil([&] { return !QDir(folder + QStringLiteral("/kv")).entryList(firstsSummary).isEmpty(); },
                                actionDeadlineMs))
        << first.session.log().toStdString();
    first.parts.setBattery(60, true);
    ASSERT_TRUE(test::waitUntil([&] { return second.batteryOf(firstID) == 60; }, actionDeadlineMs))
        << second.session.log().toStdString();
    EXPECT_TRUE(first.session.programRunning() && second.session.programRunning());
    EXPECT_EQ(first.session.logCount(QStringLiteral("ran remote command ") + commandText), 1);
}

} // namespace
} // namespace quorvel
