/*
 * Turns brightness figures into display text and supplies two widgets for them: a painted capsule
 * and a slider with its value beside it. The text functions read a non-finite figure as 0 before
 * any rounding or cast. In the slider row, a user's move rewrites the value text and then goes out
 * as a signal, while setShown() brings a value in with the slider's signals blocked, so a reported
 * level never returns as a user's move.
 */
#include "Quorvel/Displays/BrightnessParts.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

QFont badgeFont()
{
    return QuorvelFont::system(8.5, QFont::Bold);
}

// The value stands right-aligned in a fixed width, so it does not push the slider as it changes.
QFont valueFont()
{
    return QuorvelFont::system(9.5, QFont::Normal);
}

} // namespace

QString percentText(double percent)
{
    // Casting NaN or infinity to an integer is undefined, so both become 0 first. Nothing is
    // clamped here: 130 gives "130%" and -2.5 gives "-3%".
    const double value = std::isfinite(percent) ? percent : 0;
    return QString::number(static_cast<long long>(std::round(value))) + QLatin1Char('%');
}

namespace overdrive {

double clampedBoost(double boost)
{
    // std::clamp would hand NaN straight back, since every comparison with it is false. The finite
    // test also sends +infinity to 0, not to 1.
    return std::isfinite(boost) ? std::clamp(boost, 0.0, 1.0) : 0.0;
}

QString levelText(double boost)
{
    const double b = clampedBoost(boost);
    // The cast cuts and does not round: a boost of 0.379 becomes 37.9 and reads 37.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Overdrive Level: %@%"), {QString::number(static_cast<int>(b * 100))});
}

QString statusText(double boost)
{
    const double b = clampedBoost(boost);
    // Tested from the highest bound down, so the first match wins. Exactly 0.8 fails here and
    // falls to the sustained text; 0.801 gets the peak.
    if (b > 0.8)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "⚡ 1600 Nits Peak"));
    if (b > 0.4)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "🔆 1000 Nits Sustained"));
    if (b > 0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "☀️ Overdrive Active"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Factory Default"));
}

} // namespace overdrive

BrightnessBadge::BrightnessBadge(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void BrightnessBadge::setBadge(const QString& text, QColor SystemColors::*hue)
{
    if (text == m_text && hue == m_hue)
        return;
    m_text = text;
    m_hue = hue;
    setAccessibleName(text);
    // The size policy is fixed and sizeHint() depends on the text, so the layout has to ask again.
    // The repaint below is still needed when only the hue changed.
    updateGeometry();
    update();
}

QSize BrightnessBadge::sizeHint() const
{
    const QFontMetricsF metrics(badgeFont());
    // The text is drawn centred, so the extra 10 leaves 5 on each side. Rounding up keeps
    // fractional metrics from clipping it.
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(m_text) + 10)),
                 static_cast<int>(std::ceil(metrics.height() + 3)));
}

void BrightnessBadge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The hue is a pointer to a member, looked up in the view's colours at each paint, so no
    // colour is stored that could go stale.
    const QColor hue = ViewEnvironment::colors(this).*m_hue;
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(hue, 0.15));
    p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    p.setFont(badgeFont());
    p.setPen(textHue(hue, ViewEnvironment::colorScheme(this)));
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

PercentSliderRow::PercentSliderRow(QWidget* leading, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // `leading` is dereferenced at once, so it must not be null.
    leading->setFixedWidth(14);
    row->addWidget(leading, 0, Qt::AlignVCenter);
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(0, 100);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    followCardScheme(m_slider);
    row->addWidget(m_slider, 1);
    m_value = new CardLabel(QString(), valueFont(), CardLabel::Tone::secondary);
    m_value->setFixedWidth(32);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_value);
    // The text is set before the signal goes out, so a receiver that answers with setShown() and
    // its own word has the last say.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        m_value->setText(percentText(value));
        emit valueMoved(value);
    });
    connect(m_slider, &QSlider::sliderReleased, this, &PercentSliderRow::letGo);
}

QString PercentSliderRow::valueText() const
{
    return m_value->text();
}

void PercentSliderRow::setShown(double percent, const QString& text)
{
    // The hand on the slider wins over what the engine reports meanwhile.
    if (!m_slider->isSliderDown()) {
        // Without the blocker, setValue() would run the handler above and report this value as a
        // move by the user.
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(static_cast<int>(std::round(std::clamp(std::isfinite(percent) ? percent : 0.0, 0.0, 100.0))));
    }
    const QString shown = text.isEmpty() ? percentText(percent) : text;
    m_value->setText(shown);
    // Room for "100%", or for a word that stands in for the figure ("Mute" in any language).
    m_value->setFixedWidth(std::max(32, int(std::ceil(m_value->fontMetrics().horizontalAdvance(shown))) + 1));
}

void PercentSliderRow::setSliderEnabled(bool enabled)
{
    m_slider->setEnabled(enabled);
}

} // namespace quorvel
