/*
 * One pick is open at a time, and the stored callback doubles as the busy flag. The overlays
 * report either a colour or a cancel, and both lead to end(), which takes every overlay down
 * before it answers.
 */
#include "QuorvelKit/Platform/Linux/X11/X11ColorSampler.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/X11/ColorSamplerOverlayWindow.h"
#include "QuorvelKit/Platform/Linux/X11/X11RootGrab.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace quorvel {

X11ColorSampler::X11ColorSampler(QObject* parent)
    : QObject(parent)
{
}

X11ColorSampler::~X11ColorSampler()
{
    closeOverlays();
}

void X11ColorSampler::pick(std::function<void(ColorPick)> done)
{
    // Refusals are answered from the event loop, not from inside pick(). The callback is copied
    // into the timer because `done` is held by reference here and is gone once pick() returns.
    auto refuse = [this, &done](const char* message) {
        QTimer::singleShot(0, this, [done, text = kit::tr(message)] { done({std::nullopt, text}); });
    };
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return refuse(QT_TRANSLATE_NOOP("Quorvel", "Colours can be picked from the screen in an X11 session only."));
    if (QGuiApplication::screens().isEmpty())
        return refuse(QT_TRANSLATE_NOOP("Quorvel", "This computer has no screen to pick a colour from."));
    if (m_done)
        return refuse(QT_TRANSLATE_NOOP("Quorvel", "A colour is already being picked."));
    m_done = std::move(done);
    const X11DesktopPicture desktop = x11GrabDesktop();
    for (QScreen* screen : QGuiApplication::screens()) {
        auto* overlay = new ColorSamplerOverlayWindow(screen, desktop.pixels.copy(desktop.inPixels(screen->geometry())));
        connect(overlay, &ColorSamplerOverlayWindow::picked, this, [this](QColor color) { end({color, std::nullopt}); });
        connect(overlay, &ColorSamplerOverlayWindow::cancelled, this, [this] { end({}); });
        m_overlays.append(overlay);
        overlay->show();
    }
}

void X11ColorSampler::end(ColorPick pick)
{
    closeOverlays();
    // Moved out and cleared before the call, so the callback can start another pick at once
    // without being refused as busy.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(std::move(pick));
}

void X11ColorSampler::closeOverlays()
{
    for (ColorSamplerOverlayWindow* overlay : std::as_const(m_overlays)) {
        overlay->setKeyboardGrabEnabled(false);
        overlay->hide();
        // end() runs inside a signal of one of these overlays, so they are deleted later, once
        // that signal has returned.
        overlay->deleteLater();
    }
    m_overlays.clear();
}

} // namespace quorvel
