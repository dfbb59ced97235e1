#pragma once

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QColor>

#include <functional>

class QWidget;

namespace quorvel {

// A colour a view resolves when it paints, so it follows the colour scheme
// in force: a named colour of the scheme, or a fixed one.
using ViewInk = std::function<QColor(const QWidget* widget)>;

namespace ink {

// The scheme's colour `member` (&SystemColors::secondary, &SystemColors::orange...).
ViewInk of(QColor SystemColors::*member);
// The same colour whatever the scheme.
ViewInk fixed(QColor color);
// The scheme's main and secondary text colours.
ViewInk primary();
ViewInk secondary();

} // namespace ink

} // namespace quorvel
