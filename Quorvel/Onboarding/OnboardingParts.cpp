/*
 * Builds, paints and animates the widgets of the wizard's pages, with the fixed dark colours,
 * fonts and labels they share. The animated widgets follow one pattern: a setter records the new
 * state and gives a spring its target, and each change of the spring's value repaints or moves the
 * widget. With reduced motion the setter also calls finish() after setTarget(), in that order, so
 * the spring ends at the new target and not the old one. Sizes are measured with the same fonts
 * and gaps that painting uses, so a number changed in a sizeHint() has to be changed in the
 * matching paintEvent() too.
 */
#include "Quorvel/Onboarding/OnboardingParts.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/MotionPreference.h"
#include "Quorvel/Parts/QuorvelBrand.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace quorvel {

namespace onboarding {

QColor white(double opacity)
{
    // QColor::fromRgbF returns an invalid colour for components outside 0 to 1, so the opacity is
    // clamped first.
    return QColor::fromRgbF(1, 1, 1, float(std::clamp(opacity, 0.0, 1.0)));
}

QColor hue(QColor SystemColors::*member)
{
    // Built once, at the first call, and kept for the life of the program; the member pointer then
    // picks one colour out of it.
    static const SystemColors dark = SystemColors::forScheme(ColorScheme::dark);
    return dark.*member;
}

QFont headline()
{
    return QuorvelFont::system(13, QFont::DemiBold);
}

QFont title3()
{
    return QuorvelFont::system(15, QFont::Normal);
}

QFont subheadline(QFont::Weight weight)
{
    return QuorvelFont::system(11, weight);
}

QFont callout()
{
    return QuorvelFont::system(12, QFont::Normal);
}

// Gives the same font as subheadline() at the same weight. The capsule button and the status
// capsule measure themselves with it, so a new size here also resizes them.
QFont caption(QFont::Weight weight)
{
    return QuorvelFont::system(11, weight);
}

QLabel* label(const QString& text, const QFont& font, const QColor& color, bool wraps, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    // Without this QLabel guesses the format, and text that looks like markup would be rendered as
    // rich text.
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    QPalette palette = l->palette();
    // The colour is set for all three groups so the label keeps it when the window loses focus or
    // the label is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, color);
    l->setPalette(palette);
    l->setWordWrap(wraps);
    return l;
}

} // namespace onboarding

namespace {

using onboarding::white;

// The preference is held by a QPointer, which turns null when the object is destroyed; motion then
// counts as not reduced.
bool reduced(const QPointer<const MotionPreference>& motion)
{
    return motion && motion->reduceMotion();
}

} // namespace

// ---- RevealBlock ---------------------------------------------------------------------------

RevealBlock::RevealBlock(QWidget* content, int delayMs, const MotionPreference& motion, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_delayMs(delayMs)
    , m_motion(&motion)
    , m_progress(OnboardingMotion::of(OnboardingMotion::Kind::reveal).spring, 0)
{
    // The content becomes a plain child, outside any layout, so that place() may move it freely.
    // In return the block itself has to size it and pass on its layout changes.
    m_content->setParent(this);
    m_content->installEventFilter(this);
    // Copied once, including its height-for-width flag, so the content's policy has to be final
    // before it is wrapped.
    setSizePolicy(m_content->sizePolicy());
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] { m_progress.setTarget(1); });
    connect(&m_progress, &SpringAnimator::valueChanged, this, [this] { place(); });
    // Puts the content into the hidden state at once: progress 0, transparent, lowered and deaf to
    // the mouse.
    place();
}

void RevealBlock::setRevealed(bool revealed)
{
    if (revealed == m_revealed)
        return;
    m_revealed = revealed;
    // Hiding during the delay has to cancel the wait, or the timer would later spring a hidden
    // block into view.
    m_wait.stop();
    if (reduced(m_motion)) {
        m_progress.setTarget(revealed ? 1 : 0);
        m_progress.finish();
    } else if (revealed && m_delayMs > 0) {
        // Until the timer fires the spring keeps its old target, so a block revealed again while
        // still fading out goes on fading during the delay.
        m_wait.start(m_delayMs);
    } else {
        // A block that hides goes at once, without its delay.
        m_progress.setTarget(revealed ? 1 : 0);
    }
    // While the wait runs the spring may not move, so place() is called here to update the mouse
    // attribute. The block therefore takes clicks from the moment it is revealed, even before it
    // is visible.
    place();
}

void RevealBlock::settle()
{
    m_wait.stop();
    // The target is set again because a block caught in its delay still has the hidden one, and
    // finish() alone would leave it hidden.
    m_progress.setTarget(m_revealed ? 1 : 0);
    m_progress.finish();
    place();
}

void RevealBlock::place()
{
    // Values up to 1.2 are let through so the spring can overshoot. With a drop of 14 points,
    // progress 0 gives 14, 0.5 gives 7, 1 gives 0 and 1.2 gives -3, slightly above the block's
    // place. Opacity is clamped separately and stops at 1.
    const double p = std::clamp(m_progress.value(), 0.0, 1.2);
    const int drop = int(std::lround((1 - p) * OnboardingMotion::revealDrop));
    m_content->setGeometry(0, drop, width(), height());
    const double opacity = std::clamp(p, 0.0, 1.0);
    if (opacity >= 1.0) {
        // In place: no effect, which would draw the block through an image.
        if (m_fade) {
            // Removing the effect also deletes it, so the pointer has to be cleared. If the spring
            // swings back below 1, the next call creates a new one.
            m_content->setGraphicsEffect(nullptr);
            m_fade = nullptr;
        }
    } else {
        if (!m_fade) {
            m_fade = new QGraphicsOpacityEffect(m_content);
            m_content->setGraphicsEffect(m_fade);
        }
        m_fade->setOpacity(opacity);
    }
    // A hidden block takes no clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_revealed);
}

// This and the next three methods answer for the content, so the surrounding layout treats the
// block as if it were the content. The drop is left out, so neighbours do not shift while the
// block rises.
QSize RevealBlock::sizeHint() const
{
    return m_content->sizeHint();
}

QSize RevealBlock::minimumSizeHint() const
{
    return m_content->minimumSizeHint();
}

bool RevealBlock::hasHeightForWidth() const
{
    return m_content->hasHeightForWidth();
}

int RevealBlock::heightForWidth(int width) const
{
    return m_content->heightForWidth(width);
}

void RevealBlock::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout sizes the content, so it has to follow the block's new size here.
    place();
}

bool RevealBlock::eventFilter(QObject* watched, QEvent* event)
{
    // The content's layout request ends at the content, so it is repeated for the block; otherwise
    // the outer layout would keep the old size when the content's needs change. The event is only
    // observed and still reaches the content.
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

// ---- OnboardingCard ------------------------------------------------------------------------

OnboardingCard::OnboardingCard(double cornerRadius, std::optional<QColor> highlight, QWidget* parent)
    : QWidget(parent), m_radius(cornerRadius), m_highlight(std::move(highlight))
{
}

void OnboardingCard::setHighlight(std::optional<QColor> highlight)
{
    // Two empty highlights compare equal, so clearing one that is already clear costs no repaint.
    if (highlight == m_highlight)
        return;
    m_highlight = std::move(highlight);
    update();
}

void OnboardingCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    p.fillPath(paint::roundedRect(box, m_radius), white(0.06));
    const QColor line = m_highlight ? withOpacity(*m_highlight, 0.45) : white(0.10);
    p.strokePath(paint::innerBorder(box, m_radius, 1), QPen(line, 1));
}

// ---- IconTile ------------------------------------------------------------------------------

IconTile::IconTile(QString symbol, QColor tint, int side, QWidget* parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_tint(std::move(tint)), m_side(side)
{
    setFixedSize(side, side);
}

void IconTile::setTint(const QColor& tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    update();
}

void IconTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, m_side, m_side);
    // Everything scales with the side: a tile of 36 gets a corner radius of 10.8 and a symbol of
    // 16.2.
    const double radius = 0.3 * m_side;
    p.fillPath(paint::roundedRect(box, radius), withOpacity(m_tint, 0.16));
    p.strokePath(paint::innerBorder(box, radius, 1), QPen(withOpacity(m_tint, 0.25), 1));
    SymbolIcons::draw(p, box, m_symbol, 0.45 * m_side, m_tint);
}

// ---- StepHeader ----------------------------------------------------------------------------

StepHeader::StepHeader(const QString& symbol, const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent), m_symbol(symbol)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The badge is painted here, so its glow may spread under the title.
    column->addSpacing(badgeSide + 12);
    auto* heading = onboarding::label(title, QuorvelFont::system(26, QFont::Bold, QuorvelFont::Design::rounded),
                                      white(1), true, this);
    heading->setObjectName(QStringLiteral("stepTitle"));
    column->addWidget(heading);
    column->addSpacing(12);
    auto* detail = onboarding::label(subtitle, onboarding::callout(), white(0.65), true, this);
    detail->setObjectName(QStringLiteral("stepSubtitle"));
    column->addWidget(detail);
}

void StepHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The badge sits at the top left, in the room the constructor reserves above the title: 48 for
    // the badge and 12 for the gap, 60 in all.
    const QRectF box(0, 0, badgeSide, badgeSide);
    const paint::ShadowImage glow =
        paint::renderRoundedRectShadow(box.size(), 14, withOpacity(QuorvelBrand::accent(), 0.45), 14, devicePixelRatioF());
    // The glow goes first so the badge covers its middle, and is shifted 6 points down so more of
    // it shows below.
    p.drawImage(glow.origin + QPointF(0, 6), glow.image);
    p.fillPath(paint::roundedRect(box, 14), QuorvelBrand::accentGradient(box));
    SymbolIcons::draw(p, box, m_symbol, 22, QuorvelBrand::onAccent());
}

// ---- InfoCallout ---------------------------------------------------------------------------

InfoCallout::InfoCallout(const QString& symbol, const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);
    // Both items are aligned to the top, so the tile stays beside the first lines when the text
    // wraps over many.
    row->addWidget(new IconTile(symbol, QuorvelBrand::accentLight(), 36, this), 0, Qt::AlignTop);
    auto* words = onboarding::label(text, onboarding::subheadline(), white(0.85), true, this);
    words->setObjectName(QStringLiteral("calloutText"));
    // The stretch of 1 gives the text all the width the tile leaves over.
    row->addWidget(words, 1, Qt::AlignTop);
}

void InfoCallout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    p.fillPath(paint::roundedRect(box, 16), withOpacity(QuorvelBrand::accent(), 0.14));
    p.strokePath(paint::innerBorder(box, 16, 1), QPen(withOpacity(QuorvelBrand::accentLight(), 0.30), 1));
}

// ---- OnboardingPrimaryButton ---------------------------------------------------------------

OnboardingPrimaryButton::OnboardingPrimaryButton(const QString& text, const MotionPreference& motion, QWidget* parent)
    : QAbstractButton(parent), m_motion(&motion), m_scale(OnboardingMotion::of(OnboardingMotion::Kind::press).spring, 1)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Qt also emits released when the pointer is dragged off the held button, and pressed when it
    // returns, so the scale follows isDown() and not just the click.
    connect(this, &QAbstractButton::pressed, this, &OnboardingPrimaryButton::pressedChanged);
    connect(this, &QAbstractButton::released, this, &OnboardingPrimaryButton::pressedChanged);
    connect(&m_scale, &SpringAnimator::valueChanged, this, [this] { update(); });
}

void OnboardingPrimaryButton::pressedChanged()
{
    // The press depth of 0.03 is also the divisor in glowOpacity(); the two have to change
    // together.
    m_scale.setTarget(isDown() ? 0.97 : 1.0);
    if (reduced(m_motion))
        m_scale.finish();
    update();
}

// Turns the spring's position into a share of the full press. At scale 0.985 the share is 0.015 /
// 0.03 = 0.5 and the opacity 0.45 - 0.125 = 0.325. The clamp holds the glow within its two ends
// when the spring overshoots.
double OnboardingPrimaryButton::glowOpacity() const
{
    // Follows the press: 0.45 at rest, 0.2 at the bottom of the press.
    const double pressed = std::clamp((1.0 - m_scale.value()) / 0.03, 0.0, 1.0);
    return 0.45 - 0.25 * pressed;
}

QSize OnboardingPrimaryButton::sizeHint() const
{
    const double words = QFontMetricsF(onboarding::headline()).horizontalAdvance(text());
    // Padding of 24 on each side, a gap of 8 and an arrow of 14. Words 100 wide give a capsule of
    // 170, and with the glow's room a widget of 202 by 70.
    const int capsuleWidth = int(std::ceil(24 + words + 8 + 14 + 24));
    return QSize(capsuleWidth + 2 * glowSide, glowTop + capsuleHeight + glowBottom);
}

QRectF OnboardingPrimaryButton::capsule() const
{
    return QRectF(rect()).adjusted(glowSide, glowTop, -glowSide, -glowBottom);
}

bool OnboardingPrimaryButton::hitButton(const QPoint& pos) const
{
    // Clicks on the glow or outside the rounded ends do not count. The capsule is tested at its
    // resting size, so a press near the edge is not lost as the button shrinks.
    return paint::roundedRect(capsule(), capsuleHeight / 2.0).contains(pos);
}

void OnboardingPrimaryButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = capsule();
    const double s = m_scale.value();
    // Moves the centre to the origin, scales, and moves it back, so the button shrinks towards its
    // middle. Glow, text and arrow are drawn afterwards and shrink with it.
    p.translate(box.center());
    p.scale(s, s);
    p.translate(-box.center());
    const double radius = box.height() / 2;
    const paint::ShadowImage glow = paint::renderRoundedRectShadow(
        box.size(), radius, withOpacity(QuorvelBrand::accent(), glowOpacity()), 14, devicePixelRatioF());
    p.drawImage(glow.origin + box.topLeft() + QPointF(0, 6), glow.image);
    p.fillPath(paint::roundedRect(box, radius), QuorvelBrand::accentGradient(box));
    if (CardStyle::showsFocusRing(this))
        p.strokePath(paint::innerBorder(box, radius, 1.5), QPen(white(0.8), 1.5));

    const QFont font = onboarding::headline();
    const double words = QFontMetricsF(font).horizontalAdvance(text());
    const double arrow = 14;
    // Words, gap and arrow are centred as one group. In a capsule of 170 with words of 100 the
    // group is 122 wide and starts 24 from the left edge, which is the padding sizeHint() allows.
    const double total = words + 8 + arrow;
    const double left = box.center().x() - total / 2;
    p.setFont(font);
    p.setPen(QuorvelBrand::onAccent());
    // The extra point of width is slack for rounding in the measured text; the arrow's place does
    // not depend on it.
    p.drawText(QRectF(left, box.top(), words + 1, box.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    SymbolIcons::draw(p, QRectF(left + words + 8, box.top(), arrow, box.height()), u"arrow.right", arrow,
                      QuorvelBrand::onAccent());
}

// ---- OnboardingCapsuleButton -------------------------------------------------------------------------

OnboardingCapsuleButton::OnboardingCapsuleButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize OnboardingCapsuleButton::sizeHint() const
{
    const QFontMetricsF metrics(onboarding::caption(QFont::DemiBold));
    // Leaves 12 points at each side of the title and 6 above and below it.
    return QSize(int(std::ceil(metrics.horizontalAdvance(text()))) + 24, int(std::ceil(metrics.height())) + 12);
}

void OnboardingCapsuleButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    // Set before anything is drawn, so the capsule and its title dim together.
    p.setOpacity(isDown() ? 0.8 : 1.0);
    p.fillPath(paint::roundedRect(box, box.height() / 2), QuorvelBrand::accentGradient(box));
    p.setFont(onboarding::caption(QFont::DemiBold));
    p.setPen(QuorvelBrand::onAccent());
    p.drawText(box, Qt::AlignCenter, text());
}

// ---- StatusCapsule -------------------------------------------------------------------------

StatusCapsule::StatusCapsule(QWidget* parent) : QWidget(parent) {}

// The words are painted, not held by a child label, so they are also set as the accessible name.
// The new text may need another width, hence updateGeometry(); update() is needed as well because
// a change of colour alone leaves the size as it was.
void StatusCapsule::setStatus(const QString& text, const QString& symbol, const QColor& color, const QColor& fill)
{
    m_text = text;
    m_symbol = symbol;
    m_color = color;
    m_fill = fill;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize StatusCapsule::sizeHint() const
{
    const QFontMetricsF metrics(onboarding::caption(QFont::DemiBold));
    // The symbol's 12 points and the gap of 4 are the 16 that paintEvent() advances by. Text 50
    // wide gives a width of 86 with a symbol and 70 without.
    const double symbol = m_symbol.isEmpty() ? 0 : 12 + 4;
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text) + symbol)) + 20, int(std::ceil(metrics.height())) + 10);
}

void StatusCapsule::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect());
    p.fillPath(paint::roundedRect(box, box.height() / 2), m_fill);
    const QFont font = onboarding::caption(QFont::DemiBold);
    double x = box.left() + 10;
    if (!m_symbol.isEmpty()) {
        SymbolIcons::draw(p, QRectF(x, box.top(), 12, box.height()), m_symbol, 12, m_color);
        x += 16;
    }
    p.setFont(font);
    p.setPen(m_color);
    p.drawText(QRectF(x, box.top(), box.right() - x, box.height()), Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

// ---- ProgressCapsules ----------------------------------------------------------------------

ProgressCapsules::ProgressCapsules(const MotionPreference& motion, QWidget* parent) : QWidget(parent), m_motion(&motion)
{
    // The first capsule starts wide to match the initial step 0, so nothing moves when the bar
    // first appears.
    for (int i = 0; i < steps; ++i) {
        m_widths[i] = new SpringAnimator(OnboardingMotion::of(OnboardingMotion::Kind::topBar).spring,
                                         i == 0 ? currentWidth : otherWidth, this);
        connect(m_widths[i], &SpringAnimator::valueChanged, this, [this] { update(); });
    }
    setFixedSize(sizeHint());
}

QSize ProgressCapsules::sizeHint() const
{
    // One wide capsule and two narrow ones, each of these with a gap: 26 + 2 * (8 + 6) = 54. The
    // sum is the same whichever step is current, so the size can be fixed once.
    return QSize(int(currentWidth + (steps - 1) * (otherWidth + 6)), 8);
}

void ProgressCapsules::setStep(int step)
{
    m_step = step;
    for (int i = 0; i < steps; ++i) {
        // Every capsule gets a target, so jumps over a step and steps back work the same way. A
        // step outside the range would leave all of them narrow.
        m_widths[i]->setTarget(i == step ? currentWidth : otherWidth);
        if (reduced(m_motion))
            m_widths[i]->finish();
    }
    // The fills depend on the step and not on the springs, so they change at once while the widths
    // are still moving.
    update();
}

void ProgressCapsules::settle()
{
    for (SpringAnimator* width : m_widths)
        width->finish();
}

// Adds up the current widths before it, so a capsule that grows pushes the later ones along. At
// rest on step 1 the last one starts at 8 + 6 + 26 + 6 = 46 and ends at 54. The index has to be
// within the steps, as it is not checked.
QRectF ProgressCapsules::capsule(int index) const
{
    double x = 0;
    for (int i = 0; i < index; ++i)
        x += m_widths[i]->value() + 6;
    return QRectF(x, 0, m_widths[index]->value(), 8);
}

QColor ProgressCapsules::fillOf(int index) const
{
    // A plain colour stands for the current step here, while paintEvent() fills that capsule with
    // the gradient.
    if (index == m_step)
        return QuorvelBrand::accent();
    return white(index < m_step ? 0.45 : 0.15);
}

void ProgressCapsules::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < steps; ++i) {
        const QRectF box = capsule(i);
        const QPainterPath shape = paint::roundedRect(box, 4);
        if (i == m_step)
            p.fillPath(shape, QuorvelBrand::accentGradient(box));
        else
            p.fillPath(shape, fillOf(i));
    }
}

// ---- OnboardingBackButton ------------------------------------------------------------------

OnboardingBackButton::OnboardingBackButton(const MotionPreference& motion, QWidget* parent)
    : QAbstractButton(parent), m_motion(&motion), m_scale(OnboardingMotion::of(OnboardingMotion::Kind::footer).spring, 0)
{
    // The button shows only a chevron and has no text, so assistive tools need a name for it.
    setAccessibleName(QStringLiteral("Back"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(46, 46);
    // Hiding waits for the end of the shrinking. The check of m_present keeps a growing button,
    // whose first values are also near 0, from being hidden.
    connect(&m_scale, &SpringAnimator::valueChanged, this, [this](double value) {
        update();
        // Gone once it has shrunk away.
        if (!m_present && value <= 0.001)
            hide();
    });
    hide();
}

void OnboardingBackButton::setPresent(bool present)
{
    if (present == m_present)
        return;
    // Recorded before the spring is touched, because the spring's handler reads it to decide
    // whether to hide the button.
    m_present = present;
    // Shown before it grows, since a hidden widget would not paint the growth.
    if (present)
        show();
    m_scale.setTarget(present ? 1 : 0);
    if (reduced(m_motion))
        m_scale.finish();
    // Disabled as soon as it starts to go, so a second click on the shrinking button does nothing.
    setEnabled(present);
}

void OnboardingBackButton::settle()
{
    m_scale.finish();
    // Sets the visibility directly, so it is right even if the spring was already at rest.
    setVisible(m_present);
}

void OnboardingBackButton::paintEvent(QPaintEvent*)
{
    // A spring that swings below 0 would draw the button mirrored, so negative values become 0.
    // Values above 1 are kept for the scale, and only the opacity is limited to 1.
    const double s = std::max(0.0, m_scale.value());
    if (s <= 0.001)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(std::clamp(s, 0.0, 1.0));
    const QRectF box(rect());
    p.translate(box.center());
    p.scale(s, s);
    p.translate(-box.center());
    QPainterPath circle;
    circle.addEllipse(box);
    p.fillPath(circle, white(isDown() ? 0.14 : 0.08));
    QPainterPath ring;
    // The line is 1 wide and centred on its path, so the half-point inset keeps its outer edge on
    // the circle's edge.
    ring.addEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.strokePath(ring, QPen(white(0.12), 1));
    SymbolIcons::draw(p, box, u"chevron.backward", 16, white(1));
}

// ---- OnboardingTextButton ------------------------------------------------------------------

OnboardingTextButton::OnboardingTextButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

QSize OnboardingTextButton::sizeHint() const
{
    const QFontMetricsF metrics(onboarding::subheadline(QFont::Medium));
    // Leaves 4 points at each side and 2 above and below; the text is painted centred in that
    // room.
    return QSize(int(std::ceil(metrics.horizontalAdvance(text()))) + 8, int(std::ceil(metrics.height())) + 4);
}

void OnboardingTextButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(onboarding::subheadline(QFont::Medium));
    // With no background to change, the brighter text is what shows a press.
    p.setPen(white(isDown() ? 0.85 : 0.60));
    p.drawText(QRectF(rect()), Qt::AlignCenter, text());
}

} // namespace quorvel
