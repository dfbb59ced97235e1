#pragma once

#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/MetricKind.h"

#include <QList>
#include <QMap>

namespace quorvel {

// Recent points per metric, oldest first; a metric without points has no entry.
using MetricHistory = QMap<MetricKind, QList<HistoryPoint>>;

} // namespace quorvel
