/*
 * Measures and paints the whole row by hand, with no child widgets. Setters and events only mark
 * two caches as stale, the value's advance and the label's elided layout, and the next size query
 * or paint fills them again. A stale label is marked by a width of -1, which no computed width can
 * equal because those are clamped at 0. Painting gives the value its room first and hands the
 * label what is left.
 */
#include "Quorvel/Parts/MetricRow.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {
constexpr double rowSymbolSize = 11;
constexpr double rowSpacing = 6;
} // namespace

MetricRow::MetricRow(QString label, QString value, std::optional<QString> systemImage, QWidget* parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_value(std::move(value))
    , m_systemImage(std::move(systemImage))
    , m_instrument(ViewEnvironment::cardPresentation(this) == CardPresentation::instrument)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Static text otherwise guesses the format, so a label that looks like markup would be laid
    // out as rich text.
    m_labelText.setTextFormat(Qt::PlainText);
    m_labelText.setPerformanceHint(QStaticText::AggressiveCaching);
}

QString MetricRow::shownLabel() const
{
    // The UTF-8 bytes are a temporary that lives until the end of this statement, long enough for
    // the lookup to read the pointer.
    return kit::tr(m_label.toUtf8().constData());
}

void MetricRow::setValue(const QString& value)
{
    if (value == m_value)
        return;
    m_value = value;
    m_valueAdvance.reset();
    // The label may give way to a longer value.
    m_labelWidth = -1;
    update();
}

void MetricRow::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    m_labelWidth = -1;
    update();
}

const QFont& MetricRow::valueFont() const
{
    return m_instrument ? QuorvelFont::mono() : CardStyle::caption();
}

// Measured with the font the painter uses, so sizeHint() and paintEvent() work from the same
// number. setValue() and a change of presentation drop it.
double MetricRow::valueAdvance() const
{
    if (!m_valueAdvance)
        m_valueAdvance = QFontMetricsF(valueFont()).horizontalAdvance(m_value);
    return *m_valueAdvance;
}

QSize MetricRow::sizeHint() const
{
    const QFontMetricsF label(CardStyle::caption());
    const QFontMetricsF value(valueFont());
    const double h = std::max({label.height(), value.height(), m_systemImage ? rowSymbolSize : 0.0});
    // A symbol adds 11 + 6 = 17, so a label of 40 and a value of 30 ask for 17 + 40 + 6 + 30 = 93.
    const double w = (m_systemImage ? rowSymbolSize + rowSpacing : 0) + label.horizontalAdvance(shownLabel()) + rowSpacing + valueAdvance();
    return QSize(int(std::ceil(w)), int(std::ceil(h)));
}

QSize MetricRow::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void MetricRow::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    double left = 0;
    if (m_systemImage) {
        const double top = (height() - rowSymbolSize) / 2;
        p.drawPixmap(QPointF(0, top), SymbolIcons::pixmap(*m_systemImage, rowSymbolSize, colors.secondary, devicePixelRatioF()));
        left = rowSymbolSize + rowSpacing;
    }
    // A row narrower than its symbol yields an area of 0, never a negative width.
    const double area = std::max(width() - left, 0.0);

    // The value keeps its full width; the label gives way first.
    const QFont& vFont = valueFont();
    const QFontMetricsF vMetrics(vFont);
    const double advance = valueAdvance();
    // Eliding on the left keeps the end of a value that is too long. An advance of 80 in an area
    // of 50 is cut, and the text then starts at the area's left edge.
    const QString value = advance <= area ? m_value : vMetrics.elidedText(m_value, Qt::ElideLeft, area);
    const double valueWidth = std::min(advance, area);
    p.setFont(vFont);
    p.setPen(colors.primary);
    p.drawText(QPointF(width() - valueWidth, (height() - vMetrics.height()) / 2 + vMetrics.ascent()), value);

    const QFont& lFont = CardStyle::caption();
    // With a symbol in a row 200 wide the area is 183; a value of 50 leaves the label 183 - 50 - 6
    // = 127.
    const double labelWidth = std::max(area - valueWidth - rowSpacing, 0.0);
    if (m_labelWidth != labelWidth) {
        m_labelWidth = labelWidth;
        m_labelText.setText(QFontMetricsF(lFont).elidedText(shownLabel(), Qt::ElideRight, labelWidth));
        m_labelText.prepare(QTransform(), lFont);
    }
    p.setFont(lFont);
    p.setPen(colors.secondary);
    const double labelTop = (height() - m_labelText.size().height()) / 2;
    p.drawStaticText(QPointF(left, labelTop), m_labelText);
}

void MetricRow::resizeEvent(QResizeEvent* event)
{
    m_labelWidth = -1;
    QWidget::resizeEvent(event);
}

bool MetricRow::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show
        || type == QEvent::LanguageChange) {
        // The presentation is looked up from the widget's surroundings, so a new parent or being
        // shown can alter it without a change event. A language change must pass even when the
        // presentation is the same, since the label's text and width differ.
        const bool instrument = ViewEnvironment::cardPresentation(this) == CardPresentation::instrument;
        if (instrument != m_instrument || type == QEvent::LanguageChange) {
            m_instrument = instrument;
            m_valueAdvance.reset();
            m_labelWidth = -1;
            updateGeometry();
        }
    }
    return QWidget::event(event);
}

} // namespace quorvel
