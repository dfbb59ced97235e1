/*
 * Paints a two-state button as a switch, while QAbstractButton keeps the checked state and handles
 * clicks and keys. Each paint reads the state and the colours afresh.
 */
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QPainter>

namespace quorvel {

SwitchToggle::SwitchToggle(QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void SwitchToggle::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.4);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double r = track.height() / 2;
    p.fillPath(paint::roundedRect(track, r), isChecked() ? colors.accent : withOpacity(colors.secondary, 0.35));
    const double d = track.height() - 4;
    // At the fixed 34 x 20 size the track runs from x = 1 to 33 and d is 14, so the knob starts at
    // 3 when off and at 17 when on, 2 inside the track either way.
    const double x = isChecked() ? track.right() - 2 - d : track.left() + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QRectF(x, track.top() + 2, d, d));
    if (CardStyle::showsFocusRing(this)) {
        p.setOpacity(1);
        p.strokePath(paint::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r + 0.5), QPen(withOpacity(colors.accent, 0.6), 1));
    }
}

} // namespace quorvel
