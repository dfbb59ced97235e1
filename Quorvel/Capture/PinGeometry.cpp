/*
 * Computes where a pin sits, how large it is and what input does to it, using only the arguments
 * and the header's constants. Nothing here keeps state or touches a window, so the functions can
 * be called in any order. The key and scroll functions return a description of the action, which
 * the caller has to carry out.
 */
#include "Quorvel/Capture/PinGeometry.h"

#include <algorithm>
#include <cmath>

namespace quorvel::PinGeometry {

// Each side is raised to its minimum separately, so the result may not keep the picture's
// proportions: 1000 × 100 gives f = 0.46, then 460 × 46, then 460 × 120.
QSizeF contentSize(QSizeF picture)
{
    const double w = picture.width();
    const double h = picture.height();
    if (w > 0 && h > 0) {
        const double f = longestSide / std::max(w, h);
        // A factor of 1 or more means the picture already fits, and it is not enlarged to 460.
        if (f < 1)
            return QSizeF(std::max(w * f, smallestContent.width()), std::max(h * f, smallestContent.height()));
    }
    return QSizeF(std::max(w, smallestContent.width()), std::max(h, smallestContent.height()));
}

QPointF cascadeOrigin(const std::optional<QRectF>& visibleArea, QSizeF panel, int index)
{
    const QRectF area = visibleArea.value_or(QRectF(QPointF(0, 0), fallbackArea));
    // The double remainder brings a negative index into 0 … 7 too, since % keeps the sign in C++:
    // index -1 gives 7 and an offset of 196, index 8 gives 0 again.
    const double offset = double(((index % cascadeSteps) + cascadeSteps) % cascadeSteps) * cascadeStep;
    return QPointF(area.x() + area.width() - panel.width() - cornerInset - offset, area.y() + cornerInset + offset);
}

double clampScale(double scale)
{
    // NaN alone differs from itself, and std::clamp would hand it straight back.
    if (!(scale == scale))
        return smallestScale;
    return std::clamp(scale, smallestScale, largestScale);
}

double stepScale(QSizeF picture, double shownScale, double factor)
{
    const double target = shownScale * factor;
    if (!(target == target) || picture.width() <= 0)
        return smallestScale;
    // A 4600 × 460 picture is fitted at 0.1, so zooming out from there computes 0.08 and stays at
    // 0.1, while zooming in gives 0.125.
    const double fitted = contentSize(picture).width() / picture.width();
    return std::clamp(target, std::min(smallestScale, fitted), largestScale);
}

QRectF scaledFrame(const QRectF& frame, QSizeF picture, double scale)
{
    const QSizeF size(std::max(picture.width() * scale, smallestScaledFrame.width()),
                      std::max(picture.height() * scale, smallestScaledFrame.height()));
    QRectF scaled(QPointF(), size);
    scaled.moveCenter(frame.center());
    return scaled;
}

QRectF collapsedFrame(const QRectF& frame)
{
    return QRectF(frame.topLeft(), collapsedSize);
}

QRectF resizedFrame(const QRectF& initial, QPointF translation)
{
    return QRectF(initial.topLeft(), QSizeF(std::max(smallestResizedFrame.width(), initial.width() + translation.x()),
                                            std::max(smallestResizedFrame.height(), initial.height() + translation.y())));
}

double turned(double angle, bool clockwise)
{
    // fmod keeps the sign of its first argument, so 360 is added before the counter-clockwise
    // turn: 0 becomes 270, not -90.
    return std::fmod(clockwise ? angle + 90 : angle - 90 + 360, 360.0);
}

qint64 percent(double value)
{
    const double scaled = value * 100;
    if (!(scaled == scaled))
        return 0;
    // Converting a double beyond the range of qint64 is undefined, hence the clamp before the
    // cast.
    return qint64(std::trunc(std::clamp(scaled, -1e15, 1e15)));
}

double clampOpacity(double opacity)
{
    if (!(opacity == opacity))
        return smallestOpacity;
    return std::clamp(opacity, smallestOpacity, 1.0);
}

KeyAction keyAction(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    using Kind = KeyAction::Kind;
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    if (key == Qt::Key_Escape)
        return {Kind::close};
    if (ctrl && key == Qt::Key_W)
        return {Kind::close};
    if (key == Qt::Key_Space)
        return {Kind::edit};
    if (ctrl && key == Qt::Key_E)
        return {Kind::edit};
    // Must come before the return for Ctrl below; C without Ctrl collapses the pin instead.
    if (ctrl && key == Qt::Key_C)
        return {Kind::copy};
    // The rest are the pin's own keys; with Ctrl they stay the desktop's.
    if (ctrl || text.isEmpty())
        return {};
    const QChar first = text.at(0);
    // isNumber also accepts number characters other than 0 to 9, which end up as consumed; 7 gives
    // 0.7.
    if (first.isNumber()) {
        if (first == QLatin1Char('0'))
            return {Kind::opacity, 1.0};
        if (first >= QLatin1Char('1') && first <= QLatin1Char('9'))
            return {Kind::opacity, (first.unicode() - u'0') / 10.0};
        return {Kind::consumed};
    }
    if (text == QLatin1String("+") || text == QLatin1String("="))
        return {Kind::scaleBy, zoomInFactor};
    if (text == QLatin1String("-"))
        return {Kind::scaleBy, zoomOutFactor};
    const QString lower = text.toLower();
    if (lower == QLatin1String("r"))
        return {Kind::rotate, 0, !modifiers.testFlag(Qt::ShiftModifier)};
    if (lower == QLatin1String("h"))
        return {Kind::flipHorizontal};
    if (lower == QLatin1String("v"))
        return {Kind::flipVertical};
    if (lower == QLatin1String("c"))
        return {Kind::collapse};
    return {};
}

ScrollAction scrollAction(double delta, double horizontal, bool precise, Qt::KeyboardModifiers modifiers,
                          double opacity)
{
    using Kind = ScrollAction::Kind;
    // Tested before zooming, so Alt wins over Ctrl. One notch up takes 0.5 to 0.52.
    if (modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier)) {
        const double step = delta != 0 ? delta : horizontal;
        return {Kind::opacity, clampOpacity(opacity + step * 0.02)};
    }
    if (!precise || modifiers.testFlag(Qt::ControlModifier)) {
        // The factor depends on the direction alone, so a nearly still or purely sideways scroll
        // has to be dropped here or it would zoom out.
        if (std::abs(delta) <= 0.05)
            return {Kind::ignored};
        return {Kind::scaleBy, delta > 0 ? 1.05 : 0.95};
    }
    return {};
}

} // namespace quorvel::PinGeometry
