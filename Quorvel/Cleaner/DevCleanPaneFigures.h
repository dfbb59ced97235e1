#pragma once

#include "Quorvel/Cleaner/CleanerPaneFigures.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

struct DevRowFigures {
    QString id;
    QString title;
    QString detail;
    QString icon;
    QString sizeText;
    bool selected = false;
    bool available = true; // false: greyed "Not available on this computer", not tickable

    bool operator==(const DevRowFigures&) const = default;
};

// The developer caches pane, from the tab's state: its ring fills with the
// ticked total (ten decimal gigabytes fill it), its headline is that total
// once a scan finished, and Clean shows only for a total above zero.
struct DevCleanPaneFigures {
    CleanerRingFigures ring;
    QString headline;
    QString subline;
    QString scanText;
    bool scanBusy = false;
    bool showsClean = false;
    QString cleanText;
    bool cleanBusy = false;
    bool buttonsEnabled = true;
    QList<DevRowFigures> rows;
    std::optional<QString> error;

    bool operator==(const DevCleanPaneFigures&) const = default;
    static DevCleanPaneFigures make(const CleanerDevData& dev, quint64 selectedBytes);
};

} // namespace quorvel
