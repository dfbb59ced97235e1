/*
 * Forwards photo library calls to a backend that OnFirstUse makes when first needed. Reads and
 * authorization go through real(), which turns a failure to make the backend into a null pointer,
 * and they then answer with a neutral value. Changes call m_real.get() directly, so the same
 * failure reaches their caller as an Error.
 */
#include "Quorvel/Media/OnDemandPhotoLibrary.h"

#include <QLoggingCategory>

namespace quorvel {

namespace {
Q_LOGGING_CATEGORY(lcPhotoLibrary, "quorvel.photos")
} // namespace

// Only the making of the library is caught here; what its methods throw afterwards passes through.
// OnFirstUse keeps no failure, so each further call tries again, and logs again while it lasts.
PhotoLibrary* OnDemandPhotoLibrary::real()
{
    try {
        return &m_real.get();
    } catch (const Error& error) {
        qCWarning(lcPhotoLibrary).noquote() << "the photo library cannot be opened:" << error.description();
        return nullptr;
    }
}

PhotoAuthorizationStatus OnDemandPhotoLibrary::authorizationStatus()
{
    PhotoLibrary* library = real();
    return library ? library->authorizationStatus() : PhotoAuthorizationStatus::restricted;
}

PhotoAuthorizationStatus OnDemandPhotoLibrary::requestAuthorization()
{
    PhotoLibrary* library = real();
    return library ? library->requestAuthorization() : PhotoAuthorizationStatus::restricted;
}

QList<PhotoAsset> OnDemandPhotoLibrary::fetchAssets(PhotoMediaType type, std::optional<SubtypeFilter> filter, int limit)
{
    PhotoLibrary* library = real();
    return library ? library->fetchAssets(type, filter, limit) : QList<PhotoAsset>{};
}

QList<PhotoAsset> OnDemandPhotoLibrary::fetchAssets(const QStringList& identifiers)
{
    PhotoLibrary* library = real();
    return library ? library->fetchAssets(identifiers) : QList<PhotoAsset>{};
}

QImage OnDemandPhotoLibrary::thumbnail(const PhotoAsset& asset, QSize target)
{
    PhotoLibrary* library = real();
    return library ? library->thumbnail(asset, target) : QImage();
}

// The changes pass the module's failure on as it is.
void OnDemandPhotoLibrary::deleteAssets(const QList<PhotoAsset>& assets)
{
    m_real.get().deleteAssets(assets);
}

void OnDemandPhotoLibrary::deletePairedVideos(const QList<PhotoAsset>& assets)
{
    m_real.get().deletePairedVideos(assets);
}

PhotoAsset OnDemandPhotoLibrary::addVideo(const QString& file, const PhotoAsset& original)
{
    return m_real.get().addVideo(file, original);
}

} // namespace quorvel
