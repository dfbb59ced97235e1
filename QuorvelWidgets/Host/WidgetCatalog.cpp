/*
 * Keeps the widgets the program can show, found by their kind, and draws a widget with its
 * background. A widget gets in only through add, which takes its descriptor from the bundle; the
 * lookups and lists then hand out pointers to entries the catalog still owns. paintWidget does not
 * use that store and works from the WidgetSupport it is given.
 */
#include "QuorvelWidgets/Host/WidgetCatalog.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Widgets/QuorvelWidgetsBundle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quorvel {

namespace {
constexpr double containerRadius = 20;
} // namespace

bool WidgetCatalog::add(const QString& kind, std::unique_ptr<WidgetProvider> provider, WidgetContentPainter paint)
{
    const std::optional<WidgetDescriptor> descriptor = QuorvelWidgetsBundle::widget(kind);
    // A refused provider is destroyed on return, since it was taken by value.
    if (!descriptor || find(kind) || !provider || !paint)
        return false;
    // Each entry has its own heap allocation, so pointers handed out by find stay valid when a
    // later add makes the vector grow.
    m_widgets.push_back(std::make_unique<WidgetSupport>(WidgetSupport{*descriptor, std::move(provider), std::move(paint)}));
    return true;
}

const WidgetSupport* WidgetCatalog::find(const QString& kind) const
{
    for (const auto& widget : m_widgets)
        if (widget->descriptor.kind == kind)
            return widget.get();
    return nullptr;
}

const WidgetProvider* WidgetCatalog::provider(const QString& kind) const
{
    const WidgetSupport* widget = find(kind);
    return widget ? widget->provider.get() : nullptr;
}

QList<const WidgetSupport*> WidgetCatalog::available() const
{
    QList<const WidgetSupport*> out;
    // Walking the bundle instead of m_widgets gives the bundle's order, whatever order add was
    // called in.
    for (const WidgetDescriptor& descriptor : QuorvelWidgetsBundle::widgets())
        if (const WidgetSupport* widget = find(descriptor.kind))
            out.append(widget);
    return out;
}

QList<const WidgetSupport*> WidgetCatalog::offered() const
{
    QList<const WidgetSupport*> out = available();
    // Calling an empty function would throw, so that is tested first and counts as having no
    // modem.
    if (!m_hasModem || !m_hasModem())
        out.removeIf([](const WidgetSupport* widget) { return widget->descriptor.needsModem; });
    return out;
}

void paintWidget(QPainter& painter, const QRectF& bounds, const WidgetSupport& widget, WidgetFamily family,
                 const WidgetEntry& entry)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const WidgetContainerBackground& background = widget.descriptor.background;
    switch (background.style) {
    case WidgetContainerBackground::Style::solid:
        painter.setBrush(background.from);
        break;
    case WidgetContainerBackground::Style::linearGradient: {
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
        gradient.setColorAt(0, background.from);
        gradient.setColorAt(1, background.to);
        painter.setBrush(gradient);
        break;
    }
    case WidgetContainerBackground::Style::tertiaryFill:
        // The desktop's translucent fill, over which light text reads.
        painter.setBrush(QColor(36, 38, 46, 224));
        break;
    }
    painter.drawPath(paint::roundedRect(bounds, containerRadius));
    painter.restore();

    // The content starts from the caller's painter state, not the background's pen and brush, and
    // the clip stops it at the rounded corners.
    painter.save();
    painter.setClipPath(paint::roundedRect(bounds, containerRadius));
    widget.paint(painter, bounds, family, entry);
    painter.restore();
}

} // namespace quorvel
