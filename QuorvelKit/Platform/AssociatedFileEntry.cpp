/*
 * Builds the record of a file belonging to an application and converts it to and from JSON. Both
 * directions use the same seven keys, so a key changed in one must change in the other.
 */
#include "QuorvelKit/Platform/AssociatedFileEntry.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

namespace quorvel {

// The id is the URL's local path, and so is the source of a missing name: "/home/u/.config/tool"
// gives "tool". A URL that is not a local file leaves both empty.
AssociatedFileEntry::AssociatedFileEntry(const QUrl& url_, const std::optional<QString>& name_, AssociatedFileType type_,
                                         quint64 sizeBytes_, int confidence_, bool isSelected_)
    : id(url_.toLocalFile())
    , url(url_)
    , name(name_ ? *name_ : url_.toLocalFile().section(QLatin1Char('/'), -1))
    , type(type_)
    , sizeBytes(sizeBytes_)
    , confidence(confidence_)
    , isSelected(isSelected_)
{
}

QString AssociatedFileEntry::displayPath(const QString& home) const
{
    return cleaner::tildePath(path(), home);
}

QJsonObject AssociatedFileEntry::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("url", url.toString(QUrl::FullyEncoded))
        .put("name", name)
        .put("type", type)
        .put("sizeBytes", sizeBytes)
        .put("confidence", confidence)
        .put("isSelected", isSelected);
}

AssociatedFileEntry AssociatedFileEntry::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    AssociatedFileEntry entry;
    // Since id and url are read separately, path() follows the URL even when the stored id
    // differs.
    entry.id = reader.required<QString>("id"); // kept as stored, not worked out from the URL
    entry.url = QUrl(reader.required<QString>("url"), QUrl::StrictMode);
    entry.name = reader.required<QString>("name");
    entry.type = reader.required<AssociatedFileType>("type");
    entry.sizeBytes = reader.required<quint64>("sizeBytes");
    entry.confidence = reader.required<int>("confidence");
    entry.isSelected = reader.required<bool>("isSelected");
    return entry;
}

} // namespace quorvel
