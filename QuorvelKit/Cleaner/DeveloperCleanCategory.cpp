/*
 * Builds the entries shown in a developer cache category and carries them to JSON and back.
 */
#include "QuorvelKit/Cleaner/DeveloperCleanCategory.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

namespace quorvel {

// The id is derived from the URL here only; changing url later leaves the id as it was.
DeveloperCleanItem::DeveloperCleanItem(const QString& name_, const QUrl& url_, quint64 sizeBytes_, bool isSelected_)
    : id(url_.toLocalFile())
    , name(name_)
    , url(url_)
    , sizeBytes(sizeBytes_)
    , isSelected(isSelected_)
{
}

QString DeveloperCleanItem::displayPath(const QString& home) const
{
    return cleaner::tildePath(path(), home);
}

// The URL is written fully encoded, a space as %20, because fromJson() parses it in strict mode.
QJsonObject DeveloperCleanItem::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("url", url.toString(QUrl::FullyEncoded))
        .put("sizeBytes", sizeBytes)
        .put("isSelected", isSelected);
}

// The id is read as stored, not derived again from the URL, so both must agree in the input.
DeveloperCleanItem DeveloperCleanItem::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    DeveloperCleanItem item;
    item.id = reader.required<QString>("id");
    item.name = reader.required<QString>("name");
    item.url = QUrl(reader.required<QString>("url"), QUrl::StrictMode);
    item.sizeBytes = reader.required<quint64>("sizeBytes");
    item.isSelected = reader.required<bool>("isSelected");
    return item;
}

} // namespace quorvel
