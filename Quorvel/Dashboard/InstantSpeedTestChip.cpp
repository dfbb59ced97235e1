/*
 * Shows a small capsule button that starts the quick speed test and mirrors its progress. The test
 * and its store hold the state: their change signals all lead to follow(), which reads them again,
 * sets the enabled state, animation, tooltip and accessible texts, and asks for a new layout and
 * paint. sizeHint() and paintEvent() take text and font from the same live state, so measured and
 * drawn labels agree. Test and store are held by reference and must outlive the chip.
 */
#include "Quorvel/Dashboard/InstantSpeedTestChip.h"

#include "Quorvel/Parts/InstantSpeedTest.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {

// Used by both sizeHint() and paintEvent(), which place the text at 5 + 9 + 3 = 17 from the left
// edge.
constexpr double chipSymbolSize = 9;
constexpr double chipSpacing = 3;
constexpr double chipPadX = 5;
constexpr double chipPadY = 2;

} // namespace

InstantSpeedTestChip::InstantSpeedTestChip(InstantSpeedTest& test, QWidget* parent)
    : QAbstractButton(parent), m_test(test), m_store(test.store())
{
    setObjectName(QStringLiteral("instantSpeedTestChip"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // One turn takes a second and repeats until stop(); a quarter of a second in, the value is 90
    // degrees.
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(360.0);
    m_spin.setDuration(1000);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this] { update(); });
    // The test is the context object, so the connection ends with it and the captured reference is
    // not used afterwards.
    connect(this, &QAbstractButton::clicked, &test, [&test] { test.run(); });
    connect(&m_store, &NetworkSpeedTestStore::isRunningChanged, this, &InstantSpeedTestChip::follow);
    connect(&m_store, &NetworkSpeedTestStore::recordsChanged, this, &InstantSpeedTestChip::follow);
    connect(&test, &InstantSpeedTest::failureChanged, this, &InstantSpeedTestChip::follow);
    // A test may already be running or have failed before the chip exists, and no signal would
    // tell of that.
    follow();
}

QString InstantSpeedTestChip::labelText(bool running, bool failed, std::optional<double> newestDownloadMbps)
{
    if (running)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Test…"));
    if (failed)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Failed"));
    // A NaN or infinite speed has no whole number to show and falls through to "Speed".
    if (newestDownloadMbps && std::isfinite(*newestDownloadMbps))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@M"), {QString::number(saturatingCast<qint64>(*newestDownloadMbps))});
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Speed"));
}

QString InstantSpeedTestChip::labelText() const
{
    const std::optional<SpeedTestRecord> newest = m_store.latestRecord();
    return labelText(m_store.isRunning(), !m_test.failure().isEmpty(),
                     newest ? std::optional<double>(newest->downloadMbps) : std::nullopt);
}

QFont InstantSpeedTestChip::labelFont() const
{
    // Bold needs a stored record and neither a run nor a failure. Bold text is wider, so
    // sizeHint() measures with this same font.
    const bool figure = !m_store.isRunning() && m_test.failure().isEmpty() && m_store.latestRecord();
    return QuorvelFont::system(8.5, figure ? QFont::Bold : QFont::DemiBold);
}

void InstantSpeedTestChip::follow()
{
    const bool running = m_store.isRunning();
    setEnabled(!running);
    // Record and failure changes arrive here too, so an animation that already turns is left
    // alone.
    if (running && m_spin.state() != QAbstractAnimation::Running)
        m_spin.start();
    else if (!running)
        m_spin.stop();
    const QString& failure = m_test.failure();
    // A failure still stored from an earlier test is not mentioned while a new one runs.
    setToolTip(failure.isEmpty() || running
                   ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Run instant Network Speed & Latency Test"))
                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The speed test failed: %@ Click to try again."), {failure}));
    setAccessibleName(labelText());
    setAccessibleDescription(toolTip());
    // The size policy is fixed to the hint, and the hint changes with the label, so the layout has
    // to ask again.
    updateGeometry();
    update();
}

QSize InstantSpeedTestChip::sizeHint() const
{
    const QFontMetricsF metrics(labelFont());
    const double width = chipPadX + chipSymbolSize + chipSpacing + metrics.horizontalAdvance(labelText()) + chipPadX;
    const double height = std::max(chipSymbolSize, metrics.height()) + 2 * chipPadY;
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void InstantSpeedTestChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Orange after a failure, so the chip is seen to have answered.
    const bool failed = !m_store.isRunning() && !m_test.failure().isEmpty();
    const QColor cyan = failed ? ViewEnvironment::colors(this).orange : ViewEnvironment::colors(this).cyan;
    // Half of the 0.8 pen width on each side keeps the outline inside the widget. At a height of
    // 16 the capsule is 15.2 high and its radius 7.6.
    const QRectF capsule = QRectF(rect()).adjusted(0.4, 0.4, -0.4, -0.4);
    const double radius = capsule.height() / 2;
    p.setPen(QPen(withOpacity(cyan, 0.3), 0.8));
    p.setBrush(withOpacity(cyan, isDown() ? 0.24 : 0.14));
    p.drawRoundedRect(capsule, radius, radius);

    const bool running = m_store.isRunning();
    const QString symbolName = running ? QStringLiteral("arrow.triangle.2.circlepath")
                               : failed ? QStringLiteral("exclamationmark.triangle.fill")
                                        : QStringLiteral("speedometer");
    const QPixmap symbol = SymbolIcons::pixmap(symbolName, chipSymbolSize, cyan, devicePixelRatioF());
    const QPointF centre(chipPadX + chipSymbolSize / 2, height() / 2.0);
    p.save();
    // The origin moves to the symbol's centre so that it turns on the spot; the pixmap then starts
    // half its size up and left.
    p.translate(centre);
    if (running)
        p.rotate(m_spin.currentValue().toDouble());
    p.drawPixmap(QPointF(-chipSymbolSize / 2, -chipSymbolSize / 2), symbol);
    // Drops the shift and rotation, or the label would turn with the symbol.
    p.restore();

    p.setFont(labelFont());
    p.setPen(textHue(cyan, ViewEnvironment::colorScheme(this)));
    const double textX = chipPadX + chipSymbolSize + chipSpacing;
    p.drawText(QRectF(textX, 0, width() - textX, height()), Qt::AlignLeft | Qt::AlignVCenter, labelText());
}

} // namespace quorvel
