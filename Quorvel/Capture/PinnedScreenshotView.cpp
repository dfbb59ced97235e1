/*
 * Draws one pin from its PinViewState and turns clicks on the drawn controls into controller
 * calls. The controls are not widgets: PinViewLayout computes their rectangles from the view's
 * size, and painting, hit testing and tooltips share that result, so what is seen and what reacts
 * stay together. State changes arrive in stateChanged() and turnPicture(), which start the fade
 * and the turn and ask for a repaint. The picture is painted from a scaled copy that
 * refreshScaledPicture() maintains. Presses that meet no control are ignored and so go on to the
 * panel.
 */
#include "Quorvel/Capture/PinnedScreenshotView.h"

#include "Quorvel/Capture/PinGeometry.h"
#include "Quorvel/Capture/PinMenu.h"
#include "Quorvel/Capture/PinOpacityPopover.h"
#include "Quorvel/Capture/PinViewState.h"
#include "Quorvel/Capture/PinnedScreenshotWindowController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"

#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>

namespace quorvel {
namespace {

constexpr double barInset = 5;
constexpr double barPaddingX = 6;
constexpr double barPaddingY = 4;
constexpr double barSpacing = 4;
constexpr double buttonSide = 20;
constexpr double glyphSide = 18;
constexpr double closeSide = 22;
constexpr double handleSide = 18;
constexpr double handleInset = 4;
constexpr double compactInset = 6;
constexpr double pillPaddingX = 12;
constexpr double pillSpacing = 8;
constexpr int hoverFadeMs = 150;
// The exact scaled copy is made once the size has stayed put this long.
constexpr int rescaleMs = 120;

// Fixed to the dark scheme, as the bar and its buttons are drawn dark whatever the desktop uses.
const SystemColors& pinHues()
{
    static const SystemColors colors = SystemColors::forScheme(ColorScheme::dark);
    return colors;
}

QColor whiteAt(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}

QColor blackAt(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, float(opacity));
}

QFont pinFont(double size, QFont::Weight weight, QuorvelFont::Design design = QuorvelFont::Design::standard)
{
    return QuorvelFont::resized(QuorvelFont::system(size, weight, design), size);
}

// A null symbol marks a control that paintToolbar() draws in its own way: a text for actualSize, a
// symbol chosen by the state for clickThrough.
struct ToolbarEntry {
    PinControl control;
    const char* symbol;
};

// The order is both the order from left to right and the priority: a pin too narrow for the whole
// bar loses entries from the end. The close button is not listed, because the layout gives it a
// fixed place at the right.
constexpr ToolbarEntry toolbarEntries[] = {
    {PinControl::edit, "pencil.tip.crop.circle.badge.plus"},
    {PinControl::zoomOut, "minus"},
    {PinControl::zoomIn, "plus"},
    {PinControl::actualSize, nullptr},
    {PinControl::rotateClockwise, "rotate.right"},
    {PinControl::rotateCounterClockwise, "rotate.left"},
    {PinControl::flipHorizontal, "arrow.left.and.right.righttriangle.left.righttriangle.right"},
    {PinControl::flipVertical, "arrow.up.and.down.righttriangle.up.righttriangle.down"},
    {PinControl::opacity, "circle.lefthalf.filled"},
    {PinControl::extractText, "text.viewfinder"},
    {PinControl::copy, "doc.on.doc"},
    {PinControl::clickThrough, nullptr},
};

QString pillTextOf(const QImage& picture)
{
    QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinned (%lld×%lld)"));
    // Each pass fills the first placeholder still there, so the width goes in before the height: a
    // picture of 800 by 600 reads "Pinned (800×600)". The 4 is the length of the placeholder, and
    // a translation that lacks one simply shows fewer numbers.
    for (const int value : {picture.width(), picture.height()}) {
        const qsizetype at = text.indexOf(QLatin1String("%lld"));
        if (at >= 0)
            text.replace(at, 4, QString::number(value));
    }
    return text;
}

} // namespace

// Places everything in view coordinates without asking what is visible; isControlShown() decides
// that. In a view 200 wide the bar runs from 5 to 195, the close button starts at 167 and the
// first button at 33, with 24 from one to the next. A button must end by 163, so five fit, and the
// fifth ends at 149. The full twelve need a width of 354.
PinViewLayout PinViewLayout::make(QSizeF size, bool clickThroughOffered)
{
    PinViewLayout layout;
    const double width = size.width();
    const double height = size.height();
    // The close button is the tallest item, so the bar is 22 + 2 × 4 = 30 high. The lower bound of
    // 0 keeps a view narrower than the two insets from giving a negative width.
    layout.toolbar = QRectF(barInset, barInset, std::max(0.0, width - 2 * barInset), closeSide + 2 * barPaddingY);
    const double middle = layout.toolbar.center().y();
    const QRectF close(layout.toolbar.right() - barPaddingX - closeSide, middle - closeSide / 2, closeSide, closeSide);
    double x = layout.toolbar.left() + barPaddingX;
    layout.moveGlyph = QRectF(x, middle - glyphSide / 2, glyphSide, glyphSide);
    x += glyphSide + barSpacing;
    for (const ToolbarEntry& entry : toolbarEntries) {
        // Skipped before x moves on, so no gap is left in the bar.
        if (entry.control == PinControl::clickThrough && !clickThroughOffered)
            continue;
        // A narrow pin leaves out what would run into the close button.
        if (x + buttonSide > close.left() - barSpacing)
            break;
        layout.toolbarControls.append({entry.control, QRectF(x, middle - buttonSide / 2, buttonSide, buttonSide)});
        x += buttonSide + barSpacing;
    }
    // Added whatever the width, so rectOf() finds a close button in every layout. controlAt()
    // relies on this when it takes the close button as the sign that the bar is shown.
    layout.toolbarControls.append({PinControl::close, close});
    // Measured from the bottom right corner: in a view of 400 by 300 the handle starts at (378,
    // 278) and ends 4 short of both edges.
    layout.resizeHandle = QRectF(width - handleInset - handleSide, height - handleInset - handleSide, handleSide, handleSide);
    layout.compactClose = QRectF(width - compactInset - closeSide, compactInset, closeSide, closeSide);
    const double pillMiddle = height / 2;
    // The pill is laid out from its right end inwards. On a bar of 210 by 36 the close button
    // starts at 178, the expand button at 152, and the symbol at the left covers 12 to 26.
    layout.pillClose = QRectF(width - pillPaddingX - 20, pillMiddle - 10, 20, 20);
    layout.pillExpand = QRectF(layout.pillClose.left() - pillSpacing - 18, pillMiddle - 9, 18, 18);
    layout.pillSymbol = QRectF(pillPaddingX, pillMiddle - 7, 14, 14);
    return layout;
}

std::optional<QRectF> PinViewLayout::rectOf(PinControl control) const
{
    switch (control) {
    case PinControl::resizeHandle: return resizeHandle;
    case PinControl::compactClose: return compactClose;
    case PinControl::pillExpand: return pillExpand;
    case PinControl::pillClose: return pillClose;
    case PinControl::none: return std::nullopt;
    default:
        // A toolbar control has a rectangle only if it fitted, so callers must expect nullopt
        // here. The cases above, apart from none, have one in any size.
        for (const auto& [shown, rect] : toolbarControls)
            if (shown == control)
                return rect;
        return std::nullopt;
    }
}

PinnedScreenshotView::PinnedScreenshotView(PinnedScreenshotWindowController& controller, PinViewState& state,
                                           QWidget* parent)
    : QWidget(parent), m_controller(controller), m_state(state)
{
    setObjectName(QStringLiteral("pinView"));
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    // The panel handles the keys, so a click on the view must not take the focus from it.
    setFocusPolicy(Qt::NoFocus);
    m_popover = new PinOpacityPopover(controller, state, this);

    const int animationMs = controller.environment().animationMs;
    // An animation time of 0 switches the fade off as well, and stateChanged() then sets the
    // opacity directly. With other values the fade keeps its own length.
    m_toolbarFade.setDuration(animationMs > 0 ? hoverFadeMs : 0);
    m_toolbarFade.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_toolbarFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_toolbarOpacity = value.toDouble();
        update();
    });
    m_turn.setDuration(animationMs);
    m_turn.setEasingCurve(QEasingCurve::InOutQuad);
    // The animation runs over progress from 0 to 1, not over the angle. turnPicture() therefore
    // only replaces m_turnFrom and m_turnTo, and the same two end values serve every turn.
    m_turn.setStartValue(0.0);
    m_turn.setEndValue(1.0);
    connect(&m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        m_shown.angle = m_turnFrom.angle + (m_turnTo.angle - m_turnFrom.angle) * t;
        // A mirroring goes from 1 to -1 and so passes through 0: halfway the picture has no width
        // and then opens out mirrored.
        m_shown.scaleX = m_turnFrom.scaleX + (m_turnTo.scaleX - m_turnFrom.scaleX) * t;
        m_shown.scaleY = m_turnFrom.scaleY + (m_turnTo.scaleY - m_turnFrom.scaleY) * t;
        update();
    });
    connect(&m_turn, &QVariantAnimation::finished, this, [this] {
        // Takes the angle from the state because the turn's target can lie outside its range. A
        // turn from 270 to 0 ends at 360, which looks the same, and going back to 0 keeps the
        // angle from growing with each turn.
        m_shown = {m_state.rotationAngle(), m_turnTo.scaleX, m_turnTo.scaleY};
        update();
    });
    // Each start() begins the wait anew, so during a resize the timer fires once the size has
    // rested, not at every step.
    m_rescale.setSingleShot(true);
    m_rescale.setInterval(rescaleMs);
    connect(&m_rescale, &QTimer::timeout, this, [this] {
        m_scaledExact = false;
        // An invalid size makes refreshScaledPicture() pass over its stretching branch and build
        // the exact copy.
        m_scaledSize = QSize();
        refreshScaledPicture();
        update();
    });

    // Starts at the state's own turn and mirroring, so a view made for a pin that is already
    // turned shows it at once without an animation.
    m_shown = {state.rotationAngle(), state.isFlippedHorizontal() ? -1.0 : 1.0, state.isFlippedVertical() ? -1.0 : 1.0};
    m_turnTo = m_shown;
    connect(&state, &PinViewState::changed, this, &PinnedScreenshotView::stateChanged);
    connect(&state, &PinViewState::transformChanged, this, &PinnedScreenshotView::turnPicture);
}

PinnedScreenshotView::~PinnedScreenshotView() = default;

bool PinnedScreenshotView::isControlShown(PinControl control) const
{
    const bool expanded = !m_state.isCollapsed();
    // The bar and the resize handle need the pointer over an expanded pin that takes clicks. The
    // compact close button needs the same without the pointer, so the two close buttons are never
    // offered together.
    const bool barShown = expanded && m_state.isHovering() && !m_state.isClickThrough();
    switch (control) {
    case PinControl::none: return false;
    case PinControl::pillExpand:
    case PinControl::pillClose: return m_state.isCollapsed();
    case PinControl::compactClose: return expanded && !m_state.isHovering() && !m_state.isClickThrough();
    case PinControl::resizeHandle: return barShown;
    default:
        // A toolbar control also has to have found room in the present width.
        return barShown
            && PinViewLayout::make(QSizeF(size()), m_controller.canClickThrough()).rectOf(control).has_value();
    }
}

PinControl PinnedScreenshotView::controlAt(QPointF point) const
{
    const PinViewLayout layout = PinViewLayout::make(QSizeF(size()), m_controller.canClickThrough());
    for (const PinControl control : {PinControl::pillClose, PinControl::pillExpand, PinControl::compactClose,
                                     PinControl::resizeHandle}) {
        // The four controls tested here have a rectangle in every layout, so the optional can be
        // read without a check.
        if (isControlShown(control) && layout.rectOf(control)->contains(point))
            return control;
    }
    // Stands for the whole bar: the close button is in every layout, so it is hidden only when the
    // bar is.
    if (!isControlShown(PinControl::close))
        return PinControl::none;
    for (const auto& [control, rect] : layout.toolbarControls)
        if (rect.contains(point))
            return control;
    return PinControl::none;
}

QString PinnedScreenshotView::helpText(PinControl control) const
{
    switch (control) {
    case PinControl::edit: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Edit / Annotate in Studio (Space / Ctrl+E)"));
    case PinControl::zoomOut: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Shrink pin (Zoom out)"));
    case PinControl::zoomIn: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Enlarge pin (Zoom in)"));
    case PinControl::actualSize: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset to 100% original size"));
    case PinControl::rotateClockwise: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rotate 90° Clockwise (R)"));
    case PinControl::rotateCounterClockwise:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rotate 90° Counter-Clockwise (Shift+R)"));
    case PinControl::flipHorizontal: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Flip Horizontal (H)"));
    case PinControl::flipVertical: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Flip Vertical (V)"));
    case PinControl::opacity: {
        // The number is put in after the translation, so the percent sign behind the placeholder
        // stays as it is.
        QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opacity & Translucency (%lld%)"));
        return text.replace(QLatin1String("%lld"), QString::number(PinGeometry::percent(m_state.opacity())));
    }
    case PinControl::extractText: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Extract Text (OCR)"));
    case PinControl::copy: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy Image (Ctrl+C)"));
    case PinControl::clickThrough:
        return m_state.isClickThrough() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Click-Through ON (Hold Alt to interact)"))
                                        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Toggle Click-Through"));
    case PinControl::close: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close Pin (Esc / Double-Click)"));
    case PinControl::compactClose: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close Pin (Double-Click / Esc)"));
    case PinControl::pillExpand: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Expand Pin"));
    case PinControl::pillClose: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close Pin"));
    case PinControl::resizeHandle:
    case PinControl::none: return {};
    }
    return {};
}

// Runs when a press is released on the control it began on. The resize handle does nothing here,
// since dragging it is handled in the mouse methods.
void PinnedScreenshotView::trigger(PinControl control)
{
    PinnedScreenshotWindowController& c = m_controller;
    switch (control) {
    case PinControl::edit: c.openInEditor(); break;
    case PinControl::zoomOut: c.scaleBy(PinGeometry::zoomOutFactor); break;
    case PinControl::zoomIn: c.scaleBy(PinGeometry::zoomInFactor); break;
    case PinControl::actualSize: c.setScale(1, false); break;
    case PinControl::rotateClockwise: c.rotate(true); break;
    case PinControl::rotateCounterClockwise: c.rotate(false); break;
    case PinControl::flipHorizontal: c.flipHorizontal(); break;
    case PinControl::flipVertical: c.flipVertical(); break;
    case PinControl::opacity: toggleOpacityPopover(); break;
    case PinControl::extractText: c.extractText(); break;
    case PinControl::copy: c.copyImage(); break;
    case PinControl::clickThrough: c.setClickThrough(!m_state.isClickThrough()); break;
    case PinControl::close:
    case PinControl::compactClose:
    case PinControl::pillClose: c.close(); break;
    case PinControl::pillExpand: c.toggleCollapse(); break;
    case PinControl::resizeHandle:
    case PinControl::none: break;
    }
}

void PinnedScreenshotView::toggleOpacityPopover()
{
    // Only flips the flag. The resulting changed() brings stateChanged(), which shows or hides the
    // popover, so other writers of the flag get the same effect.
    m_state.setShowsOpacityPopover(!m_state.showsOpacityPopover());
}

void PinnedScreenshotView::stateChanged()
{
    // The popover follows its flag.
    if (m_state.showsOpacityPopover() && !m_popover->isVisible()) {
        const PinViewLayout layout = PinViewLayout::make(QSizeF(size()), m_controller.canClickThrough());
        // On a pin too narrow for the opacity button the popover hangs from the whole view
        // instead.
        const QRect anchor = layout.rectOf(PinControl::opacity).value_or(QRectF(rect())).toAlignedRect();
        m_popover->showBelow(QRect(mapToGlobal(anchor.topLeft()), anchor.size()));
    } else if (!m_state.showsOpacityPopover() && m_popover->isVisible()) {
        m_popover->hide();
    }
    // The toolbar fades with the hover and goes at once with click-through.
    const double target = m_state.isHovering() && !m_state.isClickThrough() ? 1.0 : 0.0;
    // changed() does not say what changed, so the last value seen is kept to tell a switch of
    // click-through from other news.
    const bool clickThroughChanged = m_state.isClickThrough() != m_clickThroughShown;
    m_clickThroughShown = m_state.isClickThrough();
    if (clickThroughChanged || m_toolbarFade.duration() == 0) {
        m_toolbarFade.stop();
        m_toolbarOpacity = target;
    } else if ((m_toolbarFade.state() != QAbstractAnimation::Running && m_toolbarOpacity != target)
               || (m_toolbarFade.state() == QAbstractAnimation::Running && m_toolbarFade.endValue().toDouble() != target)) {
        // Reached only if the fade is not already heading for the target; restarting it at every
        // changed(), for a toast say, would keep putting off its end. It starts from the present
        // opacity, so a pointer leaving at 0.4 fades from 0.4 to 0 without a jump.
        m_toolbarFade.stop();
        m_toolbarFade.setStartValue(m_toolbarOpacity);
        m_toolbarFade.setEndValue(target);
        m_toolbarFade.start();
    }
    // The cache key tells a new picture from the old without comparing pixels, so hover, toast and
    // opacity changes do not scale anything.
    if (m_state.currentImage().cacheKey() != m_scaledKey)
        refreshScaledPicture();
    update();
}

void PinnedScreenshotView::turnPicture()
{
    // Starts from what is on screen, so a second turn asked for halfway through the first carries
    // on from there.
    m_turnFrom = m_shown;
    Turn target{m_state.rotationAngle(), m_state.isFlippedHorizontal() ? -1.0 : 1.0,
                m_state.isFlippedVertical() ? -1.0 : 1.0};
    // The short way round: 270 to 0 turns a quarter clockwise, not three back.
    double delta = std::fmod(target.angle - m_turnFrom.angle, 360.0);
    // fmod keeps the sign, so the difference is brought into the range above -180 up to 180. From
    // 270 to 0 it is -270 and becomes 90; from 0 to 270 it is 270 and becomes -90. A half turn
    // comes out as 180 either way and so goes clockwise.
    if (delta > 180)
        delta -= 360;
    if (delta <= -180)
        delta += 360;
    // Can leave the range of the state's angles, 360 or -90 in the examples above; the finished
    // handler puts it right.
    target.angle = m_turnFrom.angle + delta;
    m_turnTo = target;
    m_turn.stop();
    // With animations off the end position is taken at once, with the state's angle instead of the
    // extended one.
    if (m_turn.duration() <= 0) {
        m_shown = {m_state.rotationAngle(), target.scaleX, target.scaleY};
        update();
        return;
    }
    m_turn.start();
}

void PinnedScreenshotView::hoverChanged(bool hovering)
{
    // Click-through freezes the hover where it was.
    if (m_state.isClickThrough())
        return;
    m_state.setHovering(hovering);
}

void PinnedScreenshotView::enterEvent(QEnterEvent*)
{
    hoverChanged(true);
}

void PinnedScreenshotView::leaveEvent(QEvent*)
{
    hoverChanged(false);
}

// The largest area with the picture's proportions that fits the view, centred in it. A picture of
// 400 by 200 in a view of 300 by 300 gives 300 by 150, starting 75 from the top.
QRectF PinnedScreenshotView::fittedPicture() const
{
    const QSizeF picture(m_state.currentImage().size());
    if (picture.isEmpty())
        return QRectF();
    const QSizeF fitted = picture.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    QRectF area(QPointF(), fitted);
    area.moveCenter(QRectF(rect()).center());
    return area;
}

void PinnedScreenshotView::refreshScaledPicture()
{
    const QImage& picture = m_state.currentImage();
    const QRectF fitted = fittedPicture();
    const double scale = devicePixelRatioF();
    // The copy is sized in device pixels: an area of 300 by 150 at a ratio of 2 asks for 600 by
    // 300. At least 1 each way keeps a very flat picture from being scaled to nothing.
    const QSize target(std::max(1, int(std::lround(fitted.width() * scale))), std::max(1, int(std::lround(fitted.height() * scale))));
    if (picture.isNull() || fitted.isEmpty()) {
        m_scaled = QPixmap();
        // The key is noted even without a copy, so stateChanged() does not come back here for the
        // same empty picture at each change.
        m_scaledKey = picture.cacheKey();
        return;
    }
    if (m_scaledKey == picture.cacheKey() && m_scaledSize == target && m_scaledExact)
        return;
    // While the size changes the last copy is stretched; the exact one is
    // made once the size stays put (or at once for a new picture).
    if (m_scaledKey == picture.cacheKey() && !m_scaled.isNull() && m_scaledSize.isValid() && m_scaledSize != target) {
        // m_scaledSize keeps the old copy's size, so further resizing comes through here again and
        // restarts the timer.
        m_scaledExact = false;
        m_rescale.start();
        return;
    }
    // A picture that already has the target size is used as it is, so it loses no sharpness.
    // Ignoring the aspect ratio is harmless because the target already has it, up to rounding.
    QPixmap scaled = QPixmap::fromImage(picture.size() == target
                                            ? picture
                                            : picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(scale);
    m_scaled = scaled;
    m_scaledKey = picture.cacheKey();
    m_scaledSize = target;
    m_scaledExact = true;
}

void PinnedScreenshotView::resizeEvent(QResizeEvent*)
{
    refreshScaledPicture();
}

void PinnedScreenshotView::paintPicture(QPainter& p, const QRectF& area)
{
    if (m_scaled.isNull())
        return;
    const QPointF centre = QRectF(rect()).center();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The pin's opacity applies to the picture alone; the bar, the toast and the border keep their
    // own.
    p.setOpacity(m_state.opacity());
    // Mirrored first, then turned: a turn goes the same way on screen whatever the mirroring.
    p.translate(centre);
    // The two translations around this put the view's centre at the origin, so the picture turns
    // and mirrors about its middle and not about the corner.
    p.rotate(m_shown.angle);
    p.scale(m_shown.scaleX, m_shown.scaleY);
    p.translate(-centre);
    // The source area is given in the copy's own pixels, which on a screen with a ratio of 2 are
    // twice the size of the area it fills.
    p.drawPixmap(area, m_scaled, QRectF(QPointF(), QSizeF(m_scaled.size())));
    p.restore();
}

void PinnedScreenshotView::paintToolbar(QPainter& p, const PinViewLayout& layout)
{
    // While the bar fades out it is still drawn, though isControlShown() already refuses its
    // controls.
    if (m_toolbarOpacity <= 0)
        return;
    p.save();
    p.setOpacity(m_toolbarOpacity);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 28, 170));
    p.drawRoundedRect(layout.toolbar, 8, 8);
    SymbolIcons::draw(p, layout.moveGlyph, u"arrow.up.and.down.and.arrow.left.and.right", 9, whiteAt(0.7));
    const QColor cyan = pinHues().cyan;
    for (const auto& [control, rect] : layout.toolbarControls) {
        QColor fill = blackAt(0.4);
        QString symbol;
        // Cyan marks the edit button always, and the other two while they are in effect. The 0.99
        // keeps an opacity a hair below 1 from counting as translucent.
        if (control == PinControl::edit)
            fill = cyan;
        else if (control == PinControl::opacity && m_state.opacity() < 0.99)
            fill = cyan;
        else if (control == PinControl::clickThrough && m_state.isClickThrough())
            fill = cyan;
        if (control == PinControl::close) {
            p.setBrush(blackAt(0.4));
            // Drawn first, one lower and one larger on each side than the red circle, so that a
            // dark rim shows around it.
            p.drawEllipse(rect.translated(0, 1).adjusted(-1, -1, 1, 1));
            p.setBrush(pinHues().red);
            p.drawEllipse(rect);
            SymbolIcons::draw(p, rect, u"xmark", 10, Qt::white);
            continue;
        }
        p.setBrush(fill);
        p.drawEllipse(rect);
        if (control == PinControl::actualSize) {
            p.setPen(Qt::white);
            p.setFont(pinFont(8.5, QFont::Bold, QuorvelFont::Design::monospaced));
            p.drawText(rect, Qt::AlignCenter, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1:1")));
            // The text needed a pen; left on, it would outline the circles that follow.
            p.setPen(Qt::NoPen);
            continue;
        }
        for (const ToolbarEntry& entry : toolbarEntries)
            if (entry.control == control && entry.symbol)
                symbol = QString::fromLatin1(entry.symbol);
        if (control == PinControl::clickThrough)
            symbol = m_state.isClickThrough() ? QStringLiteral("cursorarrow.slash") : QStringLiteral("cursorarrow");
        SymbolIcons::draw(p, rect, symbol, 9, Qt::white);
    }
    // The resize handle fades with the toolbar.
    p.setBrush(blackAt(0.4));
    p.drawRoundedRect(layout.resizeHandle, 4, 4);
    SymbolIcons::draw(p, layout.resizeHandle, u"arrow.up.left.and.down.right.and.arrow.up.right.and.down.left", 8,
                      whiteAt(0.9));
    p.restore();
}

void PinnedScreenshotView::paintCollapsed(QPainter& p)
{
    const PinViewLayout layout = PinViewLayout::make(QSizeF(size()), m_controller.canClickThrough());
    const QRectF pill = QRectF(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 28, 215));
    p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    SymbolIcons::draw(p, layout.pillSymbol, u"pin.fill", 11, pinHues().orange);
    const double textLeft = layout.pillSymbol.right() + pillSpacing;
    // On a bar 210 wide the text runs from 34 to 144, which leaves it 110.
    const QRectF textArea(textLeft, 0, std::max(0.0, layout.pillExpand.left() - pillSpacing - textLeft), height());
    // The bar is 210 wide: a wide font's label steps down a little before it is cut short.
    const QString text = pillTextOf(m_state.currentImage());
    QFont label = pinFont(11.5, QFont::Bold, QuorvelFont::Design::rounded);
    // Starts at 11.5 and tries 11, 10.5, 10, 9.5 and 9, stopping at the first size that fits. Text
    // still too wide at 9 is cut short when it is drawn.
    for (double size = 11; size >= 9 && QFontMetricsF(label).horizontalAdvance(text) > textArea.width(); size -= 0.5)
        label = pinFont(size, QFont::Bold, QuorvelFont::Design::rounded);
    p.setFont(label);
    p.setPen(Qt::white);
    p.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, QFontMetricsF(label).elidedText(text, Qt::ElideRight, textArea.width()));
    SymbolIcons::draw(p, layout.pillExpand, u"arrow.up.left.and.arrow.down.right", 9.5, whiteAt(0.8));
    p.setPen(Qt::NoPen);
    p.setBrush(pinHues().red);
    p.drawEllipse(layout.pillClose);
    SymbolIcons::draw(p, layout.pillClose, u"xmark", 9.5, Qt::white);
}

void PinnedScreenshotView::paintToast(QPainter& p)
{
    const std::optional<QString>& toast = m_state.toastMessage();
    if (!toast)
        return;
    const QFont toastFont = pinFont(11, QFont::Bold);
    const QFontMetricsF metrics(toastFont);
    // Leaves 6 free on each side of the view, and the text gets 20 less for the capsule's ends: in
    // a view 200 wide the capsule is at most 188 and the text 168. The 40 keeps room for some text
    // on a very narrow pin.
    const double maximum = std::max(40.0, width() - 12.0);
    const QString text = metrics.elidedText(*toast, Qt::ElideRight, maximum - 20);
    const QSizeF textSize(metrics.horizontalAdvance(text), metrics.height());
    // On an expanded pin the toast starts at 42, below the bar, which ends at 35; the collapsed
    // bar is too low for that, so there it starts at 4.
    QRectF capsule(0, m_state.isCollapsed() ? 4 : 42, textSize.width() + 20, textSize.height() + 10);
    capsule.moveLeft((width() - capsule.width()) / 2);
    p.setPen(QPen(whiteAt(0.2), 1));
    p.setBrush(blackAt(0.85));
    // Moved in by half the pen's width, so the outline stays inside the capsule.
    p.drawRoundedRect(capsule.adjusted(0.5, 0.5, -0.5, -0.5), capsule.height() / 2, capsule.height() / 2);
    p.setPen(Qt::white);
    p.setFont(toastFont);
    p.drawText(capsule, Qt::AlignCenter, text);
}

void PinnedScreenshotView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = m_state.isCollapsed() ? 20 : 10;
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), radius, radius);
    // Rounds the corners of whatever is drawn next: picture, bar, pill and toast are cut to the
    // same shape.
    p.setClipPath(clip);
    if (m_state.isCollapsed()) {
        paintCollapsed(p);
    } else {
        paintPicture(p, fittedPicture());
        const PinViewLayout layout = PinViewLayout::make(QSizeF(size()), m_controller.canClickThrough());
        paintToolbar(p, layout);
        // Asks the same rule as controlAt(), so the button is drawn exactly when it can be
        // clicked.
        if (isControlShown(PinControl::compactClose)) {
            p.setPen(QPen(whiteAt(0.25), 1));
            p.setBrush(blackAt(0.65));
            p.drawEllipse(layout.compactClose.adjusted(0.5, 0.5, -0.5, -0.5));
            SymbolIcons::draw(p, layout.compactClose, u"xmark", 9, Qt::white);
        }
    }
    paintToast(p);
    p.setClipping(false);
    // The border lies wholly inside the pin's edge.
    QColor border = whiteAt(0.15);
    double borderWidth = 1.5;
    // Click-through comes before the hover, which may still be set because hoverChanged() leaves
    // it frozen meanwhile.
    if (m_state.isClickThrough()) {
        border = withOpacity(pinHues().cyan, 0.8);
        borderWidth = 2;
    } else if (m_state.isHovering()) {
        border = whiteAt(0.35);
    }
    p.setPen(QPen(border, borderWidth));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width. At 1.5 that is 0.75,
    // and the radius goes from 10 to 9.25, which keeps the outer edge on the curve of the clip.
    const double half = borderWidth / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), radius - half, radius - half);
}

void PinnedScreenshotView::mousePressEvent(QMouseEvent* event)
{
    const PinControl control = event->button() == Qt::LeftButton ? controlAt(event->position()) : PinControl::none;
    if (control == PinControl::none) {
        // The panel moves the pin, closes it on a double click or a middle click.
        event->ignore();
        return;
    }
    // Nothing is triggered yet: the release decides, so sliding off the control first calls the
    // click off.
    m_pressed = control;
    if (control == PinControl::resizeHandle) {
        // Pointer and frame are both kept from the start of the drag, and each move is worked out
        // from them. Rounding to whole pixels thus does not add up over many moves.
        m_resizeStart = event->globalPosition();
        m_resizeInitial = m_controller.frame();
    }
    event->accept();
}

void PinnedScreenshotView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed == PinControl::resizeHandle && m_resizeStart && m_resizeInitial) {
        const QRectF frame = PinGeometry::resizedFrame(QRectF(*m_resizeInitial), event->globalPosition() - *m_resizeStart);
        m_controller.setFrameNow(frame.toAlignedRect());
        return;
    }
    // Goes on to the panel, which moves the pin only for a press it received itself. A press taken
    // by a button here never set its m_pressAt, so the pin stays put.
    event->ignore();
}

void PinnedScreenshotView::mouseReleaseEvent(QMouseEvent* event)
{
    // Taken and cleared at once, so that no way out of this method leaves a control marked as
    // pressed.
    const PinControl pressed = m_pressed;
    m_pressed = PinControl::none;
    if (pressed == PinControl::resizeHandle) {
        m_resizeStart.reset();
        m_resizeInitial.reset();
        // During the drag only the frame changes; the controller is asked to bring the scale in
        // line once, at the end.
        m_controller.syncScaleToWindow();
        return;
    }
    if (pressed == PinControl::none) {
        event->ignore();
        return;
    }
    // Hit testing is done again with the controls shown now, so a control that went away during
    // the press is not triggered.
    if (controlAt(event->position()) == pressed)
        trigger(pressed);
}

void PinnedScreenshotView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click on a control is two clicks on it; elsewhere it closes the pin (the panel's).
    const PinControl control = event->button() == Qt::LeftButton ? controlAt(event->position()) : PinControl::none;
    if (control == PinControl::none) {
        event->ignore();
        return;
    }
    mousePressEvent(event);
}

QStringList PinnedScreenshotView::contextMenuTexts() const
{
    QStringList texts;
    // Uses the same entries that contextMenuEvent() puts in the menu, built anew from the
    // controller on each call.
    for (const PinMenu::Entry& entry : PinMenu::entries(m_controller))
        texts.append(entry.text);
    return texts;
}

void PinnedScreenshotView::contextMenuEvent(QContextMenuEvent* event)
{
    // Not run in a loop of its own: an entry may close this pin, and the pin
    // goes only once the events under way are done.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pinMenu"));
    // popup() returns at once, so the menu has to delete itself when it closes. As a child of the
    // view it also goes if the view goes first.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    PinMenu::populate(*menu, PinMenu::entries(m_controller));
    menu->popup(event->globalPos());
}

bool PinnedScreenshotView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The controls are drawn, not widgets, so the tip is looked up by position. Free areas and
        // the resize handle give an empty text, which takes down a tip still showing from a
        // neighbour.
        const QString text = helpText(controlAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace quorvel
