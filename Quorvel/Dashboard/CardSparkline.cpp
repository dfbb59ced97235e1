/*
 * Hosts one bar sparkline in a margin-free column and decides when it can be updated and when it
 * must be replaced. New points go into the existing Sparkline, while a changed look or colour
 * scheme runs build(), which makes a new one from the stored fields. event() watches for the
 * moments at which the scheme in force may have become a different one.
 */
#include "Quorvel/Dashboard/CardSparkline.h"

#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QVBoxLayout>

namespace quorvel {

CardSparkline::CardSparkline(QList<HistoryPoint> points, int barCount, std::optional<ValueRange> domain, CardTint tint,
                             QWidget* parent)
    : QWidget(parent), m_points(std::move(points)), m_barCount(barCount), m_domain(domain), m_tint(tint)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(Sparkline::height);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    build();
}

void CardSparkline::setPoints(const QList<HistoryPoint>& points)
{
    if (points == m_points)
        return;
    m_points = points;
    if (m_sparkline)
        m_sparkline->setPoints(m_points);
}

void CardSparkline::setLook(int barCount, std::optional<ValueRange> domain, CardTint tint)
{
    if (barCount == m_barCount && domain == m_domain && tint == m_tint)
        return;
    m_barCount = barCount;
    m_domain = domain;
    m_tint = tint;
    build();
}

// Reads its inputs from the fields, so setLook() stores the new values first. The column layout
// must already exist, which is why the constructor calls this last.
void CardSparkline::build()
{
    const ColorScheme scheme = ViewEnvironment::colorScheme(this);
    m_scheme = int(scheme);
    if (m_sparkline) {
        // Later, not now: the view environment may be walking the tree.
        m_sparkline->hide();
        m_sparkline->deleteLater();
    }
    m_sparkline = new Sparkline(m_points, m_barCount, m_domain, m_tint.resolve(scheme), SparkStyle::bars);
    layout()->addWidget(m_sparkline);
}

bool CardSparkline::event(QEvent* event)
{
    // Comparing with the scheme of the last build keeps an ordinary show or reparenting from
    // replacing the sparkline.
    const QEvent::Type type = event->type();
    if ((type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        && int(ViewEnvironment::colorScheme(this)) != m_scheme)
        build();
    return QWidget::event(event);
}

} // namespace quorvel
