#pragma once

#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Care/NVMeDriveHealthSnapshot.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// What the disks screen's NVMe card shows, worked out from the newest
// snapshot alone (none: the first fetch is still under way). A figure the
// snapshot leaves absent (the drive's health log could not be read) reads
// "—", never a made-up value; the rated endurance, which comes from the
// drive's size, is marked as an estimate.
struct NVMeCardFigures {
    struct Badge {
        QString text;
        QString symbol;
        StorageHue hue = StorageHue::secondary;

        bool operator==(const Badge&) const = default;
    };
    struct Tile {
        QString title;
        QString value;
        StorageHue hue = StorageHue::secondary;

        bool operator==(const Tile&) const = default;
    };

    bool loading = true;
    std::optional<Badge> badge;          // none while loading
    std::optional<double> ringFraction;  // 0...1 of the circle; none: the track alone
    QString ringText;                    // "90%", or "—"
    StorageHue ringHue = StorageHue::secondary;
    QString model;
    QString remainingLife;               // "~4.2 Years", or "—"
    bool remainingKnown = false;         // mint when known
    QString dailyWrite;                  // "Daily Write Velocity: ~12.5 GB / day"
    QString endurance;                   // "3.50 / 600 TBW"
    bool enduranceIsEstimate = false;
    std::optional<double> wearPercent;   // the bar's fill; none: the track alone
    QList<Tile> tiles;                   // Spare, Wear, Errors, Protocol

    bool operator==(const NVMeCardFigures&) const = default;

    static NVMeCardFigures make(const std::optional<NVMeDriveHealthSnapshot>& snapshot);
    // 90 and up green, 75 mint, 50 orange, below red (of the unrounded score).
    static StorageHue healthHue(double score);
    // The score to the nearest whole percent, halves away from zero: "90%".
    static QString percentText(double score);
    // The wear bar's fill in a bar `width` points wide: its share of the
    // width, at most all of it, never under 4 points.
    static double wearFillWidth(double width, double wearPercent);
};

} // namespace quorvel
