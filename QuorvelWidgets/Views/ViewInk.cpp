/*
 * Builds inks as small closures: `of` keeps only a member pointer and looks the colour up through
 * the widget at each call, while `fixed` ignores the widget.
 */
#include "QuorvelWidgets/Views/ViewInk.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

namespace quorvel::ink {

ViewInk of(QColor SystemColors::*member)
{
    return [member](const QWidget* widget) { return ViewEnvironment::colors(widget).*member; };
}

ViewInk fixed(QColor color)
{
    return [color](const QWidget*) { return color; };
}

ViewInk primary()
{
    return of(&SystemColors::primary);
}

ViewInk secondary()
{
    return of(&SystemColors::secondary);
}

} // namespace quorvel::ink
