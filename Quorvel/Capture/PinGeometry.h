#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace quorvel {

// The arithmetic of a pin, apart from any window: its first size and place,
// the frames that scaling, collapsing and the resize handle give, the keys
// and the scrolling it answers. Frames are in screen points with the origin
// at the top-left, y down.
namespace PinGeometry {

constexpr double longestSide = 460;
constexpr QSizeF smallestContent{160, 120};
constexpr QSizeF fallbackArea{1440, 900};
constexpr double cascadeStep = 28;
constexpr int cascadeSteps = 8;
constexpr double cornerInset = 40;
constexpr double smallestScale = 0.2;
constexpr double largestScale = 5.0;
constexpr QSizeF smallestScaledFrame{120, 80};
constexpr QSizeF collapsedSize{210, 38};
constexpr QSizeF smallestResizedFrame{100, 80};
constexpr double zoomInFactor = 1.25;
constexpr double zoomOutFactor = 0.8;
constexpr double smallestOpacity = 0.1;

// The panel's size for a picture: the longer side fitted to 460 points
// when it is longer, then raised to at least 160 × 120.
QSizeF contentSize(QSizeF picture);
// The top-left of the pin with cascade index `index` in `visibleArea`
// (none: 1440 × 900 at the origin): 40 points in from the top-right corner,
// each later pin 28 further left and down, eight steps round.
QPointF cascadeOrigin(const std::optional<QRectF>& visibleArea, QSizeF panel, int index);
double clampScale(double scale);
// A zoom step by `factor` from the scale a pin of `picture` shows now. It
// keeps to 0.2 … 5 like any scale, except that a picture a new pin fits below
// 0.2 (a wide one in a 460-point panel) zooms out down to that fitted scale:
// + from there never jumps up to 0.2 and − never grows the pin.
double stepScale(QSizeF picture, double shownScale, double factor);
// The frame that shows the picture at `scale` (already clamped), at least 120 × 80, about the frame's centre.
QRectF scaledFrame(const QRectF& frame, QSizeF picture, double scale);
// The bar a pin collapses to keeps its top-left corner.
QRectF collapsedFrame(const QRectF& frame);
// The frame of a resize drag `translation` away from where it began: the
// top-left corner stays, at least 100 × 80.
QRectF resizedFrame(const QRectF& initial, QPointF translation);
// The angle after a quarter turn, 0, 90, 180 or 270.
double turned(double angle, bool clockwise);
// Whole percent, the fraction dropped ("Zoom: 14%").
qint64 percent(double value);
double clampOpacity(double opacity);

// What a key pressed on a pin does.
struct KeyAction {
    enum class Kind {
        standard, // not the pin's: the usual handling
        consumed, // the pin's, with nothing to do
        close,
        edit,
        copy,
        opacity,
        scaleBy,
        rotate,
        flipHorizontal,
        flipVertical,
        collapse,
    };
    Kind kind = Kind::standard;
    double value = 0;       // the opacity, or the factor
    bool clockwise = true;  // for a turn

    bool operator==(const KeyAction&) const = default;
};
// Escape, Space, Ctrl+W and Ctrl+E whatever else is held, Ctrl+C copies;
// the other keys (digits for opacity, + and - to zoom, R, H, V, C) only without Ctrl.
KeyAction keyAction(int key, const QString& text, Qt::KeyboardModifiers modifiers);

// What one scroll event does. `delta` is the vertical scroll (wheel notches,
// or points of a touchpad); `horizontal` the sideways one (Alt turns a wheel
// sideways on X11).
struct ScrollAction {
    enum class Kind { passOn, ignored, opacity, scaleBy };
    Kind kind = Kind::passOn;
    double value = 0; // the new opacity, or the factor

    bool operator==(const ScrollAction&) const = default;
};
// Alt (or Super) scrolls the opacity by 0.02 a step; a wheel, or anything
// with Ctrl, zooms by 5 % a notch; a touchpad without them is passed on.
ScrollAction scrollAction(double delta, double horizontal, bool precise, Qt::KeyboardModifiers modifiers,
                          double opacity);

} // namespace PinGeometry
} // namespace quorvel
