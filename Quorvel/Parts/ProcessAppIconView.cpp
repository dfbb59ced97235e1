/*
 * Shows a process as an application icon or, failing that, as a tinted symbol. The icon is looked
 * up once in the constructor, and whether it is null then decides both the size hint and what is
 * painted.
 */
#include "Quorvel/Parts/ProcessAppIconView.h"

#include "Quorvel/Parts/ApplicationIcons.h"

#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QPainter>

#include <cmath>

namespace quorvel {

ProcessAppIconView::ProcessAppIconView(AggregatedProcessInfo process, double size, const ApplicationIcons* icons, QWidget* parent)
    : QWidget(parent), m_process(std::move(process)), m_size(size)
{
    // Without an icon source m_icon stays null, which selects the symbol path everywhere else.
    if (icons)
        m_icon = icons->icon(m_process.bundleIdentifier, m_process.executablePath);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

double ProcessAppIconView::symbolSize(double size)
{
    return std::max(9.0, size - 4);
}

QString ProcessAppIconView::fallbackSymbol() const
{
    const QString own = m_process.fallbackSymbolName();
    // A name with no entry in the symbol set would leave nothing to draw, hence the generic one.
    return SymbolIcons::entry(own) ? own : QStringLiteral("app.fill");
}

QSize ProcessAppIconView::sizeHint() const
{
    const int width = int(std::ceil(m_size));
    // An icon gets a square, a symbol just its own height: a size of 16 gives 16 by 16 or 16 by
    // 12.
    return {width, m_icon.isNull() ? int(std::ceil(symbolSize(m_size))) : width};
}

void ProcessAppIconView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_icon.isNull()) {
        m_icon.paint(&p, rect());
        return;
    }
    const double symbol = symbolSize(m_size);
    const QPixmap pixmap = SymbolIcons::pixmap(fallbackSymbol(), symbol, ViewEnvironment::colors(this).secondary, devicePixelRatioF());
    p.drawPixmap(QPointF((width() - symbol) / 2, (height() - symbol) / 2), pixmap);
}

} // namespace quorvel
