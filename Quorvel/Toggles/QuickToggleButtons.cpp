/*
 * Paints the panel's tiles, pills, filled button and status line by hand, and lays pills out in
 * two columns. A setter stores the new face or state and asks for a repaint. The paint handlers
 * then look colours up afresh from ViewEnvironment, so no widget keeps a resolved colour. Size
 * hints add up the same paddings and font metrics that painting uses, so a change to one has to be
 * made in the other. The pill grid keeps its cells and their shown flags in two lists that share
 * one index, and rebuilds its layout from them.
 */
#include "Quorvel/Toggles/QuickToggleButtons.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/ColorScheme.h"
#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace quorvel {
namespace {

constexpr double tileSymbolSize = 13;
constexpr double tileTitleSize = 10;
constexpr double tileGap = 4;
constexpr double tilePadY = 8;
constexpr double tileRadius = 10;
constexpr double pillSymbolSize = 11;
constexpr double filledRadius = 8;
constexpr double filledPadY = 8;

// The light ink the faint fills and borders take: white on the dark canvas,
// the primary colour on the light one (white would not show there).
QColor plainInk(const QWidget* widget)
{
    return ViewEnvironment::colorScheme(widget) == ColorScheme::dark ? QColor(Qt::white)
                                                                     : ViewEnvironment::colors(widget).primary;
}

QColor resolved(const ViewInk& ink, const QWidget* widget, QColor fallback)
{
    // An ink is a function that may be unset. It is called with the widget at each use, so its
    // colour can follow the widget's present scheme; an unset ink gives the fallback.
    return ink ? ink(widget) : fallback;
}

void drawPlate(QPainter& p, const QRectF& box, double radius, const QColor& fill, const QColor& border)
{
    // The painter is left with no brush, and the tile and pill rely on that: their focus ring is
    // drawn next with drawRoundedRect and would otherwise be filled over the plate.
    QPainterPath plate;
    plate.addRoundedRect(box, radius, radius);
    p.fillPath(plate, fill);
    // The border lies inside the shape.
    p.setPen(QPen(border, 1));
    p.setBrush(Qt::NoBrush);
    // A 1-wide pen straddles its path, so insetting by 0.5 keeps the whole stroke within the box.
    // The radius shrinks by the same 0.5 to stay parallel to the plate's corner: 10 becomes 9.5 on
    // a tile.
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}

} // namespace

// ---- QuickTileButton -------------------------------------------------------

QuickTileButton::QuickTileButton(QString symbol, ViewInk tint, const QString& title, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_tint(std::move(tint))
{
    setText(title);
    setFont(QuorvelFont::system(tileTitleSize, QFont::DemiBold));
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the button but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void QuickTileButton::setFace(QString symbol, ViewInk tint, const QString& title)
{
    m_symbol = std::move(symbol);
    m_tint = std::move(tint);
    setText(title);
    updateGeometry();
    update();
}

QSize QuickTileButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // The 16 is wider than the 8 that painting takes off the width, so a title at the hinted size
    // is not shrunk. The height comes to 8 + 13 + 4 + 8 = 33 plus the line height, rounded up.
    return {int(std::ceil(metrics.horizontalAdvance(text()) + 16)),
            int(std::ceil(tilePadY + tileSymbolSize + tileGap + metrics.height() + tilePadY))};
}

QSize QuickTileButton::minimumSizeHint() const
{
    // Below the hinted width the title is fitted instead of holding the row open; at 40 wide it
    // has 32 left.
    return {40, sizeHint().height()};
}

void QuickTileButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QRectF box = QRectF(rect());
    // Press wins over hover. The plate's opacity is 0.045 at rest, 0.075 under the mouse and 0.105
    // while pressed.
    const double press = isDown() ? 0.06 : underMouse() && isEnabled() ? 0.03 : 0.0;
    drawPlate(p, box, tileRadius, withOpacity(colors.primary, 0.045 + press), withOpacity(colors.primary, 0.08));
    if (CardStyle::showsFocusRing(this)) {
        p.setPen(QPen(withOpacity(colors.accent, 0.7), 1.5));
        p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), tileRadius - 1, tileRadius - 1);
    }
    // Set after the plate and ring are painted, so a disabled tile fades only its symbol and
    // title.
    if (!isEnabled())
        p.setOpacity(0.45);
    const QFontMetricsF metrics(font());
    const double contentHeight = tileSymbolSize + tileGap + metrics.height();
    // Symbol, gap and title are centred as one block. At the hinted height this gives back the
    // padding of 8, give or take the rounding.
    const double top = (height() - contentHeight) / 2;
    SymbolIcons::draw(p, QRectF(0, top, width(), tileSymbolSize), m_symbol, tileSymbolSize,
                      resolved(m_tint, this, colors.primary));
    const FitText fitted = FitText::fit(text(), font(), width() - 8, toggles::pillMinimumScale);
    p.setFont(fitted.font);
    p.setPen(colors.primary);
    p.drawText(QRectF(4, top + tileSymbolSize + tileGap, width() - 8, metrics.height()),
               Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, fitted.text);
}

void QuickTileButton::enterEvent(QEnterEvent* event)
{
    // The hover shade is read from underMouse() while painting, so the mouse coming in or going
    // out has to ask for a repaint.
    update();
    QAbstractButton::enterEvent(event);
}

void QuickTileButton::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

// ---- PillButton --------------------------------------------------------------

PillButton::PillButton(toggles::PillKind kind, QString symbol, const QString& title, ViewInk tint, QWidget* parent)
    : QToolButton(parent), m_kind(kind), m_symbol(std::move(symbol)), m_tint(std::move(tint))
{
    setText(title);
    setFont(QuorvelFont::system(toggles::pillFontSize, QFont::Medium));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // With a menu set, a press opens it without delay and the button's own action is not
    // triggered; without one the pill clicks as usual.
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PillButton::setFace(QString symbol, const QString& title)
{
    // Nothing is laid out or painted again for an unchanged face, so callers may set it on each
    // refresh. The comparison must come before the move, which empties the argument.
    if (symbol == m_symbol && title == text())
        return;
    m_symbol = std::move(symbol);
    setText(title);
    updateGeometry();
    update();
}

void PillButton::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    update();
}

void PillButton::setTint(ViewInk tint)
{
    m_tint = std::move(tint);
    update();
}

void PillButton::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    update();
}

toggles::PillLook PillButton::look() const
{
    // Gathers what decides a pill's colours: kind, on state, tint (the accent when none is set)
    // and scheme. paintEvent draws from this same result, so what a caller reads here matches the
    // base look on screen.
    const SystemColors colors = ViewEnvironment::colors(this);
    return toggles::pillLook(m_kind, m_on, resolved(m_tint, this, colors.accent), colors, plainInk(this),
                             ViewEnvironment::colorScheme(this));
}

QSize PillButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // These are the same terms paintEvent subtracts, so at the hinted width the title gets at
    // least its full advance and needs no shrinking.
    const double width = toggles::pillPadX + toggles::pillIconFrame + toggles::pillGap + metrics.horizontalAdvance(text())
        + toggles::pillPadX;
    return {int(std::ceil(width)), int(std::ceil(toggles::pillPadY + metrics.height() + toggles::pillPadY))};
}

QSize PillButton::minimumSizeHint() const
{
    // Room for the icon and 20 of the title; the title is fitted to whatever it gets.
    return {int(toggles::pillPadX * 2 + toggles::pillIconFrame + toggles::pillGap + 20), sizeHint().height()};
}

void PillButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const toggles::PillLook shown = look();
    const QRectF box = QRectF(rect());
    QColor fill = shown.fill;
    // A press replaces the fill of any pill, but hover only that of one that is off, so an on pill
    // keeps its own fill under the mouse. A disabled or busy pill shows neither.
    if (isEnabled() && !m_busy && isDown())
        fill = withOpacity(plainInk(this), 0.1);
    else if (isEnabled() && !m_busy && underMouse() && !m_on)
        fill = withOpacity(plainInk(this), 0.07);
    drawPlate(p, box, toggles::pillRadius, fill, shown.border);
    if (CardStyle::showsFocusRing(this)) {
        p.setPen(QPen(withOpacity(colors.accent, 0.7), 1.5));
        p.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), toggles::pillRadius - 1, toggles::pillRadius - 1);
    }
    // From here on only the symbol and title are drawn, so they fade while the plate keeps its
    // strength.
    if (!isEnabled() || m_busy)
        p.setOpacity(0.5);
    const double x = toggles::pillPadX;
    const QString symbol = m_busy ? QStringLiteral("arrow.triangle.2.circlepath") : m_symbol;
    SymbolIcons::draw(p, QRectF(x, 0, toggles::pillIconFrame, height()), symbol, pillSymbolSize, shown.icon);
    const double titleX = x + toggles::pillIconFrame + toggles::pillGap;
    // A pill can be laid out narrower than its icon and paddings, because PillGrid::add lowers its
    // minimum width to 10. The clamp keeps the title's width from going negative.
    const double titleWidth = std::max(0.0, width() - titleX - toggles::pillPadX);
    const FitText fitted = FitText::fit(text(), font(), titleWidth, toggles::pillMinimumScale);
    p.setFont(fitted.font);
    p.setPen(shown.title);
    p.drawText(QRectF(titleX, 0, titleWidth, height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fitted.text);
}

void PillButton::enterEvent(QEnterEvent* event)
{
    update();
    QToolButton::enterEvent(event);
}

void PillButton::leaveEvent(QEvent* event)
{
    update();
    QToolButton::leaveEvent(event);
}

// ---- FilledButton --------------------------------------------------------------

FilledButton::FilledButton(QWidget* parent) : QAbstractButton(parent)
{
    setFont(QuorvelFont::system(11, QFont::Bold));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FilledButton::setFace(QString symbol, const QString& title, ViewInk fill)
{
    m_symbol = std::move(symbol);
    m_fill = std::move(fill);
    setText(title);
    updateGeometry();
    update();
}

QSize FilledButton::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // Side paddings of 12, a symbol of 11 and a gap of 6 make 41 plus the title. paintEvent
    // repeats the 11 and the 6 as literals, so they have to change together.
    return {int(std::ceil(12 + 11 + 6 + metrics.horizontalAdvance(text()) + 12)),
            int(std::ceil(filledPadY + metrics.height() + filledPadY))};
}

QSize FilledButton::minimumSizeHint() const
{
    // The title is never cut: the row's texts give way instead.
    return sizeHint();
}

void FilledButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    // Deep enough that the white title reads on it.
    QColor fill = fillUnderWhite(resolved(m_fill, this, colors.blue));
    if (isDown())
        fill = fill.darker(115);
    else if (underMouse() && isEnabled())
        fill = fill.lighter(108);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), filledRadius, filledRadius);
    p.fillPath(plate, fill);
    if (CardStyle::showsFocusRing(this)) {
        // The ring is white here, not the accent used by the other buttons, as it lies on a
        // strongly coloured plate.
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), filledRadius - 1, filledRadius - 1);
    }
    const QFontMetricsF metrics(font());
    const double symbolSize = 11;
    const double contentWidth = symbolSize + 6 + metrics.horizontalAdvance(text());
    // Symbol and title are centred together. At the hinted width the free space is 24, so x is 12;
    // in a tighter box x stops at 8 and the title runs towards the right edge.
    const double x = std::max(8.0, (width() - contentWidth) / 2);
    SymbolIcons::draw(p, QRectF(x, 0, symbolSize, height()), m_symbol, symbolSize, Qt::white);
    p.setFont(font());
    p.setPen(Qt::white);
    p.drawText(QRectF(x + symbolSize + 6, 0, width() - x - symbolSize - 6, height()), Qt::AlignLeft | Qt::AlignVCenter,
               text());
}

// ---- PillGrid ------------------------------------------------------------------

PillGrid::PillGrid(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    // Equal stretch shares spare width evenly between the two columns.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

PillButton* PillGrid::add(const QString& name, PillButton* cell)
{
    cell->setObjectName(name);
    // The parent must be set before relayout() makes the cell visible: a widget shown without a
    // parent opens as its own window. It also hands the cell's ownership to the grid.
    cell->setParent(this);
    // An explicit minimum overrides the pill's minimumSizeHint in the layout, so long titles
    // cannot force the columns wide.
    cell->setMinimumWidth(10);
    // Both lists grow together; each lookup below depends on a cell and its flag having the same
    // index.
    m_cells.append(cell);
    m_shown.append(true);
    relayout();
    return cell;
}

void PillGrid::setCellShown(PillButton* cell, bool shown)
{
    const qsizetype index = m_cells.indexOf(cell);
    // A cell that was never added is ignored, and an unchanged flag costs no new layout.
    if (index < 0 || m_shown[index] == shown)
        return;
    m_shown[index] = shown;
    relayout();
}

bool PillGrid::isCellShown(const PillButton* cell) const
{
    // The cast only satisfies indexOf, whose list holds non-const pointers; the cell is not
    // changed. An unknown cell counts as not shown.
    const qsizetype index = m_cells.indexOf(const_cast<PillButton*>(cell));
    return index >= 0 && m_shown[index];
}

PillButton* PillGrid::cell(const QString& name) const
{
    // The first match wins when two cells carry the same name, and an unknown name gives null.
    for (PillButton* cell : m_cells)
        if (cell->objectName() == name)
            return cell;
    return nullptr;
}

QStringList PillGrid::shownTitles() const
{
    QStringList titles;
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        if (m_shown[i])
            titles.append(m_cells[i]->text());
    return titles;
}

void PillGrid::relayout()
{
    // The cast holds because the constructor installed a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(layout());
    // All cells are taken out before any is placed, so none keeps its old position. Removing one
    // that was hidden, and so not in the layout, does nothing.
    for (PillButton* cell : m_cells)
        grid->removeWidget(cell);
    int place = 0;
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setVisible(m_shown[i]);
        if (!m_shown[i])
            continue;
        // Only shown cells advance the place. With A, B, C, D and B hidden, A goes to row 0 column
        // 0, C to row 0 column 1 and D to row 1 column 0.
        grid->addWidget(m_cells[i], place / 2, place % 2);
        ++place;
    }
}

// ---- FeedbackLine ----------------------------------------------------------------

FeedbackLine::FeedbackLine(QWidget* parent) : QWidget(parent)
{
    setFont(QuorvelFont::system(10, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The line has to receive mouse events for its tool tip to appear.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void FeedbackLine::setMessage(const QString& text, bool isFailure)
{
    m_text = text;
    m_failure = isFailure;
    setToolTip(text);
    updateGeometry();
    update();
}

void FeedbackLine::clear()
{
    // An empty message also removes the tool tip and resets the failure flag.
    setMessage(QString(), false);
}

QSize FeedbackLine::sizeHint() const
{
    const QFontMetricsF metrics(font());
    // The height comes from the font alone, so it stays the same when the message is cleared.
    return {int(std::ceil(metrics.horizontalAdvance(m_text))) + 2, int(std::ceil(metrics.height()))};
}

QSize FeedbackLine::minimumSizeHint() const
{
    // A zero minimum width lets the line give way to its neighbours; paintEvent then elides the
    // text to the width left.
    return {0, sizeHint().height()};
}

void FeedbackLine::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    p.setFont(font());
    p.setPen(textHue(m_failure ? colors.orange : colors.green, ViewEnvironment::colorScheme(this)));
    const QString shown = QFontMetricsF(font()).elidedText(m_text, Qt::ElideRight, width());
    p.drawText(QRectF(rect()), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

} // namespace quorvel
