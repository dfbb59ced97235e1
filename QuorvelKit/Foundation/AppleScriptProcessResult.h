#pragma once

#include <QString>

namespace quorvel {

// Result of running a script through the platform's script host.
struct AppleScriptProcessResult {
    bool succeeded = false;
    QString output;
    bool operator==(const AppleScriptProcessResult&) const = default;
};

} // namespace quorvel
