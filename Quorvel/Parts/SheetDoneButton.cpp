/*
 * Paints a push button by hand, sized from the same font that draws its title; clicks, the pressed
 * state and the shortcut are left to QAbstractButton.
 */
#include "Quorvel/Parts/SheetDoneButton.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

SheetDoneButton::SheetDoneButton(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Must come after setText, which replaces the button's shortcut with the text's mnemonic, or
    // with none; a later setText would drop Return in the same way.
    setShortcut(QKeySequence(Qt::Key_Return));
}

QSize SheetDoneButton::sizeHint() const
{
    // Leaves 12 points on either side of the title: a text 40.2 wide gives 41 + 24 = 65.
    return QSize(int(std::ceil(QFontMetricsF(CardStyle::callout(QFont::DemiBold)).horizontalAdvance(text()))) + 24, 24);
}

void SheetDoneButton::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    // The desktop's accent, deepened where its white title would not read on it.
    p.fillPath(paint::roundedRect(box, 7), withOpacity(fillUnderWhite(colors.accent), isDown() ? 0.75 : 1.0));
    if (CardStyle::showsFocusRing(this))
        p.strokePath(paint::innerBorder(box, 7, 1.5), QPen(withOpacity(QColor(255, 255, 255), 0.6), 1.5));
    p.setFont(CardStyle::callout(QFont::DemiBold));
    p.setPen(QColor(255, 255, 255));
    p.drawText(box, Qt::AlignCenter, text());
}

} // namespace quorvel
