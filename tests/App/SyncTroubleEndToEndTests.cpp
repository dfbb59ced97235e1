// The real program over a sync folder that is a symbolic link: sync is off,
// the devices screen says so and why, and once a real folder stands there
// sync works again at the program's next look, which the screen shows.
#include "tests/App/SyncComputer.h"
#include "tests/support/AccessibilityBus.h"
#include "tests/support/ScreenText.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::readDeadlineMs;

// Whether a window of the program shows a label that reads `text`.
bool shownLabel(test::AccessibilityBus& a11y, const QString& text)
{
    for (const test::AccessibleRef& app : a11y.applications())
        for (const test::AccessibleRef& window : a11y.windows(app.service))
            if (const auto label = a11y.find(window, QStringLiteral("label"), text); label && a11y.name(*label) == text)
                return true;
    return false;
}

TEST(SyncTroubleEndToEnd, ADevicesScreenSaysSyncIsOffWhileTheFolderIsALinkAndWorkingOnceItIsNot)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("tesseract"),
                                                QStringLiteral("dbus-daemon")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    QTemporaryDir shared;
    const QString folder = shared.path() + QStringLiteral("/sync");
    const QString real = shared.path() + QStringLiteral("/real");
    ASSERT_TRUE(QDir().mkpath(real));
    ASSERT_TRUE(QFile::link(real, folder));

    test::SyncComputerParts parts;
    test::TraySession session;
    parts.adopt(session.environment(), folder);
    session.environment().insert(QStringLiteral("QT_LOGGING_RULES"),
                                 test::syncLogRules + QStringLiteral(";quorvel.sync.status.info=true"));
    ASSERT_TRUE(parts.hasBus());
    parts.setBattery(50, false);
    // The state's capsule is read as a screen reader reads it: its short bold
    // word is one the text reader of the screenshots can take for another.
    session.environment().insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    test::AccessibilityBus a11y;
    std::string why;
    ASSERT_TRUE(session.startDesktop(why)) << why;
    const bool reader = !test::AccessibilityBus::launcher().isEmpty() && a11y.start(session.environment(), why);
    ASSERT_TRUE(session.startProgram(why)) << why;
    ASSERT_TRUE(session.waitForLog(QStringLiteral("sync: off"), 1, actionDeadlineMs)) << session.log().toStdString();
    EXPECT_TRUE(session.log().contains(folder + QStringLiteral(" is a symbolic link"))) << session.log().toStdString();

    // The devices screen: "Off", and the folder named as a link.
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover);
    const QString display = session.display();
    const QString offShot = test::screenshotPath(QStringLiteral("sync-trouble-devices-off.png"));
    std::optional<test::Word> chip;
    ASSERT_TRUE(test::waitUntil([&] {
        return test::capture(display, popover->id, offShot)
               && (chip = test::findWord(test::readWords(offShot), QStringLiteral("Devices")));
    }, readDeadlineMs)) << "no Devices chip on the overview";
    const qsizetype opened = session.logCount(QStringLiteral("detail opened:"));
    ASSERT_TRUE(session.clickOnPopoverUntil([&] { return popover->frame.topLeft() + chip->box.center(); },
                                            [&] { return session.logCount(QStringLiteral("detail opened:")) > opened; }));
    // Read once the screen has come to rest (two captures alike), so the shot shows it whole.
    QByteArray previous;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!test::capture(display, popover->id, offShot))
            return false;
        const QByteArray now = test::readFile(offShot);
        if (std::exchange(previous, now) != now)
            return false;
        const QList<test::Word> words = test::readWords(offShot);
        return test::findWord(words, QStringLiteral("symbolic"))
               && (reader ? shownLabel(a11y, QStringLiteral("Off")) : test::findWord(words, QStringLiteral("Off")).has_value());
    }, readDeadlineMs)) << "the devices screen did not say sync is off and why: " << offShot.toStdString();

    // A real folder in the link's place: working again at the next look.
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(session.waitForLog(QStringLiteral("sync: working"), 1, actionDeadlineMs)) << session.log().toStdString();
    const QString workingShot = test::screenshotPath(QStringLiteral("sync-trouble-devices-working.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        if (!test::capture(display, popover->id, workingShot))
            return false;
        const QList<test::Word> words = test::readWords(workingShot);
        return test::findWord(words, QStringLiteral("Active")) && !test::findWord(words, QStringLiteral("symbolic"));
    }, readDeadlineMs)) << "the devices screen did not say sync works again: " << workingShot.toStdString();
    EXPECT_TRUE(session.programRunning());
}

} // namespace
} // namespace quorvel
