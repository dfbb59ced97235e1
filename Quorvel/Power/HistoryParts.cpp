/*
 * Provides tinted labels, symbols, rounded plates, dividers and bare buttons, plus the helpers
 * that lay them out. Callers pass a HistoryTint, and historyColor turns it into a colour of the
 * current scheme. The plate, symbol and divider look that colour up while painting, so a repaint
 * is enough to follow a new scheme; TintLabel stores it in its palette and has to refresh it on
 * events. Badges, tiles, titles and dividers are returned without a parent, so the caller must
 * place them in a layout.
 */
#include "Quorvel/Power/HistoryParts.h"

#include "Quorvel/Dashboard/CardStyle.h"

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
    switch (tint) {
    case HistoryTint::plain:
        return colors.primary;
    case HistoryTint::secondary:
        return colors.secondary;
    case HistoryTint::tertiary:
        return CardStyle::tertiary(colors);
    case HistoryTint::onAccent:
        return Qt::white;
    case HistoryTint::green:
        return colors.green;
    case HistoryTint::blue:
        return colors.blue;
    case HistoryTint::orange:
        return colors.orange;
    case HistoryTint::red:
        return colors.red;
    }
    // A value outside the enumerators passes the switch and gets the primary colour.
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
    const QColor color = historyColor(ViewEnvironment::colors(this), m_tint);
    QPalette p = palette();
    // Stopping here when the colour is unchanged spares a palette change and a repaint on each
    // show.
    if (p.color(QPalette::WindowText) == color)
        return;
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

// Refreshes the colour when the scheme, the parent or the visibility changes. The event still goes
// on to QLabel, which needs it for its own work.
bool TintLabel::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        apply();
    return QLabel::event(event);
}

TintSymbol::TintSymbol(QString symbol, double size, HistoryTint tint, int width, QWidget* parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_size(size), m_tint(tint)
{
    // A width of zero or less means as wide as the symbol. Fractions are rounded up so nothing is
    // cut off: size 10.5 gives 11 by 11, or 16 by 11 with width 16.
    setFixedSize(width > 0 ? width : int(std::ceil(size)), int(std::ceil(size)));
}

void TintSymbol::setSymbol(const QString& symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
}

void TintSymbol::setTint(HistoryTint tint)
{
    m_tint = tint;
    update();
}

void TintSymbol::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor color = historyColor(ViewEnvironment::colors(this), m_tint);
    // Centres the symbol: size 14 in a width of 20 starts at x = 3.
    p.drawPixmap(QPointF((width() - m_size) / 2, (height() - m_size) / 2),
                 SymbolIcons::pixmap(m_symbol, m_size, color, devicePixelRatioF()));
}

HistoryPlate::HistoryPlate(HistoryTint fill, double opacity, double radius, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_opacity(opacity), m_radius(radius)
{
}

void HistoryPlate::setFill(HistoryTint fill, double opacity)
{
    m_fill = fill;
    m_opacity = opacity;
    update();
}

void HistoryPlate::setOutline(HistoryTint tint, double opacity, double width)
{
    m_outline = tint;
    m_outlineOpacity = opacity;
    m_outlineWidth = width;
    update();
}

void HistoryPlate::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    // A pen is centred on its path, so without this inset half the outline would be clipped. An
    // outline of 2 moves each side in by 1.
    const double inset = m_outline ? m_outlineWidth / 2 : 0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // A negative radius asks for a capsule: half the inset height, so a plate 20 high with an
    // outline of 2 gets 9.
    const double radius = m_radius < 0 ? r.height() / 2 : m_radius;
    p.setBrush(withOpacity(historyColor(colors, m_fill), m_opacity));
    if (m_outline)
        p.setPen(QPen(withOpacity(historyColor(colors, *m_outline), m_outlineOpacity), m_outlineWidth));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, radius, radius);
}

HistoryPlate* capsuleBadge(const QString& text, const QFont& font, HistoryTint textTint, HistoryTint fill,
                           double opacity, int padX, int padY)
{
    auto* plate = new HistoryPlate(fill, opacity, -1);
    auto* layout = row(plate, 0);
    layout->setContentsMargins(padX, padY, padX, padY);
    layout->addWidget(new TintLabel(text, font, textTint));
    // Keeps the pill at its text plus padding, where a layout could otherwise stretch it.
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
    tile->setObjectName(label);
    return tile;
}

TintLabel* sectionTitle(const QString& text)
{
    QFont font = CardStyle::caption(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return new TintLabel(text, font, HistoryTint::secondary);
}

namespace {

class Divider final : public QWidget {
public:
    explicit Divider(double opacity) : m_opacity(opacity) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), withOpacity(ViewEnvironment::colors(this).secondary, m_opacity));
    }

private:
    double m_opacity;
};

} // namespace

QWidget* historyDivider(double opacity)
{
    return new Divider(opacity);
}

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

void clearLayout(QBoxLayout* layout)
{
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // deleteLater waits for the event loop, so the widget must be hidden now or it would
            // linger beside its replacements. The delay also lets a button in this layout start
            // the rebuild from its own click.
            w->hide();
            w->deleteLater();
        }
        // A nested layout is its own item, so it must be emptied before the delete below. Its
        // widgets are children of the owning widget, not of the layout, and would otherwise stay
        // behind.
        if (auto* inner = qobject_cast<QBoxLayout*>(item->layout()))
            clearLayout(inner);
        delete item;
    }
}

PlainButton::PlainButton(QWidget* parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize PlainButton::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QSize(10, 10);
}

QSize PlainButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QSize(0, 0);
}

// QAbstractButton leaves paintEvent pure virtual, so a body is required; the visible content comes
// from the child widgets.
void PlainButton::paintEvent(QPaintEvent*)
{
}

} // namespace quorvel
