/*
 * Draws a segmented control by hand and turns clicks and arrow keys into picks. Painting and hit
 * testing both take their rectangles from segmentRect, so what is seen and what a click finds stay
 * aligned. A press only records the segment under the pointer; a release on the same one picks it.
 * Mouse and keyboard both select first and emit second, so a slot already reads the new
 * selectedIndex.
 */
#include "Quorvel/Parts/SegmentedPicker.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace quorvel {

namespace {
constexpr double pickerHeight = 24;
constexpr double trackInset = 2;
} // namespace

SegmentedPicker::SegmentedPicker(QStringList options, QWidget* parent)
    : QWidget(parent), m_options(std::move(options))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void SegmentedPicker::setSelectedIndex(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    update();
}

QRectF SegmentedPicker::segmentRect(int index) const
{
    // The count is kept at 1 or more so that an empty picker does not divide by zero. At 304 wide
    // with three options, w is (304 - 4) / 3 = 100 and segment 1 starts at 102.
    const qsizetype n = std::max<qsizetype>(m_options.size(), 1);
    const double w = (width() - 2 * trackInset) / double(n);
    return QRectF(trackInset + w * index, trackInset, w, height() - 2 * trackInset);
}

int SegmentedPicker::indexAt(QPointF point) const
{
    // QRectF::contains counts the edges as inside, so a point on the border of two segments goes
    // to the left one, found first.
    for (int i = 0; i < m_options.size(); ++i)
        if (segmentRect(i).contains(point))
            return i;
    return -1;
}

QSize SegmentedPicker::sizeHint() const
{
    const QFontMetricsF m(CardStyle::caption(QFont::Medium));
    double widest = 0;
    for (const QString& o : m_options)
        widest = std::max(widest, m.horizontalAdvance(o));
    return QSize(int(std::ceil((widest + 16) * double(m_options.size()) + 2 * trackInset)), int(pickerHeight));
}

QSize SegmentedPicker::minimumSizeHint() const
{
    return QSize(int(24 * m_options.size()), int(pickerHeight));
}

void SegmentedPicker::paintEvent(QPaintEvent*)
{
    const SystemColors colors = ViewEnvironment::colors(this);
    const bool enabled = isEnabled();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(rect());
    p.fillPath(paint::roundedRect(track, 7), withOpacity(colors.secondary, 0.16));
    const QFont font = CardStyle::caption(QFont::Medium);
    const QFontMetricsF metrics(font);
    p.setFont(font);
    for (int i = 0; i < m_options.size(); ++i) {
        const QRectF seg = segmentRect(i);
        if (i == m_selected) {
            // The desktop's accent, deepened where the white title would not read on it.
            p.fillPath(paint::roundedRect(seg, 5), withOpacity(fillUnderWhite(colors.accent), enabled ? 1.0 : 0.4));
            p.setPen(QColor(255, 255, 255));
        } else {
            if (i == m_pressed)
                p.fillPath(paint::roundedRect(seg, 5), withOpacity(colors.secondary, 0.18));
            p.setPen(enabled ? colors.primary : colors.secondary);
            // A hairline between unselected neighbours.
            if (i > 0 && i - 1 != m_selected) {
                // Reached only when neither side is selected: with segment 1 of four selected,
                // only the line between 2 and 3 is drawn.
                p.fillRect(QRectF(seg.left() - 0.5, seg.top() + 5, 1, seg.height() - 10), withOpacity(colors.secondary, 0.3));
            }
        }
        p.drawText(seg.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine,
                   metrics.elidedText(m_options[i], Qt::ElideRight, seg.width() - 6));
    }
    if (CardStyle::showsFocusRing(this))
        p.strokePath(paint::innerBorder(track, 7, 1.5), QPen(withOpacity(colors.accent, 0.7), 1.5));
}

void SegmentedPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = indexAt(event->position());
    update();
}

void SegmentedPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const int released = indexAt(event->position());
    // Saved before the reset because the comparison below needs it. A press and a release outside
    // the segments both give -1, hence the extra check on released.
    const int pressed = m_pressed;
    m_pressed = -1;
    update();
    if (released >= 0 && released == pressed) {
        setSelectedIndex(released);
        emit picked(released);
    }
}

void SegmentedPicker::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || m_options.isEmpty())
        return QWidget::keyPressEvent(event);
    // With nothing selected (-1), Right gives 0 and Left gives -2, clamped to 0, so either key
    // lands on the first segment.
    const int next = std::clamp(m_selected + step, 0, int(m_options.size()) - 1);
    setSelectedIndex(next);
    emit picked(next);
}

} // namespace quorvel
