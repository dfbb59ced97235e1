#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// The application a process belongs to, as the user knows it.
struct ProcessNaming {
    std::optional<QString> bundleID; // the desktop-file id of its application; absent for a plain program
    std::optional<QString> name;     // the application's name, else the program's; absent when unknown

    bool operator==(const ProcessNaming&) const = default;
};

} // namespace quorvel
