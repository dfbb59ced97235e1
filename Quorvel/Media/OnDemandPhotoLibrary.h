#pragma once

#include "Quorvel/Media/OnFirstUse.h"
#include "QuorvelKit/Platform/PhotoLibrary.h"

namespace quorvel {

// The photo cleaner's library, made on the first call (opening the media
// module, which reads the pictures' tags and the videos). While it cannot be
// made, the library reads as restricted and holds nothing, and a change
// throws Error saying why. Used from one thread at a time, like the library.
class OnDemandPhotoLibrary final : public PhotoLibrary {
public:
    explicit OnDemandPhotoLibrary(OnFirstUse<PhotoLibrary>::Maker maker) : m_real(std::move(maker)) {}

    PhotoAuthorizationStatus authorizationStatus() override;
    PhotoAuthorizationStatus requestAuthorization() override;
    QList<PhotoAsset> fetchAssets(PhotoMediaType type, std::optional<SubtypeFilter> filter, int limit) override;
    QList<PhotoAsset> fetchAssets(const QStringList& identifiers) override;
    QImage thumbnail(const PhotoAsset& asset, QSize target) override;
    void deleteAssets(const QList<PhotoAsset>& assets) override;
    void deletePairedVideos(const QList<PhotoAsset>& assets) override;
    PhotoAsset addVideo(const QString& file, const PhotoAsset& original) override;

private:
    // None while the library cannot be made.
    PhotoLibrary* real();

    OnFirstUse<PhotoLibrary> m_real;
};

} // namespace quorvel
