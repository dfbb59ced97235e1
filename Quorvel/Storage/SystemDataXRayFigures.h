#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/SystemDataReport.h"

#include <QList>
#include <QSet>
#include <QString>

namespace quorvel {

// The System Data window's rules, as plain functions of the scan's
// categories and the window's own inputs, so the view only lays them out.
// Texts are in the current language; names, details and paths from the
// engine are kept as they stand.
namespace systemDataXRay {

// A category's colour: its symbol, its ticked boxes, its bar segment and legend dot.
StorageHue hue(SystemDataCategoryID id);

// The sum of every category's size.
quint64 identifiedTotalBytes(const QList<SystemDataCategory>& categories);

// One segment of the distribution bar: a category that holds something, as
// wide as its share of `availableWidth`, but never under 4 points (the
// segments are not shrunk to fit, so together they may run past the bar).
struct Segment {
    SystemDataCategoryID id;
    double width = 0;
    QString help; // "title: size"

    bool operator==(const Segment&) const = default;
};
QList<Segment> segments(const QList<SystemDataCategory>& categories, double availableWidth);

// The first word of a title (split at spaces); a title without one is kept whole.
QString legendWord(const QString& title);

// Sizes above 10,000,000,000 bytes are shown in orange.
constexpr quint64 largeAboveBytes = 10'000'000'000ULL;
inline bool isLarge(quint64 sizeBytes) { return sizeBytes > largeAboveBytes; }

// Whether an item passes the search: the query without spaces and tabs at its
// ends, in any case, within the name, the detail or the shown path.
bool matchesSearch(const SystemDataItem& item, const QString& query, const QString& home);
// The category's items the search lets through, in their order (all of them for an empty query).
QList<SystemDataItem> filteredItems(const SystemDataCategory& category, const QString& query, const QString& home);

// Ticks or unticks a category and, with it, every one of its items.
void toggleCategory(QList<SystemDataCategory>& categories, SystemDataCategoryID id);
// Ticks or unticks one item; its category stays as it is.
void toggleItem(QList<SystemDataCategory>& categories, SystemDataCategoryID id, const QString& itemID);

// The ticked items of the ticked categories: what a reclaim would remove.
struct Selection {
    QList<SystemDataCategory> categories; // ticked, each with only its ticked items
    quint64 totalBytes = 0;

    bool isEmpty() const { return categories.isEmpty(); }
    QSet<SystemDataCategoryID> categoryIDs() const;
    QSet<QString> itemIDs() const;
};
// Only categories with at least one ticked item: a ticked category whose
// items are all unticked sends nothing, and an item ticked in an unticked
// category neither counts nor goes.
Selection selection(const QList<SystemDataCategory>& categories);

// The question asked before a reclaim: every item with its size, the total,
// and that they are deleted for good; the folders behind "Show Details".
CleanerQuestion reclaimQuestion(const Selection& selection, const QString& home);

// What the content area shows.
enum class Form { scanning, report, clear };
Form form(bool isScanning, bool hasScanned, const QList<SystemDataCategory>& categories);

// The text of a category's expanded card when no row shows.
QString noRowsText(const SystemDataCategory& category);

// How the outcome of the last reclaim reads: what was freed, and the
// removals that failed. Orange when anything failed or nothing was freed.
struct Outcome {
    QString text;
    bool warning = false;
    QStringList errors;

    bool operator==(const Outcome&) const = default;
};
Outcome outcome(const SystemDataReclaimResult& result);

} // namespace systemDataXRay

} // namespace quorvel
