// The capture flows over scripted capture, text reading, pins and recorder:
// the popover closing first, each flow's heads-up card, and a missing
// service refused when the flows are made.
#include "Quorvel/Capture/ScreenCaptureFlows.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

using Failure = ScreenshotService::Failure;

struct CardLog final : HeadsUpPresenter {
    QList<HeadsUpCard> shown;
    void show(const HeadsUpCard& card) override { shown.append(card); }
    void dismiss(bool) override {}
    // An empty string means that no card was shown, and the tables below use it for exactly that.
    QString last() const { return shown.isEmpty() ? QString() : shown.last().title + QStringLiteral(" | ") + shown.last().subtitle; }
};

// The flows over scripted services: waits run at once (their lengths
// recorded), captures answer what the test set, the log says what ran.
struct FlowRig {
    // The services point into this rig, so it must stay in one place while the flows live. The
    // flows are declared last and so are destroyed first, before anything they refer to.
    NotificationCenter notifications;
    CardLog cards;
    QObject context;
    QStringList log;
    QList<int> waits;
    ScreenshotService::Result captureAnswer;
    OCREngine::TextCapture textAnswer;
    std::optional<MediaCompressionResult> compression;
    bool clipboardPins = false;
    // Three answers: no value when there is no recorder, otherwise whether it is recording.
    std::optional<bool> recording;
    std::unique_ptr<ScreenCaptureFlows> flows;

    ScreenCaptureFlows::Services services()
    {
        ScreenCaptureFlows::Services s;
        s.notifications = &notifications;
        s.headsUp = [this] { return &cards; };
        // Calling straight away makes a whole flow finish inside run(), so the log can be checked
        // as soon as it returns. Only the length of the wait is kept.
        s.later = [this](int delayMs, QObject*, std::function<void()> call) {
            waits.append(delayMs);
            call();
        };
        // The capture mode is ignored; what the log keeps is whether a copy to the clipboard was
        // asked for, which is how a plain screenshot differs from a capture for the studio or a
        // pin.
        s.capture = [this](CaptureMode, bool copy, std::function<void(ScreenshotService::Result)> done) {
            log.append(copy ? QStringLiteral("capture, copied") : QStringLiteral("capture"));
            done(captureAnswer);
        };
        s.lastCompression = [this] { return compression; };
        s.folderName = [](const QString&) { return QStringLiteral("Pictures"); };
        s.reveal = [this](const QString& file, std::function<void(const QString&)>) { log.append(QStringLiteral("reveal ") + file); };
        // Follows the order of a real reading: first the area is captured, then the result comes.
        // A cancelled selection never captured an area, so captured() is skipped for it.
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
        // A name ending in .txt plays the part of a file that can't be shown as a picture.
        s.pinFile = [this](const QString& file) {
            log.append(QStringLiteral("pin ") + file);
            return !file.endsWith(QLatin1String(".txt"));
        };
        s.toggleRecording = [this] { log.append(QStringLiteral("record display")); };
        s.recordingUnderWay = [this] { return recording; };
        return s;
    }

    FlowRig()
    {
        // The popover is closed through a notification, so logging it here shows where the closing
        // falls among the service calls.
        notifications.observe(QStringLiteral("Quorvel.ClosePopover"), &context,
                              [this](const QVariantMap&) { log.append(QStringLiteral("popover closed")); });
        flows = std::make_unique<ScreenCaptureFlows>(services());
    }
    // Runs `flow` from a clean log and card list (cards still posted by an
    // earlier flow land first).
    void run(const std::function<void(ScreenCaptureFlows&)>& flow)
    {
        // Cards posted by an earlier flow must arrive before the lists are cleared; otherwise they
        // would turn up among this flow's cards.
        QCoreApplication::processEvents();
        log.clear();
        waits.clear();
        cards.shown.clear();
        flow(*flows);
    }
};

TEST(ScreenCaptureFlows, CloseThePopoverFirstAndReportEachOutcome)
{
    FlowRig rig;
    const QString file = QStringLiteral("/home/me/Pictures/Screenshot 1.png");
    const MediaCompressionResult compressed{file, file, 2000000, 500000, QStringLiteral("PNG"), MediaCompressionOutcome::compressed};
    // The same size before and after: nothing was saved, so the card leaves out the savings that
    // the compressed one shows after the file name.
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
    // The log order proves that the popover is gone before the capture starts, so that it can't be
    // in the picture. The 150 ms wait is asked for once, whatever the outcome.
    for (const auto& c : screenshots) {
        rig.captureAnswer = c.answer;
        rig.compression = c.compression;
        rig.run([](ScreenCaptureFlows& f) { f.takeScreenshot(CaptureMode::interactiveSelection); });
        EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("capture, copied")})) << c.what;
        EXPECT_EQ(rig.waits, QList<int>{150}) << c.what;
        EXPECT_EQ(rig.cards.last(), c.card) << c.what;
    }
    // A tap on the saved card shows the file.
    rig.captureAnswer = {file, {}};
    rig.run([](ScreenCaptureFlows& f) { f.takeScreenshot(CaptureMode::interactiveSelection); });
    // Check that there is an action first, since calling an empty std::function throws.
    ASSERT_TRUE(rig.cards.shown.last().onTap);
    rig.cards.shown.last().onTap();
    EXPECT_EQ(rig.log.last(), QStringLiteral("reveal ") + file);

    // The studio: no card on success, the same error table otherwise.
    rig.run([](ScreenCaptureFlows& f) { f.captureAreaAndEdit(); });
    // The capture is not copied to the clipboard here, as the picture goes on to the studio.
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("capture"), QStringLiteral("studio ") + file}));
    EXPECT_TRUE(rig.cards.shown.isEmpty());
    rig.captureAnswer = {{}, Failure{Failure::Kind::destinationUnavailable, QStringLiteral("/home/me/Locked")}};
    rig.run([](ScreenCaptureFlows& f) { f.captureAreaAndEdit(); });
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Couldn't save screenshot | /home/me/Locked isn't writable"));

    // Pin: what the clipboard holds first, with no selection; else a capture.
    rig.clipboardPins = true;
    rig.run([](ScreenCaptureFlows& f) { f.pinToScreen(); });
    // With a clipboard that can be pinned, the flow ends there: no capture is logged, and the only
    // wait is the 120 ms one.
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("pin clipboard")}));
    EXPECT_EQ(rig.waits, QList<int>{120});
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Pinned to Screen | Active floating reference window (F3 / Super+Alt+T)"));
    rig.clipboardPins = false;
    rig.captureAnswer = {file, {}};
    rig.run([](ScreenCaptureFlows& f) { f.pinToScreen(); });
    // The clipboard is tried again and refuses, and only then is an area captured and its file
    // pinned.
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("pin clipboard"), QStringLiteral("capture"),
                                    QStringLiteral("pin ") + file}));
    EXPECT_EQ(rig.cards.last(), QStringLiteral("Pinned to Screen | Always-on-top floating reference"));
    // The clipboard still refuses, so each row reaches the capture. A file that can't be pinned
    // and a cancelled selection both end without a card; an unwritable folder gets its own
    // wording, different from the screenshot's.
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
        rig.run([](ScreenCaptureFlows& f) { f.pinToScreen(); });
        EXPECT_EQ(rig.cards.last(), c.card);
    }
}

TEST(ScreenCaptureFlows, RecognizedTextShowsAPreviewCutOnACharacterBoundary)
{
    FlowRig rig;
    // 45 characters is the most that is shown whole. One more and the text is cut to 42 plus three
    // dots, which is 45 again.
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
    // In the fourth row the 42nd character is the emoji, which fills UTF-16 units 42 to 45.
    // Cutting at 42 units would split it, so the count has to go by whole characters. In the third
    // row a line break becomes one space, also when it is written as two characters.
    for (const auto& c : cases)
        EXPECT_EQ(ScreenCaptureFlows::textPreview(c.text), c.preview) << c.text.toStdString();

    rig.textAnswer = {QStringLiteral("Invoice 42"), std::nullopt};
    rig.run([](ScreenCaptureFlows& f) { f.extractText(); });
    EXPECT_EQ(rig.log, (QStringList{QStringLiteral("popover closed"), QStringLiteral("recognize")}));
    // The result card is already the last one here. The scripted reading finishes inside run(),
    // while the recognizing card is only posted and lands afterwards, so the two arrive in
    // reverse.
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
        rig.run([](ScreenCaptureFlows& f) { f.extractText(); });
        ASSERT_FALSE(rig.cards.shown.isEmpty());
        // Looks at the first card, because the posted recognizing card may still land after the
        // failure.
        EXPECT_EQ(rig.cards.shown.first().title + QStringLiteral(" | ") + rig.cards.shown.first().subtitle, c.card);
    }
    rig.textAnswer = {QString(), OCRFailure(OCRFailure::Kind::cancelled)};
    rig.run([](ScreenCaptureFlows& f) { f.extractText(); });
    // Let anything posted arrive before checking that there is nothing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.cards.shown.isEmpty()) << "a dismissed selection shows nothing";
}

TEST(ScreenCaptureFlows, RecordingGoesToTheRecorderAndEveryServiceIsRequired)
{
    FlowRig rig;
    rig.run([](ScreenCaptureFlows& f) { f.toggleRecording(); });
    // This is the whole log: unlike the other flows, recording does not close the popover itself.
    EXPECT_EQ(rig.log, QStringList{QStringLiteral("record display")}) << "the recorder's own bar takes over";
    EXPECT_EQ(rig.flows->recordingUnderWay(), std::nullopt) << "no recorder yet";
    // The flows were made before this change and still see it, so the recorder is asked at each
    // call and its answer is not kept.
    rig.recording = true;
    EXPECT_EQ(rig.flows->recordingUnderWay(), true);

    // A root that forgot a service fails when it makes the flows, not when a user clicks.
    using Services = ScreenCaptureFlows::Services;
    const struct {
        const char* what;
        // A plain function pointer is enough, as none of the lambdas below captures anything.
        void (*drop)(Services&);
    } missing[] = {
        {"notifications", [](Services& s) { s.notifications = nullptr; }},
        {"card", [](Services& s) { s.headsUp = {}; }},
        {"capture", [](Services& s) { s.capture = {}; }},
        {"text reading", [](Services& s) { s.recognizeText = {}; }},
        {"studio", [](Services& s) { s.openInStudio = {}; }},
        {"pins", [](Services& s) { s.pinFile = {}; }},
        {"recorder", [](Services& s) { s.toggleRecording = {}; }},
    };
    for (const auto& c : missing) {
        // Each row starts from a complete set, so exactly one service is missing and the exception
        // can only be about that one.
        Services s = rig.services();
        c.drop(s);
        EXPECT_THROW(ScreenCaptureFlows{std::move(s)}, std::invalid_argument) << c.what;
    }
    Services withoutTimer = rig.services();
    // The timer is the one service tried here that may be left out.
    withoutTimer.later = {};
    EXPECT_NO_THROW(ScreenCaptureFlows{std::move(withoutTimer)}) << "a single-shot timer stands in";
}

} // namespace
} // namespace quorvel
