/*
 * Derives what the System Data window shows and sends from the categories it is handed, keeping no
 * state between calls. The two toggles edit the caller's list in place; the other functions only
 * read their input. Ticks flow through selection(), which narrows the categories to what a reclaim
 * takes, and its result feeds both the question's text and the id sets of the request. Searching
 * works apart from the ticks, so an item hidden by the query still counts when ticked.
 */
#include "Quorvel/Storage/SystemDataXRayFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <algorithm>

namespace quorvel {
namespace {

// Spaces and tabs at the ends only; a line break stays part of the query.
QString trimSpacesAndTabs(const QString& query)
{
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0;
    qsizetype end = query.size();
    while (start < end && blank(query.at(start)))
        ++start;
    // A query of blanks only has moved `start` up to `end` already, so this loop does not run and
    // the result is empty.
    while (end > start && blank(query.at(end - 1)))
        --end;
    return query.mid(start, end - start);
}

} // namespace

StorageHue systemDataXRay::hue(SystemDataCategoryID id)
{
    switch (id) {
    case SystemDataCategoryID::apfsSnapshots: return StorageHue::purple;
    case SystemDataCategoryID::simulatorRuntimes: return StorageHue::cyan;
    case SystemDataCategoryID::deletedUserLeftovers: return StorageHue::orange;
    case SystemDataCategoryID::developerCaches: return StorageHue::blue;
    case SystemDataCategoryID::systemLogsDiagnostics: return StorageHue::pink;
    }
    // Reached only by a value outside the listed ones; without a default case the compiler can
    // warn when a new category has no colour.
    return StorageHue::secondary;
}

quint64 systemDataXRay::identifiedTotalBytes(const QList<SystemDataCategory>& categories)
{
    quint64 total = 0;
    for (const SystemDataCategory& category : categories)
        total = saturatingAdd(total, category.sizeBytes);
    return total;
}

QList<systemDataXRay::Segment> systemDataXRay::segments(const QList<SystemDataCategory>& categories, double availableWidth)
{
    const quint64 total = identifiedTotalBytes(categories);
    // A total of 0 means that each size is 0 and skipped below; 1.0 just keeps the divisor from
    // being zero.
    const double whole = total == 0 ? 1.0 : double(total);
    QList<Segment> out;
    for (const SystemDataCategory& category : categories) {
        if (category.sizeBytes == 0)
            continue;
        // With a width of 200 and sizes 99 and 1, the shares are 198 and 2; the second is raised
        // to 4, so the two take 202.
        out.append({category.id, std::max(availableWidth * double(category.sizeBytes) / whole, 4.0),
                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@: %@"), {category.title, Format::bytes(category.sizeBytes)})});
    }
    return out;
}

QString systemDataXRay::legendWord(const QString& title)
{
    // Empty parts are skipped so that a leading space does not give an empty word; an empty or
    // all-space title has no parts and comes back unchanged.
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.isEmpty() ? title : words.first();
}

bool systemDataXRay::matchesSearch(const SystemDataItem& item, const QString& query, const QString& home)
{
    const QString needle = trimSpacesAndTabs(query).toLower();
    // A query of blanks only lets each item through, just as an empty one does.
    if (needle.isEmpty())
        return true;
    return item.name.toLower().contains(needle) || item.detail.toLower().contains(needle)
        || item.displayPath(home).toLower().contains(needle);
}

QList<SystemDataItem> systemDataXRay::filteredItems(const SystemDataCategory& category, const QString& query, const QString& home)
{
    // Only a shortcut for the common case: a query of blanks takes the loop below and keeps the
    // same items.
    if (query.isEmpty())
        return category.items;
    QList<SystemDataItem> kept;
    for (const SystemDataItem& item : category.items)
        if (matchesSearch(item, query, home))
            kept.append(item);
    return kept;
}

void systemDataXRay::toggleCategory(QList<SystemDataCategory>& categories, SystemDataCategoryID id)
{
    for (SystemDataCategory& category : categories) {
        if (category.id != id)
            continue;
        // The new state comes from the category's own tick, not from its items: an unticked
        // category with two of three items ticked ends with all three ticked.
        const bool on = !category.isSelected;
        category.isSelected = on;
        // Items chosen one by one are overwritten.
        for (SystemDataItem& item : category.items)
            item.isSelected = on;
    }
}

void systemDataXRay::toggleItem(QList<SystemDataCategory>& categories, SystemDataCategoryID id, const QString& itemID)
{
    // The category's own tick is not touched, so an item can be ticked under an unticked category;
    // selection() leaves it out until the category is ticked too.
    for (SystemDataCategory& category : categories) {
        if (category.id != id)
            continue;
        for (SystemDataItem& item : category.items)
            if (item.id == itemID)
                item.isSelected = !item.isSelected;
    }
}

QSet<SystemDataCategoryID> systemDataXRay::Selection::categoryIDs() const
{
    QSet<SystemDataCategoryID> ids;
    for (const SystemDataCategory& category : categories)
        ids.insert(category.id);
    return ids;
}

QSet<QString> systemDataXRay::Selection::itemIDs() const
{
    // Ids of all the categories go into one set, which no longer tells which category an id came
    // from.
    QSet<QString> ids;
    for (const SystemDataCategory& category : categories)
        for (const SystemDataItem& item : category.items)
            ids.insert(item.id);
    return ids;
}

systemDataXRay::Selection systemDataXRay::selection(const QList<SystemDataCategory>& categories)
{
    Selection out;
    for (const SystemDataCategory& category : categories) {
        // A tick alone is not enough: a category the scan reported as unavailable is left out with
        // all its items.
        if (!category.isSelected || !category.isAvailable)
            continue;
        // A copy, so the caller's list keeps its unticked items. Its `sizeBytes` still covers the
        // whole category: with items of 5 and 7 bytes and only the first ticked, `totalBytes`
        // grows by 5, so read the amount to reclaim there.
        SystemDataCategory ticked = category;
        ticked.items.clear();
        for (const SystemDataItem& item : category.items) {
            if (!item.isSelected)
                continue;
            ticked.items.append(item);
            out.totalBytes = saturatingAdd(out.totalBytes, item.sizeBytes);
        }
        if (!ticked.items.isEmpty())
            out.categories.append(ticked);
    }
    return out;
}

CleanerQuestion systemDataXRay::reclaimQuestion(const Selection& selection, const QString& home)
{
    // Filled side by side in the same order: `lines` becomes the message, `places` the details
    // with one path per item.
    QStringList lines;
    QStringList places;
    for (const SystemDataCategory& category : selection.categories) {
        lines.append(category.title + QLatin1Char(':'));
        for (const SystemDataItem& item : category.items) {
            lines.append(QStringLiteral("• %1: %2").arg(item.name, Format::bytes(item.sizeBytes)));
            places.append(item.displayPath(home));
        }
    }
    lines.append(QString());
    lines.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ will be deleted for good, not moved to the Trash. The tools download "
                                                      "what they need again."),
                         {Format::bytes(selection.totalBytes)}));
    return CleanerQuestion{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Purge & Reclaim %@?"), {Format::bytes(selection.totalBytes)}),
                           lines.join(QLatin1Char('\n')), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")),
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete for Good")), places.join(QLatin1Char('\n'))};
}

systemDataXRay::Form systemDataXRay::form(bool isScanning, bool hasScanned, const QList<SystemDataCategory>& categories)
{
    // The order of the tests matters: a rescan with categories on hand keeps the report up, and
    // only a first or empty one shows the scanning form. With no categories and no scan running,
    // `hasScanned` decides between the report and the clear form.
    if (isScanning && categories.isEmpty())
        return Form::scanning;
    if (!categories.isEmpty() || !hasScanned)
        return Form::report;
    return Form::clear;
}

QString systemDataXRay::noRowsText(const SystemDataCategory& category)
{
    // Relies on being asked only when no row shows: items that exist must then have been hidden by
    // the search.
    if (!category.items.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No matching items."));
    if (category.id == SystemDataCategoryID::developerCaches)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No developer caches found"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No reclaimable items detected in this category."));
}

systemDataXRay::Outcome systemDataXRay::outcome(const SystemDataReclaimResult& result)
{
    Outcome out;
    out.errors = result.errors;
    // Freeing nothing is no success: it says so instead of "0 bytes".
    out.text = result.totalReclaimedBytes == 0
        ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing was removed"))
        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reclaimed %@"), {Format::bytes(result.totalReclaimedBytes)});
    // Both can hold at once: 5 bytes freed with one error reads as reclaimed, yet is marked as a
    // warning.
    out.warning = result.totalReclaimedBytes == 0 || !result.errors.isEmpty();
    return out;
}

} // namespace quorvel
