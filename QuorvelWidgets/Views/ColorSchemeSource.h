#pragma once

#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QObject>

namespace quorvel {

// Holds the desktop's current colour scheme and says when it changes. The
// desktop-backed source (DesktopColorScheme) feeds it; tests set it directly.
class ColorSchemeSource : public QObject {
    Q_OBJECT
public:
    explicit ColorSchemeSource(ColorScheme initial = ColorScheme::light, QObject* parent = nullptr);

    ColorScheme colorScheme() const { return m_scheme; }
    // Emits colorSchemeChanged only when the scheme really changes.
    void setColorScheme(ColorScheme scheme);

signals:
    void colorSchemeChanged(quorvel::ColorScheme scheme);

private:
    ColorScheme m_scheme;
};

} // namespace quorvel
