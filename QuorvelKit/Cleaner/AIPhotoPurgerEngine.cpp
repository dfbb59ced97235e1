/*
 * Searches a photo library for pictures and videos worth removing, and carries out the moves, Live
 * Photo reductions and video re-encodes that are asked for afterwards. Calls that return a future
 * are queued on one serial executor, and the functions ending in Now do the work there one after
 * another, so m_offered needs no lock. The scans fill that map with the assets behind their
 * candidates through remember(), thumbnails are answered from it first, and the actions drop the
 * assets they change with forget().
 */
#include "QuorvelKit/Cleaner/AIPhotoPurgerEngine.h"

#include "QuorvelKit/Cleaner/PerceptualHash.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/FileUtil.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcPhotoPurger, "quorvel.cleaner.photos")

namespace quorvel {
namespace {

// The look-alike hash gets the larger thumbnail; the quality check visits each pixel and makes do
// with the smaller one.
constexpr int featureThumbnailSide = 256;
constexpr int qualityThumbnailSide = 128;
// The quality check gives no verdict below this side, and luminanceOf never scales a side to less,
// so its output is always large enough for the check.
constexpr int qualityMinSide = 8;

// The size is passed in because its meaning depends on the category: for a Live Photo it is the
// paired video alone, otherwise the estimate for the whole asset. Duration, badge, anchor and
// selection are left to the caller.
PhotoCleanupCandidate candidateOf(const PhotoAsset& asset, PhotoCleanupCandidate::Category category, quint64 size)
{
    PhotoCleanupCandidate candidate;
    candidate.id = asset.localIdentifier;
    candidate.category = category;
    candidate.creationDate = asset.creationDate;
    candidate.fileSizeBytes = size;
    candidate.pixelWidth = asset.pixelWidth;
    candidate.pixelHeight = asset.pixelHeight;
    return candidate;
}

void sortLargestFirst(QList<PhotoCleanupCandidate>& candidates)
{
    // A stable sort, so items of equal size keep the order of the fetch.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PhotoCleanupCandidate& a, const PhotoCleanupCandidate& b) {
                         return a.fileSizeBytes > b.fileSizeBytes;
                     });
}

// The first `limit` assets the filter takes, in the order given.
QList<PhotoAsset> firstMatching(const QList<PhotoAsset>& assets, PhotoLibrary::SubtypeFilter filter, int limit)
{
    QList<PhotoAsset> out;
    for (const PhotoAsset& asset : assets) {
        if (out.size() >= limit)
            break;
        // The filter works both ways: with the screenshot bit, `set` true takes only screenshots
        // and `set` false takes everything else.
        if (bool(asset.mediaSubtypes & filter.bit) == filter.set)
            out.append(asset);
    }
    return out;
}

// Zero and negative sizes count as not known, which sends the callers on to the next resource or
// to their estimate. It also means that the cast to unsigned cannot wrap.
std::optional<quint64> positiveSize(const PhotoResource& resource)
{
    if (resource.fileSize && *resource.fileSize > 0)
        return static_cast<quint64>(*resource.fileSize);
    return std::nullopt;
}

QString compressionDescription(AIPhotoPurgerEngine::VideoCompressionError::Kind kind, const QString& message)
{
    using Kind = AIPhotoPurgerEngine::VideoCompressionError::Kind;
    // There is no default label, so a compiler that warns about switches can point out a new kind;
    // without a case of its own it would get an empty text.
    switch (kind) {
    case Kind::exportFailed:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Video compression failed: %@"), {message});
    case Kind::assetNotFound:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not locate video in your Videos folder."));
    case Kind::noSpaceSaved:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Video is already compact — compression did not reduce file size."));
    }
    return {};
}

} // namespace

// The base class is initialised before the members, so the description is made from the message
// before the message is moved away.
AIPhotoPurgerEngine::VideoCompressionError::VideoCompressionError(Kind kind, QString message)
    : Error(compressionDescription(kind, message))
    , m_kind(kind)
    , m_message(std::move(message))
{
}

QString AIPhotoPurgerEngine::badge(ImageQualityIssue issue)
{
    switch (issue) {
    case ImageQualityIssue::blurry:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Blurry"));
    case ImageQualityIssue::tooDark:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Too Dark"));
    }
    return {};
}

AIPhotoPurgerEngine::AIPhotoPurgerEngine(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    , m_executor(std::make_unique<SerialExecutor>(QStringLiteral("com.quorvel.photo-purger"), "photo-purger"))
{
    // Scans and moves come while the photo pane is open; each leaves nothing on the thread.
    m_executor->endThreadWhenIdle();
}

AIPhotoPurgerEngine::~AIPhotoPurgerEngine() = default;

// Answers on the caller's thread and so does not wait behind a running scan.
PhotoAuthorizationStatus AIPhotoPurgerEngine::authorizationStatus()
{
    return m_dependencies.library->authorizationStatus();
}

QFuture<PhotoAuthorizationStatus> AIPhotoPurgerEngine::requestAuthorization()
{
    return m_executor->submit([this] { return m_dependencies.library->requestAuthorization(); });
}

QFuture<PhotoScanResult> AIPhotoPurgerEngine::scanLibrary()
{
    return m_executor->submit([this] { return scanLibraryNow(); });
}

QFuture<AIPhotoPurgerEngine::LivePhotoConversion> AIPhotoPurgerEngine::convertLivePhotosToStill(const QStringList& identifiers)
{
    // The list is copied into the job, because the caller's reference may be gone by the time the
    // job runs. The engine itself is captured as a pointer and must still exist then.
    return m_executor->submit([this, identifiers] { return convertNow(identifiers); });
}

QFuture<int> AIPhotoPurgerEngine::moveToRecentlyDeleted(const QStringList& identifiers)
{
    return m_executor->submit([this, identifiers] { return moveNow(identifiers); });
}

QFuture<QList<PhotoCleanupCandidate>> AIPhotoPurgerEngine::scanSwipeDeck(bool onThisDayOnly, int limit)
{
    return m_executor->submit([this, onThisDayOnly, limit] { return scanSwipeDeckNow(onThisDayOnly, limit); });
}

QFuture<AIPhotoPurgerEngine::VideoCompressionResult> AIPhotoPurgerEngine::compressVideo(const QString& assetID,
                                                                                       CancellationToken cancellation)
{
    return m_executor->submit([this, assetID, cancellation] { return compressNow(assetID, cancellation); });
}

QFuture<QImage> AIPhotoPurgerEngine::thumbnail(const QString& assetID, QSize target)
{
    return m_executor->submit([this, assetID, target] { return thumbnailNow(assetID, target); });
}

QFuture<int> AIPhotoPurgerEngine::countAssets()
{
    // Counting means fetching both lists in full, which is why it is queued like a scan.
    return m_executor->submit([this] {
        PhotoLibrary& library = *m_dependencies.library;
        return int(library.fetchAssets(PhotoMediaType::image, std::nullopt, 0).size()
                   + library.fetchAssets(PhotoMediaType::video, std::nullopt, 0).size());
    });
}

// --- sizes ---------------------------------------------------------------------

quint64 AIPhotoPurgerEngine::estimatedFileSize(const PhotoAsset& asset)
{
    // The first resource with a known size decides; sizes are not added up.
    for (const PhotoResource& resource : asset.resources) {
        if (const auto size = positiveSize(resource))
            return *size;
    }
    // A video without a known size is taken at 2,500,000 bytes per second and at least one second:
    // 10 seconds give 25,000,000 bytes.
    if (asset.mediaType == PhotoMediaType::video)
        return static_cast<quint64>(std::max(asset.durationSeconds, 1.0) * 2500000.0);
    // Multiplied in 64 bits so that large dimensions do not overflow. The guess is half a byte per
    // pixel, so 4000 by 3000 gives 6,000,000 bytes, and missing dimensions end at 0.
    const qint64 pixels = std::max<qint64>(qint64(asset.pixelWidth) * qint64(asset.pixelHeight), 1);
    return static_cast<quint64>(pixels / 2);
}

quint64 AIPhotoPurgerEngine::pairedVideoSize(const PhotoAsset& asset)
{
    // Only the paired video counts, since dropping it is all that a conversion frees. The scan and
    // the conversion both use this figure, so the saving offered and the saving reported follow
    // one rule. Without a known size, a fixed constant is used.
    for (const PhotoResource& resource : asset.resources) {
        if (resource.kind != PhotoResource::Kind::pairedVideo && resource.kind != PhotoResource::Kind::fullSizePairedVideo)
            continue;
        if (const auto size = positiveSize(resource))
            return *size;
    }
    return unknownPairedVideoBytes;
}

// --- image quality -------------------------------------------------------------

std::optional<AIPhotoPurgerEngine::ImageQualityIssue>
AIPhotoPurgerEngine::evaluateImageQuality(const uchar* luminance, qsizetype count, int width, int height)
{
    // The loops below read width times height bytes, so a shorter buffer is refused here, as is a
    // picture with a side under 8. No verdict also means no issue to the callers.
    if (width < qualityMinSide || height < qualityMinSide || count < qsizetype(width) * qsizetype(height))
        return std::nullopt;
    const qsizetype pixels = qsizetype(width) * qsizetype(height);
    double sum = 0;
    for (qsizetype i = 0; i < pixels; ++i)
        sum += luminance[i];
    const double mean = sum / double(pixels);

    // Each inner pixel is taken four times and its four neighbours are subtracted: 100 beside 100,
    // 100, 100 and 60 gives 400 - 360 = 40, and a flat area gives 0. The outermost rows and
    // columns are skipped because they lack a neighbour. Sharp edges spread these values widely,
    // and blur draws them together.
    double sumL = 0, sumL2 = 0;
    qint64 interior = 0;
    for (int y = 1; y < height - 1; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            const qsizetype i = qsizetype(y) * width + x;
            const double l = 4.0 * luminance[i] - luminance[i - width] - luminance[i + width] - luminance[i - 1]
                - luminance[i + 1];
            sumL += l;
            sumL2 += l * l;
            ++interior;
        }
    }
    if (interior == 0)
        return std::nullopt;
    const double n = double(interior);
    // The mean of the squares less the square of the mean: for 0, 0, 40 and -40 that is 3200 / 4 -
    // 0 = 800.
    const double variance = sumL2 / n - (sumL / n) * (sumL / n);
    // Darkness is tested first and needs low brightness as well as little detail. With a mean of
    // 10, a variance of 10 is too dark, 30 is blurry, and 50 is no issue, so a sharp night picture
    // is not reported.
    if (mean < 16.0 && variance < 14.0)
        return ImageQualityIssue::tooDark;
    if (variance < 42.0)
        return ImageQualityIssue::blurry;
    return std::nullopt;
}

std::optional<AIPhotoPurgerEngine::ImageQualityIssue> AIPhotoPurgerEngine::evaluateImageQuality(const QByteArray& luminance,
                                                                                              int width, int height)
{
    return evaluateImageQuality(reinterpret_cast<const uchar*>(luminance.constData()), luminance.size(), width, height);
}

QByteArray AIPhotoPurgerEngine::luminanceOf(const QImage& image, int& width, int& height)
{
    // The sides are clamped one by one and the shape is not kept: 128 by 5 becomes 128 by 8. The
    // caller must use these sides, not those of the image, to read the result.
    width = std::clamp(image.width(), qualityMinSide, qualityThumbnailSide);
    height = std::clamp(image.height(), qualityMinSide, qualityThumbnailSide);
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray out(qsizetype(width) * height, '\0');
    // A failed conversion or scaling leaves a null image of size 0, which this comparison catches
    // before any row is copied.
    if (grey.width() != width || grey.height() != height)
        return {};
    // Rows of a QImage are padded to 4 bytes: copy each one out.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.data() + qsizetype(y) * width, grey.constScanLine(y), std::size_t(width));
    return out;
}

// --- scans ---------------------------------------------------------------------

PhotoScanResult AIPhotoPurgerEngine::scanLibraryNow()
{
    PhotoLibrary& library = *m_dependencies.library;
    const PhotoAuthorizationStatus status = library.authorizationStatus();
    // Without access the result is empty, and the assets remembered from an earlier scan stay.
    if (status != PhotoAuthorizationStatus::authorized && status != PhotoAuthorizationStatus::limited)
        return {};
    using Category = PhotoCleanupCandidate::Category;
    PhotoScanResult result;
    // The library is read once for pictures and once for videos: the picture
    // lists each take their first assets of that one newest-first fetch.
    const QList<PhotoAsset> images = library.fetchAssets(PhotoMediaType::image, std::nullopt, 0);

    for (const PhotoAsset& asset : firstMatching(images, {PhotoAsset::screenshotSubtype, true}, screenshotFetchLimit))
        result.screenshots.append(candidateOf(asset, Category::screenshot, estimatedFileSize(asset)));

    // The fetch limit applies before the size test, so it bounds the videos looked at, not the
    // large ones found.
    const QList<PhotoAsset> videos = library.fetchAssets(PhotoMediaType::video, std::nullopt, videoFetchLimit);
    for (const PhotoAsset& asset : videos) {
        const quint64 size = estimatedFileSize(asset);
        // A video exactly at the threshold is listed. The size may be the estimate from the
        // duration when no resource has one.
        if (size < largeVideoThresholdBytes)
            continue;
        PhotoCleanupCandidate candidate = candidateOf(asset, Category::largeVideo, size);
        candidate.durationSeconds = asset.durationSeconds;
        result.largeVideos.append(candidate);
    }
    sortLargestFirst(result.largeVideos);

    for (const PhotoAsset& asset : firstMatching(images, {PhotoAsset::livePhotoSubtype, true}, livePhotoFetchLimit)) {
        PhotoCleanupCandidate candidate = candidateOf(asset, Category::livePhoto, pairedVideoSize(asset));
        candidate.detailBadge = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Live Video"));
        result.livePhotos.append(candidate);
    }
    sortLargestFirst(result.livePhotos);

    // Photos without screenshots: the look-alike search goes through them, the quality check through the newest.
    static_assert(qualityFetchLimit <= maxSimilarityScanCount);
    const QList<PhotoAsset> photos
        = firstMatching(images, {PhotoAsset::screenshotSubtype, false}, maxSimilarityScanCount);
    result.similar = similarPhotos(photos);
    result.blurryOrDark = blurryOrDarkPhotos(photos.mid(0, qualityFetchLimit));
    // A full scan starts the map afresh, whereas the swipe deck only adds to it.
    m_offered.clear();
    remember(images + videos, {result.similar, result.blurryOrDark, result.screenshots, result.largeVideos, result.livePhotos});
    return result;
}

QList<PhotoCleanupCandidate> AIPhotoPurgerEngine::similarPhotos(const QList<PhotoAsset>& assets)
{
    PhotoLibrary& library = *m_dependencies.library;
    // A look-alike needs an earlier photo to resemble, so a single asset is not worth a thumbnail.
    if (assets.size() < 2)
        return {};
    struct Anchor {
        QString id;
        quint64 hash = 0;
        std::optional<Date> date;
    };
    // One pass in list order compares each photo with the current anchor only. A match leaves the
    // anchor in place, so in a run A, B, C both B and C are measured against A. The anchor itself
    // is not added, so a group always keeps one photo out of this list.
    std::optional<Anchor> anchor;
    QList<PhotoCleanupCandidate> candidates;
    for (const PhotoAsset& asset : assets) {
        const std::optional<quint64> hash
            = PerceptualHash::of(library.thumbnail(asset, QSize(featureThumbnailSide, featureThumbnailSide)));
        if (!hash)
            continue; // no local picture: the anchor stays
        if (anchor) {
            // A missing date must not pass for close in time. The anchor's is replaced by the far
            // past and the photo's by the far future, so a pair with a date missing, or both, lies
            // far apart.
            const Date anchorDate = anchor->date.value_or(Date::distantPast());
            const Date assetDate = asset.creationDate.value_or(Date::distantFuture());
            if (std::abs(assetDate.secondsSince(anchorDate)) <= similarityWindowSeconds) {
                const float distance = PerceptualHash::distance(anchor->hash, *hash);
                if (distance <= similarityDistanceThreshold) {
                    PhotoCleanupCandidate candidate
                        = candidateOf(asset, PhotoCleanupCandidate::Category::similar, estimatedFileSize(asset));
                    // A look-alike is a guess: only an identical hash starts selected.
                    candidate.isSelected = distance == 0.0f;
                    candidate.anchorID = anchor->id;
                    candidates.append(candidate);
                    continue;
                }
            }
        }
        // Reached by the first photo with a hash and by each one too far from the anchor in time
        // or look. The earlier anchor is then given up, so later photos are not compared with it
        // again.
        anchor = Anchor{asset.localIdentifier, *hash, asset.creationDate};
    }
    return candidates;
}

QList<PhotoCleanupCandidate> AIPhotoPurgerEngine::blurryOrDarkPhotos(const QList<PhotoAsset>& assets)
{
    PhotoLibrary& library = *m_dependencies.library;
    QList<PhotoCleanupCandidate> candidates;
    for (const PhotoAsset& asset : assets) {
        const QImage thumbnail = library.thumbnail(asset, QSize(qualityThumbnailSide, qualityThumbnailSide));
        if (thumbnail.isNull())
            continue;
        // luminanceOf sets both to the sides it scaled to, and the check needs exactly these to
        // find the rows.
        int width = 0, height = 0;
        const QByteArray luminance = luminanceOf(thumbnail, width, height);
        if (luminance.isEmpty())
            continue;
        const std::optional<ImageQualityIssue> issue = evaluateImageQuality(luminance, width, height);
        if (!issue)
            continue;
        PhotoCleanupCandidate candidate
            = candidateOf(asset, PhotoCleanupCandidate::Category::blurryOrDark, estimatedFileSize(asset));
        candidate.detailBadge = badge(*issue);
        candidates.append(candidate);
    }
    return candidates;
}

QList<PhotoCleanupCandidate> AIPhotoPurgerEngine::scanSwipeDeckNow(bool onThisDayOnly, int limit)
{
    // Zero or a negative limit becomes one card. It also keeps 0 away from the fetch below, where
    // the library scan uses that value to read everything.
    limit = std::max(limit, 1);
    // Today and the day a photo was taken are both worked out in the configured time zone, so
    // pictures taken near midnight fall on the day that zone gives them.
    const QDate today = m_dependencies.now().toDateTime().toTimeZone(m_dependencies.timeZone).date();
    QList<PhotoCleanupCandidate> deck;
    // The day filter runs after the fetch, so that mode has a fetch limit of its own; otherwise
    // `limit` assets are enough to fill the deck.
    const QList<PhotoAsset> assets = m_dependencies.library->fetchAssets(PhotoMediaType::image, std::nullopt,
                                                                         onThisDayOnly ? onThisDayFetchLimit : limit);
    for (const PhotoAsset& asset : assets) {
        if (onThisDayOnly) {
            if (!asset.creationDate)
                continue;
            const QDate taken = asset.creationDate->toDateTime().toTimeZone(m_dependencies.timeZone).date();
            // The year is not compared, so photos taken earlier today match too, and one from 29
            // February matches only on that date.
            if (taken.month() != today.month() || taken.day() != today.day())
                continue;
        }
        // The deck has no category of its own and borrows this one, so a candidate marked similar
        // may come without an anchorID.
        deck.append(candidateOf(asset, PhotoCleanupCandidate::Category::similar, estimatedFileSize(asset)));
        if (deck.size() >= limit)
            break;
    }
    remember(assets, {deck});
    return deck;
}

// --- actions -------------------------------------------------------------------

int AIPhotoPurgerEngine::moveNow(const QStringList& identifiers)
{
    if (identifiers.isEmpty())
        return 0;
    // Identifiers that the library does not find drop out here, so the number returned can be
    // smaller than the number asked for.
    const QList<PhotoAsset> assets = m_dependencies.library->fetchAssets(identifiers);
    if (assets.isEmpty())
        return 0;
    QStringList found;
    for (const PhotoAsset& asset : assets)
        found.append(asset.localIdentifier);
    forget(found); // even when the move stops half-way: what moved is gone
    m_dependencies.library->deleteAssets(assets);
    // Reached only when the move did not throw; a failure goes to the future instead of a partial
    // count.
    return int(assets.size());
}

AIPhotoPurgerEngine::LivePhotoConversion AIPhotoPurgerEngine::convertNow(const QStringList& identifiers)
{
    LivePhotoConversion result;
    if (identifiers.isEmpty())
        return result;
    // Here a Live Photo is a picture and a video of the same name: the still
    // is already its own file, so dropping the video is the whole conversion.
    for (const PhotoAsset& asset : m_dependencies.library->fetchAssets(identifiers)) {
        // Other assets among the identifiers are passed over without an error.
        if (!asset.isLivePhoto())
            continue;
        const quint64 saved = pairedVideoSize(asset);
        forget({asset.localIdentifier}); // its resources change
        try {
            // One asset per call, so a failure costs only that photo: the loop goes on, and the
            // totals count successes alone.
            m_dependencies.library->deletePairedVideos({asset});
        } catch (const std::exception& error) {
            qCInfo(lcPhotoPurger) << "a Live Photo's video stays:" << error.what();
            continue;
        }
        ++result.convertedCount;
        result.savedBytes += saved;
    }
    return result;
}

// The order protects the original: encode into a work file, check that it is smaller and decodes,
// add it to the library, and only then delete the original. When a step before that throws, the
// deletion is never reached.
AIPhotoPurgerEngine::VideoCompressionResult AIPhotoPurgerEngine::compressNow(const QString& assetID,
                                                                             const CancellationToken& cancellation)
{
    using Kind = VideoCompressionError::Kind;
    const QList<PhotoAsset> found = m_dependencies.library->fetchAssets(QStringList{assetID});
    // An asset without resources has no path to encode from, so it is treated as not found; this
    // also makes the first() below valid.
    if (found.isEmpty() || found.first().mediaType != PhotoMediaType::video || found.first().resources.isEmpty())
        throw VideoCompressionError(Kind::assetNotFound);
    const PhotoAsset original = found.first();
    const QString source = original.resources.first().path;
    // The size on disk now, not an estimate: the new file must really be smaller.
    struct stat status{};
    // stat follows links, so a link to a regular file is accepted, while a folder or a device is
    // not.
    if (::stat(QFile::encodeName(source).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        throw VideoCompressionError(Kind::exportFailed,
                                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Original video unavailable offline.")));
    const quint64 originalBytes = static_cast<quint64>(status.st_size);

    // Other users must not read or swap the work file: the folder is the user's alone.
    const QString folder = m_dependencies.workFolder();
    if (folder.isEmpty() || !files::ensurePrivateFolder(folder))
        throw VideoCompressionError(Kind::exportFailed,
                                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not initialize HEVC exporter.")));
    // The random part gives each run a file name of its own.
    const QString output = folder + QStringLiteral("/quorvel_hevc_")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".mp4");
    // Whatever the encode left goes on every path.
    const auto removeWorkFile = qScopeGuard([&output] { QFile::remove(output); });
    QFile::remove(output);
    try {
        m_dependencies.transcoder->transcodeToHevc(source, output, cancellation);
    } catch (const VideoTranscodeError& error) { // a cancellation passes as it is
        throw VideoCompressionError(Kind::exportFailed, error.description());
    }
    // Covers a transcoder that returned normally although cancellation was asked for. This is the
    // last point where this function looks at the token; after it the replacement runs to its end.
    if (cancellation.isCancelled())
        throw CancellationError();
    // Reuses the same struct, which is why the original's size was copied out earlier.
    if (::stat(QFile::encodeName(output).constData(), &status) != 0)
        throw VideoCompressionError(Kind::exportFailed, QString::fromLocal8Bit(std::strerror(errno)));
    const quint64 compressedBytes = static_cast<quint64>(status.st_size);
    // An equal size is no gain and is refused as well. Being strictly smaller also keeps the
    // unsigned subtraction in the result from wrapping: 100,000,000 less 40,000,000 reports
    // 60,000,000 saved.
    if (compressedBytes == 0 || compressedBytes >= originalBytes)
        throw VideoCompressionError(Kind::noSpaceSaved);
    // A file that does not play back never replaces the original.
    if (!m_dependencies.transcoder->decodes(output))
        throw VideoCompressionError(Kind::exportFailed,
                                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The re-encoded video does not play back.")));

    m_dependencies.library->addVideo(output, original); // the library takes the file; the guard removes what is left
    // Done before the deletion, so that the map does not keep the asset even when the deletion
    // throws.
    forget({original.localIdentifier});
    m_dependencies.library->deleteAssets({original});
    return {originalBytes, compressedBytes, originalBytes - compressedBytes};
}

// --- thumbnails ----------------------------------------------------------------

void AIPhotoPurgerEngine::remember(const QList<PhotoAsset>& assets, const QList<QList<PhotoCleanupCandidate>>& lists)
{
    // Bounded: a library of many thousand photos offers at most a few hundred at once.
    constexpr qsizetype rememberedAtMost = 4000;
    // Anchors are wanted besides the candidates, because an anchor may appear only as another
    // candidate's anchorID and its picture can still be asked for.
    QSet<QString> wanted;
    for (const QList<PhotoCleanupCandidate>& list : lists) {
        for (const PhotoCleanupCandidate& candidate : list) {
            wanted.insert(candidate.id);
            if (candidate.anchorID)
                wanted.insert(*candidate.anchorID);
        }
    }
    // Both counts are added without looking for overlap. With 3900 held and 200 wanted the sum
    // passes 4000, so all older entries go at once. That costs only speed, as thumbnailNow fetches
    // what it does not find here.
    if (m_offered.size() + wanted.size() > rememberedAtMost)
        m_offered.clear();
    for (const PhotoAsset& asset : assets) {
        if (wanted.contains(asset.localIdentifier))
            m_offered.insert(asset.localIdentifier, asset);
    }
}

// Needed whenever an asset changes or goes, since thumbnailNow uses a remembered asset without
// asking the library for a newer one. Identifiers that are not held do no harm.
void AIPhotoPurgerEngine::forget(const QStringList& identifiers)
{
    for (const QString& id : identifiers)
        m_offered.remove(id);
}

QImage AIPhotoPurgerEngine::thumbnailNow(const QString& assetID, QSize target)
{
    const auto known = m_offered.constFind(assetID);
    // An offered asset saves the lookup by identifier, which matters when a whole grid of
    // candidates asks for its pictures. Other identifiers are fetched, and one that the library
    // does not find gives a null image.
    if (known != m_offered.constEnd())
        return m_dependencies.library->thumbnail(*known, target);
    const QList<PhotoAsset> found = m_dependencies.library->fetchAssets(QStringList{assetID});
    if (found.isEmpty())
        return {};
    return m_dependencies.library->thumbnail(found.first(), target);
}

} // namespace quorvel
