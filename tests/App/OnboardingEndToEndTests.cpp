// The first run of the real program on a virtual display with a tray host
// (trayer under openbox), on fresh settings: the wizard opens at launch; the
// popover, opened meanwhile, brings the same window forward; xdotool clicks
// through the welcome and the permissions (the disk "Not needed on Linux",
// the camera as this machine has it, accessibility granted by openbox), where
// "Open Settings" sends the window to the top-right corner and starts the
// desktop's settings page (a stand-in that notes what it was asked); then the
// workspace, where Core is chosen and the wizard finished. The settings file
// then holds exactly Core's module switches and the completed flag, and the
// popover shows its Toggles and Cleaner tabs and no wizard. The pictures are
// kept in the build folder's screenshots.
//
// Words are found on screenshots with tesseract and what each click did in
// the program's log; every wait polls for a condition until a generous deadline.
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::perClickMs;
using test::readWords;
using test::screenshotPath;
using test::startDeadlineMs;
using test::Word;

// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int readDeadlineMs = 240000;
const QString wizardTitle = QStringLiteral("Welcome to Quorvel");

// The visible windows titled as the first-run window is.
QStringList wizardWindows(test::TraySession& session)
{
    return session
        .xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QLatin1Char('^') + wizardTitle + QLatin1Char('$')})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The middle of the brand's mint and teal right of `after` on the line `y`
// of `image`: the gradient capsule of a row's button, whose dark small type
// tesseract does not read (the letters break the colour up, a little).
std::optional<QPoint> brandCapsuleRightOf(const QImage& image, int after, int y)
{
    const auto brand = [&](int x) {
        const QColor c = image.pixelColor(x, y);
        return c.green() > 150 && c.red() < 140 && c.blue() > 120;
    };
    int x = std::max(0, after);
    while (x < image.width() && !brand(x))
        ++x;
    if (x >= image.width())
        return std::nullopt;
    int right = x;
    for (int probe = x; probe < image.width() && probe - right <= 16; ++probe)
        if (brand(probe))
            right = probe;
    if (right - x < 40)
        return std::nullopt;
    return QPoint((x + right) / 2, y);
}

bool hasVideoNodes()
{
    return !QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System | QDir::Files).isEmpty();
}

TEST(OnboardingEndToEnd, AFirstRunWalksThroughTheWizardAndCoreTakesEffect)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("convert"), QStringLiteral("tesseract")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::TraySession session;
    session.offerOnboarding();
    // A GNOME session whose settings program is a stand-in noting the page it was asked for.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString opened = bin.filePath(QStringLiteral("opened"));
    test::writeFile(bin.filePath(QStringLiteral("gnome-control-center")),
                    QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(opened).toUtf8());
    QFile::setPermissions(bin.filePath(QStringLiteral("gnome-control-center")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    session.environment().insert(QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    session.environment().insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));

    std::string why;
    ASSERT_TRUE(session.start(why)) << why;
    const QString display = session.display();
    const auto logNow = [&] { return session.log(); };

    // The wizard at launch.
    std::optional<test::XWindow> wizard;
    ASSERT_TRUE(test::waitUntil([&] {
        return (wizard = test::viewableWindow(display, wizardTitle, [](QSize) { return true; })).has_value();
    }, startDeadlineMs)) << session.log().toStdString();
    EXPECT_EQ(session.logCount(QStringLiteral("onboarding shown: new window")), 1);
    const auto place = [&] {
        wizard = test::currentPlace(display, *wizard);
        return wizard->frame;
    };
    QList<Word> words;
    const auto showing = [&](const QString& picture, const std::function<bool()>& found) {
        return test::waitUntil([&] {
            if (!test::capture(display, wizard->id, picture))
                return false;
            words = readWords(picture);
            return found();
        }, readDeadlineMs);
    };
    const auto word = [&](const QString& text) { return test::findWholeWord(words, text); };
    const auto clickWord = [&](const QString& text, const QString& logLine) {
        const std::optional<Word> target = word(text);
        if (!target)
            return false;
        const qsizetype before = session.logCount(logLine);
        // The popover the wizard holds open may lie over it: the wizard is
        // brought forward before each click, as a person clicks it first.
        return test::clickUntil(display, [&] {
            session.focus(wizard->id);
            return place().topLeft() + target->box.center();
        }, [&] { return session.logCount(logLine) > before; }, perClickMs, actionDeadlineMs);
    };
    const QString welcome = screenshotPath(QStringLiteral("onboarding-welcome.png"));
    ASSERT_TRUE(showing(welcome, [&] { return word(QStringLiteral("Welcome")) && word(QStringLiteral("Continue")); }))
        << "the welcome page does not read";
    EXPECT_EQ(place().size(), QSize(560, 620));

    // The popover, opened while onboarding is not done, brings the same window forward.
    ASSERT_TRUE(session.openPopover()) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("onboarding shown: the open window"), 1, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_EQ(wizardWindows(session).size(), 1) << "one window, however often it is shown";
    // The window holds the popover open; the user brings the wizard forward
    // again (the window manager may have put the popover over it) until its
    // button shows whole.
    ASSERT_TRUE(test::waitUntil([&] {
        session.focus(wizard->id);
        if (!test::capture(display, wizard->id, welcome))
            return false;
        words = readWords(welcome);
        return word(QStringLiteral("Continue")).has_value();
    }, readDeadlineMs)) << "the wizard does not come in front of the popover";

    // Welcome → permissions.
    ASSERT_TRUE(clickWord(QStringLiteral("Continue"), QStringLiteral("onboarding step: 1"))) << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("onboarding permissions: camera="), 1, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(logNow().contains(QLatin1String("windowControl=x11WithEwmh"))) << "openbox follows EWMH";
    const bool camera = hasVideoNodes();
    if (!camera)
        EXPECT_TRUE(logNow().contains(QLatin1String("camera=noDevice")));

    // The page, then scrolled to its end: one picture of both.
    const QString top = screenshotPath(QStringLiteral("onboarding-permissions-top.png"));
    ASSERT_TRUE(showing(top, [&] {
        return word(QStringLiteral("Needed")) && word(QStringLiteral("Linux")) && (camera || word(QStringLiteral("found")));
    })) << "the rows do not read Not needed on Linux / No camera found";
    const std::optional<Word> disk = word(QStringLiteral("Disk"));
    EXPECT_TRUE(disk.has_value()) << "no Full Disk Access row";
    const QPoint list = place().topLeft() + QPoint(280, 400);
    const QString bottom = screenshotPath(QStringLiteral("onboarding-permissions-end.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        session.scroll(list, 5, 5);
        if (!test::capture(display, wizard->id, bottom))
            return false;
        words = readWords(bottom);
        return word(QStringLiteral("Accessibility")) && word(QStringLiteral("Granted"));
    }, readDeadlineMs)) << "accessibility is not granted under openbox";
    const QString permissions = screenshotPath(QStringLiteral("onboarding-permissions.png"));
    QFile::remove(permissions);
    QProcess::execute(QStringLiteral("convert"), {top, bottom, QStringLiteral("-append"), permissions});
    EXPECT_TRUE(QFile::exists(permissions));

    // "Open Settings": the window steps aside to the top-right corner, then the desktop's page opens.
    // The page for what is missing: the camera's where one is closed to this user, else the microphone's.
    const QString pane = logNow().contains(QLatin1String("camera=noAccess")) ? QStringLiteral("camera") : QStringLiteral("microphone");
    // The button is the capsule right of the camera row's status.
    const std::optional<Word> status = word(QStringLiteral("found"));
    ASSERT_TRUE(status || camera) << "the camera row reads no status";
    const std::optional<Word> row = status ? status : word(QStringLiteral("Microphone"));
    ASSERT_TRUE(row);
    const std::optional<QPoint> button = brandCapsuleRightOf(QImage(bottom), row->box.right(), row->box.center().y());
    ASSERT_TRUE(button) << "the camera row has no Open Settings button";
    const QRect before = place();
    const QString openedLine = QStringLiteral("onboarding opens settings: %1 started").arg(pane);
    ASSERT_TRUE(test::clickUntil(display, [&] {
        session.focus(wizard->id);
        return place().topLeft() + *button;
    }, [&] { return session.logCount(openedLine) > 0; }, perClickMs, actionDeadlineMs))
        << session.log().toStdString();
    EXPECT_TRUE(logNow().contains(QLatin1String("onboarding moved to the top-right corner")));
    ASSERT_TRUE(test::waitUntil([&] { return place() != before; }, actionDeadlineMs));
    // The frame sits 16 points in from the right edge and from the top of
    // the work area (below trayer's panel where it keeps one), the window
    // inside its borders and title bar.
    const QRect moved = place();
    EXPECT_LE(moved.right(), 1280 - 16);
    EXPECT_GE(moved.right(), 1280 - 16 - 12);
    EXPECT_GE(moved.top(), 16);
    EXPECT_LE(moved.top(), 28 + 16 + 40);
    ASSERT_TRUE(test::waitUntil([&] { return test::readFile(opened).contains(pane.toUtf8()); }, actionDeadlineMs))
        << "the desktop's settings were not started with the " << pane.toStdString() << " page";
    EXPECT_EQ(wizardWindows(session).size(), 1);

    // Permissions → workspace: Core, then "Start Using Quorvel".
    ASSERT_TRUE(showing(screenshotPath(QStringLiteral("onboarding-moved.png")),
                        [&] { return word(QStringLiteral("Continue")).has_value(); }));
    ASSERT_TRUE(clickWord(QStringLiteral("Continue"), QStringLiteral("onboarding step: 2"))) << session.log().toStdString();
    const QString workspace = screenshotPath(QStringLiteral("onboarding-workspace.png"));
    ASSERT_TRUE(showing(workspace, [&] { return word(QStringLiteral("Core")) && word(QStringLiteral("Start")); }))
        << "the workspace page does not read";
    ASSERT_TRUE(clickWord(QStringLiteral("Core"), QStringLiteral("onboarding preset: Core Monitor")))
        << session.log().toStdString();
    ASSERT_TRUE(showing(workspace, [&] { return word(QStringLiteral("Overview")) && word(QStringLiteral("Start")); }))
        << "Core's features are not listed";
    ASSERT_TRUE(clickWord(QStringLiteral("Start"), QStringLiteral("onboarding finished: Core Monitor")))
        << session.log().toStdString();
    ASSERT_TRUE(session.waitForLog(QStringLiteral("onboarding window closed"), 1, actionDeadlineMs));
    ASSERT_TRUE(test::waitUntil([&] { return wizardWindows(session).isEmpty(); }, actionDeadlineMs));

    // Exactly Core's switches and the flag.
    QSettings settings(test::settingsFileIn(session.home()), QSettings::IniFormat);
    QStringList stored;
    for (const QString& key : settings.allKeys())
        if (key.startsWith(QLatin1String("Quorvel.")))
            stored.append(key + QLatin1Char('=') + (settings.value(key).toBool() ? QLatin1String("on") : QLatin1String("off")));
    stored.sort();
    EXPECT_EQ(stored, (QStringList{"Quorvel.HasCompletedOnboarding=on", "Quorvel.Module.ShowCleanerTab=on",
                                   "Quorvel.Module.ShowClipboardVault=off", "Quorvel.Module.ShowDualAudioShare=off",
                                   "Quorvel.Module.ShowPrivacyShields=on", "Quorvel.Module.ShowQuickMirror=off",
                                   "Quorvel.Module.ShowQuickTogglesTab=on", "Quorvel.Module.ShowScreenRecorder=off",
                                   "Quorvel.Module.ShowScreenshotStudio=off", "Quorvel.Module.ShowWindowSnap=off"}));

    // The popover the wizard held open closes on a click of the icon now; the
    // next one shows its Toggles and Cleaner tabs, and no wizard.
    ASSERT_TRUE(test::clickUntil(display, [&] { return session.iconCentre(); },
                                 [&] { return !test::isViewable(display, session.popover().id); }, perClickMs,
                                 actionDeadlineMs));
    const qsizetype shown = session.logCount(QStringLiteral("onboarding shown:"));
    const std::optional<test::XWindow> popover = session.openPopover();
    ASSERT_TRUE(popover) << session.log().toStdString();
    const QString tabs = screenshotPath(QStringLiteral("onboarding-popover-after.png"));
    ASSERT_TRUE(test::waitUntil([&] {
        session.reopen();
        if (!test::capture(display, popover->id, tabs))
            return false;
        words = readWords(tabs);
        const auto tab = [&](const QString& name) {
            for (const Word& w : test::findWords(words, name))
                if (w.box.center().y() < 120)
                    return true;
            return false;
        };
        return tab(QStringLiteral("Toggles")) && tab(QStringLiteral("Cleaner"));
    }, readDeadlineMs)) << "the popover shows no Toggles and Cleaner tabs";
    EXPECT_EQ(session.logCount(QStringLiteral("onboarding shown:")), shown) << "no wizard once onboarding is done";
    EXPECT_TRUE(wizardWindows(session).isEmpty());
}

} // namespace
} // namespace quorvel
