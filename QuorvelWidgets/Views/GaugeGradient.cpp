/*
 * Holds the defaults as pointers to members of SystemColors, so one list serves whichever scheme's
 * colours resolve() is given.
 */
#include "QuorvelWidgets/Views/GaugeGradient.h"

namespace quorvel {

GaugeGradient::GaugeGradient(QList<QColor> given, std::initializer_list<NamedColor> defaults)
    : m_given(std::move(given))
    , m_defaults(defaults)
{
    // resolve() reads both lists, so this must follow their initialisation.
    m_stored = m_given.isEmpty() ? resolve(SystemColors::forScheme(ColorScheme::dark)) : m_given;
}

QList<QColor> GaugeGradient::resolve(const SystemColors& colors) const
{
    if (!m_given.isEmpty())
        return m_given;
    QList<QColor> out;
    out.reserve(m_defaults.size());
    for (NamedColor named : m_defaults)
        out.append(colors.*named);
    return out;
}

} // namespace quorvel
