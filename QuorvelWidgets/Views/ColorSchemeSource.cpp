/*
 * Keeps one scheme and stores a new value before signalling, so slots reading colorScheme()
 * already get it.
 */
#include "QuorvelWidgets/Views/ColorSchemeSource.h"

namespace quorvel {

ColorSchemeSource::ColorSchemeSource(ColorScheme initial, QObject* parent)
    : QObject(parent)
    , m_scheme(initial)
{
}

void ColorSchemeSource::setColorScheme(ColorScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit colorSchemeChanged(scheme);
}

} // namespace quorvel
