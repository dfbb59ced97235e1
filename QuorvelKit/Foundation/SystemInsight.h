#pragma once

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/InsightAction.h"
#include "QuorvelKit/Foundation/InsightCategory.h"
#include "QuorvelKit/Foundation/InsightSeverity.h"

#include <QList>
#include <QString>
#include <optional>

namespace quorvel {

// One finding of the insights evaluation; identified by `id`, which its
// producer chooses.
struct SystemInsight {
    QString id;
    InsightSeverity severity = InsightSeverity::info;
    InsightCategory category = InsightCategory::allOptimal;
    QString title;
    QString message;
    QString plainExplanation;
    std::optional<AggregatedProcessInfo> targetProcess; // what the process actions apply to
    QList<InsightAction> availableActions;              // in display order
    QString systemIcon;
    Date timestamp;

    bool operator==(const SystemInsight&) const = default;
};

} // namespace quorvel
