/*
 * Takes a screenshot in steps driven by the event loop: capture() hides the marked windows,
 * grabAndContinue() freezes the desktop in one picture, pick() cuts out the chosen part and saves
 * it, and end() reports the outcome. Full-screen mode goes straight to pick(); the other modes put
 * an overlay on each screen and wait for its signal. m_busy is set in capture() and cleared in
 * end(), so one screenshot runs at a time and the members hold its state alone.
 */
#include "QuorvelKit/Platform/Linux/X11/X11CaptureTool.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/X11/CaptureOverlayWindow.h"
#include "QuorvelKit/Platform/Linux/X11/X11RootGrab.h"
#include "QuorvelKit/Platform/Linux/X11/X11WindowStack.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>

namespace quorvel {
namespace {

// QSaveFile puts the file in place on commit(), so a failed write leaves an earlier file at that
// path as it was.
bool writePng(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    return writer.write(image) && file.commit();
}

} // namespace

X11CaptureTool::X11CaptureTool(QObject* parent)
    : QObject(parent)
{
}

// Takes the overlays down; a capture still under way is dropped without calling its callback.
X11CaptureTool::~X11CaptureTool()
{
    closeOverlays();
}

QList<CaptureOverlayWindow*> X11CaptureTool::overlays() const
{
    return m_overlays;
}

void X11CaptureTool::capture(CaptureMode mode, const QString& pngPath, std::function<void(CaptureOutcome)> done)
{
    // Answers from the event loop, so the callback does not run inside capture(), and leaves
    // m_done to the capture that may be under way.
    auto refuse = [this, &done](const char* message) {
        QTimer::singleShot(0, this, [done, text = kit::tr(message)] { done({CaptureOutcome::Kind::launchFailed, text}); });
    };
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return refuse(QT_TRANSLATE_NOOP("Quorvel", "Screenshots need an X11 session on this computer."));
    if (QGuiApplication::screens().isEmpty())
        return refuse(QT_TRANSLATE_NOOP("Quorvel", "This computer has no screen to capture."));
    if (m_busy)
        return refuse(QT_TRANSLATE_NOOP("Quorvel", "A screenshot is already being taken."));
    m_busy = true;
    m_mode = mode;
    m_path = pngPath;
    m_done = std::move(done);

    m_hidden.clear();
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->property(excludedFromCaptureProperty).toBool()) {
            window->hide();
            m_hidden.append(window);
        }
    }
    // Unmapped windows leave the screen once the X server and the windows
    // beneath have repainted; with nothing hidden the grab can start at once.
    QTimer::singleShot(m_hidden.isEmpty() ? 0 : hideSettleMs, this, &X11CaptureTool::grabAndContinue);
}

QRect X11CaptureTool::inDesktopPixels(QRect logical) const
{
    return X11DesktopPicture{{}, m_desktopRect, m_scale}.inPixels(logical);
}

void X11CaptureTool::grabAndContinue()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    X11DesktopPicture desktop = x11GrabDesktop();
    m_scale = desktop.scale;
    m_desktopRect = desktop.logical;
    m_desktop = std::move(desktop.pixels);
    for (const QPointer<QWindow>& window : std::as_const(m_hidden))
        if (window)
            window->show();
    m_hidden.clear();

    if (m_mode == CaptureMode::fullScreen) {
        pick(m_desktopRect);
        return;
    }
    QList<QRect> windows;
    if (m_mode == CaptureMode::window) {
        for (const QRect& frame : x11VisibleWindowFrames()) {
            // Frames are divided by the scale to match the logical coordinates of the screens: at
            // scale 1.5, the corner (300, 150) becomes (200, 100).
            const QRect logical(frame.topLeft() / m_scale, frame.size() / m_scale);
            windows.append(logical);
        }
    }
    for (QScreen* screen : screens) {
        auto* overlay = new CaptureOverlayWindow(screen, m_desktop.copy(inDesktopPixels(screen->geometry())),
                                                 m_mode == CaptureMode::window, windows);
        connect(overlay, &CaptureOverlayWindow::picked, this, &X11CaptureTool::pick);
        connect(overlay, &CaptureOverlayWindow::cancelled, this, [this] { end({CaptureOutcome::Kind::cancelled, {}}); });
        m_overlays.append(overlay);
        overlay->show();
    }
}

void X11CaptureTool::pick(QRect globalRect)
{
    const QRect area = globalRect.intersected(m_desktopRect);
    // An overlay's pick that misses the desktop is dropped, with the overlays left open for
    // another.
    if (area.isEmpty())
        return;
    const QImage picture = m_desktop.copy(inDesktopPixels(area));
    closeOverlays();
    if (!writePng(picture, m_path)) {
        end({CaptureOutcome::Kind::launchFailed, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The screenshot could not be saved."))});
        return;
    }
    end({CaptureOutcome::Kind::written, {}});
}

void X11CaptureTool::end(CaptureOutcome outcome)
{
    closeOverlays();
    m_desktop = QImage();
    m_busy = false;
    // The state is reset and the callback moved out before it is called, so it may start another
    // capture() at once.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(outcome);
}

void X11CaptureTool::closeOverlays()
{
    for (CaptureOverlayWindow* overlay : std::as_const(m_overlays)) {
        overlay->setKeyboardGrabEnabled(false);
        overlay->hide();
        // Deferred, because this can run inside a signal of the very overlay being removed.
        overlay->deleteLater();
    }
    m_overlays.clear();
}

} // namespace quorvel
