/*
 * Fills itself with one content widget and writes the scheme and its matching palette into the
 * view environment, once at construction and again on each change the source signals.
 */
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QVBoxLayout>

namespace quorvel {

QuorvelThemedRoot::QuorvelThemedRoot(ColorSchemeSource& source, QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (content)
        layout->addWidget(content);
    apply(source.colorScheme());
    // The source is not stored; Qt drops this connection when either object is destroyed.
    connect(&source, &ColorSchemeSource::colorSchemeChanged, this, &QuorvelThemedRoot::apply);
}

void QuorvelThemedRoot::apply(ColorScheme scheme)
{
    ViewEnvironment::setColorScheme(this, scheme);
    ViewEnvironment::setTheme(this, scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light());
}

} // namespace quorvel
