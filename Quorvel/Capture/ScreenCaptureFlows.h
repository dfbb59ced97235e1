#pragma once

#include "Quorvel/Shortcuts/CaptureFlows.h"

#include "QuorvelKit/Capture/OCREngine.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Foundation/MediaCompression.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

class HeadsUpPresenter;
class NotificationCenter;

// The capture flows behind the tray menu, the quick toggles and the hot
// keys: screenshots, the Screenshot Studio, text reading, pins and the
// recording of the whole display. Each capture closes the popover first
// ("Quorvel.ClosePopover"), waits a moment for it to leave the screen, and
// reports on the heads-up card. Made once by the program's root over the
// capture part's services, which the root may make later in the launch (its
// calls look them up each time). Main thread.
class ScreenCaptureFlows final : public QObject, public CaptureFlows {
    Q_OBJECT
public:
    static constexpr int captureDelayMs = 150;
    static constexpr int pinDelayMs = 120;
    // The longest a recognized text is shown whole on the card, and how much of a longer one.
    static constexpr qint64 previewWhole = 45;
    static constexpr qint64 previewCut = 42;

    // What the flows run. Every call is required (the constructor throws
    // std::invalid_argument on a missing one), except `later`.
    struct Services {
        NotificationCenter* notifications = nullptr;
        // The card; none while it is not made yet (the flow then shows nothing).
        std::function<HeadsUpPresenter*()> headsUp;
        // Runs `call` after `delayMs` unless `context` went first; default: a single-shot timer.
        std::function<void(int delayMs, QObject* context, std::function<void()> call)> later;

        std::function<void(CaptureMode, bool copyToClipboard, std::function<void(ScreenshotService::Result)>)> capture;
        std::function<std::optional<MediaCompressionResult>()> lastCompression;
        std::function<QString(const QString& folder)> folderName;
        // Shows the file in the file manager; `failed` says why it could not.
        std::function<void(const QString& file, std::function<void(const QString& failed)>)> reveal;
        // Reads the text of a dragged area onto the clipboard.
        std::function<void(std::function<void()> onCaptureFinished, std::function<void(OCREngine::TextCapture)> done)>
            recognizeText;
        // Opens a picture in the Screenshot Studio; false when the file is not a picture.
        std::function<bool(const QString& file)> openInStudio;
        // Pinned pictures: pins what the clipboard holds (false: nothing
        // pinnable), and pins a picture file (false: not a picture).
        std::function<bool()> pinFromClipboard;
        std::function<bool(const QString& file)> pinFile;
        // The recorder's host: records the whole display or stops the
        // recording under way, and whether one is (none: no recorder yet).
        std::function<void()> toggleRecording;
        std::function<std::optional<bool>()> recordingUnderWay;
    };

    explicit ScreenCaptureFlows(Services services, QObject* parent = nullptr);

    void takeScreenshot(CaptureMode mode) override;
    void captureAreaAndEdit() override;
    void extractText() override;
    void pinToScreen() override;
    void toggleRecording() override;
    std::optional<bool> recordingUnderWay() const override;

    // The recognized text as the card shows it: line breaks as spaces, and
    // past 45 characters its first 42 and three full stops (never cutting
    // a character made of several code points, as an emoji).
    static QString textPreview(const QString& text);

private:
    void launchCaptureTask(int delayMs, std::function<void()> flow);
    void show(const QString& title, const QString& subtitle, const QString& symbol, const QColor& tint, double seconds,
              std::function<void()> onTap = {});
    // The capture error table of the screenshot and studio flows.
    void showCaptureFailure(const ScreenshotService::Failure& failure);

    Services m_services;
};

} // namespace quorvel
