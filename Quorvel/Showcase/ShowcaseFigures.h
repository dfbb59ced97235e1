#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/TelemetrySnapshot.h"
#include "QuorvelKit/Stores/NetworkUsageRollup.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quorvel {

// The five widgets the showcase page previews, in the page's order.
enum class ShowcaseWidgetKind { lockScreen, smallBattery, smallMemory, mediumDisk, mediumNetwork };

template <>
struct EnumTraits<ShowcaseWidgetKind> {
    static constexpr std::array<EnumCase<ShowcaseWidgetKind>, 5> cases{{
        {ShowcaseWidgetKind::lockScreen, "lockScreen", QT_TRANSLATE_NOOP("Quorvel", "Lock Screen Widgets")},
        {ShowcaseWidgetKind::smallBattery, "smallBattery", QT_TRANSLATE_NOOP("Quorvel", "Battery")},
        {ShowcaseWidgetKind::smallMemory, "smallMemory", QT_TRANSLATE_NOOP("Quorvel", "Memory")},
        {ShowcaseWidgetKind::mediumDisk, "mediumDisk", QT_TRANSLATE_NOOP("Quorvel", "Disk")},
        {ShowcaseWidgetKind::mediumNetwork, "mediumNetwork", QT_TRANSLATE_NOOP("Quorvel", "Network Data")},
    }};
};

namespace showcase {

// The kind's localized title ("Disk"), size word ("Medium") and symbol.
QString title(ShowcaseWidgetKind kind);
QString sizeLabel(ShowcaseWidgetKind kind);
QString symbolName(ShowcaseWidgetKind kind);
// Whether the kind is one of the four desktop cards (the others: the wide card).
bool isSmall(ShowcaseWidgetKind kind);

// How to place the matching widget with the widget program, as numbered
// steps: start Quorvel Widgets (its gallery opens when nothing is placed) or
// choose "Add Widget…" in a placed widget's menu, pick the widget named for
// the preview, place it.
QStringList guideSteps(ShowcaseWidgetKind kind);
// "Medium Widget": the guide's header.
QString guideHeader(ShowcaseWidgetKind kind);

// What the page has to show: the newest snapshot (the empty one before the
// first arrives), the usage roll-up (none in a copy that records no usage, or
// before the first read), and the disk's recent use in percent, oldest first.
struct Inputs {
    TelemetrySnapshot snapshot = TelemetrySnapshot::empty();
    std::optional<NetworkUsageRollup> usage;
    QList<HistoryPoint> diskHistory;
};

// One bar of the disk card's strip: its height in points and its opacity.
struct Bar {
    double height = 0;
    double opacity = 0;
    bool operator==(const Bar&) const = default;
};

inline constexpr int diskBarCount = 28;
inline constexpr double diskStripHeight = 38;

// The figures every card draws, worked out from the inputs. A figure without
// its sample reads "—": no card ever shows a made-up value as this machine's.
struct Figures {
    // The wide card's two rings (whole percent, the disk truncated) and today's use.
    std::optional<int> diskRingPercent;
    std::optional<int> batteryPercent; // the small battery card shares it
    bool hasBattery = false;           // a sample arrived and the machine has none: false with a sample
    bool waiting = true;               // no snapshot yet
    QString todayText;
    // The battery card: "63%" (or "—", "No battery") and "5477 / 8694mAh" (empty without diagnostics).
    QString batteryText;
    QString capacityText;
    // The memory card: "53.4%", "33.72 / 63.14 GiB" and the ring's share (0 without a sample).
    QString memoryPercentText;
    QString memoryDetailText;
    double memoryFraction = 0;
    // The disk card: "36%" (rounded), "348.1 / 994.6 GiB" and the strip.
    QString diskPercentText;
    QString diskDetailText;
    QList<Bar> diskBars;
    bool diskBarsArePlaceholder = true;
    // The network card: today, yesterday, the last 7 and 30 days.
    QString yesterdayText, last7DaysText, last30DaysText;

    static Figures from(const Inputs& inputs);
};

// "1.50 GiB"; "—" without a figure.
QString gibibytesText(std::optional<qint64> bytes);
// The strip of the newest `diskBarCount` points; the placeholder pattern without any.
QList<Bar> diskBars(const QList<HistoryPoint>& history);
// The small battery card's band: as high as the charge, out of 52 points
// (at least 3 for a charge above 0).
inline constexpr double batteryBandFullHeight = 52;
double batteryBandHeight(int percent);
QList<Bar> placeholderBars();

} // namespace showcase
} // namespace quorvel
