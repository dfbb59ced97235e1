/*
 * Runs the folder library and the photo engine on real files made in a temporary folder. The
 * library indexes the pictures and videos and gives each an identifier; the engine takes those
 * identifiers to convert, delete or re-encode. Both work on one library object, and its trash
 * callback deletes the file and notes the path, so a test can check exactly what was given up. The
 * two video compression tests skip themselves when the ffmpeg tool they look for is missing, and
 * the HEIC checks drop out when no HEVC encoder is found.
 */
#include "QuorvelKit/Cleaner/AIPhotoPurgerEngine.h"
#include "QuorvelKit/Cleaner/PerceptualHash.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegVideoTranscoder.h"
#include "QuorvelKit/Platform/Linux/Media/FolderPhotoLibrary.h"
#include "tests/Cleaner/PhotoFixtures.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <exiv2/exiv2.hpp>
#include <libheif/heif.h>

#include <random>
#include <sys/stat.h>

using namespace quorvel;

// libx265 keeps a block for each encoder it opens (FFmpeg's and libheif's
// alike) that nothing can release. Named here, in the program itself, so the
// suppression holds however the test is started.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this hook by its exact name at run time, which is why it has C linkage
    // and stands outside the unnamed namespace. The pattern hides leaks whose stack mentions
    // libx265; others are still reported.
    return "leak:libx265\n";
}

namespace {

using test::fixtureScene;
using test::runFfmpeg;

// Adds camera tags to a picture that already exists. The time is local to the fixed offset of
// +02:00, so 14:00:00 means 12:00 UTC.
void writeCameraTags(const QString& path, const char* taken, bool withGps)
{
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    // Reads the present metadata first, so that writing adds to it instead of replacing it with
    // these tags alone.
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Make"] = "Fixture Camera";
    exif["Exif.Image.Model"] = "FC-1";
    exif["Exif.Photo.DateTimeOriginal"] = taken;
    exif["Exif.Photo.OffsetTimeOriginal"] = "+02:00";
    if (withGps) {
        Exiv2::URationalValue latitude;
        // Degrees, minutes and seconds as fractions: 33 + 52/60 + 12/3600 = 33.87, which the S
        // reference makes -33.87. The longitude works out the same way to 151 + 12/60 + 36/3600 =
        // 151.21 east.
        latitude.read("33/1 52/1 12/1");
        exif["Exif.GPSInfo.GPSLatitudeRef"] = "S";
        exif["Exif.GPSInfo.GPSLatitude"] = latitude;
        Exiv2::URationalValue longitude;
        longitude.read("151/1 12/1 36/1");
        exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
        exif["Exif.GPSInfo.GPSLongitude"] = longitude;
    }
    // The tags are only in memory until this call puts them in the file.
    image->writeMetadata();
}

// Encodes a HEIC file with libheif; false when this machine has no HEVC encoder.
bool writeHeic(const QString& path, const QImage& picture)
{
    heif_encoder* encoder = nullptr;
    heif_context* context = heif_context_alloc();
    // Asked before anything else is made, so on failure the context is all there is to free.
    if (heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code != heif_error_Ok) {
        heif_context_free(context);
        return false;
    }
    // Three bytes to a pixel, the layout that the interleaved RGB plane below expects.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    heif_image* image = nullptr;
    heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
    heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
    // Copied row by row because the two sides may pad their rows differently: libheif reports its
    // own stride, and QImage aligns each line to four bytes. Only the pixels are copied, 480 * 3 =
    // 1440 bytes for a scene of the default width.
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(plane + qsizetype(y) * stride, rgb.constScanLine(y), std::size_t(rgb.width()) * 3);
    heif_encoder_set_lossy_quality(encoder, 80);
    heif_image_handle* handle = nullptr;
    // The file is written only if the encode succeeded. The result is kept until everything below
    // has been released, on success and failure alike.
    const bool ok = heif_context_encode_image(context, image, encoder, nullptr, &handle).code == heif_error_Ok
        && heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == heif_error_Ok;
    heif_image_handle_release(handle);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}

// ffprobe's view of a file: its first video codec and its creation time.
QJsonObject ffprobe(const QString& path)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                  {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"), QStringLiteral("json"),
                   QStringLiteral("-show_format"), QStringLiteral("-show_streams"), path});
    // If the tool fails or gives no valid JSON, the object returned is empty, and the caller's
    // comparisons fail on empty strings.
    process.waitForFinished(60000);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// Gives each test its own folders, index and list of trashed files. All of it sits under one
// temporary folder that is removed with the fixture.
class PhotoFolderFixture : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString pictures() const { return root.path() + QStringLiteral("/Pictures"); }
    QString videos() const { return root.path() + QStringLiteral("/Videos"); }
    QString work() const { return root.path() + QStringLiteral("/work"); }
    QMutex trashLock;
    QStringList trashed;

    void SetUp() override
    {
        QDir().mkpath(pictures());
        QDir().mkpath(videos());
        // The work folder is the engine's to make.
    }

    std::shared_ptr<FolderPhotoLibrary> library()
    {
        FolderPhotoLibrary::Options options;
        options.folders = {pictures(), videos()};
        // The index lies beside the two photo folders and not inside them, so it is not among the
        // files to be scanned.
        options.indexPath = root.path() + QStringLiteral("/index.sqlite");
        // A fixed zone, so a date without an offset does not depend on the machine running the
        // test.
        options.timeZone = QTimeZone::utc();
        // Really deletes the file, so a later fetch sees it gone. The path is noted under the
        // lock, since the call may come from a worker thread.
        options.moveItemToTrash = [this](const QString& path, double) {
            const QMutexLocker lock(&trashLock);
            trashed.append(path);
            QFile::remove(path);
        };
        return std::make_shared<FolderPhotoLibrary>(options);
    }

    // Shares ownership of the library, so a test can go on asking the same object what is left
    // after the engine has acted.
    std::unique_ptr<AIPhotoPurgerEngine> engine(std::shared_ptr<PhotoLibrary> photos)
    {
        AIPhotoPurgerEngine::Dependencies dependencies;
        dependencies.library = std::move(photos);
        dependencies.transcoder = std::make_shared<FFmpegVideoTranscoder>();
        // A fixed clock: 12:00 UTC on 29 February 2024, the same moment that camera.jpg is tagged
        // with.
        dependencies.now = [] { return Date::fromUnixSeconds(1'709'208'000); };
        dependencies.timeZone = QTimeZone::utc();
        dependencies.workFolder = [this] { return work(); };
        return std::make_unique<AIPhotoPurgerEngine>(std::move(dependencies));
    }

    // The pointer leads into the list passed in and is good only as long as that list lives. With
    // a temporary list the result can be tested for null within the same expression and no
    // further. A Live Photo is found by the name of its first resource, the picture.
    const PhotoAsset* find(const QList<PhotoAsset>& assets, const QString& name) const
    {
        for (const PhotoAsset& asset : assets) {
            if (QFileInfo(asset.resources.first().path).fileName() == name)
                return &asset;
        }
        return nullptr;
    }
};

TEST_F(PhotoFolderFixture, IndexesDatesScreenshotsHeicAndLivePairs)
{
    const QImage scene = fixtureScene(1);
    ASSERT_TRUE(scene.save(pictures() + QStringLiteral("/camera.jpg"), "JPG", 90));
    writeCameraTags(pictures() + QStringLiteral("/camera.jpg"), "2024:02:29 14:00:00", true);
    // This picture counts as a screenshot by its name, and diagram.png by being a PNG without
    // camera tags. The PNG phone.png gets such tags below, so it must not count.
    ASSERT_TRUE(scene.save(pictures() + QStringLiteral("/Screenshot from 2024-03-01.png")));
    ASSERT_TRUE(fixtureScene(2).save(pictures() + QStringLiteral("/diagram.png")));
    ASSERT_TRUE(QDir().mkpath(pictures() + QStringLiteral("/trip")));
    ASSERT_TRUE(scene.save(pictures() + QStringLiteral("/trip/phone.png")));
    writeCameraTags(pictures() + QStringLiteral("/trip/phone.png"), "2023:07:01 08:30:00", false);
    // The picture and the movie share the base name IMG_7, which is what pairs them.
    ASSERT_TRUE(fixtureScene(3).save(pictures() + QStringLiteral("/IMG_7.JPG"), "JPG"));
    ASSERT_TRUE(runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"), QStringLiteral("1"),
                           pictures() + QStringLiteral("/IMG_7.MOV")}));
    ASSERT_TRUE(scene.save(pictures() + QStringLiteral("/.hidden.jpg")));
    // Kept as a flag and not asserted, so the rest of the test still runs on a machine without an
    // HEVC encoder.
    const bool heic = writeHeic(pictures() + QStringLiteral("/burst.heic"), scene);

    const std::shared_ptr<FolderPhotoLibrary> photos = library();
    EXPECT_EQ(photos->authorizationStatus(), PhotoAuthorizationStatus::authorized);
    const QList<PhotoAsset> images = photos->fetchAssets(PhotoMediaType::image, std::nullopt, 0);
    // Five are camera, Screenshot, diagram, phone and IMG_7, and burst.heic makes six. The hidden
    // file is not counted, and phone.png shows that subfolders are searched.
    EXPECT_EQ(images.size(), heic ? 6 : 5);
    EXPECT_FALSE(find(images, QStringLiteral(".hidden.jpg")));

    const PhotoAsset* camera = find(images, QStringLiteral("camera.jpg"));
    ASSERT_TRUE(camera);
    // Tagged 14:00 at +02:00, hence 12:00 UTC. Ignoring the offset would give a date two hours
    // late.
    EXPECT_EQ(camera->creationDate, Date::fromIso8601(QStringLiteral("2024-02-29T12:00:00Z")));
    EXPECT_EQ(camera->pixelWidth, 480);
    EXPECT_EQ(camera->mediaSubtypes, 0u);
    // A missing position would become 0 here and fail the check, with no need to open an empty
    // optional.
    EXPECT_NEAR(camera->latitude.value_or(0), -33.87, 0.01);
    EXPECT_NEAR(camera->longitude.value_or(0), 151.21, 0.01);
    // The identifier can be worked out from the path alone; the compression tests rely on this.
    EXPECT_EQ(camera->localIdentifier, FolderPhotoLibrary::identifierOf(pictures() + QStringLiteral("/camera.jpg")));

    // Screenshots: by name, or a PNG without a camera.
    EXPECT_TRUE(find(images, QStringLiteral("Screenshot from 2024-03-01.png"))->isScreenshot());
    EXPECT_TRUE(find(images, QStringLiteral("diagram.png"))->isScreenshot());
    EXPECT_FALSE(find(images, QStringLiteral("phone.png"))->isScreenshot());

    // The picture and its same-named movie are one Live Photo; the movie is no video of its own.
    const PhotoAsset* live = find(images, QStringLiteral("IMG_7.JPG"));
    ASSERT_TRUE(live);
    EXPECT_TRUE(live->isLivePhoto());
    ASSERT_EQ(live->resources.size(), 2);
    EXPECT_EQ(AIPhotoPurgerEngine::pairedVideoSize(*live), quint64(QFileInfo(pictures() + QStringLiteral("/IMG_7.MOV")).size()));
    EXPECT_TRUE(photos->fetchAssets(PhotoMediaType::video, std::nullopt, 0).isEmpty());

    if (heic) {
        const PhotoAsset* burst = find(images, QStringLiteral("burst.heic"));
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->pixelWidth, 480);
        // The 480 by 360 picture has to fit into 256 by 256, so its longer side, the width,
        // becomes 256.
        const QImage decoded = photos->thumbnail(*burst, {256, 256});
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.width(), 256);
    }

    // Converting the Live Photo drops only its movie; deleting a photo moves its file.
    const auto purger = engine(photos);
    // The pointers found above stay valid although the files change, because the images list is
    // still held here.
    EXPECT_EQ(purger->convertLivePhotosToStill({live->localIdentifier}).result().convertedCount, 1);
    EXPECT_EQ(trashed, QStringList{pictures() + QStringLiteral("/IMG_7.MOV")});
    EXPECT_TRUE(QFile::exists(pictures() + QStringLiteral("/IMG_7.JPG")));
    // The unknown identifier is passed over without failing the call, so one deletion is counted
    // and not two.
    EXPECT_EQ(purger->moveToRecentlyDeleted({camera->localIdentifier, QStringLiteral("gone")}).result(), 1);
    EXPECT_FALSE(QFile::exists(pictures() + QStringLiteral("/camera.jpg")));
    // Fetches again: the library must notice that the file is gone and not answer from its stored
    // index.
    EXPECT_FALSE(find(photos->fetchAssets(PhotoMediaType::image, std::nullopt, 0), QStringLiteral("camera.jpg")));
}

TEST_F(PhotoFolderFixture, FixturePhotosSetTheLookAlikeThreshold)
{
    // A photo, the same photo resized and re-encoded, and an unrelated one,
    // through the library's own decoding.
    const QImage scene = fixtureScene(4, {800, 600});
    ASSERT_TRUE(scene.save(pictures() + QStringLiteral("/original.jpg"), "JPG", 92));
    ASSERT_TRUE(scene.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .save(pictures() + QStringLiteral("/resized.jpg"), "JPG", 60));
    ASSERT_TRUE(fixtureScene(5, {800, 600}).save(pictures() + QStringLiteral("/unrelated.jpg"), "JPG", 92));
    auto hashOf = [this](const char* name) {
        // A picture that cannot be decoded has no hash, and value() then throws, which fails the
        // test instead of comparing nothing.
        return PerceptualHash::of(FolderPhotoLibrary::decodeImage(pictures() + QLatin1Char('/') + QLatin1String(name), {256, 256}))
            .value();
    };
    // The engine's own limit, checked from both sides: raised too far it would take in the
    // unrelated picture, lowered too far it would lose the half-size copy saved at quality 60.
    const float threshold = AIPhotoPurgerEngine::similarityDistanceThreshold;
    EXPECT_LE(PerceptualHash::distance(hashOf("original.jpg"), hashOf("resized.jpg")), threshold);
    EXPECT_GT(PerceptualHash::distance(hashOf("original.jpg"), hashOf("unrelated.jpg")), threshold);
}

TEST_F(PhotoFolderFixture, CompressesAVideoToASmallerHevcFileKeepingItsCreationTime)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // Ten seconds at a generous bit rate: HEVC makes it much smaller.
    const QString clip = videos() + QStringLiteral("/clip.mp4");
    // A test pattern with a tone for sound. The creation time is written into the file, so the
    // date expected below can only come from its metadata, not from the time the file was made.
    ASSERT_TRUE(runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=160x120:rate=15"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                           QStringLiteral("-i"), QStringLiteral("sine=frequency=440"), QStringLiteral("-t"),
                           QStringLiteral("10"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"),
                           QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-metadata"),
                           QStringLiteral("creation_time=2023-05-06T07:08:09Z"), clip}));
    // Measured now, because the original is gone once compression succeeds.
    const qint64 originalSize = QFileInfo(clip).size();
    const std::shared_ptr<FolderPhotoLibrary> photos = library();
    const QList<PhotoAsset> found = photos->fetchAssets(PhotoMediaType::video, std::nullopt, 0);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().creationDate, Date::fromIso8601(QStringLiteral("2023-05-06T07:08:09Z")));
    // Allows a little slack, since sound and picture need not end at exactly ten seconds.
    EXPECT_NEAR(found.first().durationSeconds, 10.0, 0.2);

    // The unnamed engine lives until the end of this statement, and result() waits for the encode,
    // so the engine outlasts its own work.
    const auto result = engine(photos)->compressVideo(found.first().localIdentifier).result();
    EXPECT_EQ(result.originalBytes, quint64(originalSize));
    EXPECT_LT(result.compressedBytes, result.originalBytes);
    EXPECT_EQ(result.savedBytes, result.originalBytes - result.compressedBytes);
    EXPECT_EQ(trashed, QStringList{clip});
    // The new file lands beside the original, with hevc put before the extension: clip.mp4 becomes
    // clip.hevc.mp4.
    const QString made = videos() + QStringLiteral("/clip.hevc.mp4");
    ASSERT_TRUE(QFile::exists(made));
    EXPECT_EQ(QFileInfo(made).size(), qint64(result.compressedBytes));
    const QJsonObject probe = ffprobe(made);
    EXPECT_EQ(probe[QStringLiteral("streams")].toArray().at(0)[QStringLiteral("codec_name")].toString(), QStringLiteral("hevc"));
    // The first 19 characters run from the year to the seconds, so fractions or a zone mark after
    // them do not matter.
    EXPECT_EQ(probe[QStringLiteral("format")][QStringLiteral("tags")][QStringLiteral("creation_time")].toString().left(19),
              QStringLiteral("2023-05-06T07:08:09"));
    // The encode goes through the work folder, and nothing may stay there once the result is in
    // place.
    EXPECT_TRUE(QDir(work()).isEmpty());
    struct stat folder{};
    ASSERT_EQ(::stat(QFile::encodeName(work()).constData(), &folder), 0);
    // The mask drops the file type bits and leaves the permissions: read, write and enter for the
    // owner alone.
    EXPECT_EQ(folder.st_mode & 0777, 0700u); // made private by the engine
}

TEST_F(PhotoFolderFixture, ANotSmallerOrCancelledEncodeLeavesNoFileAndKeepsTheOriginal)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // Already HEVC at the lowest quality: a re-encode cannot be smaller.
    const QString tiny = videos() + QStringLiteral("/tiny.mp4");
    ASSERT_TRUE(runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=160x120:rate=15"), QStringLiteral("-t"), QStringLiteral("10"),
                           QStringLiteral("-c:v"), QStringLiteral("libx265"), QStringLiteral("-crf"), QStringLiteral("51"),
                           QStringLiteral("-x265-params"), QStringLiteral("log-level=error"), tiny}));
    const std::shared_ptr<FolderPhotoLibrary> photos = library();
    const auto purger = engine(photos);
    // No fetch comes before this: the identifier is made from the path, and the library has to
    // find the video by itself.
    const QString id = FolderPhotoLibrary::identifierOf(tiny);
    try {
        // An exception from the encode is thrown again by result(), so the next line runs only if
        // the compression wrongly succeeded.
        purger->compressVideo(id).result();
        ADD_FAILURE() << "a larger re-encode replaced the original";
    } catch (const AIPhotoPurgerEngine::VideoCompressionError& error) {
        EXPECT_EQ(error.kind(), AIPhotoPurgerEngine::VideoCompressionError::Kind::noSpaceSaved);
    }
    EXPECT_TRUE(QDir(work()).isEmpty());
    EXPECT_TRUE(trashed.isEmpty());

    // Cancelled while encoding: the encode stops and its file goes.
    const QString longer = videos() + QStringLiteral("/longer.mp4");
    // Sixty seconds at 30 frames a second is 1800 frames, work enough for the cancel to arrive
    // while the encode is still going.
    ASSERT_TRUE(runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                           QStringLiteral("testsrc=size=320x240:rate=30"), QStringLiteral("-t"), QStringLiteral("60"),
                           QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"), QStringLiteral("2"), longer}));
    CancellationToken token;
    QFuture<AIPhotoPurgerEngine::VideoCompressionResult> running
        = purger->compressVideo(FolderPhotoLibrary::identifierOf(longer), token);
    // A file in the work folder shows that the encode has begun. Cancelling sooner could stop it
    // before there was any file to clean up, and the check below would prove nothing.
    ASSERT_TRUE(test::waitUntil([this] { return !QDir(work()).isEmpty(); }, 60000));
    token.cancel();
    // Waiting also throws the stored exception again. By the time the future is finished the
    // partial file must already be gone, as the next line checks without waiting.
    EXPECT_THROW(running.waitForFinished(), CancellationError);
    EXPECT_TRUE(QDir(work()).isEmpty());
    EXPECT_TRUE(QFile::exists(longer));
    EXPECT_TRUE(trashed.isEmpty());
}

} // namespace
