#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace quorvel {

// What the cards of another device's shared figures show, worked out from
// the summary alone. Labels are in the current language; names and figures
// from the other device are plain text. A figure that is absent, or not a
// finite number, counts as not shared.
struct RemoteMetricBarFigures {
    QString label;
    QString value;
    double fraction = 0; // 0...1
    bool green = false;  // else the accent colour

    bool operator==(const RemoteMetricBarFigures&) const = default;
};

struct RemoteMetricRowFigures {
    QString label;
    QString value;

    bool operator==(const RemoteMetricRowFigures&) const = default;
};

struct RemoteCardFigures {
    MetricKind kind = MetricKind::cpu;
    std::optional<QString> headline;
    // "Not shared by Office PC yet" in place of the content.
    std::optional<QString> placeholder;
    std::optional<RemoteMetricBarFigures> bar;
    // The download and upload rates, both or neither.
    std::optional<QString> downloadRate;
    std::optional<QString> uploadRate;
    QList<RemoteMetricRowFigures> rows;

    bool operator==(const RemoteCardFigures&) const = default;
};

struct RemoteDeviceFigures {
    QString header; // "Synced from Office PC · Updated 5m ago (14:32)"
    QList<RemoteCardFigures> cards;

    bool operator==(const RemoteDeviceFigures&) const = default;

    static RemoteDeviceFigures make(const RemoteDeviceInfo& device, Date now, const QTimeZone& zone);
};

} // namespace quorvel
