#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// One release announced by an update feed: its version, its download (the
// enclosure) and the Ed25519 signature of that download.
struct UpdateFeedItem {
    QString title;                                // empty when the feed gives none
    QString buildVersion;                         // never empty
    std::optional<QString> shortVersionString;
    std::optional<QString> minimumSystemVersion;
    QUrl enclosureURL;                            // always https
    qint64 enclosureLength = 0;                   // 0 or more; 0 means "not announced"
    QString edSignatureBase64;                    // never empty
    std::optional<QUrl> fullReleaseNotesURL;

    bool operator==(const UpdateFeedItem&) const = default;
};

} // namespace quorvel
