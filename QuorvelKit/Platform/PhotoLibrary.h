#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

enum class PhotoAuthorizationStatus { notDetermined, restricted, denied, authorized, limited };
enum class PhotoMediaType { image, video };

// One file the library keeps (part) of a photo or video in.
struct PhotoResource {
    enum class Kind { photo = 1, video = 2, pairedVideo = 9, fullSizePairedVideo = 10 };
    Kind kind = Kind::photo;
    std::optional<qint64> fileSize; // absent when unknown
    QString path;

    bool operator==(const PhotoResource&) const = default;
};

// A photo or video of the library.
struct PhotoAsset {
    static constexpr quint32 screenshotSubtype = 4;
    static constexpr quint32 livePhotoSubtype = 8;

    QString localIdentifier;
    PhotoMediaType mediaType = PhotoMediaType::image;
    quint32 mediaSubtypes = 0;
    std::optional<Date> creationDate;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double durationSeconds = 0;
    std::optional<double> latitude;  // where it was taken, when known
    std::optional<double> longitude;
    QList<PhotoResource> resources; // the main file first

    bool operator==(const PhotoAsset&) const = default;
    bool isLivePhoto() const { return mediaSubtypes & livePhotoSubtype; }
    bool isScreenshot() const { return mediaSubtypes & screenshotSubtype; }
};

// The user's photos and videos, as the photo cleaner reads and changes them.
// On Linux: the Pictures and Videos folders with their index, the Trash
// standing in for the deleted album.
class PhotoLibrary {
public:
    // Which assets a fetch takes by their subtypes.
    struct SubtypeFilter {
        quint32 bit = 0;
        bool set = true; // true: "(mediaSubtype & bit) != 0"; false: "== 0"
    };

    virtual ~PhotoLibrary() = default;

    virtual PhotoAuthorizationStatus authorizationStatus() = 0;
    virtual PhotoAuthorizationStatus requestAuthorization() = 0;
    // Assets of one media type, newest first (those without a date last), at most `limit` (0: all).
    virtual QList<PhotoAsset> fetchAssets(PhotoMediaType type, std::optional<SubtypeFilter> filter, int limit) = 0;
    // The assets that still exist among `identifiers`, in the order given.
    virtual QList<PhotoAsset> fetchAssets(const QStringList& identifiers) = 0;
    // A picture of the asset fitting in `target`, decoded from local data only; null when there is none.
    virtual QImage thumbnail(const PhotoAsset& asset, QSize target) = 0;
    // Moves the assets' files (an asset's paired video too) to the deleted
    // items as one change; throws when it cannot, leaving what moved moved.
    virtual void deleteAssets(const QList<PhotoAsset>& assets) = 0;
    // Moves only the paired videos of Live Photos to the deleted items, keeping the stills; throws when it cannot.
    virtual void deletePairedVideos(const QList<PhotoAsset>& assets) = 0;
    // Adds a video file to the library beside `original` (its name, dates and
    // place); answers the new asset. Throws when it cannot.
    virtual PhotoAsset addVideo(const QString& file, const PhotoAsset& original) = 0;
};

} // namespace quorvel
