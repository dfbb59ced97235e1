#pragma once

#include "QuorvelKit/Platform/CaptureTool.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWindow>

namespace quorvel {

class CaptureOverlayWindow;

// Screenshots on X11 inside the program: every screen is grabbed through Qt
// (QScreen::grabWindow of the root window), then, for an area or a window, the
// frozen picture is shown on one overlay per screen where the user drags an
// area or clicks a window (frames from the window manager's stacking list);
// Esc or a right click cancels. The whole screen is written at once.
//
// Windows of ours that carry the property `excludedFromCaptureProperty`
// (the heads-up card, pinned pictures) are hidden while the screens are
// grabbed and shown again afterwards. Other sessions (Wayland) report that
// the capture cannot start. Main thread.
class X11CaptureTool final : public QObject, public CaptureTool {
    Q_OBJECT
public:
    // How long hidden windows get to leave the screen before the grab.
    static constexpr int hideSettleMs = 150;

    explicit X11CaptureTool(QObject* parent = nullptr);
    ~X11CaptureTool() override;

    void capture(CaptureMode mode, const QString& pngPath, std::function<void(CaptureOutcome)> done) override;

    // The overlays of the capture in progress (for tests driving them).
    QList<CaptureOverlayWindow*> overlays() const;

private:
    void grabAndContinue();
    void pick(QRect globalRect);
    void end(CaptureOutcome outcome);
    void closeOverlays();
    // A rectangle of the virtual desktop (logical pixels) in the grabbed picture's pixels.
    QRect inDesktopPixels(QRect logical) const;

    bool m_busy = false;
    CaptureMode m_mode = CaptureMode::interactiveSelection;
    QString m_path;
    std::function<void(CaptureOutcome)> m_done;
    QList<QPointer<QWindow>> m_hidden;
    QImage m_desktop;     // every screen, device pixels
    QRect m_desktopRect;  // the virtual desktop, logical pixels
    double m_scale = 1;   // device pixels per logical pixel
    QList<CaptureOverlayWindow*> m_overlays;
};

} // namespace quorvel
