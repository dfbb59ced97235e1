#pragma once

#include <QString>
#include <optional>

namespace quorvel {

// The main display as the system facts show it.
struct DisplayInfo {
    QString name;
    std::optional<double> diagonalInches; // one decimal
    QString resolution;                   // "3024 × 1964"
    bool isBuiltIn = false;

    bool operator==(const DisplayInfo&) const = default;
};

} // namespace quorvel
