#pragma once

#include "Quorvel/Shortcuts/HotKeyAction.h"

#include "QuorvelKit/Capture/OCREngine.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Foundation/MediaCompression.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QImage;

namespace quorvel {

class GlobalShortcutsController;
class HeadsUpPresenter;
class NotificationCenter;
class ScreenLocker;

// What the shortcut actions do, one function per flow, and the same
// functions behind the tray menu's and the quick toggles' entries, so every
// way in runs one flow. The four capture flows close the popover first
// ("Quorvel.ClosePopover"), wait a moment for it to leave the screen, and
// report on the heads-up card; so does the lock (once logind answered) and
// the guard. Services that are missing leave their actions to say "Not
// available yet". Main thread.
class ShortcutActionHandlers : public QObject {
    Q_OBJECT
public:
    static constexpr int captureDelayMs = 150;
    static constexpr int pinDelayMs = 120;
    // The longest a recognized text is shown whole on the card, and how much of a longer one.
    static constexpr qint64 previewWhole = 45;
    static constexpr qint64 previewCut = 42;

    struct Services {
        NotificationCenter* notifications = nullptr;
        std::function<HeadsUpPresenter*()> headsUp;
        // Runs `call` after `delayMs` unless `context` went first; default: a single-shot timer.
        std::function<void(int delayMs, QObject* context, std::function<void()> call)> later;

        // Screenshots: none while the capture part is not made yet.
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

        std::function<bool()> isGuardArmed;
        std::function<void(bool armed)> setGuardArmed;
        std::function<void()> togglePresentation;
        ScreenLocker* locker = nullptr;
        std::function<void()> toggleClipboardVault;
    };

    explicit ShortcutActionHandlers(Services services, QObject* parent = nullptr);

    // Hands the controller a handler for every action whose services are here.
    void install(GlobalShortcutsController& shortcuts);
    // Whether `action` has what it needs on this computer now.
    bool handles(HotKeyAction action) const;

    void takeScreenshot(CaptureMode mode = CaptureMode::interactiveSelection);
    void extractText();
    void openScreenshotStudio();
    void pinToScreen();
    void toggleCameraMicGuard();
    void lockScreen();
    void togglePresentation();
    void toggleClipboardVault();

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
