/*
 * Holds the records that describe leftovers: single items, and groups of items that share a key.
 * Items can be written to JSON and read back. For groups, static helpers derive the key from an
 * item's name, the title from the key and the subtitle from the count, while the constructor fills
 * in a total size and newest date that were not given.
 */
#include "QuorvelKit/Cleaner/OrphanLeftovers.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

namespace quorvel {

// The local path doubles as the id, so a URL that is not a local file gives an empty one. Without
// a name, the part after the last slash is used.
OrphanItemEntry::OrphanItemEntry(const QUrl& url_, const std::optional<QString>& name_, const QString& category_,
                                 quint64 sizeBytes_, std::optional<Date> lastModified_, bool isSelected_)
    : id(url_.toLocalFile())
    , url(url_)
    , name(name_ ? *name_ : url_.toLocalFile().section(QLatin1Char('/'), -1))
    , category(category_)
    , sizeBytes(sizeBytes_)
    , lastModified(lastModified_)
    , isSelected(isSelected_)
{
}

QString OrphanItemEntry::displayPath(const QString& home) const
{
    return cleaner::tildePath(path(), home);
}

QJsonObject OrphanItemEntry::toJson() const
{
    // The URL is written percent-encoded, a space as %20, which suits the strict parsing in
    // fromJson().
    return json::ObjectWriter()
        .put("id", id)
        .put("url", url.toString(QUrl::FullyEncoded))
        .put("name", name)
        .put("category", category)
        .put("sizeBytes", sizeBytes)
        .put("lastModified", lastModified)
        .put("isSelected", isSelected);
}

OrphanItemEntry OrphanItemEntry::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    // The id is read as stored and not derived from the URL again. Only the date may be missing.
    OrphanItemEntry entry;
    entry.id = reader.required<QString>("id");
    entry.url = QUrl(reader.required<QString>("url"), QUrl::StrictMode);
    entry.name = reader.required<QString>("name");
    entry.category = reader.required<QString>("category");
    entry.sizeBytes = reader.required<quint64>("sizeBytes");
    entry.lastModified = reader.optional<Date>("lastModified");
    entry.isSelected = reader.required<bool>("isSelected");
    return entry;
}

OrphanLeftoverGroup::OrphanLeftoverGroup(const QString& id_, const QString& title_, const QString& subtitle_,
                                         QList<OrphanItemEntry> items_, std::optional<quint64> totalSizeBytes_,
                                         std::optional<Date> lastModifiedDate_, bool isSelected_)
    : id(id_)
    , title(title_)
    , subtitle(subtitle_)
    , items(std::move(items_))
    , isSelected(isSelected_)
{
    // A given total is taken as it is, without comparing it to the items; otherwise items of 300
    // and 200 bytes give 500. The loops must read the member `items`, since the parameter has been
    // moved from.
    if (totalSizeBytes_) {
        totalSizeBytes = *totalSizeBytes_;
    } else {
        for (const OrphanItemEntry& item : items)
            totalSizeBytes += item.sizeBytes;
    }
    if (lastModifiedDate_) {
        lastModifiedDate = lastModifiedDate_;
    } else {
        // Items without a date are passed over.
        for (const OrphanItemEntry& item : items) {
            if (item.lastModified && (!lastModifiedDate || *item.lastModified > *lastModifiedDate))
                lastModifiedDate = item.lastModified;
        }
    }
}

QString OrphanLeftoverGroup::subtitleFor(qsizetype count)
{
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n leftover items"), count);
}

QString OrphanLeftoverGroup::titleFor(const QString& key)
{
    // "org.example.myApp" has three pieces and becomes "Myapp". A key with fewer than two, such as
    // "fooBar", is returned unchanged, case included.
    const QStringList pieces = key.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return key;
    // Capitalized: the first letter of each word upper-case, the rest lower.
    QString title = pieces.last().toLower();
    bool wordStart = true;
    for (QChar& c : title) {
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            // Any character other than a space ends the word start, so "3d" stays "3d".
            c = c.toUpper();
            wordStart = false;
        }
    }
    return title;
}

QString OrphanLeftoverGroup::keyFor(const QString& name)
{
    // The endings are tested once each, in this order: "foo.plist.savedState" loses both and
    // becomes "foo", while "foo.savedState.plist" loses only the last. The numbers chopped are the
    // lengths of the endings, 11 and 6, and must change with them.
    QString key = name;
    if (key.endsWith(QLatin1String(".savedState")))
        key.chop(11);
    if (key.endsWith(QLatin1String(".plist")))
        key.chop(6);
    return key;
}

} // namespace quorvel
