/*
 * Adds up a photo scan's five lists and takes category titles from the enum's traits.
 */
#include "QuorvelKit/Cleaner/PhotoCleanupCandidate.h"

namespace quorvel {

QString PhotoCleanupCandidate::localizedTitle(Category category)
{
    return displayName(category);
}

quint64 PhotoScanResult::totalReclaimableBytes() const
{
    quint64 total = 0;
    // No duplicates are removed: a 3 MB photo selected in two lists adds 6 MB.
    for (const QList<PhotoCleanupCandidate>* list : {&similar, &blurryOrDark, &screenshots, &largeVideos, &livePhotos}) {
        for (const PhotoCleanupCandidate& candidate : *list) {
            if (candidate.isSelected)
                total += candidate.fileSizeBytes;
        }
    }
    return total;
}

// Unselected candidates count too.
qsizetype PhotoScanResult::allCount() const
{
    return similar.size() + blurryOrDark.size() + screenshots.size() + largeVideos.size() + livePhotos.size();
}

} // namespace quorvel
