#pragma once

#include "QuorvelKit/Cleaner/PhotoCleanupCandidate.h"
#include "QuorvelKit/Foundation/CancellationToken.h"
#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/SerialExecutor.h"
#include "QuorvelKit/Platform/PhotoLibrary.h"
#include "QuorvelKit/Platform/VideoTranscoder.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

// Looks through the user's photos and videos for clutter: look-alike photos
// taken together, blurry or dark photos, screenshots, large videos and Live
// Photos whose video part can go; deals a deck of photos for a one-by-one
// review; and cleans up what the user chose: to the deleted items (the
// Trash), Live Photos to stills, a video re-encoded smaller.
//
// Look-alikes are found with a perceptual hash, which is less certain than
// recognising the picture: only a photo whose hash equals its anchor's starts
// selected, and each names its anchor so the screen can show them side by side.
//
// A serialized engine: its operations run one at a time on its executor.
class AIPhotoPurgerEngine {
public:
    struct Dependencies {
        std::shared_ptr<PhotoLibrary> library;
        std::shared_ptr<VideoTranscoder> transcoder;
        std::function<Date()> now;
        QTimeZone timeZone = QTimeZone::systemTimeZone(); // whose calendar "this day" follows
        // Where re-encoded videos are written before they join the library;
        // made and kept private (0700) by the engine.
        std::function<QString()> workFolder;
    };

    enum class ImageQualityIssue { blurry, tooDark };
    static QString badge(ImageQualityIssue issue);

    struct VideoCompressionResult {
        quint64 originalBytes = 0;
        quint64 compressedBytes = 0;
        quint64 savedBytes = 0;
        bool operator==(const VideoCompressionResult&) const = default;
    };

    class VideoCompressionError : public Error {
    public:
        enum class Kind { exportFailed, assetNotFound, noSpaceSaved };
        explicit VideoCompressionError(Kind kind, QString message = {});
        Kind kind() const { return m_kind; }
        const QString& message() const { return m_message; }

    private:
        Kind m_kind;
        QString m_message;
    };

    struct LivePhotoConversion {
        int convertedCount = 0;
        quint64 savedBytes = 0;
        bool operator==(const LivePhotoConversion&) const = default;
    };

    static constexpr quint64 largeVideoThresholdBytes = 52428800; // 50 MiB
    // The largest share of differing hash bits of a look-alike, set on
    // labelled pairs (resized, re-encoded and slightly edited copies against
    // different scenes).
    static constexpr float similarityDistanceThreshold = 10.0f / 64.0f;
    static constexpr int maxSimilarityScanCount = 300;
    static constexpr double similarityWindowSeconds = 86400.0;
    static constexpr int screenshotFetchLimit = 250;
    static constexpr int videoFetchLimit = 200;
    static constexpr int livePhotoFetchLimit = 250;
    static constexpr int qualityFetchLimit = 180;
    static constexpr int onThisDayFetchLimit = 1000;
    static constexpr quint64 unknownPairedVideoBytes = 2200000;

    explicit AIPhotoPurgerEngine(Dependencies dependencies);
    ~AIPhotoPurgerEngine();
    AIPhotoPurgerEngine(const AIPhotoPurgerEngine&) = delete;
    AIPhotoPurgerEngine& operator=(const AIPhotoPurgerEngine&) = delete;

    PhotoAuthorizationStatus authorizationStatus();
    QFuture<PhotoAuthorizationStatus> requestAuthorization();
    QFuture<PhotoScanResult> scanLibrary();
    QFuture<LivePhotoConversion> convertLivePhotosToStill(const QStringList& identifiers);
    QFuture<int> moveToRecentlyDeleted(const QStringList& identifiers);
    QFuture<QList<PhotoCleanupCandidate>> scanSwipeDeck(bool onThisDayOnly, int limit);
    // Re-encodes one video to HEVC and puts the new file in its place when it
    // is smaller; the original goes to the deleted items. Cancelling the
    // token stops the encode.
    QFuture<VideoCompressionResult> compressVideo(const QString& assetID, CancellationToken cancellation = {});
    // A picture of the asset fitting in `target`, decoded on the engine's
    // executor (the library is used from one thread at a time); null when
    // there is none (a video, a file gone, a picture that does not decode).
    // Assets of the last scan and decks are found without reading the library again.
    QFuture<QImage> thumbnail(const QString& assetID, QSize target);
    // How many photos and videos the library holds now.
    QFuture<int> countAssets();

    // On 8-bit luminance values stored row by row.
    static std::optional<ImageQualityIssue> evaluateImageQuality(const uchar* luminance, qsizetype count, int width,
                                                                 int height);
    static std::optional<ImageQualityIssue> evaluateImageQuality(const QByteArray& luminance, int width, int height);
    // The picture as `width` × `height` grey bytes (each clamped to 8..128), row by row.
    static QByteArray luminanceOf(const QImage& image, int& width, int& height);

    static quint64 estimatedFileSize(const PhotoAsset& asset);
    static quint64 pairedVideoSize(const PhotoAsset& asset);

private:
    PhotoScanResult scanLibraryNow();
    // Over photos (no screenshots), newest first.
    QList<PhotoCleanupCandidate> similarPhotos(const QList<PhotoAsset>& assets);
    QList<PhotoCleanupCandidate> blurryOrDarkPhotos(const QList<PhotoAsset>& assets);
    QList<PhotoCleanupCandidate> scanSwipeDeckNow(bool onThisDayOnly, int limit);
    LivePhotoConversion convertNow(const QStringList& identifiers);
    int moveNow(const QStringList& identifiers);
    VideoCompressionResult compressNow(const QString& assetID, const CancellationToken& cancellation);
    QImage thumbnailNow(const QString& assetID, QSize target);
    // Keeps the assets named by the candidates (and their anchors) for thumbnails.
    void remember(const QList<PhotoAsset>& assets, const QList<QList<PhotoCleanupCandidate>>& lists);
    void forget(const QStringList& identifiers);

    Dependencies m_dependencies;
    // The assets last offered, by identifier; touched on the executor only.
    QHash<QString, PhotoAsset> m_offered;
    // Declared last: destroyed first, finishing queued work while the rest lives.
    std::unique_ptr<SerialExecutor> m_executor;
};

} // namespace quorvel
