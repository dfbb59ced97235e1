/*
 * Replaces the push button's painting with a flat, rounded look in three kinds, while QPushButton
 * still handles clicks, keys and state. The kind sets both the font and the colours, and the font
 * in turn sets the size hint, so the three have to change together. event asks for repaints on
 * hover and environment changes, and paintEvent reads state and colours afresh each time. Size
 * hint and painting share the same padding and icon gap and must stay in step.
 */
#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {
namespace {

constexpr double radius = 7;
constexpr int buttonHeight = 28;
constexpr int sidePadding = 14;
constexpr int iconGap = 6;

QFont labelFont(CardButton::Kind kind)
{
    return CardStyle::body(kind == CardButton::Kind::plain ? QFont::Medium : QFont::DemiBold);
}

} // namespace

CardButton::CardButton(const QString& text, Kind kind, QWidget* parent)
    : QPushButton(text, parent)
    , m_kind(kind)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt send the hover events that event() answers with a repaint.
    setAttribute(Qt::WA_Hover);
    setFont(labelFont(kind));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

CardButton::CardButton(const QString& text, QWidget* parent)
    : CardButton(text, Kind::plain, parent)
{
}

CardButton::CardButton(QWidget* parent)
    : CardButton(QString(), Kind::plain, parent)
{
}

void CardButton::setKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    setFont(labelFont(kind));
    // The kinds differ in font weight and so in text width; the layout has to ask for the size
    // hint again.
    updateGeometry();
    update();
}

QSize CardButton::sizeHint() const
{
    // The text as shown: the mnemonic's ampersand takes no room.
    const QString shown = QString(text()).remove(QLatin1Char('&'));
    double width = QFontMetricsF(font()).horizontalAdvance(shown) + 2 * sidePadding;
    if (!icon().isNull())
        width += iconSize().width() + (shown.isEmpty() ? 0 : iconGap);
    // Never narrower than 28 + 16 = 44. A text 50 wide asks for 50 + 28 = 78, and a 16-wide icon
    // adds 16 + 6 to make 100.
    return QSize(std::max(int(std::ceil(width)), buttonHeight + 16), buttonHeight);
}

QSize CardButton::minimumSizeHint() const
{
    // A layout that honours the minimum will not squeeze the label; eliding is for widths forced
    // on the button in other ways.
    return sizeHint();
}

bool CardButton::event(QEvent* event)
{
    // Only a repaint is requested here; the event still goes on to QPushButton for its own
    // handling.
    if (event->type() == ViewEnvironment::changeEventType() || event->type() == QEvent::HoverEnter
        || event->type() == QEvent::HoverLeave)
        update();
    return QPushButton::event(event);
}

void CardButton::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        p.setOpacity(0.45);
    // The plate stays one point inside the widget, which leaves the focus ring its place around
    // it.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const bool hovered = underMouse() && isEnabled();
    // A checked button keeps the pressed look, which also wins over hover.
    const bool pressed = isDown() || isChecked();

    QColor fill;
    QColor ink;
    switch (m_kind) {
    case Kind::plain:
        fill = withOpacity(colors.secondary, pressed ? 0.42 : hovered ? 0.32 : 0.22);
        ink = colors.primary;
        break;
    case Kind::accent:
    case Kind::destructive: {
        // The cards' tinted look: the hue's text on a faint plate of it.
        const QColor hue = m_kind == Kind::accent ? colors.accent : colors.red;
        fill = withOpacity(hue, pressed ? 0.34 : hovered ? 0.26 : 0.18);
        ink = textHue(hue, ViewEnvironment::colorScheme(this));
        break;
    }
    }
    p.fillPath(paint::roundedRect(box, radius), fill);
    if (m_kind == Kind::plain && isDefault())
        p.strokePath(paint::innerBorder(box, radius, 1.5), QPen(withOpacity(colors.accent, 0.85), 1.5));
    if (CardStyle::showsFocusRing(this)) {
        p.setOpacity(1);
        p.strokePath(paint::roundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius + 0.5),
                     QPen(withOpacity(colors.accent, 0.7), 1.5));
    }

    // The label, elided when the button was given less room than it asked for.
    const QString shown = QString(text()).remove(QLatin1Char('&'));
    const QFontMetricsF metrics(font());
    const double iconWidth = icon().isNull() ? 0 : iconSize().width() + (shown.isEmpty() ? 0 : iconGap);
    // The 4 gives back the 2 points the plate lost to its inset and leaves 2 spare, so the label
    // is not elided at the hinted width: 78 wide gives 76 − 28 + 4 = 52 for a text of 50.
    const double room = std::max(0.0, box.width() - 2 * sidePadding + 4 - iconWidth);
    const QString label = metrics.elidedText(shown, Qt::ElideRight, room);
    // Measured on the elided label, so icon and text stay centred together even when the text was
    // cut.
    const double contentWidth = iconWidth + metrics.horizontalAdvance(label);
    double x = box.center().x() - contentWidth / 2;
    if (!icon().isNull()) {
        const QSize size = iconSize();
        icon().paint(&p, QRect(int(std::round(x)), int(std::round(box.center().y() - size.height() / 2.0)), size.width(),
                               size.height()));
        x += iconWidth;
    }
    p.setFont(font());
    p.setPen(ink);
    p.drawText(QRectF(x, box.top(), box.right() - x, box.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
}

} // namespace quorvel
