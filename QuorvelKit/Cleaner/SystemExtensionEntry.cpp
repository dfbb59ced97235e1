/*
 * Builds the record of one installed add-on, gives its type a title and symbol, and converts it to
 * and from JSON. The id and a missing name are both derived from the URL's path, and the scanner
 * later refuses to remove an entry whose id and URL disagree. Reading JSON accepts only a valid
 * file URL.
 */
#include "QuorvelKit/Cleaner/SystemExtensionEntry.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include <QFileInfo>

namespace quorvel {

QString localizedTitle(SystemExtensionType type)
{
    return displayName(type);
}

QString icon(SystemExtensionType type)
{
    switch (type) {
    case SystemExtensionType::quickLook: return QStringLiteral("eye.fill");
    case SystemExtensionType::preferencePane: return QStringLiteral("slider.horizontal.2.square");
    case SystemExtensionType::audioPlugin: return QStringLiteral("waveform.badge.mic");
    case SystemExtensionType::screenSaver: return QStringLiteral("sparkles.tv");
    case SystemExtensionType::other: break;
    }
    // Shared by `other` and by a value outside the enum.
    return QStringLiteral("puzzlepiece.extension.fill");
}

SystemExtensionEntry SystemExtensionEntry::make(const QUrl& url, const std::optional<QString>& name,
                                                SystemExtensionType type, quint64 sizeBytes, bool isSystemProvided,
                                                bool isSelected)
{
    SystemExtensionEntry entry;
    // For a file URL this is the decoded local path, which is what removeNow() in the scanner
    // expects the id to equal.
    entry.id = url.path();
    // Only the last extension is dropped: "My.Synth.vst3" becomes "My.Synth". A name that is given
    // is kept even if empty.
    entry.name = name ? *name : QFileInfo(url.path()).completeBaseName();
    entry.url = url;
    entry.type = type;
    entry.sizeBytes = sizeBytes;
    entry.isSystemProvided = isSystemProvided;
    entry.isSelected = isSelected;
    return entry;
}

QString SystemExtensionEntry::displayPath(const QString& home) const
{
    return cleaner::tildePath(url.path(), home);
}

QJsonObject SystemExtensionEntry::toJson() const
{
    // The full encoding keeps special characters in the path readable for the strict parse in
    // fromJson().
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("url", url.toString(QUrl::FullyEncoded))
        .put("type", type)
        .put("sizeBytes", sizeBytes)
        .put("isSystemProvided", isSystemProvided)
        .put("isSelected", isSelected);
}

SystemExtensionEntry SystemExtensionEntry::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader reader(value, path);
    SystemExtensionEntry entry;
    entry.id = reader.required<QString>("id");
    entry.name = reader.required<QString>("name");
    entry.url = QUrl(reader.required<QString>("url"), QUrl::StrictMode);
    // Strict parsing leaves a malformed URL invalid instead of repairing it. The failure names the
    // "url" member below `path`, so a bad entry inside a larger document can be found. The id is
    // not compared with the URL here.
    if (!entry.url.isValid() || !entry.url.isLocalFile())
        json::fail(json::memberPath(path, QStringLiteral("url")), QStringLiteral("expected a file URL"));
    entry.type = reader.required<SystemExtensionType>("type");
    entry.sizeBytes = reader.required<quint64>("sizeBytes");
    entry.isSystemProvided = reader.required<bool>("isSystemProvided");
    entry.isSelected = reader.required<bool>("isSelected");
    return entry;
}

} // namespace quorvel
