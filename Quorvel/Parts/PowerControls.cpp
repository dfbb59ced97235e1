/*
 * Paints and wires a set of small widgets: a text button with an optional symbol, a labelled
 * switch, a minus and plus pair made of two such buttons, and a collapsible title. The
 * hand-painted ones look their colours up at paint time, so a repaint is enough to pick up a new
 * scheme. Platform inputs paint themselves, so an event filter rewrites their palette instead.
 */
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quorvel {

namespace {

constexpr double symbolGap = 4;

} // namespace

CapsuleButton::CapsuleButton(const QString& text, std::optional<QString> symbol, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_font(CardStyle::caption2(QFont::DemiBold))
{
    setText(text);
    setAccessibleName(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent reads underMouse, so the button has to repaint when the pointer comes or goes.
    setAttribute(Qt::WA_Hover);
}

// The symbol counts in sizeHint, so the layout is told as well; the colour setters below just
// repaint.
void CapsuleButton::setSymbol(std::optional<QString> symbol)
{
    m_symbol = std::move(symbol);
    updateGeometry();
    update();
}

void CapsuleButton::setTint(std::optional<QColor> tint)
{
    m_tint = std::move(tint);
    update();
}

void CapsuleButton::setFillOpacity(double opacity)
{
    m_fillOpacity = opacity;
    update();
}

// Also sets the size policy: a radius makes the button expand across its row, no radius returns it
// to its preferred width. A caller that wants another policy must set it after this call, as
// MiniStepper does.
void CapsuleButton::setCornerRadius(std::optional<double> radius)
{
    m_radius = radius;
    setSizePolicy(radius ? QSizePolicy::Expanding : QSizePolicy::Preferred, QSizePolicy::Fixed);
    update();
}

void CapsuleButton::setTextFont(const QFont& font)
{
    m_font = font;
    updateGeometry();
    update();
}

void CapsuleButton::setPadding(int horizontal, int vertical)
{
    m_padX = horizontal;
    m_padY = vertical;
    updateGeometry();
}

QSize CapsuleButton::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    // The symbol is given a square of the full line height, plus the gap when there is text. With
    // a line height of 15, a text 40 wide and the default padding, the width is 16 + 19 + 40 = 75
    // and the height 15 + 6 = 21.
    const double symbolWidth = m_symbol ? metrics.height() + (text().isEmpty() ? 0 : symbolGap) : 0;
    const double width = 2 * m_padX + symbolWidth + metrics.horizontalAdvance(text());
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height() + 2 * m_padY)));
}

QSize CapsuleButton::minimumSizeHint() const
{
    // The hint is also the minimum, so a layout that respects minimum sizes does not squeeze the
    // text.
    return sizeHint();
}

// One colour feeds the fill, the text and the symbol, so a disabled button fades as a whole.
QColor CapsuleButton::foreground() const
{
    const QColor base = m_tint.value_or(ViewEnvironment::colors(this).primary);
    return isEnabled() ? base : withOpacity(base, 0.4);
}

void CapsuleButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Half the height rounds the ends fully, which gives the capsule when no radius is set.
    const double radius = m_radius.value_or(box.height() / 2);
    const QColor fg = foreground();
    // Pressed wins over hovered and the two do not add up: from the default 0.08 the fill goes to
    // 0.18 when down and 0.13 under the pointer. A disabled button keeps its base opacity.
    double opacity = m_fillOpacity;
    if (isEnabled() && isDown())
        opacity += 0.1;
    else if (isEnabled() && underMouse())
        opacity += 0.05;
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(fg, opacity));
    p.drawRoundedRect(box, radius, radius);
    // A tint is the fill's hue; the text and symbol take it at text depth, so they read on its tinted capsule.
    const QColor ink = m_tint ? textHue(fg, ViewEnvironment::colorScheme(this)) : fg;
    if (CardStyle::showsFocusRing(this)) {
        p.setPen(QPen(withOpacity(ViewEnvironment::colors(this).accent, 0.7), 1.5));
        p.setBrush(Qt::NoBrush);
        // Drawn one unit further in, so the outer half of the 1.5 wide pen (0.75) stays within the
        // plate.
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius, radius);
    }

    const QFontMetricsF metrics(m_font);
    const double symbolSize = m_symbol ? metrics.height() * 0.9 : 0;
    const double gap = m_symbol && !text().isEmpty() ? symbolGap : 0;
    const double contentWidth = symbolSize + gap + metrics.horizontalAdvance(text());
    // Centres symbol and text as one block, but never starts left of the padding. With content 60
    // wide and padding 8, a width of 100 starts at 20; a width of 70 would give 5 and so starts at
    // 8.
    double x = std::max<double>(m_padX, (width() - contentWidth) / 2);
    if (m_symbol) {
        p.drawPixmap(QPointF(x, (height() - symbolSize) / 2),
                     SymbolIcons::pixmap(*m_symbol, symbolSize, ink, devicePixelRatioF()));
        x += symbolSize + gap;
    }
    p.setFont(m_font);
    p.setPen(ink);
    p.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void CapsuleButton::enterEvent(QEnterEvent* event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void CapsuleButton::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

// The label takes the spare width through its stretch of 1, which pushes the switch to the far
// edge. The switch shows no text of its own, so it carries the row's text as its accessible name.
ToggleRow::ToggleRow(const QString& text, QWidget* parent) : QWidget(parent)
{
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(6);
    m_label = new CardLabel(text, CardStyle::caption2(QFont::Medium));
    m_toggle = new SwitchToggle;
    m_toggle->setAccessibleName(text);
    m_row->addWidget(m_label, 1);
    m_row->addWidget(m_toggle);
    // Forwards changes of the switch itself, so code that checks it through toggle() emits
    // switched too; setOn is the quiet way.
    connect(m_toggle, &QAbstractButton::toggled, this, &ToggleRow::switched);
}

void ToggleRow::setText(const QString& text)
{
    m_label->setText(text);
    m_toggle->setAccessibleName(text);
}

QString ToggleRow::text() const
{
    return m_label->text();
}

bool ToggleRow::isOn() const
{
    return m_toggle->isChecked();
}

void ToggleRow::setOn(bool on)
{
    // Holds back the switch's signals until the end of the scope, so toggled does not reach
    // switched and a model can push its state here without hearing it back.
    const QSignalBlocker quiet(m_toggle);
    m_toggle->setChecked(on);
}

void ToggleRow::addAccessory(QWidget* accessory)
{
    // Index 1 is right after the label. A second accessory also goes to index 1 and so lands
    // before the first.
    m_row->insertWidget(1, accessory);
}

MiniStepper::MiniStepper(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* minus = new CapsuleButton(QStringLiteral("−"));
    auto* plus = new CapsuleButton(QStringLiteral("+"));
    for (CapsuleButton* b : {minus, plus}) {
        b->setCornerRadius(4);
        // Must follow setCornerRadius, which has just set an expanding width; otherwise both
        // buttons would stretch across the row.
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setPadding(6, 1);
        row->addWidget(b);
    }
    // Replaces the sign that the constructor took as accessible name with a word that can be read
    // aloud.
    minus->setAccessibleName(QStringLiteral("Decrement"));
    plus->setAccessibleName(QStringLiteral("Increment"));
    m_minus = minus;
    m_plus = plus;
    // The stepper holds no value and knows no limits; it reports a direction and leaves the
    // counting to the receiver.
    connect(m_minus, &QAbstractButton::clicked, this, [this] { emit stepped(-1); });
    connect(m_plus, &QAbstractButton::clicked, this, [this] { emit stepped(1); });
}

DisclosureButton::DisclosureButton(const QString& title, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(title);
}

QSize DisclosureButton::sizeHint() const
{
    // The 14 is the 9 wide chevron plus a gap of 5. paintEvent uses the same offset and font, so
    // change them together or the title gets cut.
    const QFontMetricsF metrics(CardStyle::caption2(QFont::Medium));
    return QSize(int(std::ceil(14 + metrics.horizontalAdvance(text()))), int(std::ceil(metrics.height() + 4)));
}

void DisclosureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    p.drawPixmap(QPointF(0, (height() - 9) / 2.0),
                 SymbolIcons::pixmap(isChecked() ? u"chevron.down" : u"chevron.right", 9, colors.secondary,
                                     devicePixelRatioF()));
    p.setFont(CardStyle::caption2(QFont::Medium));
    p.setPen(colors.primary);
    p.drawText(QRectF(14, 0, width() - 14, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

namespace {

// Repaints its input's palette from the view environment when shown, moved or re-themed.
class SchemeFollower final : public QObject {
public:
    // The follower is a child of the input, so it is deleted with it and m_input cannot outlive
    // its target.
    explicit SchemeFollower(QWidget* input) : QObject(input), m_input(input)
    {
        input->installEventFilter(this);
        // Colours the input at once, without waiting for the first event.
        apply();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A new parent or the first show can put the input under a different environment, so both
        // count like a change of scheme.
        if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
            apply();
        // The event is only watched; the input still handles it.
        return false;
    }

private:
    void apply()
    {
        const SystemColors colors = ViewEnvironment::colors(m_input);
        QPalette p = m_input->palette();
        // Opaque: platform styles draw pop-up buttons and their lists badly over see-through fills.
        const bool dark = ViewEnvironment::colorScheme(m_input) == ColorScheme::dark;
        const QColor field = dark ? QColor::fromRgbF(0.2f, 0.2f, 0.21f) : QColor(Qt::white);
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window, QPalette::AlternateBase})
            p.setColor(role, field);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            p.setColor(role, colors.primary);
        p.setColor(QPalette::PlaceholderText, CardStyle::tertiary(colors));
        p.setColor(QPalette::Highlight, withOpacity(colors.accent, 0.35));
        p.setColor(QPalette::HighlightedText, colors.primary);
        // Skips the call when nothing changed. The palette change event that setPalette causes is
        // not among those handled above, so applying does not trigger itself.
        if (p != m_input->palette())
            m_input->setPalette(p);
    }

    QWidget* m_input;
};

} // namespace

void followCardScheme(QWidget* input)
{
    // Ownership passes to the input through the parent link, so the pointer is not kept. Each call
    // adds another follower, so one call per input is enough.
    new SchemeFollower(input);
}

} // namespace quorvel
