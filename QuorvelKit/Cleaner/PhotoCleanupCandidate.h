#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// One photo or video offered for clean-up.
struct PhotoCleanupCandidate {
    enum class Category { similar, blurryOrDark, screenshot, largeVideo, livePhoto };

    QString id; // the asset's identifier in the library
    Category category = Category::similar;
    std::optional<Date> creationDate;
    quint64 fileSizeBytes = 0; // what removing it frees; for a Live Photo, what dropping its video frees
    int pixelWidth = 0;
    int pixelHeight = 0;
    double durationSeconds = 0; // large videos only
    std::optional<QString> detailBadge;
    bool isSelected = false;
    // For a look-alike: the photo it looks like (kept, not offered), shown beside it.
    std::optional<QString> anchorID;

    bool operator==(const PhotoCleanupCandidate&) const = default;

    // The category's title in the current language.
    static QString localizedTitle(Category category);
};

template <>
struct EnumTraits<PhotoCleanupCandidate::Category> {
    static constexpr std::array<EnumCase<PhotoCleanupCandidate::Category>, 5> cases{{
        {PhotoCleanupCandidate::Category::similar, "Similar", QT_TRANSLATE_NOOP("Quorvel", "Similar")},
        {PhotoCleanupCandidate::Category::blurryOrDark, "Blurry & Dark", QT_TRANSLATE_NOOP("Quorvel", "Blurry & Dark")},
        {PhotoCleanupCandidate::Category::screenshot, "Screenshots", QT_TRANSLATE_NOOP("Quorvel", "Screenshots")},
        {PhotoCleanupCandidate::Category::largeVideo, "Large Videos", QT_TRANSLATE_NOOP("Quorvel", "Large Videos")},
        {PhotoCleanupCandidate::Category::livePhoto, "Live Photos", QT_TRANSLATE_NOOP("Quorvel", "Live Photos")},
    }};
};

// What one scan found, in five lists.
struct PhotoScanResult {
    QList<PhotoCleanupCandidate> similar;
    QList<PhotoCleanupCandidate> blurryOrDark;
    QList<PhotoCleanupCandidate> screenshots;
    QList<PhotoCleanupCandidate> largeVideos;
    QList<PhotoCleanupCandidate> livePhotos;

    bool operator==(const PhotoScanResult&) const = default;

    // The selected candidates' sizes, once per list they are selected in.
    quint64 totalReclaimableBytes() const;
    qsizetype allCount() const;
};

} // namespace quorvel
