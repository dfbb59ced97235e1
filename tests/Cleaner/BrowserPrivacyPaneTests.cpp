// The browser privacy section: when Erase works and the cookie caveat shows,
// the question and what one erase takes and reports, Quit reaching only the
// browser's own main process and the rescan a second later on the test's
// clock, and the pane's contact sheet.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Cleaner/ToolPanesFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Cleaner/BrowserPrivacyPane.h"
#include "Quorvel/Cleaner/CleanerTabState.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Platform/ApplicationQuitter.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Proc/LinuxRunningApplicationSource.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A delivered event can post another one, such as a future's follow-up, so a few rounds are run.
// Deferred deletions need their own call because processEvents does not deliver them, and replaced
// widgets would otherwise still be found by name.
void settlePrivacy()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The id is the browser's raw value, for example "Brave Browser". The tests find it again in
// purgingBrowserID and in the name of the pane's row.
BrowserPrivacyTarget browserTarget(PrivacyBrowserTarget browser, bool running = false, quint64 bytes = 0)
{
    BrowserPrivacyTarget target;
    target.id = rawValue(browser);
    target.browser = browser;
    target.isRunning = running;
    target.estimatedBytes = bytes;
    return target;
}

// The section on fakes: scans, erases and waits the test ends by hand.
struct PrivacySection {
    CleanerTabFixture tab;
    // One entry for each scan asked for, oldest first, so its size also tells how many scans were
    // started.
    QList<Pending<QList<BrowserPrivacyTarget>>> scans;
    // Holds copies of what the erase was called with, so a later change of the selection cannot
    // alter the record.
    struct Erase {
        QString id;
        QSet<PrivacyDataCategory> categories;
        PrivacyTimeRange range;
        Pending<PrivacyPurgeResult> answer;
    };
    QList<Erase> erases;
    QList<PrivacyBrowserTarget> quits;
    // The milliseconds asked for, with the promise that ends the wait. No real time passes.
    QList<QPair<int, Pending<void>>> waits;
    // Declared last and so destroyed first: its services write into the lists above, which must
    // still exist while it lives.
    std::unique_ptr<CleanerTabState> state;

    // The service functions hold this, so a section has to stay where it was built.
    PrivacySection()
    {
        auto services = std::make_shared<BrowserPrivacyPaneServices>();
        services->scanTargets = [this] { return pendingIn(scans); };
        services->purge = [this](const BrowserPrivacyTarget& target, const QSet<PrivacyDataCategory>& categories, PrivacyTimeRange range) {
            // QPromise can only be moved, so a shared pointer lets the caller's list and this
            // function both hold it.
            auto promise = std::make_shared<QPromise<PrivacyPurgeResult>>();
            // Started but not finished: the erase counts as running until the test answers it.
            promise->start();
            erases.append({target.id, categories, range, promise});
            return promise->future();
        };
        services->quit = [this](PrivacyBrowserTarget browser) { quits.append(browser); };
        services->wait = [this](int ms) {
            auto promise = std::make_shared<QPromise<void>>();
            promise->start();
            waits.append({ms, promise});
            return promise->future();
        };
        // Starts from the tab fixture's services and replaces just the browser privacy ones, then
        // hands them all to the state.
        CleanerTabServices all = tab.services();
        all.browserPrivacy = services;
        state = std::make_unique<CleanerTabState>(std::move(all));
    }
    BrowserPrivacyPaneState& pane() { return state->browserPrivacy(); }
    // Asks for a new scan and answers the newest one. It relies on rescan() calling scanTargets
    // before it returns, as scans.last() needs an entry. It may be called again to replace the
    // list.
    void scanned(const QList<BrowserPrivacyTarget>& targets)
    {
        pane().rescan();
        answerWith(scans.last(), targets);
        settlePrivacy();
    }
};

// Agrees to each request without touching a process. Polite and forced requests are kept apart, so
// a test can show that nothing was forced.
class RecordingQuitter final : public ApplicationQuitter {
public:
    bool requestQuit(const RunningApplication& application) override
    {
        asked.append(application.pid);
        return true;
    }
    bool forceQuit(const RunningApplication& application) override
    {
        forced.append(application.pid);
        return true;
    }
    QList<qint32> asked;
    QList<qint32> forced;
};

} // namespace

TEST(BrowserPrivacyPane, EraseWorksWhileAKindIsChosenAndNoEraseRuns)
{
    PrivacySection s;
    const BrowserPrivacyTarget firefox = browserTarget(PrivacyBrowserTarget::firefox);
    s.scanned({firefox, browserTarget(PrivacyBrowserTarget::brave)});
    EXPECT_TRUE(s.pane().canErase());
    // The kinds start out all chosen, so toggling each one once leaves none.
    for (PrivacyDataCategory category : allCases<PrivacyDataCategory>())
        s.pane().toggleCategory(category);
    EXPECT_FALSE(s.pane().canErase());
    s.pane().requestErase(firefox);
    EXPECT_TRUE(s.tab.questions.isEmpty()) << "nothing chosen: nothing asked";
    s.pane().toggleCategory(PrivacyDataCategory::cache);
    s.pane().toggleCategory(PrivacyDataCategory::history);
    // Cache was chosen before history, yet history comes first: the list follows the order of the
    // kinds, not of the clicks.
    EXPECT_EQ(s.pane().data().privacySelectedCategories, (QList<PrivacyDataCategory>{PrivacyDataCategory::history, PrivacyDataCategory::cache}));
    // Calls erase() directly, which skips the question. Its promise is never answered, so the
    // erase is still running at the next check.
    s.pane().erase(firefox);
    EXPECT_FALSE(s.pane().canErase()) << "one erase at a time";

    // No browser here keeps cookies without times: the caveat never shows on this system.
    PrivacySection caveat;
    caveat.scanned({firefox});
    caveat.pane().setTimeRange(PrivacyTimeRange::lastHour);
    EXPECT_FALSE(caveat.pane().showsCookieCaveat());
    // The caveat needs three things at once: a browser like Safari in the list, cookies among the
    // chosen kinds, and a limited time range. The steps below take away the last two in turn.
    caveat.scanned({browserTarget(PrivacyBrowserTarget::safari), firefox});
    EXPECT_TRUE(caveat.pane().showsCookieCaveat());
    caveat.pane().toggleCategory(PrivacyDataCategory::cookies);
    EXPECT_FALSE(caveat.pane().showsCookieCaveat());
    // Cookies are chosen again so that the time range is the one condition that differs in the
    // last check.
    caveat.pane().toggleCategory(PrivacyDataCategory::cookies);
    caveat.pane().setTimeRange(PrivacyTimeRange::allTime);
    EXPECT_FALSE(caveat.pane().showsCookieCaveat());
}

TEST(BrowserPrivacyPane, EraseAsksThenTakesTheChoiceOfThatMomentAndSaysHowItWent)
{
    PrivacySection s;
    const BrowserPrivacyTarget brave = browserTarget(PrivacyBrowserTarget::brave, false, 5000000);
    s.scanned({brave});
    s.pane().setTimeRange(PrivacyTimeRange::lastWeek);
    // One answer for each question, in order: the first request is declined, the second accepted.
    s.tab.answers = {false, true};
    s.pane().requestErase(brave);
    ASSERT_EQ(s.tab.questions.size(), 1);
    // Refers into the list of questions, which may move its elements when the next one is added,
    // so the checks on it come before the second request.
    const CleanerQuestion& q = s.tab.questions[0];
    EXPECT_EQ(q.title, QStringLiteral("Erase Brave Browser Data?"));
    EXPECT_TRUE(q.message.contains(QStringLiteral("history & cookies & cache for Brave Browser (Last 7 Days)"))) << q.message.toStdString();
    EXPECT_TRUE(q.message.contains(QStringLiteral("signs you out"))) << q.message.toStdString();
    // Declining the question must leave the engine untouched.
    EXPECT_TRUE(s.erases.isEmpty());

    s.pane().requestErase(brave);
    ASSERT_EQ(s.erases.size(), 1);
    EXPECT_EQ(s.pane().data().purgingBrowserID, QStringLiteral("Brave Browser"));
    // A change now reaches the next erase only.
    s.pane().toggleCategory(PrivacyDataCategory::cookies);
    s.pane().setTimeRange(PrivacyTimeRange::allTime);
    // Cookies were switched off and the range widened after the erase began, yet the recorded call
    // still has the three kinds and the last week.
    EXPECT_EQ(s.erases[0].categories, (QSet<PrivacyDataCategory>{PrivacyDataCategory::history, PrivacyDataCategory::cookies, PrivacyDataCategory::cache}));
    EXPECT_EQ(s.erases[0].range, PrivacyTimeRange::lastWeek);
    answerWith(s.erases[0].answer, PrivacyPurgeResult{PrivacyBrowserTarget::brave, 3000000, true, std::nullopt});
    // The end of an erase starts a scan by way of the event loop, so events are pumped until the
    // second scan is there; scans[1] does not exist before that.
    ASSERT_TRUE(waitUntil([&] { settlePrivacy(); return s.scans.size() == 2; }));
    EXPECT_TRUE(s.pane().data().purgingBrowserID.has_value()) << "until the fresh list is in";
    // The numbers fit together: 5,000,000 bytes estimated, 3,000,000 freed, 2,000,000 left. The
    // feedback takes the freed amount from the erase's result, the row its size from the new scan.
    answerWith(s.scans[1], QList<BrowserPrivacyTarget>{browserTarget(PrivacyBrowserTarget::brave, false, 2000000)});
    settlePrivacy();
    EXPECT_EQ(s.pane().data().privacyFeedback, QStringLiteral("Brave Browser: freed ") + Format::bytes(3000000));
    EXPECT_FALSE(s.pane().data().privacyFeedbackFailed);
    EXPECT_EQ(s.pane().data().privacyTargets[0].estimatedBytes, 2000000u);
    EXPECT_FALSE(s.pane().data().purgingBrowserID);

    // Failures: the engine's message, else "failed"; either way marked failed.
    const struct {
        std::optional<QString> message;
        QString shown;
    } failures[] = {{QStringLiteral("Brave Browser is running — quit it first."), QStringLiteral("Brave Browser: Brave Browser is running — quit it first.")},
                    {std::nullopt, QStringLiteral("Brave Browser: failed")}};
    // The feedback puts the browser's name before the message, so a message that already begins
    // with the name shows it twice.
    for (const auto& failure : failures) {
        s.tab.answers = {true};
        s.pane().requestErase(brave);
        answerWith(s.erases.last().answer, PrivacyPurgeResult{PrivacyBrowserTarget::brave, 0, false, failure.message});
        // Each finished erase adds one scan to the first. In the first pass two erases make 2 + 2
        // - 1 = 3 scans, in the second three erases make 4.
        ASSERT_TRUE(waitUntil([&] { settlePrivacy(); return s.scans.size() == 2 + s.erases.size() - 1; }));
        answerWith(s.scans.last(), QList<BrowserPrivacyTarget>{brave});
        settlePrivacy();
        EXPECT_EQ(s.pane().data().privacyFeedback, failure.shown);
        EXPECT_TRUE(s.pane().data().privacyFeedbackFailed);
    }
    s.state->pickSection(CleanerSection::browserPrivacy);
    // The section's status text repeats the latest feedback, here that of the second failure,
    // which had no message.
    EXPECT_EQ(s.state->statisticsText(), QStringLiteral("Brave Browser: failed"));
}

TEST(BrowserPrivacyPane, QuitRescansASecondLaterOnTheTestsClock)
{
    PrivacySection s;
    s.scanned({browserTarget(PrivacyBrowserTarget::firefox, true)});
    s.pane().quit(PrivacyBrowserTarget::firefox);
    EXPECT_EQ(s.quits, QList<PrivacyBrowserTarget>{PrivacyBrowserTarget::firefox});
    ASSERT_EQ(s.waits.size(), 1);
    // The length of the wait is checked as a number, since the fake wait never ends by itself.
    EXPECT_EQ(s.waits[0].first, 1000);
    settlePrivacy();
    EXPECT_EQ(s.scans.size(), 1) << "no rescan before the second is up";
    // Ending the wait by hand is what lets the rescan start.
    s.waits[0].second->finish();
    ASSERT_TRUE(waitUntil([&] { settlePrivacy(); return s.scans.size() == 2; }));
    // The second scan is left unanswered, so the pane must still show itself as scanning.
    EXPECT_TRUE(s.pane().data().isScanningPrivacy);
}

TEST(BrowserPrivacyPane, QuitReachesOnlyThisUsersBrowserByItsMainProcess)
{
    // The fixture machine runs Firefox in a launch scope: 1200 with its helpers 1201 and 1202.
    constexpr quint32 user = 1000;
    // Each row has the process id first, its parent's second and the user id last. 1201 and 1202
    // are children of 1200, which makes 1200 the main process.
    QList<ProcessIdentity> processes = {
        {1, 0, 1, 0},           {1000, 1, 900, user},     {1200, 1000, 5000, user}, {1201, 1200, 5100, user},
        {1202, 1200, 5200, user}, {1300, 1000, 6000, user}, {1301, 1300, 6100, user}, {1302, 1301, 7000, user},
        {1700, 1000, 8000, user}, {2000, 1000, 9000, user},
    };
    auto index = std::make_shared<const DesktopApplicationIndex>(DesktopApplicationIndex::load(
        {dataPath(QStringLiteral("Telemetry/engine/share")), dataPath(QStringLiteral("Telemetry/engine/share2"))}, {}, QLocale::c()));
    LinuxRunningApplicationSource source(dataPath(QStringLiteral("Telemetry/engine/proc")), user, nullptr, [index] { return index; });

    RecordingQuitter quitter;
    // The result is the number of applications asked to quit. Three Firefox processes give 1,
    // because the helpers go down with their parent and are not asked themselves.
    EXPECT_EQ(BrowserPrivacyPaneState::quitBrowser(PrivacyBrowserTarget::firefox, source.runningApplications(processes), quitter), 1);
    EXPECT_EQ(quitter.asked, QList<qint32>{1200});
    EXPECT_TRUE(quitter.forced.isEmpty());
    // With no running Chrome the call returns 0 and asks nobody.
    EXPECT_EQ(BrowserPrivacyPaneState::quitBrowser(PrivacyBrowserTarget::chrome, source.runningApplications(processes), quitter), 0);

    // The same program run by another user is never asked.
    for (ProcessIdentity& process : processes)
        if (process.pid >= 1200 && process.pid <= 1202)
            process.uid = user + 1;
    // A new recorder keeps the first call's request to 1200 out of this check. The source still
    // looks for user 1000, while the three processes now belong to 1001.
    RecordingQuitter stranger;
    EXPECT_EQ(BrowserPrivacyPaneState::quitBrowser(PrivacyBrowserTarget::firefox, source.runningApplications(processes), stranger), 0);
    EXPECT_TRUE(stranger.asked.isEmpty());
}

TEST(BrowserPrivacyPane, ContactSheetOfItsStates)
{
    // The name is more than a label: the checks in the loop are picked by words in it, such as
    // "failed", "running", "erasing" and "none found". A renamed screen must keep its word, or its
    // checks no longer run.
    struct Screen {
        const char* name;
        std::function<void(PrivacySection&)> drive;
    };
    const QList<BrowserPrivacyTarget> found{browserTarget(PrivacyBrowserTarget::chrome, false, 812000000),
                                            browserTarget(PrivacyBrowserTarget::brave, true, 120000000),
                                            browserTarget(PrivacyBrowserTarget::firefox, false, 96000000)};
    const Screen screens[] = {
        {"privacy: detecting", [](PrivacySection& s) { s.pane().rescan(); }},
        {"privacy: none found", [](PrivacySection& s) { s.scanned({}); }},
        {"privacy: listed, one running", [found](PrivacySection& s) { s.scanned(found); }},
        {"privacy: erasing, nothing else can start",
         [found](PrivacySection& s) {
             s.scanned(found);
             s.pane().setTimeRange(PrivacyTimeRange::lastHour);
             // Left unanswered on purpose, which holds the pane in its erasing state for the
             // picture.
             s.pane().erase(found[0]);
         }},
        {"privacy: a failed erase",
         [found](PrivacySection& s) {
             s.scanned(found);
             s.pane().erase(found[2]);
             answerWith(s.erases[0].answer, PrivacyPurgeResult{PrivacyBrowserTarget::firefox, 0, false,
                                                                QStringLiteral("The history database could not be opened.")});
             waitUntil([&] { settlePrivacy(); return s.scans.size() == 2; });
             // The failure is complete only when the scan after it is answered, so this second
             // scan gets the same list back.
             answerWith(s.scans[1], found);
         }},
        {"privacy: nothing chosen",
         [found](PrivacySection& s) {
             s.scanned(found);
             for (PrivacyDataCategory category : allCases<PrivacyDataCategory>())
                 s.pane().toggleCategory(category);
         }},
    };
    ContactSheet sheet;
    for (const Screen& screen : screens) {
        // A new section for each screen, so the fixed indexes used by the drive functions, such as
        // erases[0] and scans[1], hold each time.
        PrivacySection s;
        auto* pane = new BrowserPrivacyPane(s.pane());
        // The header row ends with the section's info button.
        ASSERT_NE(pane->findChild<SectionInfoButton*>(), nullptr);
        EXPECT_EQ(pane->findChild<SectionInfoButton*>()->section(), CleanerSection::browserPrivacy);
        // The pane is built and placed in the shot before the state is driven, so it has to follow
        // the changes by itself, not just draw a finished state.
        ViewShot shot(pane, {480, 560}, ColorScheme::dark);
        screen.drive(s);
        settlePrivacy();
        if (QString::fromLatin1(screen.name).contains(QLatin1String("failed"))) {
            QWidget* feedback = pane->findChild<QWidget*>(QStringLiteral("privacyFeedback"));
            ASSERT_NE(feedback, nullptr);
            // Orange marks a failed erase, so the symbol's hue tells failure apart without reading
            // the text.
            EXPECT_EQ(feedback->findChild<StorageSymbol*>()->hue(), StorageHue::orange);
        }
        if (QString::fromLatin1(screen.name).contains(QLatin1String("running"))) {
            QWidget* brave = pane->findChild<QWidget*>(QStringLiteral("privacyRow-Brave Browser"));
            ASSERT_NE(brave, nullptr);
            // A running browser's row offers Quit in place of Erase, and its detail line says why.
            EXPECT_NE(brave->findChild<QWidget*>(QStringLiteral("quitBrowser")), nullptr);
            EXPECT_EQ(brave->findChild<QWidget*>(QStringLiteral("eraseBrowser")), nullptr);
            EXPECT_EQ(brave->findChild<StorageText*>(QStringLiteral("detail"))->text(), QStringLiteral("Quit to erase"));
            // Clicks the real button, so the path from the row through the state to the quit
            // service is covered; the fake only notes Brave.
            QTest::mouseClick(brave->findChild<QAbstractButton*>(QStringLiteral("quitBrowser")), Qt::LeftButton);
            settlePrivacy();
            EXPECT_EQ(s.quits, QList<PrivacyBrowserTarget>{PrivacyBrowserTarget::brave});
        }
        // Chrome's erase is still running here, and it blocks the Erase buttons of the other rows
        // as well as its own.
        if (QString::fromLatin1(screen.name).contains(QLatin1String("erasing")))
            for (QAbstractButton* erase : pane->findChildren<QAbstractButton*>(QStringLiteral("eraseBrowser")))
                EXPECT_FALSE(erase->isEnabled());
        if (QString::fromLatin1(screen.name).contains(QLatin1String("none found")))
            EXPECT_NE(pane->findChild<QWidget*>(QStringLiteral("noBrowsers")), nullptr);
        sheet.add(QString::fromLatin1(screen.name), shot);
    }
    // An empty result means that no sheet was written, which fails the test.
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-privacy-pane.png")).isEmpty());
}
