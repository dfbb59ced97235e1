#pragma once

#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include "QuorvelWidgets/Views/SparklineGeometry.h"

#include <QColor>
#include <QList>
#include <QString>

namespace quorvel {

struct SystemColors;

// What the system snapshot and network widgets show, worked out from one
// sample; the views only draw it. Sizes are in GiB (2^30 bytes) and say so.
// Each share comes from the sample's own figure, the one every screen uses:
// the processor's busy share, memory in use, and the disk's used share as df
// counts it (the superuser's reserve on neither side).
namespace systemfigures {

inline constexpr double bytesPerGigabyte = 1073741824.0;

// The metric's accent colour and symbol.
QColor accent(MetricKind kind, const SystemColors& colors);
QString symbol(MetricKind kind);

// The metric's load as a share from 0 to 1: processor time not idle, memory
// in use (wired, active and compressed) of the total, disk space used of used
// and available; 0 without the sample (or a total of 0), and always 0 for
// network and battery.
double loadFraction(MetricKind kind, const TelemetrySnapshot& snapshot);

// Used, total and available memory, and used and free disk space, in
// gigabytes; 0 without the sample. Used memory is the one figure of the
// whole program (total less what the kernel reports available, as `free`
// has it); available is the rest of the total.
double memoryUsedGigabytes(const TelemetrySnapshot& snapshot);
double memoryTotalGigabytes(const TelemetrySnapshot& snapshot);
double memoryAvailableGigabytes(const TelemetrySnapshot& snapshot);
double diskUsedGigabytes(const TelemetrySnapshot& snapshot);
double diskTotalGigabytes(const TelemetrySnapshot& snapshot);
double diskFreeGigabytes(const TelemetrySnapshot& snapshot);

// The range a metric's history is drawn against: 0 to 100 for the shares
// (processor, memory, disk), so a steady 37 % fills 37 % of each bar; none
// (the window's own range) for the others.
std::optional<ValueRange> historyDomain(MetricKind kind);

// "42.5%": the load fraction as a percentage with one decimal.
QString loadPercentText(double fraction);
// The metric's headline figure: the disk's use in whole percent rounded up,
// as df shows it ("70%"), else the load with one decimal.
QString valueText(MetricKind kind, const TelemetrySnapshot& snapshot);
// "%.1f / %.1f GiB" with a decimal point whatever the locale.
QString usedOfTotalText(double used, double total);

// The card's line under the percentage: the processor count ("10 Cores
// Active"), used of total gigabytes for memory and disk, nothing otherwise.
QString detailText(MetricKind kind, const TelemetrySnapshot& snapshot, int processorCount);
// The medium card's status line.
QString statusText(MetricKind kind, const TelemetrySnapshot& snapshot);

// The medium card's stat rows when there is no history. With no history
// there is no peak to tell: "Peak" reads "—".
QString peakText();
QString averageText(double fraction);
QString loadStatusText(double fraction);

// One tile of the system matrix.
struct MatrixTile {
    QString symbol;
    QColor tint;
    QString title;
    double ringFraction = 0;
    QString value;
    QString subText;
};
// The processor, memory and storage tiles, then the fourth: the battery when
// the sample has one, else the network rate, else "No data" with an empty
// ring.
QList<MatrixTile> matrixTiles(const TelemetrySnapshot& snapshot, int processorCount, const SystemColors& colors);

// The machine's processor count.
int processorCount();

} // namespace systemfigures
} // namespace quorvel
