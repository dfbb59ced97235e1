/*
 * Turns tints into colours of the scheme in force and builds small labels, symbols, plates and
 * buttons on them. Symbols and plates give their base class a function that finds the colour for a
 * widget, so they store no finished colour. Labels differ: they write the colour into their
 * palette and have to work it out again when their surroundings change. The free functions at the
 * end combine these pieces and set up the layouts they share.
 */
#include "Quorvel/Parts/HistoryParts.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

QColor historyColor(const SystemColors& colors, HistoryTint tint)
{
    // There is no default case, so a compiler can point out an enumerator added later and left
    // unhandled. The return after the switch serves a value outside the enum.
    switch (tint) {
    case HistoryTint::plain:
        return colors.primary;
    case HistoryTint::secondary:
        return colors.secondary;
    case HistoryTint::tertiary:
        return CardStyle::tertiary(colors);
    case HistoryTint::onAccent:
        return Qt::white;
    case HistoryTint::shade:
        return Qt::black;
    case HistoryTint::green:
        return colors.green;
    case HistoryTint::blue:
        return colors.blue;
    case HistoryTint::orange:
        return colors.orange;
    case HistoryTint::red:
        return colors.red;
    }
    return colors.primary;
}

TintLabel::TintLabel(const QString& text, const QFont& font, HistoryTint tint, QWidget* parent)
    : QLabel(parent), m_tint(tint)
{
    // Names from other devices reach these labels: never rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    // Inside a button a label would take the button's text role: keep ours.
    setForegroundRole(QPalette::WindowText);
    apply();
}

void TintLabel::setTint(HistoryTint tint)
{
    m_tint = tint;
    apply();
}

void TintLabel::apply()
{
    // A status hue as text is deepened (brightened on dark) until it reads on the cards.
    const bool hued = m_tint == HistoryTint::green || m_tint == HistoryTint::blue || m_tint == HistoryTint::orange
        || m_tint == HistoryTint::red;
    const QColor hue = historyColor(ViewEnvironment::colors(this), m_tint);
    const QColor color = hued ? textHue(hue, ViewEnvironment::colorScheme(this)) : hue;
    QPalette p = palette();
    // Setting a palette sends a change event and repaints, so an unchanged colour stops here;
    // apply() runs at every show.
    if (p.color(QPalette::WindowText) == color)
        return;
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

bool TintLabel::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    // The colours are looked up through the widget, so the answer can differ once the label has a
    // new parent. A label built without a parent is therefore resolved again when a layout adopts
    // it.
    if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        apply();
    return QLabel::event(event);
}

// The tint is captured by value, so the function stays valid after the caller's variables are
// gone.
ViewInk historyInk(HistoryTint tint)
{
    return [tint](const QWidget* widget) { return historyColor(ViewEnvironment::colors(widget), tint); };
}

TintSymbol::TintSymbol(QString symbol, double size, HistoryTint tint, int width, QWidget* parent)
    : SymbolView(std::move(symbol), size, historyInk(tint), QSize(width, 0), parent)
{
}

void TintSymbol::setTint(HistoryTint tint)
{
    // The ink in use carries its own copy of the old tint, so a new one has to be installed.
    setInk(historyInk(tint));
}

namespace {
// A solid status hue carries white text: its fill is deep enough for it.
ViewInk plateInk(HistoryTint fill, double opacity)
{
    const bool hued = fill == HistoryTint::green || fill == HistoryTint::blue || fill == HistoryTint::orange
        || fill == HistoryTint::red;
    // Only a hue at 0.85 or above is deepened. Orange at 0.12 stays as it is, green at 0.9 goes
    // through fillUnderWhite(), and plain is never deepened, whatever its opacity.
    if (!hued || opacity < 0.85)
        return historyInk(fill);
    return [fill](const QWidget* widget) { return fillUnderWhite(historyColor(ViewEnvironment::colors(widget), fill)); };
}
} // namespace

HistoryPlate::HistoryPlate(HistoryTint fill, double opacity, double radius, QWidget* parent)
    : GroupPlate(plateInk(fill, opacity), opacity, radius, parent)
{
}

void HistoryPlate::setFill(HistoryTint fill, double opacity)
{
    // The opacity is used twice, to choose the ink and to draw the plate, so both must be given
    // the same value. The qualified name is needed because this class's setFill() hides the
    // base's.
    GroupPlate::setFill(plateInk(fill, opacity), opacity);
}

void HistoryPlate::setOutline(HistoryTint tint, double opacity, double width)
{
    GroupPlate::setOutline(historyInk(tint), opacity, width);
}

HistoryPlate* capsuleBadge(const QString& text, const QFont& font, HistoryTint textTint, HistoryTint fill,
                           double opacity, int padX, int padY)
{
    auto* plate = new HistoryPlate(fill, opacity, -1);
    auto* layout = row(plate, 0);
    // Replaces the zero margins row() has just set; the padding forms the capsule around the text.
    layout->setContentsMargins(padX, padY, padX, padY);
    layout->addWidget(new TintLabel(text, font, textTint));
    // Fixed in both directions, so a layout with room to spare cannot stretch the capsule beyond
    // its text and padding.
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return plate;
}

QWidget* statTile(const QString& label, const QString& value)
{
    auto* tile = new HistoryPlate(HistoryTint::plain, 0.05, 6);
    auto* layout = column(tile, 2);
    layout->setContentsMargins(2, 5, 2, 5);
    auto* top = new TintLabel(label, QuorvelFont::system(9, QFont::Medium), HistoryTint::secondary);
    auto* bottom = new TintLabel(value, QuorvelFont::system(11, QFont::Bold), HistoryTint::plain);
    top->setAlignment(Qt::AlignHCenter);
    bottom->setAlignment(Qt::AlignHCenter);
    layout->addWidget(top);
    layout->addWidget(bottom);
    // The label doubles as the object name, so a lookup by name needs the very text passed in,
    // translated if that was.
    tile->setObjectName(label);
    return tile;
}

TintLabel* sectionTitle(const QString& text)
{
    QFont font = CardStyle::caption(QFont::Bold);
    // Absolute spacing adds 0.8 pixels after each letter whatever the font size. The text keeps
    // the case it arrives in.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return new TintLabel(text, font, HistoryTint::secondary);
}

// Constructing the layout with an owner installs it there, and the owner then deletes it. Qt does
// not replace a layout that is already set, so the owner must not have one yet; the same holds for
// row().
QVBoxLayout* column(QWidget* owner, int spacing, int margin)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* row(QWidget* owner, int spacing, int margin)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

PlainButton::PlainButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize PlainButton::sizeHint() const
{
    // Without a layout the button still asks for 10 by 10, which leaves an area to click.
    return layout() ? layout()->sizeHint() : QSize(10, 10);
}

QSize PlainButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QSize(0, 0);
}

// QAbstractButton leaves painting to its subclasses, so an override is required; the child widgets
// paint themselves on top.
void PlainButton::paintEvent(QPaintEvent*)
{
}

} // namespace quorvel
