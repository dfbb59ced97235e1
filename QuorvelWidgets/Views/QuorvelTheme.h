#pragma once

#include <QColor>
#include <QMetaType>

namespace quorvel {

// The five surface colours every view draws with, in a dark and a light palette.
// A copy may change any token.
struct QuorvelTheme {
    QColor canvas;
    QColor surface;
    QColor surfaceRaised;
    QColor hairline;
    QColor wellFill;

    bool operator==(const QuorvelTheme&) const = default;

    // Built once on first use (thread-safe) and shared afterwards.
    static const QuorvelTheme& dark();
    static const QuorvelTheme& light();
};

} // namespace quorvel

Q_DECLARE_METATYPE(quorvel::QuorvelTheme)
