#pragma once

#include "QuorvelKit/Telemetry/ActiveConnectionMedium.h"

#include <QString>

#include <optional>

namespace quorvel {

// One description of the current connection, as the screens show it.
struct ActiveConnectionInfo {
    ActiveConnectionMedium medium = ActiveConnectionMedium::other;
    QString displayName;               // primary line, e.g. "Wi-Fi: Home"
    std::optional<QString> detailName; // secondary line
    QString iconName;                  // symbol name: "wifi", "cable.connector", ...

    bool operator==(const ActiveConnectionInfo&) const = default;
};

} // namespace quorvel
