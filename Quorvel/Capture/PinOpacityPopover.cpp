/*
 * Shows and changes a pin's opacity in a small popup. The slider and the chips send their values
 * to the controller, never to the label directly; the display follows the state's changed signal
 * through refresh. Controller and state are held by reference, so both must outlive the popover,
 * which still writes to the state when it is hidden.
 */
#include "Quorvel/Capture/PinOpacityPopover.h"

#include "Quorvel/Capture/PinGeometry.h"
#include "Quorvel/Capture/PinViewState.h"
#include "Quorvel/Capture/PinnedScreenshotWindowController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {
namespace {

// The slider counts in steps of 5 %.
constexpr int sliderSteps = 20;

QFont popoverFont(double size, QFont::Weight weight, QuorvelFont::Design design = QuorvelFont::Design::standard)
{
    return QuorvelFont::resized(QuorvelFont::system(size, weight, design), size);
}

QString percentOf(double value)
{
    // The translated text carries a printf-style placeholder, which QString::arg does not
    // understand, so it is replaced by hand. The percent sign after it stays: 0.8 gives 80%.
    QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%lld%"));
    return text.replace(QLatin1String("%lld"), QString::number(PinGeometry::percent(value)));
}

// A percent on a faint rounded plate.
class OpacityChip final : public QAbstractButton {
public:
    OpacityChip(double value, QWidget* parent) : QAbstractButton(parent)
    {
        setText(percentOf(value));
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override
    {
        // Must measure with the same font paintEvent draws with, or the text may not fit. The
        // additions leave 4 points at either side and 2 above and below.
        const QFontMetricsF metrics(popoverFont(9.5, QFont::Medium, QuorvelFont::Design::monospaced));
        return QSize(int(std::ceil(metrics.horizontalAdvance(text()))) + 8, int(std::ceil(metrics.height())) + 4);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(1, 1, 1, isDown() ? 0.2f : 0.08f));
        p.drawRoundedRect(QRectF(rect()), 3, 3);
        p.setPen(Qt::white);
        p.setFont(popoverFont(9.5, QFont::Medium, QuorvelFont::Design::monospaced));
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

PinOpacityPopover::PinOpacityPopover(PinnedScreenshotWindowController& controller, PinViewState& state, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), m_controller(controller), m_state(state)
{
    setObjectName(QStringLiteral("pinOpacityPopover"));
    // Leaves the corners outside the rounded plate see-through; paintEvent draws the whole
    // background itself.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(popoverWidth);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(50, 173, 230));
    setPalette(palette);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Opacity")), this);
    title->setFont(popoverFont(11, QFont::Bold));
    m_percent = new QLabel(this);
    m_percent->setFont(popoverFont(11, QFont::DemiBold, QuorvelFont::Design::monospaced));
    m_percent->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 160);"));
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_percent);
    column->addLayout(header);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("opacitySlider"));
    m_slider->setRange(2, sliderSteps); // 10 % … 100 %
    m_slider->setSingleStep(1);
    m_slider->setPageStep(2);
    connect(m_slider, &QSlider::valueChanged, this, [this](int steps) {
        const double value = steps / double(sliderSteps);
        // Skips values the state already has, so the controller is not called for nothing. The
        // tolerance absorbs rounding in the division; step 13 gives 0.65.
        if (std::abs(value - m_state.opacity()) > 1e-9)
            m_controller.setOpacity(value);
    });
    column->addWidget(m_slider);

    auto* chips = new QHBoxLayout;
    chips->setSpacing(4);
    for (const double value : {0.2, 0.4, 0.6, 0.8, 1.0}) {
        auto* chip = new OpacityChip(value, this);
        connect(chip, &QAbstractButton::clicked, this, [this, value] { m_controller.setOpacity(value); });
        chips->addWidget(chip);
        m_chips.append(chip);
    }
    column->addLayout(chips);
    // The signal reports later changes alone, so the call to refresh below fills in the first
    // values.
    connect(&m_state, &PinViewState::changed, this, &PinOpacityPopover::refresh);
    refresh();
}

void PinOpacityPopover::refresh()
{
    m_percent->setText(percentOf(m_state.opacity()));
    // Without the blocker, setValue would emit valueChanged and send the rounded step back as a
    // new opacity. At 0.52, reached by scrolling, the slider goes to lround(10.4) = 10, and the
    // pin would drop to 0.5 while the label should read 52%.
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(int(std::lround(m_state.opacity() * sliderSteps)));
}

void PinOpacityPopover::showBelow(const QRect& anchor)
{
    // The size has to be settled before the frame is computed from it, as the popover may not have
    // been shown yet.
    adjustSize();
    QRect frame(QPoint(anchor.center().x() - width() / 2, anchor.bottom() + 6), size());
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center())) {
        const QRect area = screen->availableGeometry();
        // std::clamp requires its lower bound not to exceed the upper one; the inner max keeps
        // that true on a screen narrower than the popover, which then starts at the left edge.
        // With no screen under the anchor, the frame stays as computed.
        frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() - frame.width())));
        // When there is no room below, the popover goes above the anchor with a similar gap.
        if (frame.bottom() > area.bottom())
            frame.moveBottom(anchor.top() - 6);
    }
    move(frame.topLeft());
    refresh();
    show();
}

void PinOpacityPopover::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(30, 30, 34, 240));
    // The outline is centred on its path, so the half-point inset keeps the 1-point line inside
    // the widget instead of cutting off its outer half.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

void PinOpacityPopover::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A popup also closes by itself on a click outside, so the flag is cleared here, where every
    // way of hiding passes, and not in a button handler.
    m_state.setShowsOpacityPopover(false);
}

} // namespace quorvel
