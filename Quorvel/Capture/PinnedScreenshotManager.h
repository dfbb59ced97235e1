#pragma once

#include "Quorvel/Capture/PinnedScreenshotWindowController.h"

#include "QuorvelKit/Platform/ClipboardSource.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quorvel {

class AltKeyMonitor;
class StillImageCodecs;

// Every open pin, in the order they were made. It makes each pin's
// controller, gives it the next place of the cascade (which only grows, so
// the ninth pin of the session takes the first one's place again), keeps it
// while its panel is open and lets it go when the panel closes. It decides
// what pinning the clipboard shows, and watches the Alt keys while a pin
// lets clicks through. Made once by the application. Main thread only.
class PinnedScreenshotManager : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        ClipboardSource& clipboard;
        // Reads picture files Qt cannot (HEIC, AVIF); none: Qt's readers only.
        const StillImageCodecs* codecs = nullptr;
        // Reads the text of a picture; the future fails when it finds none.
        std::function<QFuture<QString>(const QImage&)> recognizeText;
        // Opens a pin's picture in the Screenshot Studio.
        std::function<void(const QImage&, const QString& title, std::function<void(const QImage&)> onUpdate)> openInEditor;
        // None: clicks are never let through (the Alt keys cannot be seen).
        AltKeyMonitor* altKeys = nullptr;
        std::function<void(QWidget*)> keepOnAllWorkspaces;
        // The area pins are placed in (none: 1440 × 900 at the origin);
        // default: the primary screen's area without panels.
        std::function<std::optional<QRect>()> visibleArea;
        // Asks over `from` whether `count` pins may all close; default: a question.
        std::function<bool(QWidget* from, int count)> confirmCloseAll;
        PinViewState::Schedule schedule;
        int animationMs = 200;
    };

    explicit PinnedScreenshotManager(Dependencies dependencies, QObject* parent = nullptr);
    ~PinnedScreenshotManager() override;

    // Pins what the clipboard holds: a picture; else the picture file a local
    // file address names (pictures above ImageCompressionEngine::maximumPixels
    // are refused unread); else a colour swatch for a colour's text; else a
    // text card. Null when nothing there can be pinned.
    PinnedScreenshotWindowController* pinFromClipboard();
    // Opens a new pin of `picture` above the other windows.
    PinnedScreenshotWindowController* pin(const QImage& picture);
    // Closes every pin (without asking).
    void closeAll();
    // What a pin's "Close All Pins" runs: with more than one pin open it asks first, naming how many.
    void closeAllAsking(QWidget* from);

    int activePinCount() const { return int(m_pinned.size()); }
    const QList<PinnedScreenshotWindowController*>& pinned() const { return m_pinned; }
    int cascadeCount() const { return m_cascadeCount; }

    // A picture file as a pin reads it: local, at most maximumPixels by its header.
    static std::optional<QImage> readLocalPicture(const QString& path, const StillImageCodecs* codecs);
    // The picture the clipboard content offers first (see pinFromClipboard()); none when it offers nothing pinnable.
    static std::optional<QImage> pinnablePicture(const ClipboardContent& content, const StillImageCodecs* codecs);

signals:
    void activePinCountChanged(int count);

private:
    void removeClosed(PinnedScreenshotWindowController* controller);
    void clickThroughChanged();
    void copyImage(const QImage& picture);

    Dependencies m_deps;
    PinEnvironment m_environment;
    QList<PinnedScreenshotWindowController*> m_pinned;
    int m_cascadeCount = 0;
    bool m_watchingAlt = false;
};

} // namespace quorvel
