#pragma once

#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/ICloudSyncRecords.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// The cloud drive's sync inspector rules, shared by its sheet and the
// cleaner's pane: plain functions of the engine's status and items and of
// the screens' own filter and search, so they are tested without a drive.
// On a system without the drive the status is the unavailable one, and
// both screens show its text instead of any queue figure.

// The sheet's list filter, in the order of its segments.
enum class SyncFilter { all, stuckOrError, active, conflicts };

namespace iCloudSync {

QList<SyncFilter> filters();
QString filterLabel(SyncFilter filter); // localized

bool admits(SyncFilter filter, const ICloudSyncItem& item);
// With only spaces and tabs typed, every item passes. Otherwise the typed
// text, lower-cased but not trimmed (a leading space stays part of it), is
// looked for in the lower-cased name, else the path, else the container name.
bool matchesSearch(const ICloudSyncItem& item, const QString& query);
QList<ICloudSyncItem> filteredItems(const QList<ICloudSyncItem>& items, SyncFilter filter, const QString& query);

// A state's colour, as its badge and symbol draw it.
StorageHue stateHue(const ICloudItemState& state);

// A daemon's dot on the sheet: red above 80 % processor use, else grey
// without a process, else green; its glow is red above 80 %, else green.
struct DaemonDot {
    StorageHue fill = StorageHue::green;
    StorageHue glow = StorageHue::green;
    bool hot = false; // the processor figure is red too

    bool operator==(const DaemonDot&) const = default;
};
DaemonDot daemonDot(double cpuPercent, std::optional<qint32> pid);
// "• 12.5% CPU", one decimal with a full stop.
QString cpuLine(double cpuPercent);

struct Counter {
    QString label;
    qint64 value = 0;
    StorageHue hue = StorageHue::primary; // its colour above 0, the primary one at 0 or below

    bool operator==(const Counter&) const = default;
};
// Stuck, Errors, Syncing (up and down), Total Inspected (never coloured).
QList<Counter> counters(const ICloudSyncStatus& status);

struct Badge {
    QString text;
    StorageHue hue = StorageHue::secondary;

    bool operator==(const Badge&) const = default;
};
// The queue badge: "Not Available" on a system without the drive, else
// "Stuck Queue Detected" with stuck or failed items, else "Queue Healthy"
// (conflicts alone do not count).
Badge queueBadge(const ICloudSyncStatus& status);

// What the sheet's item area shows, in this order of precedence.
enum class ItemArea { unavailable, scanning, list, empty };
ItemArea itemArea(const ICloudSyncStatus& status, bool isScanning, const QList<ICloudSyncItem>& items,
                  const QList<ICloudSyncItem>& filtered);
QString emptyText(SyncFilter filter);

// The cleaner pane's header: its title, ring and chips.
struct PaneHeader {
    bool available = true;
    bool stuck = false; // more than 0 stuck files: red
    QString title;
    QString summary;
    double ringFraction = 0.2;
    bool ringSpins = false;

    bool operator==(const PaneHeader&) const = default;
};
PaneHeader paneHeader(const ICloudSyncStatus& status, bool isScanning);
// "bird: %12.5 CPU": the percent sign before the figure.
QString chipText(const QString& daemon, double cpuPercent);
// A chip's dot is red above 80 %, else green (80 itself is green).
inline StorageHue chipHue(double cpuPercent) { return cpuPercent > 80 ? StorageHue::red : StorageHue::green; }
constexpr int paneRowLimit = 8;

} // namespace iCloudSync

// The short line after an item action: shown for 2 seconds, then cleared
// only if no newer line replaced it meanwhile (an equal line counts as the
// same, so the first one's clearing removes it). A refused action shows its
// error instead of a success. Times come from the caller's monotonic clock.
class SyncActionToast {
public:
    static constexpr qint64 lifetimeMs = 2000;

    struct Line {
        QString text;
        bool failure = false;

        bool operator==(const Line&) const = default;
    };

    void show(Line line, qint64 nowMs);
    // Applies every clearing due by `nowMs`; true when the line changed.
    bool advance(qint64 nowMs);
    const std::optional<Line>& current() const { return m_current; }
    // When the next clearing is due; none while none waits.
    std::optional<qint64> nextDueMs() const;

    // Runs an evict (or, with `download`, a download) and gives the line it
    // leaves: done, or the refusal's own words.
    static Line afterItemAction(const std::function<void()>& action, bool download);

private:
    struct Clearing {
        qint64 dueMs = 0;
        QString text;
    };
    std::optional<Line> m_current;
    QList<Clearing> m_clearings;
};

} // namespace quorvel
