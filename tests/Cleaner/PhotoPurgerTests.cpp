#include "QuorvelKit/Cleaner/AIPhotoPurgerEngine.h"
#include "QuorvelKit/Cleaner/PerceptualHash.h"
#include "QuorvelKit/Foundation/CancellationError.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>

#include <random>
#include <stdexcept>

using namespace quorvel;

namespace {

using Issue = AIPhotoPurgerEngine::ImageQualityIssue;
using Category = PhotoCleanupCandidate::Category;

// A scene of shapes on a gradient, different for each seed, with a little noise.
QImage scene(int seed, QSize size = {320, 240}, int noiseSeed = 0)
{
    // The new image holds uninitialised pixels; the gradient fill below covers its whole
    // rectangle, so the picture is fully defined.
    QImage image(size, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv((seed * 67) % 360, 120, 230));
    gradient.setColorAt(1, QColor::fromHsv((seed * 67 + 150) % 360, 200, 60));
    QPainter painter(&image);
    painter.fillRect(image.rect(), gradient);
    // The shapes come from a generator seeded by the scene number alone, so two calls with the
    // same seed and size give the same picture. The tests rely on this for identical copies.
    std::mt19937 random(seed);
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(QColor::fromHsv(int(random() % 360), 255, int(80 + random() % 170)));
        painter.setPen(Qt::NoPen);
        // The corner lies at 0 to 99 percent of each side and the extent is 15 to 44 percent of
        // it, so a shape can run past the edge and be clipped. Everything scales with the size.
        const QRectF r(double(random() % 100) / 100 * size.width(), double(random() % 100) / 100 * size.height(),
                       size.width() * (0.15 + double(random() % 30) / 100), size.height() * (0.15 + double(random() % 30) / 100));
        (i % 2 ? painter.drawEllipse(r) : painter.drawRect(r));
    }
    // Painting must end before the pixels are read and changed directly below.
    painter.end();
    // Noise has its own generator, so it leaves the layout of the shapes alone. A seed of 0 means
    // no noise.
    if (noiseSeed) {
        std::mt19937 noise(noiseSeed);
        // One draw for every 50 pixels: 640 × 480 gives 6,144. The XOR flips the low four bits of
        // red, green and blue, which shifts a channel by at most 15; hitting a pixel twice
        // restores it.
        for (int n = 0; n < size.width() * size.height() / 50; ++n) {
            const int x = int(noise() % quint32(size.width())), y = int(noise() % quint32(size.height()));
            image.setPixel(x, y, image.pixel(x, y) ^ 0x0f0f0f);
        }
    }
    return image;
}

QImage reencoded(const QImage& image, const char* format, int quality)
{
    // Encodes into memory and decodes again, so a lossy format leaves its artefacts in the
    // returned picture while the dimensions stay the same.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return QImage::fromData(bytes, format);
}

// The library in memory: assets, their pictures, and what changes were made.
class FakePhotoLibrary final : public PhotoLibrary {
public:
    PhotoAuthorizationStatus status = PhotoAuthorizationStatus::authorized;
    QList<PhotoAsset> assets;
    QHash<QString, QImage> pictures;
    QStringList deleted;
    QStringList videosDropped;
    // An id in this set makes the paired-video removal throw when it reaches that asset.
    QSet<QString> refuseVideoDrop;
    QList<QPair<QString, QString>> added; // (file, original id)
    // Counts write operations: one for each delete call however many assets it holds, one for each
    // paired video dropped and one for each video added. Tests compare it to show that a call
    // wrote nothing.
    int changes = 0;

    // The returned reference points into the list, so a later add may invalidate it.
    PhotoAsset& add(PhotoAsset asset)
    {
        assets.append(asset);
        return assets.last();
    }

    PhotoAuthorizationStatus authorizationStatus() override { return status; }
    PhotoAuthorizationStatus requestAuthorization() override { return status; }
    QList<PhotoAsset> fetchAssets(PhotoMediaType type, std::optional<SubtypeFilter> filter, int limit) override
    {
        QList<PhotoAsset> out;
        for (const PhotoAsset& asset : assets) {
            // Deleted assets stay in the list and are merely hidden here, so a fetch after a
            // delete behaves as if they were gone.
            if (asset.mediaType != type || deleted.contains(asset.localIdentifier))
                continue;
            // A filter can demand that a subtype bit is set or that it is clear: with set false, a
            // screenshot filter returns the images that are not screenshots.
            if (filter && bool(asset.mediaSubtypes & filter->bit) != filter->set)
                continue;
            out.append(asset);
        }
        // Newest first. Undated assets count as the distant past and so go last, and the stable
        // sort keeps assets with equal dates in the order they were added.
        std::stable_sort(out.begin(), out.end(), [](const PhotoAsset& a, const PhotoAsset& b) {
            return a.creationDate.value_or(Date::distantPast()) > b.creationDate.value_or(Date::distantPast());
        });
        // The cut comes after the sort, so it keeps the newest. A limit of 0 or less means no
        // limit.
        if (limit > 0 && out.size() > limit)
            out.resize(limit);
        return out;
    }
    QList<PhotoAsset> fetchAssets(const QStringList& identifiers) override
    {
        // Results follow the order of the requested ids. Unknown or deleted ids are dropped
        // without an error, so the caller may get fewer assets than it asked for.
        QList<PhotoAsset> out;
        for (const QString& id : identifiers) {
            for (const PhotoAsset& asset : assets) {
                if (asset.localIdentifier == id && !deleted.contains(id))
                    out.append(asset);
            }
        }
        return out;
    }
    QImage thumbnail(const PhotoAsset& asset, QSize target) override
    {
        // An asset without a registered picture yields a null image, which is how a test stands
        // for a thumbnail that cannot be had. Otherwise the aspect ratio is kept, so one side may
        // come out shorter than the target.
        const QImage picture = pictures.value(asset.localIdentifier);
        return picture.isNull() ? picture : picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void deleteAssets(const QList<PhotoAsset>& gone) override
    {
        ++changes;
        for (const PhotoAsset& asset : gone)
            deleted.append(asset.localIdentifier);
    }
    void deletePairedVideos(const QList<PhotoAsset>& live) override
    {
        // Assets are handled one by one, and a refusal throws before that asset is counted. Those
        // earlier in the list stay recorded as dropped.
        for (const PhotoAsset& asset : live) {
            if (refuseVideoDrop.contains(asset.localIdentifier))
                throw std::runtime_error("refused");
            ++changes;
            videosDropped.append(asset.localIdentifier);
        }
    }
    PhotoAsset addVideo(const QString& file, const PhotoAsset& original) override
    {
        ++changes;
        added.append({QFileInfo(file).fileName(), original.localIdentifier});
        // The returned copy gets its own id but is not put into the asset list, so later fetches
        // do not find it. Only the file's name is recorded, without its folder.
        PhotoAsset copy = original;
        copy.localIdentifier += QStringLiteral("-hevc");
        return copy;
    }
};

PhotoAsset image(const char* id, std::optional<double> unixSeconds, quint32 subtypes = 0, std::optional<qint64> size = 1000)
{
    PhotoAsset asset;
    asset.localIdentifier = QString::fromUtf8(id);
    asset.mediaType = PhotoMediaType::image;
    asset.mediaSubtypes = subtypes;
    // Without a time the creation date is left unset, which makes the photo undated for sorting
    // and matching.
    if (unixSeconds)
        asset.creationDate = Date::fromUnixSeconds(*unixSeconds);
    asset.pixelWidth = 320;
    asset.pixelHeight = 240;
    asset.resources = {{PhotoResource::Kind::photo, size, QString()}};
    return asset;
}

PhotoAsset video(const char* id, double unixSeconds, double duration, std::optional<qint64> size, QString path = {})
{
    PhotoAsset asset = image(id, unixSeconds, 0, size);
    asset.mediaType = PhotoMediaType::video;
    asset.durationSeconds = duration;
    // Replaces the photo resource that the image helper put in, so the video resource is the only
    // one. A path matters where a test needs a real file behind the asset.
    asset.resources = {{PhotoResource::Kind::video, size, path}};
    return asset;
}

QStringList idsOf(const QList<PhotoCleanupCandidate>& candidates)
{
    // Keeps the candidates' order, so comparing the ids also checks how the engine sorted them.
    QStringList ids;
    for (const PhotoCleanupCandidate& candidate : candidates)
        ids.append(candidate.id);
    return ids;
}

class FakeTranscoder final : public VideoTranscoder {
public:
    qint64 outputBytes = 10;
    bool plays = true;
    // Makes the transcoder spin until its token is cancelled, so a test that sets this must cancel
    // the token or the call never returns.
    bool waitForCancel = false;
    void transcodeToHevc(const QString&, const QString& output, const CancellationToken& cancellation) override
    {
        if (waitForCancel) {
            while (!cancellation.isCancelled())
                QThread::yieldCurrentThread();
            throw CancellationError();
        }
        QFile file(output);
        // A file that cannot be opened and a short write both raise the transcoder's own error. On
        // success the output has exactly the configured number of bytes, which lets a test choose
        // the size the engine will find.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(outputBytes, 'v')) != outputBytes)
            throw VideoTranscodeError(QStringLiteral("cannot write"));
    }
    bool decodes(const QString&) override { return plays; }
};

class PhotoPurgerFixture : public ::testing::Test {
protected:
    // Shared with every engine the fixture builds, so a test can change the fakes between calls
    // and inspect them afterwards.
    std::shared_ptr<FakePhotoLibrary> library = std::make_shared<FakePhotoLibrary>();
    std::shared_ptr<FakeTranscoder> transcoder = std::make_shared<FakeTranscoder>();
    QTemporaryDir work;
    Date now = Date::fromUnixSeconds(1'709'208'000); // 29 February 2024, 12:00 UTC

    // The clock and folder callbacks capture the fixture, so an engine must not outlive it. Tests
    // chain the call and its result in one expression, which keeps the temporary engine alive
    // until the result has been returned.
    std::unique_ptr<AIPhotoPurgerEngine> engine()
    {
        AIPhotoPurgerEngine::Dependencies dependencies;
        dependencies.library = library;
        dependencies.transcoder = transcoder;
        dependencies.now = [this] { return now; };
        // A fixed zone keeps the calendar-day checks independent of the machine running the tests.
        dependencies.timeZone = QTimeZone::utc();
        dependencies.workFolder = [this] { return work.path(); };
        return std::make_unique<AIPhotoPurgerEngine>(std::move(dependencies));
    }
};

TEST(PhotoQuality, EvaluateImageQualityTable)
{
    auto filled = [](int w, int h, uchar value) { return QByteArray(qsizetype(w) * h, char(value)); };
    // In a checkerboard the four direct neighbours of an inner pixel all hold the other value. The
    // variances in the labels match a four-neighbour Laplacian: a step of 8 gives plus or minus
    // 32, hence 1024, and a step of 1 gives plus or minus 4, hence 16.
    auto checkerboard = [](int w, int h, uchar low, uchar high) {
        QByteArray bytes(qsizetype(w) * h, '\0');
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                bytes[qsizetype(y) * w + x] = char((x + y) % 2 ? high : low);
        return bytes;
    };
    struct Case {
        const char* what;
        QByteArray values;
        int width;
        int height;
        std::optional<Issue> expected;
    };
    // Too narrow or too short an input gives no verdict rather than an issue. All black has
    // neither light nor detail and must be reported as too dark, not blurry. The 0/1 board
    // averages just 0.5 yet must come out as blurry, so low brightness alone does not decide.
    const Case cases[] = {
        {"narrower than 8", filled(7, 100, 0), 7, 100, std::nullopt},
        {"fewer values than width × height", filled(8, 7, 0), 8, 8, std::nullopt},
        {"all black", filled(8, 8, 0), 8, 8, Issue::tooDark},
        {"all grey", filled(8, 8, 128), 8, 8, Issue::blurry},
        {"high-contrast checkerboard", checkerboard(16, 16, 0, 255), 16, 16, std::nullopt},
        {"dark but detailed (variance 16)", checkerboard(8, 8, 0, 1), 8, 8, Issue::blurry},
        {"bright and just sharp (variance 1024)", checkerboard(8, 8, 100, 108), 8, 8, std::nullopt},
        {"bright with faint texture (variance 16)", checkerboard(8, 8, 100, 101), 8, 8, Issue::blurry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AIPhotoPurgerEngine::evaluateImageQuality(c.values, c.width, c.height), c.expected);
    }
    EXPECT_EQ(AIPhotoPurgerEngine::badge(Issue::tooDark), QStringLiteral("Too Dark"));
}

TEST(PhotoSimilarity, ThresholdSeparatesCopiesFromOtherScenes)
{
    // Labelled pairs: copies of one scene (resized, re-encoded, noisy) must
    // fall within the threshold, other scenes outside it.
    const QImage original = scene(1, {640, 480});
    // The hash is optional, and value() throws when there is none, so a picture that cannot be
    // hashed fails the test instead of being compared.
    const auto hashOf = [](const QImage& image) { return PerceptualHash::of(image).value(); };
    const quint64 anchor = hashOf(original);
    const QList<QPair<const char*, QImage>> copies{
        {"half size", original.scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)},
        {"JPEG at quality 40", reencoded(original, "JPG", 40)},
        {"noise", scene(1, {640, 480}, 5)},
        {"small thumbnail", original.scaled(96, 72, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)},
    };
    for (const auto& [what, copy] : copies) {
        SCOPED_TRACE(what);
        // The threshold itself still counts as similar, hence at most here and strictly greater
        // for the other scenes below.
        EXPECT_LE(PerceptualHash::distance(anchor, hashOf(copy)), AIPhotoPurgerEngine::similarityDistanceThreshold);
    }
    for (int seed = 2; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        EXPECT_GT(PerceptualHash::distance(anchor, hashOf(scene(seed, {640, 480}))),
                  AIPhotoPurgerEngine::similarityDistanceThreshold);
    }
    EXPECT_EQ(PerceptualHash::distance(anchor, anchor), 0.0f);
    EXPECT_FALSE(PerceptualHash::of(QImage()));
}

TEST_F(PhotoPurgerFixture, LookAlikesFollowTheirAnchorWithinADay)
{
    // Sorted by date, the run is b0 at t, the screenshot at t-1, the photo without a picture at
    // t-5, b1 to b3 at t-10 to t-30, then "other" at t-100. The screenshot shares b0's scene, so
    // it would be listed as a look-alike if it were let in.
    const double t = 1'700'000'000;
    // A burst, newest first: b0 anchors; b1, b2 identical; b3 a re-encoded copy (a look-alike, not selected).
    for (int i = 0; i < 4; ++i) {
        library->add(image(QByteArray("b" + QByteArray::number(i)).constData(), t - i * 10, 0, 1000 + i));
        library->pictures.insert(QStringLiteral("b%1").arg(i), i == 3 ? reencoded(scene(1), "JPG", 30) : scene(1));
    }
    // A different scene breaks the run and anchors anew.
    library->add(image("other", t - 100));
    library->pictures.insert(QStringLiteral("other"), scene(7));
    // The same scene 86,400 s before "other": similar (inclusive); 86,401 s: not.
    library->add(image("day-edge", t - 100 - 86400));
    library->pictures.insert(QStringLiteral("day-edge"), scene(7));
    // One second from "day-edge" but 86,401 s from "other". Its absence from the expected list
    // shows that time is measured from the anchor, not from the previous look-alike.
    library->add(image("past-day", t - 100 - 86401));
    library->pictures.insert(QStringLiteral("past-day"), scene(7));
    // Undated photos come last; one is never similar to its anchor and becomes the next anchor.
    library->add(image("undated-1", std::nullopt));
    library->pictures.insert(QStringLiteral("undated-1"), scene(7));
    library->add(image("no-picture", t - 5)); // skipped, the anchor stays
    // Screenshots never take part.
    library->add(image("shot", t - 1, PhotoAsset::screenshotSubtype));
    library->pictures.insert(QStringLiteral("shot"), scene(1));

    const PhotoScanResult result = engine()->scanLibrary().result();
    EXPECT_EQ(idsOf(result.similar), (QStringList{"b1", "b2", "b3", "day-edge"}));
    QStringList selected, anchors;
    for (const PhotoCleanupCandidate& c : result.similar) {
        if (c.isSelected)
            selected.append(c.id);
        anchors.append(c.anchorID.value_or(QString()));
        EXPECT_EQ(c.category, Category::similar);
    }
    // The exact copies start selected, while the re-encoded b3 is listed and left for the user to
    // decide.
    EXPECT_EQ(selected, (QStringList{"b1", "b2", "day-edge"}));
    EXPECT_EQ(anchors, (QStringList{"b0", "b0", "b0", "other"}));
    // Only selected candidates count, so b3's 1,003 bytes are left out and the sum is 3,003.
    EXPECT_EQ(result.totalReclaimableBytes(), 1001u + 1002u + 1000u);
    EXPECT_TRUE(result.screenshots.size() == 1 && result.screenshots.first().id == QStringLiteral("shot"));
}

TEST_F(PhotoPurgerFixture, ListsScreenshotsLargeVideosLivePhotosAndQualityIssues)
{
    const double t = 1'700'000'000;
    // A video without a recorded size is estimated from its length at 2,500,000 bytes a second: 40
    // s gives 100,000,000, and 10 s gives 25,000,000.
    library->add(video("long-unsized", t, 40, std::nullopt));  // 100,000,000 estimated
    library->add(video("short-unsized", t - 1, 10, std::nullopt)); // 25,000,000: not large
    library->add(video("big", t - 2, 5, 60'000'000));
    PhotoAsset live = image("live", t, PhotoAsset::livePhotoSubtype);
    live.resources.append({PhotoResource::Kind::pairedVideo, std::nullopt, QString()});
    library->add(live);
    PhotoAsset liveSized = image("live-sized", t - 1, PhotoAsset::livePhotoSubtype);
    liveSized.resources.append({PhotoResource::Kind::pairedVideo, 3'000'000, QString()});
    library->add(liveSized);
    library->add(image("shot-new", t, PhotoAsset::screenshotSubtype));
    library->add(image("shot-old", t - 50, PhotoAsset::screenshotSubtype, std::nullopt)); // 320 × 240 / 2
    library->add(image("dark", t - 3));
    library->pictures.insert(QStringLiteral("dark"), QImage(200, 150, QImage::Format_RGB32));
    library->pictures[QStringLiteral("dark")].fill(Qt::black);
    library->add(image("sharp", t - 4));
    library->pictures.insert(QStringLiteral("sharp"), scene(3));

    const PhotoScanResult result = engine()->scanLibrary().result();
    EXPECT_EQ(idsOf(result.largeVideos), (QStringList{"long-unsized", "big"}));
    EXPECT_EQ(result.largeVideos.first().fileSizeBytes, 100'000'000u);
    EXPECT_EQ(result.largeVideos.first().durationSeconds, 40.0);
    // The older photo comes first because its paired video is larger: 3,000,000 against the
    // 2,200,000 assumed when no size is recorded.
    EXPECT_EQ(idsOf(result.livePhotos), (QStringList{"live-sized", "live"}));
    EXPECT_EQ(result.livePhotos.last().fileSizeBytes, 2'200'000u);
    EXPECT_EQ(result.livePhotos.last().detailBadge, QStringLiteral("Live Video"));
    // Screenshots go by date, not size: the newer one leads with 1,000 bytes although the older is
    // estimated at 320 × 240 / 2 = 38,400.
    EXPECT_EQ(idsOf(result.screenshots), (QStringList{"shot-new", "shot-old"}));
    EXPECT_EQ(result.screenshots.last().fileSizeBytes, 38'400u);
    EXPECT_EQ(idsOf(result.blurryOrDark), QStringList{"dark"});
    EXPECT_EQ(result.blurryOrDark.first().detailBadge, QStringLiteral("Too Dark"));
    EXPECT_EQ(result.totalReclaimableBytes(), 0u); // nothing here starts selected
    // Two large videos, two live photos, two screenshots and one dark photo. "dark" and "sharp"
    // show different scenes, so neither adds a look-alike.
    EXPECT_EQ(result.allCount(), 7);

    // The assets are still in the library, so the empty result comes from the refused access
    // alone.
    library->status = PhotoAuthorizationStatus::denied;
    const PhotoScanResult denied = engine()->scanLibrary().result();
    EXPECT_EQ(denied, PhotoScanResult{});
    EXPECT_EQ(denied.allCount(), 0);
}

TEST_F(PhotoPurgerFixture, SwipeDeckOnThisDayAndLimit)
{
    const double leapDay2020 = 1'582'977'600; // 29 February 2020, 12:00 UTC
    library->add(image("leap-2020", leapDay2020));
    library->add(image("leap-today", 1'709'200'000));
    library->add(image("march-1", leapDay2020 + 86400));
    library->add(image("undated", std::nullopt));
    // The first argument limits the deck to photos taken on today's month and day in any year. The
    // clock stands at 29 February, so 1 March and the undated photo are left out.
    EXPECT_EQ(idsOf(engine()->scanSwipeDeck(true, 80).result()), (QStringList{"leap-today", "leap-2020"}));

    library->assets.clear();
    for (int i = 0; i < 50; ++i)
        library->add(image(QByteArray("p" + QByteArray::number(i)).constData(), 1'600'000'000 - i));
    // With the day filter off, these September 2020 photos qualify. The limit is an upper bound:
    // 80 returns the 50 there are, and 3 returns three.
    const QList<PhotoCleanupCandidate> deck = engine()->scanSwipeDeck(false, 80).result();
    ASSERT_EQ(deck.size(), 50);
    for (const PhotoCleanupCandidate& c : deck)
        EXPECT_TRUE(c.category == Category::similar && !c.isSelected);
    EXPECT_EQ(engine()->scanSwipeDeck(false, 3).result().size(), 3);
}

TEST_F(PhotoPurgerFixture, DeleteAndConvertLivePhotos)
{
    library->add(image("a", 1));
    library->add(image("b", 2));
    library->add(image("c", 3));
    // The count covers assets that were found, so the unknown id adds nothing.
    EXPECT_EQ(engine()->moveToRecentlyDeleted({"a", "gone", "c"}).result(), 2);
    EXPECT_EQ(library->deleted, (QStringList{"a", "c"}));
    EXPECT_EQ(engine()->moveToRecentlyDeleted({}).result(), 0);
    // Both assets went in a single delete call, and the empty request made none.
    EXPECT_EQ(library->changes, 1);

    using Conversion = AIPhotoPurgerEngine::LivePhotoConversion;
    // An ordinary photo has no paired video to drop, so the result is empty and the library is not
    // written to.
    EXPECT_EQ(engine()->convertLivePhotosToStill({"b"}).result(), Conversion{});
    EXPECT_EQ(library->changes, 1);

    PhotoAsset one = image("live-1", 4, PhotoAsset::livePhotoSubtype);
    one.resources.append({PhotoResource::Kind::pairedVideo, 3'000'000, QString()});
    PhotoAsset two = image("live-2", 5, PhotoAsset::livePhotoSubtype);
    two.resources.append({PhotoResource::Kind::pairedVideo, std::nullopt, QString()});
    PhotoAsset refused = image("live-3", 6, PhotoAsset::livePhotoSubtype);
    library->add(one);
    library->add(two);
    library->add(refused);
    library->refuseVideoDrop.insert(QStringLiteral("live-3"));
    // Two photos are converted, saving the recorded 3,000,000 plus the assumed 2,200,000 bytes.
    // "b" and "live-3" add nothing and do not stop the others from counting.
    EXPECT_EQ(engine()->convertLivePhotosToStill({"live-1", "b", "live-2", "live-3"}).result(), (Conversion{2, 5'200'000}));
    EXPECT_EQ(library->videosDropped, (QStringList{"live-1", "live-2"}));
}

TEST_F(PhotoPurgerFixture, CompressionReplacesTheOriginalOnlyWithASmallerPlayableFile)
{
    const QString source = work.path() + QStringLiteral("/clip.mov");
    {
        // The inner scope closes the file, so its 1,000 bytes are written out before the engine
        // looks at it.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'm'));
    }
    library->add(video("clip", 1, 10, 999'999'999, source)); // the recorded size is stale: the file's own counts
    library->add(image("photo", 2));
    // Finds temporary outputs by name. The source clip shares the folder but does not match the
    // pattern.
    auto leftovers = [this] { return QDir(work.path()).entryList({QStringLiteral("quorvel_hevc_*")}, QDir::Files); };
    // Turns each outcome into a number: the error's kind, -1 for cancellation and 99 for success,
    // so an unexpected success shows up as a mismatch.
    auto kindOf = [this](const QString& id, CancellationToken token = {}) {
        try {
            engine()->compressVideo(id, token).result();
        } catch (const AIPhotoPurgerEngine::VideoCompressionError& error) {
            return int(error.kind());
        } catch (const CancellationError&) {
            return -1;
        }
        return 99;
    };
    using Kind = AIPhotoPurgerEngine::VideoCompressionError::Kind;

    // The photo does exist, but an id that is not a video is reported just like an unknown one.
    EXPECT_EQ(kindOf(QStringLiteral("photo")), int(Kind::assetNotFound));
    EXPECT_EQ(kindOf(QStringLiteral("missing")), int(Kind::assetNotFound));
    transcoder->outputBytes = 1000; // exactly the original's size
    EXPECT_EQ(kindOf(QStringLiteral("clip")), int(Kind::noSpaceSaved));
    transcoder->outputBytes = 400;
    // At 400 bytes the output would pass the size check, so the failure comes from it not playing.
    transcoder->plays = false;
    EXPECT_EQ(kindOf(QStringLiteral("clip")), int(Kind::exportFailed));
    transcoder->plays = true;
    transcoder->waitForCancel = true;
    CancellationToken token;
    // Cancelled before the call, so the waiting transcoder cannot hang.
    token.cancel();
    EXPECT_EQ(kindOf(QStringLiteral("clip"), token), -1);
    // Checked after the failed and cancelled attempts: none may leave a temporary file, add a
    // video or delete the original.
    EXPECT_TRUE(leftovers().isEmpty());
    EXPECT_TRUE(library->deleted.isEmpty() && library->added.isEmpty());

    transcoder->waitForCancel = false;
    const auto result = engine()->compressVideo(QStringLiteral("clip")).result();
    // Original size, new size and bytes saved: 1000 - 400 = 600. The first value is the file's
    // real size, not the 999,999,999 recorded for the asset.
    EXPECT_EQ(result, (AIPhotoPurgerEngine::VideoCompressionResult{1000, 400, 600}));
    // Stops the test here if nothing was added, since reading the first entry of an empty list is
    // not allowed.
    ASSERT_EQ(library->added.size(), 1);
    EXPECT_EQ(library->added.first().second, QStringLiteral("clip"));
    EXPECT_EQ(library->deleted, QStringList{"clip"});
    EXPECT_TRUE(leftovers().isEmpty());

    EXPECT_EQ(AIPhotoPurgerEngine::VideoCompressionError(Kind::exportFailed, QStringLiteral("x")).description(),
              QStringLiteral("Video compression failed: x"));
}

} // namespace
