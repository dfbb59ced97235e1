/*
 * Keeps view settings as dynamic properties on the widgets themselves and finds them by walking up
 * the parents. Nothing is cached: a getter searches again at each call and falls back to its
 * default when no widget on the way holds a value. A setter stores the value first and then
 * announces it, so a handler that reads the setting during the event gets the new one.
 */
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace quorvel {

namespace {

constexpr const char* themeProperty = "_quorvel_env_theme";
constexpr const char* schemeProperty = "_quorvel_env_scheme";
constexpr const char* presentationProperty = "_quorvel_env_presentation";

// The nearest widget (itself or an ancestor) that holds `property`.
QVariant nearest(const QWidget* widget, const char* property)
{
    // The walk goes on through window boundaries, so a dialog inherits from its parent widget. An
    // invalid variant means not set; a null widget gives one too.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant v = w->property(property);
        if (v.isValid())
            return v;
    }
    return {};
}

void announce(QWidget* widget)
{
    // sendEvent delivers before it returns, so one event on the stack serves the whole subtree.
    // Descendants that hold their own value are told as well.
    QEvent event(ViewEnvironment::changeEventType());
    QCoreApplication::sendEvent(widget, &event);
    widget->update();
    for (QWidget* child : widget->findChildren<QWidget*>())
        QCoreApplication::sendEvent(child, &event), child->update();
}

} // namespace

QEvent::Type ViewEnvironment::changeEventType()
{
    // The static registers the type once, so senders and handlers compare the same number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QuorvelTheme ViewEnvironment::theme(const QWidget* widget)
{
    const QVariant v = nearest(widget, themeProperty);
    return v.isValid() ? v.value<QuorvelTheme>() : QuorvelTheme::dark();
}

void ViewEnvironment::setTheme(QWidget* widget, const QuorvelTheme& theme)
{
    const QVariant old = widget->property(themeProperty);
    // Only the widget's own value is compared, not an inherited one: setting what an ancestor
    // already gives still stores it, and later changes on that ancestor no longer reach this
    // subtree.
    if (old.isValid() && old.value<QuorvelTheme>() == theme)
        return;
    widget->setProperty(themeProperty, QVariant::fromValue(theme));
    announce(widget);
}

ColorScheme ViewEnvironment::colorScheme(const QWidget* widget)
{
    const QVariant v = nearest(widget, schemeProperty);
    return v.isValid() ? static_cast<ColorScheme>(v.toUInt()) : colorSchemeFromPalette(QGuiApplication::palette());
}

void ViewEnvironment::setColorScheme(QWidget* widget, ColorScheme scheme)
{
    const QVariant old = widget->property(schemeProperty);
    if (old.isValid() && static_cast<ColorScheme>(old.toUInt()) == scheme)
        return;
    // Enums are stored as unsigned integers, and the getter must read them back the same way.
    widget->setProperty(schemeProperty, static_cast<uint>(scheme));
    announce(widget);
}

SystemColors ViewEnvironment::colors(const QWidget* widget)
{
    return SystemColors::forScheme(colorScheme(widget));
}

CardPresentation ViewEnvironment::cardPresentation(const QWidget* widget)
{
    const QVariant v = nearest(widget, presentationProperty);
    return v.isValid() ? static_cast<CardPresentation>(v.toUInt()) : CardPresentation::compact;
}

void ViewEnvironment::setCardPresentation(QWidget* widget, CardPresentation presentation)
{
    const QVariant old = widget->property(presentationProperty);
    if (old.isValid() && static_cast<CardPresentation>(old.toUInt()) == presentation)
        return;
    widget->setProperty(presentationProperty, static_cast<uint>(presentation));
    announce(widget);
}

} // namespace quorvel
