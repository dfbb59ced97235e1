#pragma once

#include "QuorvelWidgets/Widgets/WidgetContentPainter.h"
#include "QuorvelWidgets/Widgets/WidgetDescriptor.h"
#include "QuorvelWidgets/Widgets/WidgetProvider.h"

#include <QList>
#include <QRectF>

#include <functional>
#include <memory>

class QPainter;

namespace quorvel {

// A widget this program can show: its place in the bundle, the provider of
// its entries and the painter of its content.
struct WidgetSupport {
    WidgetDescriptor descriptor;
    std::unique_ptr<WidgetProvider> provider;
    WidgetContentPainter paint;
};

// The widgets of the bundle this program can show, in the bundle's order.
// Kinds of the bundle not added here are not offered for placing.
class WidgetCatalog {
public:
    // `hasModem` says whether this computer has a modem (or a phone sharing
    // its data) now; none: it has not. Main thread.
    explicit WidgetCatalog(std::function<bool()> hasModem = {}) : m_hasModem(std::move(hasModem)) {}
    WidgetCatalog(const WidgetCatalog&) = delete;
    WidgetCatalog& operator=(const WidgetCatalog&) = delete;

    // False for a kind the bundle does not define or one added already.
    bool add(const QString& kind, std::unique_ptr<WidgetProvider> provider, WidgetContentPainter paint);

    const WidgetSupport* find(const QString& kind) const;
    const WidgetProvider* provider(const QString& kind) const;
    QList<const WidgetSupport*> available() const;
    // What the gallery offers for placing: the available widgets, less those
    // that need a modem on a computer without one. A widget placed already
    // still shows (find()), so a modem unplugged for a while loses nothing.
    QList<const WidgetSupport*> offered() const;

private:
    std::function<bool()> m_hasModem;
    std::vector<std::unique_ptr<WidgetSupport>> m_widgets;
};

// The host's drawing of a whole widget: the kind's container background in a
// rounded rectangle of radius 20, then the content over it.
void paintWidget(QPainter& painter, const QRectF& bounds, const WidgetSupport& widget, WidgetFamily family,
                 const WidgetEntry& entry);

} // namespace quorvel
