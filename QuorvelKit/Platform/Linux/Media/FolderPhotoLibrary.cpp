/*
 * Presents the pictures and videos of plain folders as photo assets, backed by a SQLite index that
 * spares reopening files whose size and modification time are unchanged. Both fetchAssets()
 * overloads start from allAssets(), which first lets refresh() bring the index in line with the
 * folders, then loads the rows, joins pictures with their motion videos and sorts the result. An
 * asset's identifier is derived from its path, so a renamed file comes back as a different asset.
 * Deleting hands paths to the moveItemToTrash callback of the options and leaves the index alone
 * until the next refresh().
 */
#include "QuorvelKit/Platform/Linux/Media/FolderPhotoLibrary.h"

#include "QuorvelKit/Foundation/SqliteDatabase.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegVideoTranscoder.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSet>

#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcPhotoLibrary, "quorvel.platform.photos")

namespace quorvel {
namespace {

// The size and mtime_ns columns decide whether a file is read again. IF NOT EXISTS leaves a table
// that is already there as it is, so this statement alone brings no new column to an existing
// index.
const char* const photoIndexSchema = R"(
CREATE TABLE IF NOT EXISTS media (
  path TEXT PRIMARY KEY,
  size INTEGER NOT NULL,
  mtime_ns INTEGER NOT NULL,
  kind INTEGER NOT NULL,
  width INTEGER NOT NULL,
  height INTEGER NOT NULL,
  duration REAL NOT NULL,
  created REAL,
  camera INTEGER NOT NULL,
  latitude REAL,
  longitude REAL
);
)";

// These numbers are stored in the index, and the query in allAssets() spells out the 2, so they
// must keep their values. Unreadable files get a row as well, which saves opening them at each
// refresh().
enum class MediaKind { image = 0, video = 1, unreadable = 2 };

// Suffixes are lower-case and without the dot; refresh() lower-cases a file's suffix before the
// lookup.
const QSet<QString>& imageSuffixes()
{
    static const QSet<QString> suffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("webp"),
                                        QStringLiteral("gif"), QStringLiteral("tif"), QStringLiteral("tiff"),
                                        QStringLiteral("bmp")};
    return suffixes;
}

// A file whose suffix is in neither set stays out of the index. Of these, only "mov" can become
// the motion part of a picture.
const QSet<QString>& videoSuffixes()
{
    static const QSet<QString> suffixes{QStringLiteral("mov"), QStringLiteral("mp4"), QStringLiteral("m4v"),
                                        QStringLiteral("mkv"), QStringLiteral("webm"), QStringLiteral("avi"),
                                        QStringLiteral("3gp")};
    return suffixes;
}

// Goes by the suffix, not the content, and so picks libheif or Qt's reader for both facts and
// pixels.
bool isHeif(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("heic") || suffix == QLatin1String("heif");
}

// The cast comes before the multiplication so that it runs in 64 bits: 1700000000 s and 5 ns give
// 1700000000000000005.
qint64 nanosecondsOfTime(const struct timespec& time)
{
    return static_cast<qint64>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

std::optional<Date> birthTimeOf(const QString& path)
{
    struct statx status{};
    // The call can succeed on a file system that records no birth time; only the returned mask
    // tells whether stx_btime was filled in.
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &status) != 0
        || !(status.stx_mask & STATX_BTIME))
        return std::nullopt;
    return Date::fromUnixSeconds(double(status.stx_btime.tv_sec) + double(status.stx_btime.tv_nsec) / 1e9);
}

// "2024:02:29 13:45:10", with "+01:00" from the offset tag when there is one.
std::optional<Date> exifDate(const Exiv2::ExifData& exif, const QTimeZone& zone)
{
    const auto date = exif.findKey(Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"));
    if (date == exif.end())
        return std::nullopt;
    const QDateTime local = QDateTime::fromString(QString::fromStdString(date->toString()).trimmed(),
                                                  QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!local.isValid())
        return std::nullopt;
    // The tag holds wall-clock time without a zone, so the caller's zone applies unless a usable
    // offset tag replaces it below.
    QDateTime stamped(local.date(), local.time(), zone);
    const auto offset = exif.findKey(Exiv2::ExifKey("Exif.Photo.OffsetTimeOriginal"));
    if (offset != exif.end()) {
        const QString text = QString::fromStdString(offset->toString()).trimmed();
        // mid(1) drops the sign, which is checked and applied separately. An offset that does not
        // parse leaves the caller's zone in force.
        const QTime time = QTime::fromString(text.mid(1), QStringLiteral("HH:mm"));
        if ((text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'))) && time.isValid()) {
            // "-03:30" gives (3 * 60 + 30) * 60 * -1 = -12600 seconds, so 13:45:10 becomes
            // 17:15:10 UTC.
            const int seconds = (time.hour() * 60 + time.minute()) * 60 * (text.startsWith(QLatin1Char('-')) ? -1 : 1);
            stamped = QDateTime(local.date(), local.time(), Qt::OffsetFromUTC, seconds);
        }
    }
    return stamped.isValid() ? std::optional<Date>(Date::fromDateTime(stamped)) : std::nullopt;
}

std::optional<double> gpsCoordinate(const Exiv2::ExifData& exif, const char* valueKey, const char* refKey,
                                    char negative)
{
    const auto value = exif.findKey(Exiv2::ExifKey(valueKey));
    const auto ref = exif.findKey(Exiv2::ExifKey(refKey));
    if (value == exif.end() || ref == exif.end() || value->count() < 3)
        return std::nullopt;
    double degrees = 0;
    for (long i = 0; i < 3; ++i) {
        const Exiv2::Rational part = value->toRational(i);
        // A zero denominator voids the whole coordinate; dividing by it would put infinity or NaN
        // into the index.
        if (part.second == 0)
            return std::nullopt;
        degrees += double(part.first) / double(part.second) / std::pow(60.0, double(i));
    }
    const std::string direction = ref->toString();
    // The emptiness test must precede front(). A letter other than `negative` counts as the
    // positive direction.
    return !direction.empty() && direction.front() == negative ? -degrees : degrees;
}

// Shared by the HEIF and the Qt path, so both fill the same fields. One of the two camera tags is
// enough, and allAssets() uses the result to tell PNG photos from screenshots.
void applyExif(const Exiv2::ExifData& exif, const QTimeZone& zone, ImageFacts& facts)
{
    facts.takenAt = exifDate(exif, zone);
    facts.hasCameraTags = exif.findKey(Exiv2::ExifKey("Exif.Image.Make")) != exif.end()
        || exif.findKey(Exiv2::ExifKey("Exif.Image.Model")) != exif.end();
    facts.latitude = gpsCoordinate(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'S');
    facts.longitude = gpsCoordinate(exif, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", 'W');
}

// These deleters let unique_ptr release libheif's C objects on each early return.
struct HeifContextDeleter {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HeifHandleDeleter {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct HeifImageDeleter {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
using HeifContext = std::unique_ptr<heif_context, HeifContextDeleter>;
using HeifHandle = std::unique_ptr<heif_image_handle, HeifHandleDeleter>;
using HeifImage = std::unique_ptr<heif_image, HeifImageDeleter>;

// The primary picture of a HEIF file; null handle when it cannot be read.
std::pair<HeifContext, HeifHandle> openHeif(const QString& path)
{
    HeifContext context(heif_context_alloc());
    if (!context || heif_context_read_from_file(context.get(), QFile::encodeName(path).constData(), nullptr).code
            != heif_error_Ok)
        return {};
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return {};
    // The caller owns both. A pair destroys its second member first, so the handle is released
    // before the context it came from.
    return {std::move(context), HeifHandle(handle)};
}

// Empty only when the picture cannot be opened; missing or broken tags still give the size.
std::optional<ImageFacts> heifFacts(const QString& path, const QTimeZone& zone)
{
    const auto [context, handle] = openHeif(path);
    if (!handle)
        return std::nullopt;
    ImageFacts facts;
    facts.width = heif_image_handle_get_width(handle.get());
    facts.height = heif_image_handle_get_height(handle.get());
    heif_item_id id = 0;
    // Asks for one ID at most, so a file with several Exif blocks is read by the first one listed.
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle.get(), "Exif", &id, 1) == 1) {
        std::vector<uint8_t> block(heif_image_handle_get_metadata_size(handle.get(), id));
        // More than 4 bytes are needed before the offset can be read from block[0] to block[3].
        if (block.size() > 4 && heif_image_handle_get_metadata(handle.get(), id, block.data()).code == heif_error_Ok) {
            // The block starts with the offset of the TIFF header behind its first 4 bytes.
            const std::size_t offset = 4 + ((std::size_t(block[0]) << 24) | (std::size_t(block[1]) << 16)
                                            | (std::size_t(block[2]) << 8) | std::size_t(block[3]));
            // First bytes 0, 0, 0, 6 give 4 + 6 = 10, so decoding starts at byte 10. With an
            // offset past the end, the subtraction below would wrap round to a huge length.
            if (offset < block.size()) {
                Exiv2::ExifData exif;
                try {
                    Exiv2::ExifParser::decode(exif, block.data() + offset, uint32_t(block.size() - offset));
                    applyExif(exif, zone, facts);
                } catch (const Exiv2::AnyError&) {
                    // tags that do not parse leave the dates to the file
                }
            }
        }
    }
    return facts;
}

} // namespace

// One line of the media table in memory: refresh() fills it from a file, allAssets() from the
// index.
struct FolderPhotoLibrary::Row {
    QString path;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    // Keeps this value unless refresh() gets facts from the file.
    MediaKind kind = MediaKind::unreadable;
    int width = 0;
    int height = 0;
    // Seconds; stays 0 for pictures.
    double duration = 0;
    std::optional<Date> created;
    bool camera = false;
    std::optional<double> latitude;
    std::optional<double> longitude;
};

FolderPhotoLibrary::FolderPhotoLibrary(Options options) : m_options(std::move(options))
{
    // The level is global to Exiv2, so this silences its messages in the whole process, not just
    // for this object.
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    SqliteDatabase::OpenOptions open;
    open.path = m_options.indexPath;
    open.schema = photoIndexSchema;
    SqliteDatabase::Opened opened = SqliteDatabase::open(open);
    if (!opened.failure.isEmpty())
        qCWarning(lcPhotoLibrary) << "the photo index runs in memory:" << opened.failure;
    // Should open() give no database, the pointer is null: refresh() then does nothing and
    // allAssets() returns an empty list.
    m_database = std::move(opened.database);
}

FolderPhotoLibrary::~FolderPhotoLibrary() = default;

// The first 32 hex digits, or 128 bits, of the SHA-256 of the path as spelled. It cannot be turned
// back into a path, which is why looking up identifiers goes through the full asset list.
QString FolderPhotoLibrary::identifierOf(const QString& path)
{
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

bool FolderPhotoLibrary::isScreenshotName(const QString& fileName)
{
    const QString lower = fileName.toLower();
    // The words must be lower-case, as they are searched in the lowered name, and they match
    // anywhere in it: "My Screenshot 3.jpg" counts. The French one is listed with both the
    // straight and the curly apostrophe.
    for (const char* word : {"screenshot", "screen shot", "screencast", "bildschirmfoto", "capture d'écran",
                             "capture d’écran", "captura de pantalla", "schermafbeelding", "schermata"}) {
        if (lower.contains(QString::fromUtf8(word)))
            return true;
    }
    return false;
}

// Empty when no size can be found, which makes refresh() store the file as unreadable. Tags are
// optional.
std::optional<ImageFacts> FolderPhotoLibrary::readImageFacts(const QString& path, const QTimeZone& timeZone)
{
    if (isHeif(path))
        return heifFacts(path, timeZone);
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    ImageFacts facts;
    facts.width = size.width();
    facts.height = size.height();
    // Pictures turned by their orientation tag are shown turned: so are their sizes.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        std::swap(facts.width, facts.height);
    try {
        const auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        applyExif(image->exifData(), timeZone, facts);
    } catch (const Exiv2::AnyError&) {
        // a picture without readable tags keeps its size and the file's dates
    }
    return facts;
}

// The target is a box to fit into, not an exact size: 4000x3000 with a 400x400 target gives
// 400x300. Smaller pictures are not enlarged, an invalid target means full size, and a failed
// decode gives a null image.
QImage FolderPhotoLibrary::decodeImage(const QString& path, QSize target)
{
    QImage image;
    if (isHeif(path)) {
        const auto [context, handle] = openHeif(path);
        if (!handle)
            return {};
        heif_image* decoded = nullptr;
        if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code
            != heif_error_Ok)
            return {};
        // Takes ownership at once, so the returns below release the decoded picture too.
        const HeifImage owned(decoded);
        int stride = 0;
        // Rows may be padded, so the stride has to go to QImage along with the width.
        const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
        const int width = heif_image_get_width(decoded, heif_channel_interleaved);
        const int height = heif_image_get_height(decoded, heif_channel_interleaved);
        if (!pixels || width <= 0 || height <= 0)
            return {};
        image = QImage(pixels, width, height, stride, QImage::Format_RGB888).copy(); // the plane goes with `owned`
    } else {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // Scaling inside the reader can spare decoding at full size. The reader's sizes are those
        // before the orientation turn, while the target is meant for the turned picture. Stored
        // 4000x3000 with a quarter turn and a 300x400 target: transposed to 3000x4000, scaled to
        // 300x400, then transposed back to 400x300 for the reader.
        if (target.isValid() && reader.size().isValid()) {
            QSize scaled = reader.size();
            if (reader.transformation() & QImageIOHandler::TransformationRotate90)
                scaled.transpose();
            if (scaled.width() > target.width() || scaled.height() > target.height()) {
                scaled.scale(target, Qt::KeepAspectRatio);
                if (reader.transformation() & QImageIOHandler::TransformationRotate90)
                    scaled.transpose();
                reader.setScaledSize(scaled);
            }
        }
        image = reader.read();
    }
    // Catches what the reader did not scale: HEIF pictures, and files whose size was unknown
    // before decoding.
    if (!image.isNull() && target.isValid() && (image.width() > target.width() || image.height() > target.height()))
        image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

// One readable folder is enough; an empty folder list counts as denied.
PhotoAuthorizationStatus FolderPhotoLibrary::authorizationStatus()
{
    for (const QString& folder : m_options.folders) {
        const QFileInfo info(folder);
        if (info.isDir() && info.isReadable())
            return PhotoAuthorizationStatus::authorized;
    }
    return PhotoAuthorizationStatus::denied;
}

PhotoAuthorizationStatus FolderPhotoLibrary::requestAuthorization()
{
    return authorizationStatus(); // nothing to ask: the folders are readable or they are not
}

// Compares the folders with the index: new or changed files are read and stored, unchanged ones
// are left, and rows whose file was not met are deleted.
void FolderPhotoLibrary::refresh()
{
    if (!m_database)
        return;
    QHash<QString, Row> known;
    {
        // The enclosing block ends this statement's life before the writes to the same table
        // begin.
        SqliteStatement select = m_database->prepare("SELECT path, size, mtime_ns, kind FROM media");
        while (select.next()) {
            Row row;
            row.path = select.text(0);
            row.size = select.int64(1);
            row.mtimeNs = select.int64(2);
            row.kind = MediaKind(select.int64(3));
            known.insert(row.path, row);
        }
    }
    // Paths met on disk in this run; known paths missing from it are deleted at the end.
    QSet<QString> seen;
    // One transaction around all the writes, so that SQLite does not commit row by row.
    SqliteDatabase::Transaction transaction(*m_database);
    SqliteStatement upsert = m_database->prepare(
        "INSERT OR REPLACE INTO media (path, size, mtime_ns, kind, width, height, duration, created, camera, latitude, "
        "longitude) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    for (const QString& folder : m_options.folders) {
        QDirIterator it(folder, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Only the part below the folder is tested, so a chosen folder may itself be hidden:
            // with "/data/.pics", the file "/data/.pics/a.jpg" is kept and
            // "/data/.pics/.tmp/a.jpg" is skipped.
            if (path.mid(folder.size()).contains(QLatin1String("/.")))
                continue; // hidden files and everything in hidden folders
            const QString suffix = it.fileInfo().suffix().toLower();
            const bool isImage = imageSuffixes().contains(suffix);
            if (!isImage && !videoSuffixes().contains(suffix))
                continue;
            struct stat status{};
            // A file that vanished since it was listed fails here and is not marked as seen, so
            // its old row goes too.
            if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
                continue;
            // Must come before the check for unchanged files, or their rows would be deleted
            // below.
            seen.insert(path);
            const qint64 mtimeNs = nanosecondsOfTime(status.st_mtim);
            const auto found = known.constFind(path);
            // Same size and time: the stored row stands. This holds for unreadable files too,
            // which are tried again once they change.
            if (found != known.constEnd() && found->size == status.st_size && found->mtimeNs == mtimeNs)
                continue;
            Row row;
            row.path = path;
            row.size = status.st_size;
            row.mtimeNs = mtimeNs;
            std::optional<Date> dated;
            if (isImage) {
                if (const auto facts = readImageFacts(path, m_options.timeZone)) {
                    row.kind = MediaKind::image;
                    row.width = facts->width;
                    row.height = facts->height;
                    row.camera = facts->hasCameraTags;
                    row.latitude = facts->latitude;
                    row.longitude = facts->longitude;
                    dated = facts->takenAt;
                }
            } else if (const auto facts = FFmpegVideoTranscoder::probe(path)) {
                row.kind = MediaKind::video;
                row.width = facts->width;
                row.height = facts->height;
                row.duration = facts->durationSeconds;
                dated = facts->creationTime;
            }
            // The file's own tag comes first, then the birth time, then the modification time. The
            // last is at hand for each file, so row.created can be dereferenced when it is bound.
            row.created = dated ? dated : birthTimeOf(path);
            if (!row.created)
                row.created = Date::fromUnixSeconds(double(mtimeNs) / 1e9);
            // SQLite refuses new bindings on a statement that has run until it is reset.
            upsert.reset();
            upsert.bindText(1, row.path);
            upsert.bindInt64(2, row.size);
            upsert.bindInt64(3, row.mtimeNs);
            upsert.bindInt64(4, qint64(row.kind));
            upsert.bindInt64(5, row.width);
            upsert.bindInt64(6, row.height);
            upsert.bindDouble(7, row.duration);
            // Stored relative to Date's reference date, not as Unix seconds; allAssets() reads it
            // back with the matching Date constructor.
            upsert.bindDouble(8, row.created->secondsSinceReferenceDate());
            upsert.bindInt64(9, row.camera ? 1 : 0);
            // Null rather than 0, because 0 is a real place on the equator or the prime meridian.
            row.latitude ? upsert.bindDouble(10, *row.latitude) : upsert.bindNull(10);
            row.longitude ? upsert.bindDouble(11, *row.longitude) : upsert.bindNull(11);
            upsert.run();
        }
    }
    // A folder that cannot be listed yields no files, so its rows are dropped here and its files
    // are read afresh once it is back.
    SqliteStatement remove = m_database->prepare("DELETE FROM media WHERE path = ?1");
    for (auto it = known.constBegin(); it != known.constEnd(); ++it) {
        if (seen.contains(it.key()))
            continue;
        remove.reset();
        remove.bindText(1, it.key());
        remove.run();
    }
    transaction.commit();
}

// An asset of one indexed file, its main resource.
PhotoAsset FolderPhotoLibrary::assetOf(const Row& row, PhotoMediaType type, PhotoResource::Kind kind)
{
    PhotoAsset asset;
    asset.localIdentifier = identifierOf(row.path);
    asset.mediaType = type;
    asset.creationDate = row.created;
    asset.pixelWidth = row.width;
    asset.pixelHeight = row.height;
    // The main file must be the first resource: sorting, thumbnail() and addVideo() take
    // resources.first().
    asset.resources.append({kind, row.size, row.path});
    return asset;
}

// Walks the folders on each call, so a fetch reflects the current files at the cost of a scan.
QList<PhotoAsset> FolderPhotoLibrary::allAssets()
{
    refresh();
    QList<Row> rows;
    if (m_database) {
        // The column order here must match the numbers used below, which count from 0, while the
        // bindings in refresh() count from 1.
        SqliteStatement select = m_database->prepare(
            "SELECT path, size, mtime_ns, kind, width, height, duration, created, camera, latitude, longitude FROM media "
            "WHERE kind != 2");
        while (select.next()) {
            Row row;
            row.path = select.text(0);
            row.size = select.int64(1);
            row.mtimeNs = select.int64(2);
            row.kind = MediaKind(select.int64(3));
            row.width = int(select.int64(4));
            row.height = int(select.int64(5));
            row.duration = select.real(6);
            if (!select.isNull(7))
                row.created = Date(select.real(7));
            row.camera = select.int64(8) != 0;
            if (!select.isNull(9))
                row.latitude = select.real(9);
            if (!select.isNull(10))
                row.longitude = select.real(10);
            rows.append(row);
        }
    }
    // A picture's same-named ".mov" is its motion: keyed by folder and name without suffix, lower-cased.
    auto pairKey = [](const QString& path) {
        // "/p/IMG_1.HEIC" and "/p/img_1.mov" both give "/p/img_1". Only the last suffix is cut:
        // "a.b.jpg" keeps "a.b".
        const QFileInfo info(path);
        return (info.path() + QLatin1Char('/') + info.completeBaseName()).toLower();
    };
    // Points into `rows`, so that list must not change while the map is in use. If two .mov files
    // share a key, the later one wins and the other stays a video of its own.
    QHash<QString, const Row*> motions;
    for (const Row& row : std::as_const(rows)) {
        if (row.kind == MediaKind::video && QFileInfo(row.path).suffix().toLower() == QLatin1String("mov"))
            motions.insert(pairKey(row.path), &row);
    }
    // Videos already attached to a picture, which must not show up a second time. Two pictures
    // with the same key, such as a .heic and a .jpg, both carry the same video.
    QSet<QString> paired;
    QList<PhotoAsset> assets;
    for (const Row& row : std::as_const(rows)) {
        if (row.kind != MediaKind::image)
            continue;
        PhotoAsset asset = assetOf(row, PhotoMediaType::image, PhotoResource::Kind::photo);
        asset.latitude = row.latitude;
        asset.longitude = row.longitude;
        const QString name = QFileInfo(row.path).fileName();
        // Besides the name, a PNG without camera tags is taken for a screenshot.
        if (isScreenshotName(name) || (QFileInfo(row.path).suffix().toLower() == QLatin1String("png") && !row.camera))
            asset.mediaSubtypes |= PhotoAsset::screenshotSubtype;
        // value() gives a null pointer for an absent key, so a picture without motion skips this
        // block.
        if (const Row* motion = motions.value(pairKey(row.path))) {
            asset.mediaSubtypes |= PhotoAsset::livePhotoSubtype;
            asset.resources.append({PhotoResource::Kind::pairedVideo, motion->size, motion->path});
            paired.insert(motion->path);
        }
        assets.append(asset);
    }
    // Needs its own pass after the pictures, since `paired` is complete only then.
    for (const Row& row : std::as_const(rows)) {
        if (row.kind != MediaKind::video || paired.contains(row.path))
            continue;
        PhotoAsset asset = assetOf(row, PhotoMediaType::video, PhotoResource::Kind::video);
        asset.durationSeconds = row.duration;
        assets.append(asset);
    }
    // Newest first, undated assets last, equal dates by path. This fixed order makes a limit in
    // fetchAssets() pick the newest assets.
    std::stable_sort(assets.begin(), assets.end(), [](const PhotoAsset& a, const PhotoAsset& b) {
        const Date da = a.creationDate.value_or(Date::distantPast());
        const Date db = b.creationDate.value_or(Date::distantPast());
        return da != db ? da > db : a.resources.first().path < b.resources.first().path;
    });
    return assets;
}

// A limit of 0 or less means no limit.
QList<PhotoAsset> FolderPhotoLibrary::fetchAssets(PhotoMediaType type, std::optional<SubtypeFilter> filter, int limit)
{
    QList<PhotoAsset> out;
    for (const PhotoAsset& asset : allAssets()) {
        if (asset.mediaType != type)
            continue;
        // With filter->set true, assets having the bit stay; with false, those without it.
        if (filter && bool(asset.mediaSubtypes & filter->bit) != filter->set)
            continue;
        out.append(asset);
        if (limit > 0 && out.size() >= limit)
            break;
    }
    return out;
}

// The result follows the order of the identifiers asked for. Unknown ones are skipped without an
// error, so the list can be shorter than the request, and a repeated identifier gives its asset
// twice.
QList<PhotoAsset> FolderPhotoLibrary::fetchAssets(const QStringList& identifiers)
{
    QHash<QString, PhotoAsset> byId;
    for (const PhotoAsset& asset : allAssets())
        byId.insert(asset.localIdentifier, asset);
    QList<PhotoAsset> out;
    for (const QString& id : identifiers) {
        const auto found = byId.constFind(id);
        if (found != byId.constEnd())
            out.append(*found);
    }
    return out;
}

// Gives a null image for videos; for a live photo the first resource is the still picture.
QImage FolderPhotoLibrary::thumbnail(const PhotoAsset& asset, QSize target)
{
    if (asset.mediaType != PhotoMediaType::image || asset.resources.isEmpty())
        return {};
    return decodeImage(asset.resources.first().path, target);
}

void FolderPhotoLibrary::trash(const QString& path)
{
    m_options.moveItemToTrash(path, trashTimeoutSeconds);
}

// Takes every resource, so a live photo's video goes with its picture.
void FolderPhotoLibrary::deleteAssets(const QList<PhotoAsset>& assets)
{
    for (const PhotoAsset& asset : assets) {
        for (const PhotoResource& resource : asset.resources)
            trash(resource.path);
    }
}

// Leaves the picture itself; once the video is gone from the folders, the next fetch lists it
// without the live photo subtype.
void FolderPhotoLibrary::deletePairedVideos(const QList<PhotoAsset>& assets)
{
    for (const PhotoAsset& asset : assets) {
        for (const PhotoResource& resource : asset.resources) {
            if (resource.kind == PhotoResource::Kind::pairedVideo || resource.kind == PhotoResource::Kind::fullSizePairedVideo)
                trash(resource.path);
        }
    }
}

// Moves `file` into the original's folder under a free name and returns its asset. Throws when the
// original has no resource, the file cannot be placed, or the result cannot be read; in the last
// case the file has already been moved.
PhotoAsset FolderPhotoLibrary::addVideo(const QString& file, const PhotoAsset& original)
{
    if (original.resources.isEmpty())
        throw VideoTranscodeError(QStringLiteral("the original has no file"));
    const QFileInfo source(original.resources.first().path);
    QString target = source.path() + QLatin1Char('/') + source.completeBaseName() + QStringLiteral(".hevc.mp4");
    // For "trip.mov" this tries "trip.hevc.mp4", then "trip.hevc-2.mp4", "trip.hevc-3.mp4" and so
    // on. A free name is needed because neither QFile::rename nor QFile::copy overwrites a file.
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = source.path() + QLatin1Char('/') + source.completeBaseName() + QStringLiteral(".hevc-%1.mp4").arg(n);
    }
    // A rename on one file system; a copy (then the work file goes) across file systems.
    if (!QFile::rename(file, target)) {
        if (!QFile::copy(file, target))
            throw VideoTranscodeError(QStringLiteral("cannot put the new video beside the original"));
        QFile::remove(file);
    }
    // The file keeps the original's modification time, so it sorts where the original did.
    struct stat status{};
    if (::stat(QFile::encodeName(source.filePath()).constData(), &status) == 0) {
        // utimensat expects the access time first, then the modification time. Both are set before
        // the lookup below, so refresh() stores the final time and need not read the file again at
        // the next fetch.
        const struct timespec times[2] = {status.st_atim, status.st_mtim};
        ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0);
    }
    // The lookup runs refresh(), which probes the new file. One that does not open as a video is
    // stored as unreadable and left out, so the loop finds nothing and the throw is reached.
    for (const PhotoAsset& asset : fetchAssets(QStringList{identifierOf(target)}))
        return asset;
    throw VideoTranscodeError(QStringLiteral("the new video is not readable"));
}

} // namespace quorvel
