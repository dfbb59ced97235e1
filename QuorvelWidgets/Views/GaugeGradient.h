#pragma once

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QColor>
#include <QList>

#include <initializer_list>

namespace quorvel {

// A gauge's colours: the list the caller gave, or, when it gave none, the
// gauge's default named colours, resolved for the colour scheme in force at
// each paint (the desktop's named colours differ between light and dark).
class GaugeGradient {
public:
    using NamedColor = QColor SystemColors::*;

    GaugeGradient(QList<QColor> given, std::initializer_list<NamedColor> defaults);

    // The colours to paint with under `colors`.
    QList<QColor> resolve(const SystemColors& colors) const;
    // The colours as stored: the caller's, else the defaults for the dark scheme.
    const QList<QColor>& colors() const { return m_stored; }

private:
    QList<QColor> m_given;
    QList<NamedColor> m_defaults;
    QList<QColor> m_stored;
};

} // namespace quorvel
