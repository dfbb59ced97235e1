#pragma once

#include <QList>

#include <optional>

namespace quorvel {

enum class InterfaceKind { wifi, cellular, ethernet, other };

// The network path as the connection layer reports it: the kinds of every
// interface that may carry traffic now, and the kind of the one that carries the
// default route.
struct NetworkPath {
    QList<InterfaceKind> available;
    QList<InterfaceKind> used;
    bool operator==(const NetworkPath&) const = default;
};

// Reads the current path. Blocks for at most `timeoutMs`: never call on the main thread.
class PathSource {
public:
    virtual ~PathSource() = default;
    virtual std::optional<NetworkPath> currentPath(int timeoutMs) = 0;
};

} // namespace quorvel
