/*
 * Gives each metric its symbol name, which can differ from its stored string: memory is stored as
 * "memory" but its symbol is "memorychip".
 */
#include "QuorvelKit/Foundation/MetricKind.h"

namespace quorvel {

QString systemImage(MetricKind kind)
{
    switch (kind) {
    case MetricKind::cpu: return QStringLiteral("cpu");
    case MetricKind::memory: return QStringLiteral("memorychip");
    case MetricKind::disk: return QStringLiteral("internaldrive");
    case MetricKind::network: return QStringLiteral("network");
    case MetricKind::battery: return QStringLiteral("battery.100");
    }
    return {};
}

} // namespace quorvel
