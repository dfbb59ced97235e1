/*
 * Supplies the look of each report category, turns report items into JSON and back, and adds up
 * their sizes. The texts, icon and colour come from one table searched by category identifier, and
 * the category constructor falls back on them for whatever its caller leaves out. Sums are built
 * from the bottom up: items add to a category, categories to the report. The report's total is
 * fixed when it is constructed, while the selected sums are computed again on each call and so
 * follow later changes of selection.
 */
#include "QuorvelKit/Cleaner/SystemDataReport.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

namespace quorvel {
namespace systemdata {
namespace {

struct Looks {
    SystemDataCategoryID id;
    const char* subtitle;
    const char* icon;
    const char* colorHex;
};

// QT_TRANSLATE_NOOP only marks a text for translation and leaves the English literal in the table.
// subtitle() translates it when asked, so the table can stay constexpr and still follow the
// language in use.
constexpr Looks looks[] = {
    {SystemDataCategoryID::apfsSnapshots,
     QT_TRANSLATE_NOOP("Quorvel", "Local backup snapshots kept by the system's backup tool and updates."),
     "clock.arrow.circlepath", "9B51E0"},
    {SystemDataCategoryID::simulatorRuntimes,
     QT_TRANSLATE_NOOP("Quorvel", "Device simulator runtime images, unavailable simulator devices, and caches."),
     "iphone.gen3", "00C0FF"},
    {SystemDataCategoryID::deletedUserLeftovers,
     QT_TRANSLATE_NOOP("Quorvel", "Archived files left behind by removed user accounts."),
     "person.crop.circle.badge.xmark", "FF9500"},
    {SystemDataCategoryID::developerCaches,
     QT_TRANSLATE_NOOP("Quorvel", "Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches."),
     "hammer.fill", "007AFF"},
    {SystemDataCategoryID::systemLogsDiagnostics,
     QT_TRANSLATE_NOOP("Quorvel", "Historical crash reports, diagnostic logs, and system spin dumps."),
     "doc.badge.gearshape.fill", "FF2D55"},
};

const Looks& looksOf(SystemDataCategoryID id)
{
    for (const Looks& entry : looks) {
        if (entry.id == id)
            return entry;
    }
    // An identifier without a row takes the first row's looks, so callers always get a valid
    // reference and non-null texts. A new category therefore needs its own row, or it shows up
    // with the snapshots' subtitle, icon and colour.
    return looks[0];
}

} // namespace

QString title(SystemDataCategoryID id)
{
    return displayName(id);
}

QString subtitle(SystemDataCategoryID id)
{
    return kit::tr(looksOf(id).subtitle);
}

QString icon(SystemDataCategoryID id)
{
    return QLatin1String(looksOf(id).icon);
}

QString defaultColorHex(SystemDataCategoryID id)
{
    return QLatin1String(looksOf(id).colorHex);
}

} // namespace systemdata

QString SystemDataItem::displayPath(const QString& home) const
{
    if (!url)
        return name;
    return cleaner::tildePath(url->toLocalFile(), home);
}

QJsonObject SystemDataItem::toJson() const
{
    // The URL is written fully encoded, with a space as %20, because fromJson() parses it in
    // strict mode. An item without a URL hands over an empty optional.
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("detail", detail)
        .put("url", url ? std::optional<QString>(url->toString(QUrl::FullyEncoded)) : std::nullopt)
        .put("sizeBytes", sizeBytes)
        .put("category", category)
        .put("isDeletableDirectly", isDeletableDirectly)
        .put("snapshotIdentifier", snapshotIdentifier)
        .put("isSelected", isSelected);
}

SystemDataItem SystemDataItem::fromJson(const QJsonValue& value, const QString& path)
{
    // Only "url" and "snapshotIdentifier" are read as optional; the other members are required,
    // even those with a default in the struct.
    const json::ObjectReader reader(value, path);
    SystemDataItem item;
    item.id = reader.required<QString>("id");
    item.name = reader.required<QString>("name");
    item.detail = reader.required<QString>("detail");
    if (const std::optional<QString> url = reader.optional<QString>("url"))
        item.url = QUrl(*url, QUrl::StrictMode);
    item.sizeBytes = reader.required<quint64>("sizeBytes");
    item.category = reader.required<SystemDataCategoryID>("category");
    item.isDeletableDirectly = reader.required<bool>("isDeletableDirectly");
    item.snapshotIdentifier = reader.optional<QString>("snapshotIdentifier");
    item.isSelected = reader.required<bool>("isSelected");
    return item;
}

// An empty string that is present counts as given and is kept; only an absent one is replaced. The
// systemdata:: prefix is needed because the members of the same names hide those functions here.
SystemDataCategory::SystemDataCategory(SystemDataCategoryID id_, std::optional<QString> title_,
                                       std::optional<QString> detail_, std::optional<QString> icon_,
                                       std::optional<QString> colorHex_)
    : id(id_)
    , title(title_ ? std::move(*title_) : systemdata::title(id_))
    , detail(detail_ ? std::move(*detail_) : systemdata::subtitle(id_))
    , icon(icon_ ? std::move(*icon_) : systemdata::icon(id_))
    , colorHex(colorHex_ ? std::move(*colorHex_) : systemdata::defaultColorHex(id_))
{
}

quint64 SystemDataCategory::selectedBytes() const
{
    quint64 total = 0;
    for (const SystemDataItem& item : items) {
        if (item.isSelected)
            total += item.sizeBytes;
    }
    return total;
}

SystemDataScanReport::SystemDataScanReport(QList<SystemDataCategory> categories_, Date scannedAt_)
    : categories(std::move(categories_))
    , scannedAt(scannedAt_)
{
    // Sizes count whether or not a category is selected. Code that changes `categories` afterwards
    // must update totalSizeBytes itself.
    for (const SystemDataCategory& category : categories)
        totalSizeBytes += category.sizeBytes;
}

// Both levels of selection must hold. A selected category with a selected item of 300 bytes and an
// unselected one of 200 adds 300; unselect the category and it adds 0, though its item stays
// selected.
quint64 SystemDataScanReport::selectedReclaimableBytes() const
{
    quint64 total = 0;
    for (const SystemDataCategory& category : categories) {
        if (category.isSelected)
            total += category.selectedBytes();
    }
    return total;
}

} // namespace quorvel
