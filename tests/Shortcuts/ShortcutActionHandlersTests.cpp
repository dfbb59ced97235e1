// What the shortcut actions run, over scripted capture, text reading, pins,
// guard and screen locker: the popover closing first, each flow's heads-up
// card and the actions still missing saying "Not available yet".
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/ShortcutActionHandlers.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/ScreenLocker.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include "tests/support/FakeHotKeyBackend.h"
#include "tests/support/TestSupport.h"

#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Failure = ScreenshotService::Failure;

struct CardLog final : HeadsUpPresenter {
    QList<HeadsUpCard> shown;
    void show(const HeadsUpCard& card) override { shown.append(card); }
    void dismiss(bool) override {}
    QString last() const { return shown.isEmpty() ? QString() : shown.last().title + QStringLiteral(" | ") + shown.last().subtitle; }
};

// A locker whose answer the test gives.
struct ScriptedLocker final : ScreenLocker {
    int asked = 0;
    int waitedMs = 0;
    QPromise<bool> answer;
    void lockSession() override { ++asked; }
    QFuture<bool> waitUntilLocked(int timeoutMs) override
    {
        waitedMs = timeoutMs;
        answer = QPromise<bool>();
        answer.start();
        return answer.future();
    }
    void reply(bool locked)
    {
        answer.addResult(locked);
        answer.finish();
    }
};

// The flows over scripted services: waits run at once (their lengths
// recorded), captures answer what the test set, the log says what ran.
struct FlowRig {
    NotificationCenter notifications;
    CardLog cards;
    ScriptedLocker locker;
    QObject context;
    QStringList log;
    QList<int> waits;
    ScreenshotService::Result captureAnswer;
    OCREngine::TextCapture textAnswer;
    std::optional<MediaCompressionResult> compression;
    bool clipboardPins = false;
    bool guard = false;
    std::unique_ptr<ShortcutActionHandlers> flows;

    FlowRig()
    {
        notifications.observe(QStringLiteral("Quorvel.ClosePopover"), &context,
                              [this](const QVariantMap&) { log.append(QStringLiteral("popover closed")); });
        ShortcutActionHandlers::Services s;
        s.notifications = &notifications;
        s.headsUp = [this] { return &cards; };
        s.later = [this](int delayMs, QObject*, std::function<void()> call) {
            waits.append(delayMs);
            call();
        };
        s.capture = [this](CaptureMode, bool copy, std::function<void(ScreenshotService::Result)> done) {
            log.append(copy ? QStringLiteral("capture, copied") : QStringLiteral("capture"));
            done(captureAnswer);
        };
        s.lastCompression = [this] { return compression; };
        s.folderName = [](const QString&) { return QStringLiteral("Pictures"); };
        s.reveal = [this](const QString& file, std::function<void(const QString&)>) { log.append(QStringLiteral("reveal ") + file); };
        s.recognizeText = [this](std::function<void()> captured, std::function<void(OCREngine::TextCapture)> done) {
            log.append(QStringLiteral("recognize"));
            if (!textAnswer.failure || textAnswer.failure->kind() != OCRFailure::Kind::cancelled)
                captured();
            done(textAnswer);
        };
        s.openInStudio = [this](const QString& file) {
            log.append(QStringLiteral("studio ") + file);
            return !file.endsWith(QLatin1String(".txt"));
        };
        s.pinFromClipboard = [this] {
            log.append(QStringLiteral("pin clipboard"));
            return clipboardPins;
        };
        s.pinFile = [this](const QString& file) {
            log.append(QStringLiteral("pin ") + file);
            return !file.endsWith(QLatin1String(".txt"));
        };
        s.isGuardArmed = [this] { return guard; };
        s.setGuardArmed = [this](bool armed) { guard = armed; };
        s.togglePresentation = [this] { log.append(QStringLiteral("presentation")); };
        s.locker = &locker;
        flows = std::make_unique<ShortcutActionHandlers>(std::move(s));
    }
    // Runs `flow` from a clean log and card list (cards still posted by an
    // earlier flow land first).
    void run(const std::function<void(ShortcutActionHandlers&)>& flow)
    {
        QCoreApplication::processEvents();
        log.clear();
        waits.clear();
        cards.shown.clear();
        flow(*flows);
    }
};

TEST(ShortcutActionHandlers, CaptureFlowsCloseThePopoverFirstAndReportEachOutcome)
{
    FlowRig rig;
    const QString file = QStringLiteral("/home/me/Pictures/Screenshot 1.png");
    const MediaCompressionResult compressed{file, file, 2000000, 500000, QStringLiteral("PNG"), MediaCompressionOutcome::compressed};
    const MediaCompressionResult kept{file, file, 2000000, 2000000, QStringLiteral("PNG"),
                                      MediaCompressionOutcome::keptOriginalNotSmaller};
    const struct {
        const char* what;
        ScreenshotService::Result answer;
        std::optional<MediaCompressionResult> compression;
        QString card;
    } screenshots[] = {
        {"compressed", {file, {}}, compressed,
         QStringLiteral("Screenshot saved to Pictures | Screenshot 1.png · ") + compressed.savingsSummary()},
        {"kept as it was", {file, {}}, kept, QStringLiteral("Screenshot saved to Pictures | Screenshot 1.png")},
        {"cancelled", {{}, Failure{Failure::Kind::cancelled, {}}}, {}, QString()},
        {"folder not writable", {{}, Failure{Failure::Kind::destinationUnavailable, QStringLiteral("/home/me/Locked")}}, {},
         QStringLiteral("Couldn't save screenshot | /home/me/Locked isn't writable")},
        {"tool failed", {{}, Failure{Failure::Kind::launchFailed, QStringLiteral("The capture tool could not start")}}, {},
         QStringLiteral("Screenshot failed | The capture tool could not start")},
    };
    for (const auto& c : screenshots) {
        rig.captureAnswer = c.answer;
        rig.compression = c.compression;
        rig.run([](ShortcutActionHandlers& f) { f.takeScreenshot(); });
        EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("capture, copied")})) << c.what;
        EXPECT_EQ(rig.waits, QList<int>{150}) << c.what;
        EXPECT_EQ(rig.cards.last(), c.card) << c.what;
    }
    // A tap on the saved card shows the file.
    rig.captureAnswer = {file, {}};
    rig.run([](ShortcutActionHandlers& f) { f.takeScreenshot(); });
    ASSERT_TRUE(rig.cards.shown.last().onTap);
    rig.cards.shown.last().onTap();
    EXPECT_EQ(rig.log.last(), QStringLiteral("reveal ") + file);

    // The studio: no card on success, the same error table otherwise.
    rig.run([](ShortcutActionHandlers& f) { f.openScreenshotStudio(); });
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("capture"), QStringLiteral("studio ") + file}));
    EXPECT_TRUE(rig.cards.shown.isEmpty());
    rig.captureAnswer = {{}, Failure{Failure::Kind::destinationUnavailable, QStringLiteral("/home/me/Locked")}};
    rig.run([](ShortcutActionHandlers& f) { f.openScreenshotStudio(); });
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Couldn't save screenshot | /home/me/Locked isn't writable"));

    // Pin: what the clipboard holds first, with no selection; else a capture.
    rig.clipboardPins = true;
    rig.run([](ShortcutActionHandlers& f) { f.pinToScreen(); });
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("pin clipboard")}));
    EXPECT_EQ(rig.waits, QList<int>{120});
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Pinned to Screen | Active floating reference window (F3 / Super+Alt+T)"));
    rig.clipboardPins = false;
    rig.captureAnswer = {file, {}};
    rig.run([](ShortcutActionHandlers& f) { f.pinToScreen(); });
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("pin clipboard"), QStringLiteral("capture"),
                                    QStringLiteral("pin ") + file}));
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Pinned to Screen | Always-on-top floating reference"));
    const struct {
        ScreenshotService::Result answer;
        QString card;
    } pins[] = {
        {{QStringLiteral("/tmp/not-a-picture.txt"), {}}, QString()},
        {{{}, Failure{Failure::Kind::cancelled, {}}}, QString()},
        {{{}, Failure{Failure::Kind::destinationUnavailable, QStringLiteral("/home/me/Locked")}},
         QStringLiteral("Pinning Failed | The folder /home/me/Locked cannot be written to.")},
    };
    for (const auto& c : pins) {
        rig.captureAnswer = c.answer;
        rig.run([](ShortcutActionHandlers& f) { f.pinToScreen(); });
        EXPECT_EQ(rig.cards.last(), c.card);
    }
}

TEST(ShortcutActionHandlers, RecognizedTextShowsAPreviewCutOnACharacterBoundary)
{
    FlowRig rig;
    const QString fortyFive(45, QLatin1Char('a'));
    const QString emoji = QString::fromUtf8("👍🏽"); // two code points, four UTF-16 units, one character
    const struct {
        QString text;
        QString preview;
    } cases[] = {
        {fortyFive, fortyFive},
        {fortyFive + QLatin1Char('b'), QString(42, QLatin1Char('a')) + QStringLiteral("...")},
        {QStringLiteral("one\ntwo\r\nthree"), QStringLiteral("one two three")},
        {QString(41, QLatin1Char('a')) + emoji + QStringLiteral("cdef"), QString(41, QLatin1Char('a')) + emoji + QStringLiteral("...")},
        {QString(40, QLatin1Char('a')) + emoji + emoji + QString(10, QLatin1Char('z')),
         QString(40, QLatin1Char('a')) + emoji + emoji + QStringLiteral("...")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutActionHandlers::textPreview(c.text), c.preview) << c.text.toStdString();

    rig.textAnswer = {QStringLiteral("Invoice 42"), std::nullopt};
    rig.run([](ShortcutActionHandlers& f) { f.extractText(); });
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("recognize")}));
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Text Copied to Clipboard (OCR) | \"Invoice 42\" (Paste with Ctrl+V)"));
    // The recognizing card goes up once the area is captured (posted to the main thread).
    ASSERT_TRUE(test::waitUntil([&] { return rig.cards.shown.size() == 2; }));
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Recognizing Text… | Reading text on this computer"));
    EXPECT_EQ(rig.cards.shown.last().durationSeconds, 15);

    const struct {
        OCRFailure failure;
        QString card;
    } failures[] = {
        {OCRFailure(OCRFailure::Kind::noTextFound), QStringLiteral("No Text Found | No readable text detected in the selected area")},
        {OCRFailure(OCRFailure::Kind::recognitionFailed, QStringLiteral("tesseract stopped")),
         QStringLiteral("OCR Failed | ") + OCRFailure(OCRFailure::Kind::recognitionFailed, QStringLiteral("tesseract stopped")).description()},
    };
    for (const auto& c : failures) {
        rig.textAnswer = {QString(), c.failure};
        rig.run([](ShortcutActionHandlers& f) { f.extractText(); });
        ASSERT_FALSE(rig.cards.shown.isEmpty());
        EXPECT_EQ(rig.cards.shown.first().title + QStringLiteral(" | ") + rig.cards.shown.first().subtitle, c.card);
    }
    rig.textAnswer = {QString(), OCRFailure(OCRFailure::Kind::cancelled)};
    rig.run([](ShortcutActionHandlers& f) { f.extractText(); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.cards.shown.isEmpty()) << "a dismissed selection shows nothing";
}

TEST(ShortcutActionHandlers, GuardLockAndPresentationLeaveThePopoverAndNameTheirOutcome)
{
    FlowRig rig;
    rig.run([](ShortcutActionHandlers& f) { f.toggleCameraMicGuard(); });
    EXPECT_TRUE(rig.guard);
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Camera & Mic Guard Armed | Watching for camera/mic activation"));
    rig.run([](ShortcutActionHandlers& f) { f.toggleCameraMicGuard(); });
    EXPECT_FALSE(rig.guard);
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Camera & Mic Guard Disarmed | Monitoring stopped"));
    EXPECT_EQ(rig.cards.shown.last().systemImage, QStringLiteral("eye.slash"));

    for (const bool locked : {true, false}) {
        rig.run([](ShortcutActionHandlers& f) { f.lockScreen(); });
        EXPECT_EQ(rig.cards.last(), QStringLiteral("Locking Screen… | Asking the session to lock")) << "waits for logind";
        rig.locker.reply(locked);
        ASSERT_TRUE(test::waitUntil([&] { return rig.cards.shown.size() == 2; }));
        EXPECT_EQ(rig.cards.last(), locked ? QStringLiteral("Screen Locked | Your session is locked")
                                           : QStringLiteral("Could not lock screen | No screen locker took the lock"));
    }
    EXPECT_EQ(rig.locker.asked, 2);
    EXPECT_EQ(rig.locker.waitedMs, RemoteCommandExecutor::screenLockWaitMs);

    rig.run([](ShortcutActionHandlers& f) { f.togglePresentation(); });
    EXPECT_EQ(rig.log, QStringList{QStringLiteral("presentation")}) << "nothing closes the popover";
}

TEST(ShortcutActionHandlers, KeysRunTheFlowsAndActionsWithoutServicesSayNotAvailableYet)
{
    FlowRig rig;
    QTemporaryDir dir;
    Settings settings(dir.filePath(QStringLiteral("quorvel.conf")));
    FakeHotKeyBackend backend;
    GlobalHotKeyManager hotKeys(backend);
    GlobalShortcutsController shortcuts({&settings, &hotKeys, nullptr, [&] { return &rig.cards; }, {}});
    rig.flows->install(shortcuts);

    rig.run([&](ShortcutActionHandlers&) { backend.press(hotkey_actions::defaultCombo(HotKeyAction::presentationPrivacy)); });
    EXPECT_EQ(rig.log, QStringList{QStringLiteral("presentation")});
    rig.captureAnswer = {QStringLiteral("/home/me/Pictures/a.png"), {}};
    rig.run([&](ShortcutActionHandlers&) { shortcuts.perform(HotKeyAction::takeScreenshot); });
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("capture, copied")}));

    // No vault window on this computer (and no recorder, no window snapping): the card says so.
    for (HotKeyAction action : {HotKeyAction::clipboardVault, HotKeyAction::recordScreen, HotKeyAction::snapMaximize}) {
        rig.run([&](ShortcutActionHandlers&) { shortcuts.perform(action); });
        ASSERT_EQ(rig.cards.shown.size(), 1) << hotkey_actions::rawValue(action).toStdString();
        EXPECT_EQ(rig.cards.shown[0].subtitle, QStringLiteral("Not available yet"));
        EXPECT_TRUE(rig.log.isEmpty());
    }
}

} // namespace
} // namespace quorvel
