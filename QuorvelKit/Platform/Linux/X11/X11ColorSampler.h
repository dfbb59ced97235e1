#pragma once

#include "QuorvelKit/Platform/ColorSampler.h"

#include <QList>
#include <QObject>

namespace quorvel {

class ColorSamplerOverlayWindow;

// Colour picks on X11 inside the program: the screens are grabbed at once
// (as the screenshots grab them) and the frozen picture is shown on one
// overlay per screen with a loupe; a click picks the pixel under the pointer,
// Esc or a right click cancels. X11 knows no colour management, so the
// screen's values are taken as sRGB. Other sessions report that no colour can
// be picked. Main thread.
class X11ColorSampler final : public QObject, public ColorSampler {
    Q_OBJECT
public:
    explicit X11ColorSampler(QObject* parent = nullptr);
    ~X11ColorSampler() override;

    void pick(std::function<void(ColorPick)> done) override;

    // The overlays of the pick in progress (for tests driving them).
    const QList<ColorSamplerOverlayWindow*>& overlays() const { return m_overlays; }

private:
    void end(ColorPick pick);
    void closeOverlays();

    std::function<void(ColorPick)> m_done;
    QList<ColorSamplerOverlayWindow*> m_overlays;
};

} // namespace quorvel
