/*
 * Holds what one pin shows and signals after a write that changes something; a new picture signals
 * without being compared. The turn and the two mirrorings send transformChanged() ahead of
 * changed(). A toast clears itself through the schedule given at construction, or through a
 * single-shot timer when none was.
 */
#include "Quorvel/Capture/PinViewState.h"

#include <QPointer>
#include <QTimer>

namespace quorvel {

PinViewState::PinViewState(QImage picture, Schedule schedule, QObject* parent)
    : QObject(parent), m_image(std::move(picture)), m_schedule(std::move(schedule))
{
    // showToast() calls m_schedule without testing it, and calling an empty std::function throws,
    // so one must be in place from here on.
    if (!m_schedule)
        m_schedule = [](int ms, QObject* context, std::function<void()> work) {
            QTimer::singleShot(ms, context, std::move(work));
        };
}

template <typename T>
void PinViewState::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void PinViewState::setCurrentImage(const QImage& picture)
{
    // No comparison here: QImage's == can go through the pixels. Setting the same picture again
    // therefore still emits changed().
    m_image = picture;
    emit changed();
}

void PinViewState::setOpacity(double opacity)
{
    assign(m_opacity, opacity);
}

void PinViewState::setRotationAngle(double angle)
{
    if (m_rotation == angle)
        return;
    m_rotation = angle;
    // Goes first, so the view has set its new turn going before its stateChanged() handles
    // changed().
    emit transformChanged();
    emit changed();
}

void PinViewState::setFlippedHorizontal(bool flipped)
{
    if (m_flippedHorizontal == flipped)
        return;
    m_flippedHorizontal = flipped;
    emit transformChanged();
    emit changed();
}

void PinViewState::setFlippedVertical(bool flipped)
{
    if (m_flippedVertical == flipped)
        return;
    m_flippedVertical = flipped;
    emit transformChanged();
    emit changed();
}

void PinViewState::setClickThrough(bool on)
{
    assign(m_clickThrough, on);
}

void PinViewState::setCollapsed(bool collapsed)
{
    assign(m_collapsed, collapsed);
}

void PinViewState::setUncollapsedFrame(const std::optional<QRect>& frame)
{
    assign(m_uncollapsedFrame, frame);
}

void PinViewState::setHovering(bool hovering)
{
    assign(m_hovering, hovering);
}

void PinViewState::setShowsOpacityPopover(bool shows)
{
    assign(m_showsOpacityPopover, shows);
}

void PinViewState::setZoomScale(double scale)
{
    assign(m_zoomScale, scale);
}

void PinViewState::showToast(const QString& text)
{
    m_toast = text;
    emit changed();
    m_schedule(toastMs, this, [this, text] {
        if (m_toast != text)
            return;
        m_toast.reset();
        emit changed();
    });
}

} // namespace quorvel
