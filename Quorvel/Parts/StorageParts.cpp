/*
 * Supplies the small painted widgets and layout helpers from which storage screens are put
 * together. Widgets keep a StorageHue, not a colour, and storageColor resolves it against the
 * SystemColors of the place where the widget sits. Those that paint themselves resolve it on each
 * paint, while the label and the search field, which draw through a QPalette, refresh it on
 * environment, parent and show events. Plates and plate buttons share paintStoragePlate, and
 * storageToolLinkButton combines a button, symbols and a text into one finished row.
 */
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

// The layout has no parent yet: it belongs to the caller until it is set on a widget or nested in
// another layout.
QHBoxLayout* storageRow(int spacing, const QMargins& margins)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->setContentsMargins(margins);
    return row;
}

QVBoxLayout* storageColumn(int spacing, const QMargins& margins)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(spacing);
    column->setContentsMargins(margins);
    return column;
}

StoragePlate* storageBand(StorageHue fill, double opacity)
{
    auto* plate = new StoragePlate(StoragePlateLook{fill, opacity, std::nullopt, 0, 0});
    // Fixed vertically, so a tall window does not stretch the band beyond the height its layout
    // hints.
    plate->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return plate;
}

QColor storageColor(StorageHue hue, const SystemColors& colors)
{
    // Has no default case, so a compiler that checks enum switches can point out a new hue left
    // without a colour here. The return after the switch serves only values outside the
    // enumeration.
    switch (hue) {
    case StorageHue::primary: return colors.primary;
    case StorageHue::secondary: return colors.secondary;
    case StorageHue::tertiary: return CardStyle::tertiary(colors);
    case StorageHue::blue: return colors.blue;
    case StorageHue::green: return colors.green;
    case StorageHue::orange: return colors.orange;
    case StorageHue::cyan: return colors.cyan;
    case StorageHue::red: return colors.red;
    case StorageHue::purple: return colors.purple;
    case StorageHue::white: return QColor(255, 255, 255);
    // The scheme is read off the primary text colour: light text (lightness above 128) means a
    // dark canvas, so the veil is white.
    case StorageHue::veil: return colors.primary.lightness() > 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    case StorageHue::yellow: return colors.yellow;
    case StorageHue::indigo: return colors.indigo;
    case StorageHue::mint: return colors.mint;
    case StorageHue::teal: return colors.teal;
    case StorageHue::pink: return colors.pink;
    case StorageHue::brown: return QColor(172, 142, 104);
    }
    return colors.primary;
}

StorageText::StorageText(const QString& text, const QFont& font, StorageHue hue, QWidget* parent)
    : QLabel(parent), m_hue(hue)
{
    // Names of volumes and devices come from outside: never rich text.
    setTextFormat(Qt::PlainText);
    setText(text);
    setFont(font);
    applyHue();
}

void StorageText::setHue(StorageHue hue)
{
    m_hue = hue;
    applyHue();
}

// Neutral hues are used as they are; the others pass through textHue for the current scheme.
void StorageText::applyHue()
{
    const QColor hue = storageColor(m_hue, ViewEnvironment::colors(this));
    // A coloured text is deepened (or brightened on dark) until it reads on the cards and tinted chips.
    const bool neutral = m_hue == StorageHue::primary || m_hue == StorageHue::secondary || m_hue == StorageHue::tertiary
        || m_hue == StorageHue::white || m_hue == StorageHue::veil;
    const QColor color = neutral ? hue : textHue(hue, ViewEnvironment::colorScheme(this));
    // Inside a button a label draws with the button's text role.
    QPalette p = palette();
    // Leaves the palette alone when both roles already have the colour, as applyHue runs on each
    // show and most of those change nothing.
    if (p.color(QPalette::WindowText) == color && p.color(QPalette::ButtonText) == color)
        return;
    // Without a colour group, setColor writes the active, inactive and disabled groups alike, so
    // the hue also holds in a disabled label.
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    setPalette(p);
}

bool StorageText::event(QEvent* event)
{
    // A label may be built without a parent, so the colour found in the constructor is provisional
    // and is looked up again once the label is placed or shown.
    const QEvent::Type type = event->type();
    if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        applyHue();
    return QLabel::event(event);
}

StorageSearchField::StorageSearchField(const QString& placeholder, QWidget* parent) : QLineEdit(parent)
{
    setPlaceholderText(placeholder);
    setFrame(false);
    setFont(CardStyle::caption());
    applyColors();
}

void StorageSearchField::applyColors()
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPalette p = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, Qt::transparent);
        p.setColor(group, QPalette::PlaceholderText, colors.secondary);
    }
    p.setColor(QPalette::Active, QPalette::Text, colors.primary);
    p.setColor(QPalette::Inactive, QPalette::Text, colors.primary);
    p.setColor(QPalette::Disabled, QPalette::Text, colors.secondary);
    // Must follow the loop, which gave the disabled group the full secondary colour; this fades it
    // to 0.75.
    p.setColor(QPalette::Disabled, QPalette::PlaceholderText, withOpacity(colors.secondary, 0.75));
    if (p != palette())
        setPalette(p);
}

bool StorageSearchField::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        applyColors();
    return QLineEdit::event(event);
}

// m_full keeps the whole text while QLabel's text() holds what is shown. Calling setText from
// outside does not reach m_full, and the next resize puts back a text made from it.
StorageElidedText::StorageElidedText(const QString& text, const QFont& font, StorageHue hue, QWidget* parent)
    : StorageText(text, font, hue, parent), m_full(text)
{
    setToolTip(text);
    // Ignored lets a layout squeeze the label below its text width, which is what makes the
    // shortening in resizeEvent take effect.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize StorageElidedText::minimumSizeHint() const
{
    return QSize(0, StorageText::minimumSizeHint().height());
}

QSize StorageElidedText::sizeHint() const
{
    // Measured from m_full, because QLabel's own hint would follow the text already shortened.
    return QSize(QFontMetrics(font()).horizontalAdvance(m_full), StorageText::sizeHint().height());
}

void StorageElidedText::resizeEvent(QResizeEvent* event)
{
    StorageText::resizeEvent(event);
    // Shortens from m_full and not from text(), so the lost middle comes back when the label
    // grows. The comparison below avoids a needless setText, which would ask for another layout
    // pass.
    const QString shown = QFontMetrics(font()).elidedText(m_full, Qt::ElideMiddle, contentsRect().width());
    if (shown != text())
        setText(shown);
}

// Passes a function of the widget instead of a fixed colour, so the hue can be resolved for the
// scheme in force. The lambda holds its own copy; m_hue only serves hue().
StorageSymbol::StorageSymbol(QString symbol, double size, StorageHue hue, QWidget* parent)
    : SymbolView(
          std::move(symbol), size,
          [hue](const QWidget* widget) { return storageColor(hue, ViewEnvironment::colors(widget)); }, {}, parent)
    , m_hue(hue)
{
}

void paintStoragePlate(QPainter& painter, const QRectF& rect, const StoragePlateLook& look, const SystemColors& colors)
{
    // A 1-point stroke is centred on its path, so the half-point inset keeps the border inside
    // `rect`. A bordered capsule 24 high thus becomes 23 high with radius 11.5.
    const QRectF plate = look.border ? rect.adjusted(0.5, 0.5, -0.5, -0.5) : rect;
    const double radius = look.radius < 0 ? plate.height() / 2 : look.radius;
    const QPainterPath path = paint::roundedRect(plate, radius);
    // A solid coloured plate carries white text: its fill is deep enough for it.
    const bool solidHue = look.fillOpacity >= 0.85 && look.fill != StorageHue::white && look.fill != StorageHue::veil
        && look.fill != StorageHue::primary && look.fill != StorageHue::secondary;
    const QColor fill = storageColor(look.fill, colors);
    painter.fillPath(path, withOpacity(solidHue ? fillUnderWhite(fill) : fill, look.fillOpacity));
    if (look.border)
        painter.strokePath(path, QPen(withOpacity(storageColor(*look.border, colors), look.borderOpacity), 1));
}

StoragePlate::StoragePlate(StoragePlateLook look, QWidget* parent) : QWidget(parent), m_look(look) {}

void StoragePlate::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintStoragePlate(p, QRectF(rect()), m_look, ViewEnvironment::colors(this));
}

StoragePlateButton::StoragePlateButton(StoragePlateLook look, QWidget* parent) : QAbstractButton(parent), m_look(look)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // WA_Hover makes Qt deliver the HoverEnter and HoverLeave events that event() answers with a
    // repaint.
    setAttribute(Qt::WA_Hover);
}

void StoragePlateButton::setLook(const StoragePlateLook& look)
{
    m_look = look;
    update();
}

QSize StoragePlateButton::sizeHint() const
{
    return layout() ? layout()->sizeHint() : QSize(20, 20);
}

QSize StoragePlateButton::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : QSize(20, 20);
}

void StoragePlateButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    // A copy, so that the press and hover changes last for this paint only. A fill of 0.1 becomes
    // 0.06 pressed and 0.1 * 1.6 + 0.02 = 0.18 hovered; the added 0.02 makes even a fully
    // transparent plate react. Pressed wins over hovered.
    StoragePlateLook look = m_look;
    if (isDown())
        look.fillOpacity *= 0.6;
    else if (underMouse() && isEnabled())
        look.fillOpacity = std::min(1.0, look.fillOpacity * 1.6 + 0.02);
    if (!isEnabled())
        p.setOpacity(0.55);
    paintStoragePlate(p, QRectF(rect()), look, colors);
    if (CardStyle::showsFocusRing(this)) {
        const QRectF ring = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = look.radius < 0 ? ring.height() / 2 : look.radius;
        p.strokePath(paint::roundedRect(ring, radius), QPen(withOpacity(colors.accent, 0.6), 1));
    }
}

bool StoragePlateButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::EnabledChange:
        update();
        break;
    // This event can arrive while the child is still being constructed, so the cast goes no
    // further than QWidget. Layouts are children too and fail the cast. The attribute also covers
    // the child's own descendants.
    case QEvent::ChildAdded:
        // The label's parts never take the clicks of the button.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        break;
    default:
        break;
    }
    return QAbstractButton::event(event);
}

StorageSpinner::StorageSpinner(double size, QWidget* parent) : QWidget(parent)
{
    const int side = static_cast<int>(std::ceil(size));
    setFixedSize(side, side);
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Twelve steps of 30 degrees at 80 ms each make a full turn in 960 ms.
        m_step = (m_step + 1) % 12;
        update();
    });
}

void StorageSpinner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(withOpacity(colors.secondary, 0.35), 1.5));
    p.drawEllipse(ring);
    p.setPen(QPen(colors.secondary, 1.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Step 0 starts at
    // 90, the top, and step 3 at 0, the right, so the arc turns clockwise; the negative span also
    // runs clockwise.
    p.drawArc(ring, (90 - m_step * 30) * 16, -100 * 16);
}

void StorageSpinner::showEvent(QShowEvent* event)
{
    // The timer runs only between show and hide, so a hidden spinner causes no wake-ups.
    m_timer.start();
    QWidget::showEvent(event);
}

void StorageSpinner::hideEvent(QHideEvent* event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

StorageDot::StorageDot(double size, StorageHue hue, QWidget* parent) : QWidget(parent), m_hue(hue)
{
    const int side = static_cast<int>(std::ceil(size));
    setFixedSize(side, side);
}

void StorageDot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(storageColor(m_hue, ViewEnvironment::colors(this)));
    p.drawEllipse(QRectF(rect()));
}

StorageUsageBar::StorageUsageBar(double fill, QWidget* parent) : QWidget(parent), m_fill(fill)
{
    setFixedHeight(8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

double StorageUsageBar::fillWidth(double width, double fill)
{
    // Out-of-range shares are limited here, not in the constructor. In a bar 200 wide, 0.25 gives
    // 50, 0.01 gives 2 raised to 4, and 1.3 gives 200.
    return std::max(4.0, width * std::clamp(fill, 0.0, 1.0));
}

void StorageUsageBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QRectF track(rect());
    p.fillPath(paint::roundedRect(track, track.height() / 2), withOpacity(storageColor(StorageHue::veil, colors), 0.1));
    const QRectF bar(track.left(), track.top(), fillWidth(track.width(), m_fill), track.height());
    // The gradient spans the filled part and not the track, so the fill ends in full cyan whatever
    // the share.
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, colors.blue);
    gradient.setColorAt(1, colors.cyan);
    p.fillPath(paint::roundedRect(bar, bar.height() / 2), gradient);
}

StoragePlateButton* storageToolLinkButton(const StorageToolLink& link, const QMargins& padding, QWidget* parent)
{
    const StoragePlateLook look = link.tint ? StoragePlateLook{*link.tint, 0.1, *link.tint, 0.2, 8}
                                            : StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8};
    auto* button = new StoragePlateButton(look, parent);
    button->setObjectName(QString::fromLatin1(link.objectName));
    const QString title = kit::tr(link.title);
    button->setAccessibleName(title);
    // Built on the button, the layout makes the widgets added below its children, which triggers
    // ChildAdded and lets clicks pass through them to the button.
    auto* row = new QHBoxLayout(button);
    row->setSpacing(6);
    row->setContentsMargins(padding);
    const StorageHue hue = link.tint.value_or(StorageHue::primary);
    row->addWidget(new StorageSymbol(QString::fromLatin1(link.symbol), 11, hue), 0, Qt::AlignVCenter);
    row->addWidget(new StorageText(title, CardStyle::caption(QFont::DemiBold), hue));
    row->addStretch(1);
    row->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 8, StorageHue::tertiary), 0, Qt::AlignVCenter);
    // The connection keeps its own copy of link.open, so `link` may be a temporary, and it ends
    // with the button. The function must not be empty: calling an empty std::function throws.
    QObject::connect(button, &QAbstractButton::clicked, button, link.open);
    return button;
}

} // namespace quorvel
