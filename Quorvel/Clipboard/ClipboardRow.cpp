/*
 * Draws one entry of a clipboard list and colours the screens that hold such lists. The row's
 * constructor lays out badge, title, source line, star, buttons and shortcut hint once from the
 * item and its options; afterwards only the thumbnail, the selection and the hover state change
 * it. Mouse presses and button clicks leave as signals, so the row itself never pastes, pins or
 * deletes. applyClipboardTheme writes the theme into the root's palette, which paintEvent then
 * reads through Highlight and WindowText, and it recolours the widgets that markSecondary tagged.
 */
#include "Quorvel/Clipboard/ClipboardRow.h"

#include "Quorvel/Clipboard/ClipboardFigures.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/ElidedLinesLabel.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The icon is drawn once in the parent's text colour at this moment, so a later palette change
// does not reach it; a new row is what brings new colours.
QToolButton* rowButton(QWidget* parent, const char* symbol, const QString& help, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(QIcon(SymbolIcons::pixmap(QString::fromLatin1(symbol), 14, parent->palette().color(QPalette::WindowText), 2)));
    button->setIconSize(QSize(14, 14));
    button->setToolTip(help);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// The property is what lets applyClipboardTheme find the widget again. The palette set here is the
// widget's own, so its text colour no longer follows the parent's; without the mark it would keep
// the colour it had on creation.
void markSecondary(QWidget* widget)
{
    widget->setProperty("clipboardSecondary", true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    widget->setPalette(palette);
}

// Works from the top down: the root's palette first, which its children inherit, then the search
// fields, then the marked widgets. It can be run again on every theme change, since each run sets
// the same roles anew.
void applyClipboardTheme(QWidget* root)
{
    const SystemColors colors = ViewEnvironment::colors(root);
    const QuorvelTheme theme = ViewEnvironment::theme(root);
    QPalette palette = root->palette();
    // The disabled group is left as it is, so disabled widgets keep the colours they had.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, theme.surface);
        palette.setColor(group, QPalette::WindowText, colors.primary);
        palette.setColor(group, QPalette::Text, colors.primary);
        palette.setColor(group, QPalette::ButtonText, colors.primary);
        palette.setColor(group, QPalette::Base, theme.surfaceRaised);
        palette.setColor(group, QPalette::Button, theme.surfaceRaised);
        // Other code reads this role as the secondary text colour, among them markSecondary, so it
        // has to be set before widgets are marked for the mark to give the themed shade at once.
        palette.setColor(group, QPalette::PlaceholderText, colors.secondary);
        // The accent fills the chosen row and the paste button under white text:
        // deepened where white would not read on it.
        palette.setColor(group, QPalette::Highlight, fillUnderWhite(colors.accent));
        palette.setColor(group, QPalette::HighlightedText, QColor(Qt::white));
        palette.setColor(group, QPalette::Mid, theme.hairline);
    }
    root->setPalette(palette);
    // A style sheet does not follow the palette: the fields get the colours outright.
    for (QLineEdit* field : root->findChildren<QLineEdit*>())
        field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; color: %1; }")
                                 .arg(colors.primary.name(QColor::HexArgb)));
    for (QWidget* child : root->findChildren<QWidget*>()) {
        if (!child->property("clipboardSecondary").toBool())
            continue;
        // Read only after the root has its new palette, so the other roles the child inherits are
        // the new ones and just the text colour is replaced.
        QPalette secondary = child->palette();
        secondary.setColor(QPalette::WindowText, colors.secondary);
        child->setPalette(secondary);
    }
}

ClipboardRow::ClipboardRow(const ClipboardItem& item, const Options& options, QWidget* parent)
    : QWidget(parent), m_item(item), m_options(options)
{
    setObjectName(QStringLiteral("clipboardRow"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    const ClipboardFigures::KindStyle style = ClipboardFigures::kindStyle(item.type);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("rowBadge"));
    m_badge->setAlignment(Qt::AlignCenter);
    // The quick view needs a full 24 by 24 square for a swatch or picture. Elsewhere only the
    // width is fixed, at 18, which keeps the titles of all rows starting at the same place
    // whatever the symbol's width.
    if (options.quickView) {
        m_badge->setFixedSize(badgeSide, badgeSide);
    } else {
        m_badge->setFixedWidth(18);
    }
    if (options.quickView && item.type == ClipboardItemType::color && item.colorHex) {
        // The quick view reads a colour by its own rule (no alpha).
        const qreal ratio = 2;
        // The swatch has 48 by 48 pixels for a badge of 24, and the painter is scaled by 2 so that
        // the drawing below can use badge units.
        QPixmap swatch(QSize(badgeSide, badgeSide) * ratio);
        swatch.fill(Qt::transparent);
        QPainter p(&swatch);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(ratio, ratio);
        QColor outline = palette().color(QPalette::WindowText);
        outline.setAlphaF(0.2f);
        p.setBrush(ClipboardFigures::quickViewColor(*item.colorHex));
        p.setPen(QPen(outline, 1));
        // The outline is one unit wide and centred on its path. A rectangle from 0.5 to 23.5 puts
        // its outer edge at 0 and 24, so nothing is cut off at the badge's border.
        p.drawRoundedRect(QRectF(0.5, 0.5, badgeSide - 1, badgeSide - 1), 5, 5);
        p.end();
        // Set only after painting has ended. A painter opened on a pixmap that already had this
        // ratio would scale by itself, and the explicit scale would then double the drawing.
        swatch.setDevicePixelRatio(ratio);
        m_badge->setPixmap(swatch);
    } else {
        m_badge->setPixmap(SymbolIcons::pixmap(QString::fromLatin1(style.symbol), 13, style.color, 2));
    }
    row->addWidget(m_badge);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // One line: the first line of the text, cut with an ellipsis where the row ends.
    auto* title = new ElidedLinesLabel(titleText().section(QLatin1Char('\n'), 0, 0).simplified(), 1, this);
    m_title = title;
    m_title->setObjectName(QStringLiteral("rowTitle"));
    // The text comes from other programs; with automatic format detection a copied piece of markup
    // would be rendered instead of shown.
    m_title->setTextFormat(Qt::PlainText);
    QFont titleFont = m_title->font();
    titleFont.setPointSizeF(10);
    titleFont.setWeight(QFont::Medium);
    m_title->setFont(titleFont);
    m_title->setMinimumWidth(40);
    texts->addWidget(m_title);
    QStringList meta;
    // An entry whose program could not be told says so.
    meta << (item.sourceAppName ? *item.sourceAppName : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown")));
    meta << options.relativeTime;
    auto* metaLabel = new QLabel(meta.join(QStringLiteral("  •  ")), this);
    metaLabel->setObjectName(QStringLiteral("rowMeta"));
    metaLabel->setTextFormat(Qt::PlainText);
    QFont metaFont = metaLabel->font();
    metaFont.setPointSizeF(8);
    metaLabel->setFont(metaFont);
    markSecondary(metaLabel);
    // The label's own width is ignored, so a long program name cannot push the row wider than the
    // list; the label takes what the layout leaves it.
    metaLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(metaLabel);
    row->addLayout(texts, 1);

    if (item.isPinned) {
        auto* star = new QLabel(this);
        star->setObjectName(QStringLiteral("rowPinned"));
        star->setPixmap(SymbolIcons::pixmap(u"star.fill", 10, QColor(0xFF, 0xD6, 0x0A), 2));
        row->addWidget(star);
    }
    // Without this option m_buttons stays null, which showButtons takes as the sign to leave the
    // shortcut hint alone.
    if (options.hoverButtons) {
        m_buttons = new QWidget(this);
        auto* buttons = new QHBoxLayout(m_buttons);
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(2);
        QToolButton* copy = rowButton(m_buttons, "doc.on.doc", kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy")), "rowCopy");
        QToolButton* pin = rowButton(m_buttons, item.isPinned ? "star.fill" : "star",
                                     item.isPinned ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unpin"))
                                                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pin")),
                                     "rowPin");
        QToolButton* remove = rowButton(m_buttons, "trash", kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete")), "rowDelete");
        // A button takes the left press for itself, so using it does not also emit the row's
        // clicked signal.
        connect(copy, &QToolButton::clicked, this, &ClipboardRow::copyRequested);
        connect(pin, &QToolButton::clicked, this, &ClipboardRow::pinRequested);
        connect(remove, &QToolButton::clicked, this, &ClipboardRow::deleteRequested);
        buttons->addWidget(copy);
        buttons->addWidget(pin);
        buttons->addWidget(remove);
        row->addWidget(m_buttons);
        // Hidden until enterEvent shows them, so an untouched row displays its shortcut hint.
        m_buttons->hide();
    }
    // Rows from position 9 on get no label at all. showButtons and paintEvent therefore test
    // m_shortcut before they use it.
    if (options.position < 9) {
        m_shortcut = new QLabel(shortcutText(), this);
        m_shortcut->setObjectName(QStringLiteral("rowShortcut"));
        QFont badge = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        badge.setPointSizeF(7.5);
        badge.setBold(true);
        m_shortcut->setFont(badge);
        // The margins are the space between the text and the edge of the pill that paintEvent
        // draws behind the label's geometry.
        m_shortcut->setContentsMargins(4, 1, 4, 1);
        markSecondary(m_shortcut);
        row->addWidget(m_shortcut, 0, Qt::AlignVCenter);
    }
}

// Outside the quick view, or with a null image, the symbol stays and showsThumbnail remains false.
// The image is stretched over the whole badge, so it should be square, as
// ClipboardPreview::thumbnail delivers it.
void ClipboardRow::setThumbnail(const QImage& image)
{
    if (!m_options.quickView || image.isNull())
        return;
    const qreal ratio = 2;
    QPixmap badge(QSize(badgeSide, badgeSide) * ratio);
    badge.fill(Qt::transparent);
    QPainter p(&badge);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(ratio, ratio);
    QPainterPath clip;
    // Everything drawn after this is cut to the same corner radius of 5 that the colour swatch
    // has.
    clip.addRoundedRect(QRectF(0, 0, badgeSide, badgeSide), 5, 5);
    p.setClipPath(clip);
    p.drawImage(QRectF(0, 0, badgeSide, badgeSide), image);
    p.end();
    badge.setDevicePixelRatio(ratio);
    m_badge->setPixmap(badge);
    m_showsThumbnail = true;
}

QString ClipboardRow::titleText() const
{
    return ClipboardFigures::rowTitle(m_item, m_options.maskCredentials);
}

// Positions count from 0 and shortcuts from 1: position 0 gives Ctrl+1, position 8 gives Ctrl+9,
// and position 9 gives an empty string.
QString ClipboardRow::shortcutText() const
{
    return m_options.position < 9 ? QStringLiteral("Ctrl+%1").arg(m_options.position + 1) : QString();
}

// Changes the flag and repaints, without rebuilding anything, so it may be called while the row is
// still handling a mouse press.
void ClipboardRow::setSelected(bool selected)
{
    if (m_options.selected == selected)
        return;
    m_options.selected = selected;
    update();
}

// Selection happens on the press, not on the release. The base class gets the event after the
// signal, so a connected slot must not delete the row directly.
void ClipboardRow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked(event->modifiers());
    QWidget::mousePressEvent(event);
}

// The base implementation calls mousePressEvent, so a left double click emits clicked for the
// first press, then doubleClicked, then clicked once more. The row has to outlive the slots of
// doubleClicked for that reason.
void ClipboardRow::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

// Moving from the row onto one of its own child buttons sends the row no leave event, so the
// buttons stay while the pointer is on them.
void ClipboardRow::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    showButtons(true);
    update();
    QWidget::enterEvent(event);
}

void ClipboardRow::leaveEvent(QEvent* event)
{
    m_hovered = false;
    showButtons(false);
    update();
    QWidget::leaveEvent(event);
}

// Buttons and shortcut hint share the right end of the row, one visible at a time. A row without
// buttons keeps its hint under the pointer.
void ClipboardRow::showButtons(bool shown)
{
    if (!m_buttons)
        return;
    m_buttons->setVisible(shown);
    if (m_shortcut)
        m_shortcut->setVisible(!shown);
}

// Paints beneath the child widgets. Selection wins over hover, so pointing at a selected row does
// not change its fill.
void ClipboardRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half pixel inset keeps the one pixel outline inside the widget and on whole pixels.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    QColor accent = palette().color(QPalette::Highlight);
    if (m_options.selected) {
        QColor fill = accent;
        fill.setAlphaF(0.2f);
        p.fillPath(shape, fill);
        QColor stroke = accent;
        stroke.setAlphaF(0.4f);
        p.setPen(QPen(stroke, 1));
        p.drawPath(shape);
    } else if (m_hovered) {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.06f);
        p.fillPath(shape, fill);
    }
    // The pill is left out while the hover buttons stand in for the hint; otherwise an empty shape
    // would remain next to them.
    if (m_shortcut && m_shortcut->isVisible()) {
        QColor badge = palette().color(QPalette::WindowText);
        badge.setAlphaF(0.06f);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(m_shortcut->geometry()), 4, 4);
        p.fillPath(pill, badge);
    }
}

} // namespace quorvel
