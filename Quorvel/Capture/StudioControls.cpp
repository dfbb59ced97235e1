/*
 * Paints the Studio's small controls by hand: icon buttons, colour swatches, text chips, dividers
 * and symbol labels. Setters store what the next paint needs and ask for a repaint, while the size
 * hints reserve room for the states a control can take, so that choosing a swatch or a chip does
 * not shift the row. Inks, theme and scheme colours are looked up during painting, which means a
 * plain repaint picks up a change of scheme. applyStudioPalette works differently: it copies the
 * colours into a palette once, and has to be run again after such a change.
 */
#include "Quorvel/Capture/StudioControls.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace quorvel {
namespace {

constexpr double disabledOpacity = 0.4;
constexpr double symbolTextGap = 5;
constexpr int studioButtonSide = 28;

// An unset ink gives transparent instead of being called, so a look without a foreground draws
// nothing.
QColor resolve(const ViewInk& ink, const QWidget* widget)
{
    return ink ? ink(widget) : QColor(Qt::transparent);
}

} // namespace

// Starts from the palette `root` already has, so roles not listed here keep their colours. The
// three groups are set one by one because the disabled group needs its text at 40 % while the
// surfaces stay alike. Qt passes the palette on to child widgets, except for roles a child has set
// itself.
void applyStudioPalette(QWidget* root)
{
    const SystemColors colors = ViewEnvironment::colors(root);
    const QuorvelTheme theme = ViewEnvironment::theme(root);
    QPalette palette = root->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor text = group == QPalette::Disabled ? withOpacity(colors.primary, disabledOpacity) : colors.primary;
        palette.setColor(group, QPalette::Window, theme.surface);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Base, theme.surfaceRaised);
        palette.setColor(group, QPalette::AlternateBase, theme.surface);
        palette.setColor(group, QPalette::Button, theme.surfaceRaised);
        palette.setColor(group, QPalette::PlaceholderText, colors.secondary);
        palette.setColor(group, QPalette::Highlight, colors.accent);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Mid, theme.hairline);
        palette.setColor(group, QPalette::ToolTipBase, theme.surfaceRaised);
        palette.setColor(group, QPalette::ToolTipText, colors.primary);
    }
    root->setPalette(palette);
}

// The button takes no keyboard focus, so a click leaves the focus where it was, and the fixed
// policy holds it at its size hint. The spinner's animation is set up here but not started: one
// turn takes 900 ms, and the loop count of -1 repeats it until setBusy(false) stops it.
StudioButton::StudioButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(360.0);
    m_spin.setDuration(900);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_angle = value.toDouble();
        update();
    });
}

void StudioButton::setLook(const StudioButtonLook& look)
{
    const bool resized = look.text != m_look.text || look.textSize != m_look.textSize || look.symbolSize != m_look.symbolSize;
    m_look = look;
    if (resized)
        updateGeometry();
    update();
}

// The size hint measures the normal look only, so a hover look gets no room of its own for a
// longer text.
void StudioButton::setHoverLook(const StudioButtonLook& look)
{
    m_hoverLook = look;
    update();
}

// The animation's running state is the busy flag; no second flag has to be kept in step with it.
// Busy changes the drawing alone: the button still emits clicks unless it is disabled as well.
void StudioButton::setBusy(bool busy)
{
    if (busy == isBusy())
        return;
    if (busy)
        m_spin.start();
    else
        m_spin.stop();
    update();
}

// Without a text the button is 28 by 28 whatever the symbol's size. With one, a symbol of 12 and a
// text 40.3 wide give 9 + 12 + 5 + 40.3 + 9 = 75.3, rounded up to 76 so the text is not cut. The
// parts must match the offsets in paintEvent.
QSize StudioButton::sizeHint() const
{
    if (m_look.text.isEmpty())
        return QSize(studioButtonSide, studioButtonSide);
    const QFont font = QuorvelFont::system(m_look.textSize, m_look.textWeight);
    const double text = QFontMetricsF(font).horizontalAdvance(m_look.text);
    // 9 points either side, the symbol, the gap, the text.
    return QSize(int(std::ceil(9 + m_look.symbolSize + symbolTextGap + text + 9)), studioButtonSide);
}

void StudioButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void StudioButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void StudioButton::paintEvent(QPaintEvent*)
{
    // The hover look replaces the normal one whole. Fields left unset in it fall back to the
    // struct's defaults, not to the normal look's values.
    const StudioButtonLook& look = m_hovered && m_hoverLook ? *m_hoverLook : m_look;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a point so the outline, 1 wide and centred on its path, covers whole
    // points: on a 28-point side the path runs from 0.5 to 27.5 and the stroke from 0 to 28.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (look.fill)
        p.fillPath(paint::roundedRect(box, look.radius), resolve(look.fill, this));
    if (look.border) {
        p.setPen(QPen(resolve(look.border, this), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, look.radius, look.radius);
    }
    QColor ink = resolve(look.foreground, this);
    if (!isEnabled() && !isBusy())
        ink = withOpacity(ink, disabledOpacity);
    if (isBusy()) {
        // A small spinner: three quarters of a ring, turning.
        const QRectF ring(QPointF(width() / 2.0 - 6, height() / 2.0 - 6), QSizeF(12, 12));
        p.setPen(QPen(ViewEnvironment::colors(this).secondary, 2, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock, so the
        // minus sign makes the ring turn clockwise. At 90 degrees the start is -1440, which is six
        // o'clock.
        p.drawArc(ring, int(-m_angle * 16), 270 * 16);
        // Fill and outline are already drawn and stay; only the symbol and text give way to the
        // spinner. The size hint ignores the busy state, so the button keeps its width.
        return;
    }
    if (look.text.isEmpty()) {
        SymbolIcons::draw(p, QRectF(rect()), look.symbol, look.symbolSize, ink);
        return;
    }
    // Same left margin and gap as in sizeHint. A symbol of 12 in a height of 28 sits at x 9 to 21
    // and y 8 to 20, and the text starts at 26.
    const QRectF symbol(9, (height() - look.symbolSize) / 2, look.symbolSize, look.symbolSize);
    SymbolIcons::draw(p, symbol, look.symbol, look.symbolSize, ink);
    p.setPen(ink);
    p.setFont(QuorvelFont::system(look.textSize, look.textWeight));
    p.drawText(QRectF(symbol.right() + symbolTextGap, 0, width() - symbol.right() - symbolTextGap, height()),
               Qt::AlignLeft | Qt::AlignVCenter, look.text);
}

ColorSwatchButton::ColorSwatchButton(const AnnotationColor& color, double diameter, double ringGap, double ringWidth,
                                     QWidget* parent)
    : QAbstractButton(parent), m_color(color), m_diameter(diameter), m_ringGap(ringGap), m_ringWidth(ringWidth)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The button has no text, so the colour's hex string is what a screen reader can announce.
    setAccessibleName(color.hexString());
}

void ColorSwatchButton::setRinged(bool ringed)
{
    if (ringed == m_ringed)
        return;
    m_ringed = ringed;
    update();
}

// Holds room for the ring even while it is hidden, so setRinged needs only a repaint. A diameter
// of 16 with a gap of 2 and a ring 1.5 wide gives 16 + 4 + 1.5 = 21.5, rounded up to 22.
QSize ColorSwatchButton::sizeHint() const
{
    const int side = int(std::ceil(m_diameter + 2 * m_ringGap + m_ringWidth));
    return QSize(side, side);
}

void ColorSwatchButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double r = m_diameter / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(m_color.toQColor());
    p.drawEllipse(centre, r, r);
    // A faint edge keeps white and black visible on a surface of the same colour.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(ViewEnvironment::colors(this).primary, 0.2), 0.75));
    p.drawEllipse(centre, r, r);
    if (m_ringed) {
        p.setPen(QPen(ViewEnvironment::colors(this).primary, m_ringWidth));
        // The pen is centred on this radius: with a diameter of 16, a gap of 2 and a width of 1.5
        // the ring covers radii 9.25 to 10.75. The brush is still off from the edge above, so the
        // ring stays hollow.
        p.drawEllipse(centre, r + m_ringGap, r + m_ringGap);
    }
}

TextChipButton::TextChipButton(const QString& text, double textSize, QMargins padding, double radius, QWidget* parent)
    : QAbstractButton(parent), m_textSize(textSize), m_padding(padding), m_radius(radius)
{
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TextChipButton::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    updateGeometry();
    update();
}

void TextChipButton::setFills(double idleOpacity, double chosenOpacity)
{
    m_idleOpacity = idleOpacity;
    m_chosenOpacity = chosenOpacity;
    update();
}

// Hides QWidget::font() inside this class: the chip's face follows its own text size and chosen
// state, not the font set on the widget.
QFont TextChipButton::font() const
{
    return QuorvelFont::system(m_textSize, m_chosen ? QFont::Bold : QFont::Medium);
}

QSize TextChipButton::sizeHint() const
{
    // Sized for the bold face, so choosing a chip never moves its neighbours.
    const QFontMetricsF metrics(QuorvelFont::system(m_textSize, QFont::Bold));
    // Width and height are rounded up before the padding is added: a text 17.2 wide with 6 either
    // side gives 18 + 12 = 30.
    return QSize(int(std::ceil(metrics.horizontalAdvance(text()))) + m_padding.left() + m_padding.right(),
                 int(std::ceil(metrics.height())) + m_padding.top() + m_padding.bottom());
}

void TextChipButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const double opacity = m_chosen ? m_chosenOpacity : m_idleOpacity;
    // An opacity of 0, the default for an unchosen chip, skips the plate altogether.
    if (opacity > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(colors.primary, opacity));
        p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    }
    p.setPen(isEnabled() ? colors.primary : withOpacity(colors.primary, disabledOpacity));
    p.setFont(font());
    // Centred, so the narrower medium face sits in the middle of the room kept for the bold one.
    p.drawText(rect(), Qt::AlignCenter, text());
}

StudioDivider::StudioDivider(int height, int padding, QWidget* parent) : QWidget(parent)
{
    setFixedSize(1 + 2 * padding, height);
}

void StudioDivider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Integer division finds the middle column: a padding of 6 makes the widget 13 wide and puts
    // the line at x = 6, with 6 free on both sides.
    p.fillRect(QRect(width() / 2, 0, 1, height()), withOpacity(ViewEnvironment::colors(this).primary, 0.15));
}

SymbolLabel::SymbolLabel(const QString& symbol, double size, ViewInk ink, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_size(size), m_ink(std::move(ink))
{
    // Leaves 2 points of margin on each side of the symbol: a size of 12 gives a 16-point square.
    const int side = int(std::ceil(size)) + 4;
    setFixedSize(side, side);
}

void SymbolLabel::setSymbol(const QString& symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void SymbolLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The ink is called directly, without the check for an unset one that resolve makes, so the
    // constructor must be given a usable ink.
    SymbolIcons::draw(p, QRectF(rect()), m_symbol, m_size, m_ink(this));
}

} // namespace quorvel
