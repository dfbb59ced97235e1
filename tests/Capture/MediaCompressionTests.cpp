// The media re-encoding vocabulary: formats, presets and codecs, the user's
// preferences with their JSON form and store, results and their savings text,
// failures, free output names, the no-replace final write and the time limit.
#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"
#include "QuorvelKit/Capture/MediaTimeLimit.h"
#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/MediaCompression.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Foundation/MediaCompressionPaths.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace quorvel {
namespace {

// A computer that can write all four picture formats and encode HEVC. Tests take a copy and remove
// what they want missing.
MediaCodecCapabilities everything()
{
    return {{QStringLiteral("public.heic"), QStringLiteral("org.webmproject.webp"), QStringLiteral("public.avif"),
             QStringLiteral("public.jpeg")},
            true};
}

TEST(MediaFormatTest, TablesOfTheThreeEnumerations)
{
    // The order is part of the check, not just the contents: availableImageFormats is expected to
    // list its formats in this same order.
    EXPECT_EQ(allCases<ImageCompressionFormat>(),
              (QList<ImageCompressionFormat>{ImageCompressionFormat::heic, ImageCompressionFormat::webp,
                                             ImageCompressionFormat::avif, ImageCompressionFormat::jpeg}));
    EXPECT_EQ(displayName(ImageCompressionFormat::webp), QStringLiteral("WebP"));
    EXPECT_EQ(fileExtension(ImageCompressionFormat::jpeg), QStringLiteral("jpg"));
    EXPECT_EQ(fileExtension(ImageCompressionFormat::avif), QStringLiteral("avif"));
    EXPECT_FALSE(supportsAlpha(ImageCompressionFormat::jpeg));
    EXPECT_EQ(typeIdentifier(ImageCompressionFormat::webp), QStringLiteral("org.webmproject.webp"));
    EXPECT_EQ(displayName(VideoCompressionPreset::smallest), QStringLiteral("Smallest File"));
    EXPECT_EQ(bitRateRatio(VideoCompressionPreset::maximumQuality), 0.75);
    EXPECT_EQ(displayName(RecordingCodec::hevc), QStringLiteral("HEVC (H.265)"));
    // An unknown name gives nullopt rather than an error. JsonReadingRules uses the same name to
    // show that a stored preset of this kind falls back to the default.
    EXPECT_EQ(fromRaw<VideoCompressionPreset>(u"tiny"), std::nullopt);
}

TEST(MediaFormatTest, CapabilitiesDecideTheAvailableFormats)
{
    MediaCodecCapabilities noWebP = everything();
    noWebP.writableImageTypes.remove(QStringLiteral("org.webmproject.webp"));
    EXPECT_FALSE(noWebP.canWrite(ImageCompressionFormat::webp));
    EXPECT_EQ(noWebP.availableImageFormats(),
              (QList<ImageCompressionFormat>{ImageCompressionFormat::heic, ImageCompressionFormat::avif,
                                             ImageCompressionFormat::jpeg}));
    // With nothing writable the list still holds HEIC, so a caller that takes the first entry does
    // not meet an empty list.
    EXPECT_EQ(MediaCodecCapabilities{}.availableImageFormats(), QList<ImageCompressionFormat>{ImageCompressionFormat::heic});

    MediaCompressionPreferences p;
    p.imageFormat = ImageCompressionFormat::webp;
    p.recordingCodec = RecordingCodec::hevc;
    // The stored choice itself is not changed: the same p resolves to HEIC without WebP support
    // and to WebP with it. An HEVC choice likewise falls back to H.264 where HEVC cannot be
    // encoded.
    EXPECT_EQ(p.resolvedImageFormat(noWebP), ImageCompressionFormat::heic);
    EXPECT_EQ(p.resolvedImageFormat(everything()), ImageCompressionFormat::webp);
    EXPECT_EQ(p.resolvedRecordingCodec(everything()), RecordingCodec::hevc);
    EXPECT_EQ(p.resolvedRecordingCodec(MediaCodecCapabilities{}), RecordingCodec::h264);
}

// Quality is held between 0.4 and 1.0, with NaN going to 0.4. The percentage is held between 0 and
// 50 before it becomes a fraction, so 75 gives 0.5 and −3 gives 0.0. The raw fields accept values
// outside these ranges; only the resolving methods limit them.
TEST(MediaPreferencesTest, ResolvedQualityAndSavings)
{
    struct Case {
        double quality;
        double resolvedQuality;
        qint64 percent;
        double fraction;
    };
    const Case cases[] = {
        {0.1, 0.4, 10, 0.1}, {1.5, 1.0, 75, 0.5}, {std::nan(""), 0.4, -3, 0.0}, {0.82, 0.82, 50, 0.5},
    };
    for (const Case& c : cases) {
        MediaCompressionPreferences p;
        p.imageQuality = c.quality;
        p.minimumSavingsPercent = c.percent;
        EXPECT_EQ(p.resolvedImageQuality(), c.resolvedQuality);
        EXPECT_EQ(p.minimumSavingsFraction(), c.fraction);
    }
}

TEST(MediaPreferencesTest, JsonReadingRules)
{
    const MediaCompressionPreferences defaults;
    EXPECT_EQ(json::fromBytes<MediaCompressionPreferences>("{}"), defaults);

    // An unknown format name falls back to the default and an unknown key is ignored, yet the
    // valid keepOriginals beside them is still read.
    MediaCompressionPreferences keep;
    keep.keepOriginals = false;
    EXPECT_EQ(json::fromBytes<MediaCompressionPreferences>(R"({"imageFormat":"png","keepOriginals":false,"x":1})"), keep);
    EXPECT_EQ(json::fromBytes<MediaCompressionPreferences>(R"({"videoPreset":"tiny","recordingCodec":"av1"})"), defaults);

    // A value of the wrong JSON type is an error, unlike an unknown name: "png" as a format gives
    // the default, while 3 throws. 10.5 fails because the percentage has to be a whole number, and
    // the last text fails because it is not an object.
    const char* failing[] = {
        R"({"imageQuality":"high"})", R"({"minimumSavingsPercent":10.5})", R"({"imageFormat":3})",
        R"({"keepOriginals":"yes"})", R"([])",
    };
    for (const char* text : failing)
        EXPECT_THROW(json::fromBytes<MediaCompressionPreferences>(text), DecodeError) << text;

    // The fields are filled by position, so the order has to follow the struct's declaration. The
    // size check catches a field missing from the JSON, and the round trip catches one that is
    // written but not read back.
    MediaCompressionPreferences all{true, ImageCompressionFormat::avif, 0.5, true, RecordingCodec::hevc,
                                    VideoCompressionPreset::smallest, false, 33};
    const QByteArray bytes = json::toBytes(all);
    EXPECT_EQ(json::parse(bytes).toObject().size(), 8);
    EXPECT_EQ(json::fromBytes<MediaCompressionPreferences>(bytes), all);
}

class MediaPreferencesStoreTest : public ::testing::Test {
protected:
    Settings& settings()
    {
        // Made on first use and then kept, so the store under test and the helper methods work on
        // the same Settings object.
        if (!m_settings)
            m_settings = std::make_unique<Settings>(m_root.filePath(QStringLiteral("settings.ini")));
        return *m_settings;
    }
    void store(const QString& json) { settings().setValue(QString::fromLatin1(key), json); }
    // Reads through a second Settings on the same file, not through the object the store holds. A
    // missing key comes back as an empty string, so it can be compared directly with the empty
    // case in the table below.
    QString stored() { return Settings(settings().filePath()).string(QString::fromLatin1(key)).value_or(QString()); }

    static constexpr const char* key = MediaCompressionPreferencesStore::settingsKey;
    QTemporaryDir m_root;
    // Declared after m_root so that it is destroyed first, while the temporary folder with its
    // file still exists.
    std::unique_ptr<Settings> m_settings;
};

TEST_F(MediaPreferencesStoreTest, CreationResolvesStoredValuesWithoutWriting)
{
    struct Case {
        const char* stored;
        MediaCompressionPreferences expected;
    };
    MediaCompressionPreferences clamped;
    clamped.imageQuality = 0.4;
    clamped.minimumSavingsPercent = 50;
    MediaCompressionPreferences negative;
    negative.minimumSavingsPercent = 0;
    MediaCompressionPreferences unwritable; // webp and hevc are not available on the capabilities below
    const Case cases[] = {
        {"", {}},
        {"not json", {}},
        {R"({"imageQuality":0.1,"minimumSavingsPercent":80})", clamped},
        {R"({"minimumSavingsPercent":-5})", negative},
        {R"({"imageFormat":"webp","recordingCodec":"hevc"})", unwritable},
        {R"({"imageQuality":"high","keepOriginals":false})", {}}, // one bad key drops the whole record
    };
    // Can write HEIC only and has no HEVC encoder, so the stored webp and hevc choices resolve to
    // HEIC and H.264, which are the defaults held by unwritable.
    MediaCodecCapabilities heicOnly{{QStringLiteral("public.heic")}, false};
    for (const Case& c : cases) {
        // An empty text stands for a missing key. It is removed here because the settings object
        // is shared by all rows and would still hold the previous row's value.
        if (*c.stored)
            store(QString::fromLatin1(c.stored));
        else
            settings().remove(QString::fromLatin1(key));
        const MediaCompressionPreferencesStore preferences(settings(), heicOnly);
        EXPECT_EQ(preferences.preferences(), c.expected) << c.stored;
        // Resolving happens in memory only: a stored quality of 0.1 reads as 0.4 while the
        // settings keep 0.1, and a stored webp choice is not lost on a computer that cannot write
        // it.
        EXPECT_EQ(stored(), QString::fromLatin1(c.stored)) << "creation writes nothing back";
    }
}

// The recorder reads the choices without learning what this computer
// encodes: an HEVC choice stays HEVC (its own encoder is asked), the numbers
// are clamped as the store clamps them.
TEST_F(MediaPreferencesStoreTest, StoredChoicesKeepTheCodecAsChosen)
{
    store(QStringLiteral(R"({"recordingCodec":"hevc","compressRecordingsAutomatically":true,"minimumSavingsPercent":80})"));
    const MediaCompressionPreferences choices = MediaCompressionPreferencesStore::storedChoices(settings());
    EXPECT_EQ(choices.recordingCodec, RecordingCodec::hevc);
    EXPECT_TRUE(choices.compressRecordingsAutomatically);
    EXPECT_EQ(choices.minimumSavingsPercent, 50);
    // Without a stored record the choices equal a freshly made preferences object.
    settings().remove(QString::fromLatin1(key));
    EXPECT_EQ(MediaCompressionPreferencesStore::storedChoices(settings()), MediaCompressionPreferences{});
}

// Asking what this computer encodes opens the picture and movie libraries:
// the store asks once, when its choices are first read or assigned, never
// when it is made. An assignment made first is kept as given; the rest is
// resolved as at creation.
TEST_F(MediaPreferencesStoreTest, AsksWhatThisComputerEncodesOnlyWhenTheChoicesAreUsed)
{
    store(QStringLiteral(R"({"imageFormat":"webp","recordingCodec":"hevc","imageQuality":0.1})"));
    const MediaCodecCapabilities heicOnly{{QStringLiteral("public.heic")}, false};
    int asked = 0;
    // Captures by reference to count the calls, so asked and heicOnly have to outlive both stores;
    // they are declared before them and are therefore destroyed after them.
    const auto ask = [&] {
        ++asked;
        return heicOnly;
    };

    const MediaCompressionPreferencesStore read(settings(), ask);
    EXPECT_EQ(asked, 0);
    // The first read triggers the question, and the three reads after it use the same answer,
    // which is why the count ends at 1.
    EXPECT_EQ(read.imageFormat(), ImageCompressionFormat::heic);
    EXPECT_EQ(read.recordingCodec(), RecordingCodec::h264);
    EXPECT_EQ(read.capabilities().writableImageTypes, heicOnly.writableImageTypes);
    EXPECT_EQ(read.imageQuality(), 0.4);
    EXPECT_EQ(asked, 1);

    MediaCompressionPreferencesStore assigned(settings(), ask);
    EXPECT_EQ(asked, 1);
    assigned.setImageQuality(0.1);
    // The count is shared by both stores, so 2 means that the second store asked once for itself.
    // It did so on the assignment, before anything was read from it.
    EXPECT_EQ(asked, 2);
    // 0.1 stays as assigned although the same number from the settings would resolve to 0.4, while
    // the stored webp choice beside it still becomes HEIC.
    EXPECT_EQ(assigned.imageQuality(), 0.1);
    EXPECT_EQ(assigned.imageFormat(), ImageCompressionFormat::heic);
    EXPECT_EQ(asked, 2);
}

TEST_F(MediaPreferencesStoreTest, AssignmentsAreSavedAsGiven)
{
    MediaCompressionPreferencesStore preferences(settings(), everything());
    QSignalSpy changed(&preferences, &MediaCompressionPreferencesStore::preferencesChanged);
    preferences.setImageQuality(0.1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(preferences.imageQuality(), 0.1);
    // The floor of 0.4 applies where the quality is used, not where it is kept: the store and its
    // JSON both hold 0.1.
    EXPECT_EQ(preferences.preferences().resolvedImageQuality(), 0.4);
    EXPECT_EQ(json::fromBytes<MediaCompressionPreferences>(stored().toUtf8()).imageQuality, 0.1);

    // Removing the key makes the next save visible: if assigning an equal value skipped the write,
    // the stored text would stay empty.
    settings().remove(QString::fromLatin1(key));
    preferences.setImageQuality(0.1); // the same value: saved again, nobody told
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(stored().isEmpty());

    preferences.setRecordingCodec(RecordingCodec::hevc);
    preferences.setMinimumSavingsPercent(80);
    preferences.setKeepOriginals(false);
    // One signal from the first assignment plus one for each of these three, as each of them
    // changes a value.
    EXPECT_EQ(changed.count(), 4);
    // A second store on the same settings reads the record as at a fresh start, so the 80 that was
    // saved as given is limited to 50 now.
    const MediaCompressionPreferencesStore reopened(settings(), everything());
    EXPECT_EQ(reopened.recordingCodec(), RecordingCodec::hevc);
    EXPECT_EQ(reopened.minimumSavingsPercent(), 50);
    EXPECT_FALSE(reopened.keepOriginals());
}

// The paths are made up and nothing is read from disk; the summaries depend only on the two sizes
// and the outcome.
MediaCompressionResult result(qint64 original, qint64 output, MediaCompressionOutcome outcome)
{
    return {QStringLiteral("/a.png"), QStringLiteral("/a.heic"), original, output, QStringLiteral("HEIC"), outcome};
}

TEST(MediaResultTest, SavingsAndSummaries)
{
    const auto compressed = MediaCompressionOutcome::compressed;
    // Saved bytes over original: 1,500,000 of 2,000,000 is 75%. The sizes go through Format::bytes
    // here as well, so the check fixes the arrow, the minus sign and the percentage, but not how
    // sizes are written.
    EXPECT_EQ(result(2'000'000, 500'000, compressed).savingsSummary(),
              Format::bytes(2'000'000) + QStringLiteral(" → ") + Format::bytes(500'000) + QStringLiteral(" (−75%)"));
    EXPECT_TRUE(result(1000, 875, compressed).savingsSummary().endsWith(QStringLiteral("(−13%)"))); // 12.5
    EXPECT_TRUE(result(10000, 8751, compressed).savingsSummary().endsWith(QStringLiteral("(−12%)"))); // 12.49
    // An output larger than its original counts as no saving rather than a negative one, and an
    // original of 0 bytes gives 0 percent rather than a division by zero.
    EXPECT_EQ(result(100, 150, compressed).savedBytes(), 0);
    EXPECT_EQ(result(100, 150, compressed).savedPercent(), 0);
    EXPECT_EQ(result(0, 0, compressed).savedPercent(), 0);
    // The largest qint64 minus −1 does not fit into qint64, so the result has to stop at the
    // largest value instead of overflowing.
    EXPECT_EQ(result(std::numeric_limits<qint64>::max(), -1, compressed).savedBytes(),
              std::numeric_limits<qint64>::max());
    EXPECT_EQ(result(5, 5, MediaCompressionOutcome::keptOriginalNotSmaller).savingsSummary(),
              QStringLiteral("Already well compressed — original kept"));
    EXPECT_EQ(result(5, 5, MediaCompressionOutcome::skippedAlreadyEfficient).savingsSummary(),
              QStringLiteral("Already efficient — left as is"));
}

TEST(MediaResultTest, FailureTexts)
{
    EXPECT_EQ(MediaCompressionFailure::unreadableSource(QStringLiteral("shot.png")).description(),
              QStringLiteral("\"shot.png\" could not be read as a media file."));
    EXPECT_EQ(MediaCompressionFailure::unsupportedSource(QStringLiteral("This computer cannot write WebP files.")).description(),
              QStringLiteral("This file was left alone: This computer cannot write WebP files."));
    EXPECT_EQ(MediaCompressionFailure::timedOut().description(),
              QStringLiteral("Compression did not finish in time and was abandoned. The original is untouched."));
    EXPECT_EQ(MediaCompressionFailure::encodeFailed(QStringLiteral("x")), MediaCompressionFailure::encodeFailed(QStringLiteral("x")));
    // Equality takes in the kind as well as the text: the same "x" under two kinds is not equal.
    EXPECT_FALSE(MediaCompressionFailure::encodeFailed(QStringLiteral("x")) == MediaCompressionFailure::outputInvalid(QStringLiteral("x")));
    EXPECT_EQ(MediaOperationTimedOutError(QStringLiteral("Compressing a.png")).description(),
              QStringLiteral("Compressing a.png did not respond in time and was abandoned."));
}

TEST(MediaPathsTest, FreeNamesAndSizes)
{
    QTemporaryDir dir;
    // ASSERT_TRUE returns from the enclosing function without a value, so this lambda has to
    // return void, and a failure leaves only the lambda. The file closes on return with its 5
    // bytes written.
    const auto touch = [&](const QString& name) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("12345");
    };
    // Only finds a name and creates nothing, so repeated calls give the same answer until the test
    // adds something to the folder.
    const auto unique = [&] { return QFileInfo(MediaCompressionPaths::uniqueDestinationURL(dir.path(), QStringLiteral("shot"), QStringLiteral("heic"))).fileName(); };
    EXPECT_EQ(QFileInfo(MediaCompressionPaths::uniqueDestinationURL(dir.path(), QStringLiteral("shot"), QStringLiteral("jpg"))).fileName(),
              QStringLiteral("shot.jpg"));
    touch(QStringLiteral("shot.heic"));
    // Leaves a gap at 2 on purpose: the first free number is taken, not the one after the highest.
    // Once 2 is taken as well, the search passes 3 and answers 4.
    touch(QStringLiteral("shot 3.heic"));
    EXPECT_EQ(unique(), QStringLiteral("shot 2.heic"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("shot 2.heic"))); // a folder takes the name too
    EXPECT_EQ(unique(), QStringLiteral("shot 4.heic"));
    // An ordinary existence check follows the link and finds no target, so the search has to look
    // at the link itself to see that the name is taken.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("shot 4.heic"))));
    EXPECT_EQ(unique(), QStringLiteral("shot 5.heic")); // so does a dangling link

    EXPECT_EQ(MediaCompressionPaths::fileSize(dir.filePath(QStringLiteral("shot.heic"))), 5);
    EXPECT_EQ(MediaCompressionPaths::fileSize(dir.filePath(QStringLiteral("missing.png"))), 0);
    // A folder counts as 0 bytes, the same answer as a missing file, so 0 alone does not tell the
    // two apart.
    EXPECT_EQ(MediaCompressionPaths::fileSize(dir.path()), 0);
}

TEST(MediaPathsTest, FinalWriteNeverReplaces)
{
    QTemporaryDir dir;
    QFile planted(dir.filePath(QStringLiteral("shot.heic")));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("planted");
    // Closed before the write under test, so the planted bytes are on disk and the same QFile can
    // be opened again for reading below.
    planted.close();

    const QString written = MediaCompressionPaths::writeNewFile("new bytes", dir.path(), QStringLiteral("shot"), QStringLiteral("heic"));
    EXPECT_EQ(QFileInfo(written).fileName(), QStringLiteral("shot 2.heic"));
    QFile check(written);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("new bytes"));
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
    EXPECT_EQ(planted.readAll(), QByteArray("planted"));
    // Two files are expected, the planted one and the new one. Hidden entries are included, so a
    // temporary file with a leading dot would be counted too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left

    try {
        // The folder is not created on demand. The error arrives as encodeFailed with a text, so
        // callers handle it like any other compression failure.
        MediaCompressionPaths::writeNewFile("x", dir.filePath(QStringLiteral("no such folder")), QStringLiteral("a"), QStringLiteral("heic"));
        FAIL() << "a missing folder cannot be written";
    } catch (const MediaCompressionFailure& failure) {
        EXPECT_EQ(failure.kind(), MediaCompressionFailure::Kind::encodeFailed);
        EXPECT_FALSE(failure.text().isEmpty());
    }
}

// Work that runs until the test lets it go.
struct Gate {
    std::mutex mutex;
    std::condition_variable cv;
    bool open = false;
    bool finished = false;
    void release()
    {
        const std::lock_guard lock(mutex);
        open = true;
        cv.notify_all();
    }
    void waitOpen()
    {
        std::unique_lock lock(mutex);
        // The wait tests open under the lock, so a release() that comes before the work starts is
        // not lost.
        cv.wait(lock, [this] { return open; });
    }
};

TEST(MediaTimeLimitTest, ValueErrorDeadlineAndCancellation)
{
    QThreadPool pool;
    EXPECT_EQ(withMediaTimeLimit<int>(30, QStringLiteral("quick"), [] { return 42; }, pool), 42);
    // The exception is thrown on a pool thread but has to reach the caller with its own type, not
    // wrapped or reported as a timeout.
    EXPECT_THROW(withMediaTimeLimit<int>(30, QStringLiteral("failing"),
                                         []() -> int { throw MediaCompressionFailure::encodeFailed(QStringLiteral("no")); }, pool),
                 MediaCompressionFailure);

    // A hanging work is answered at the deadline, not when it ends; its late value is dropped.
    auto gate = std::make_shared<Gate>();
    auto returned = std::make_shared<std::atomic_bool>(false);
    try {
        withMediaTimeLimit<int>(0.05, QStringLiteral("Compressing big.png"),
                                [gate, returned] {
                                    gate->waitOpen();
                                    returned->store(true);
                                    return 1;
                                },
                                pool);
        FAIL() << "the deadline passed first";
    } catch (const MediaOperationTimedOutError& error) {
        EXPECT_EQ(error.operationName(), QStringLiteral("Compressing big.png"));
    }
    // The gate is still closed here, so the work cannot have passed it. This shows that the call
    // came back while the work was hanging.
    EXPECT_FALSE(returned->load());
    // Needed before the pool is waited for: a thread still blocked at the gate would keep
    // waitForDone and the pool's destructor waiting forever.
    gate->release();

    CancellationToken cancel;
    // Cancelled before the call, so the 30 seconds never come into play and the error has to be
    // CancellationError, not the timeout.
    cancel.cancel();
    auto late = std::make_shared<Gate>();
    EXPECT_THROW(withMediaTimeLimit<int>(30, QStringLiteral("cancelled"),
                                         [late] {
                                             late->waitOpen();
                                             return 1;
                                         },
                                         pool, cancel),
                 CancellationError);
    // Opens the gate in case the cancelled work did start; if it did not, this has no effect.
    late->release();
    pool.waitForDone();
}

TEST(MediaTimeLimitTest, QueuedWorkAbandonedAtTheDeadlineNeverStarts)
{
    QThreadPool pool;
    // With a single thread, held by the gate, the timed work can only wait in the queue while its
    // 0.05 seconds run out.
    pool.setMaxThreadCount(1);
    auto gate = std::make_shared<Gate>();
    pool.start([gate] { gate->waitOpen(); }); // the only thread is busy
    auto started = std::make_shared<std::atomic_bool>(false);
    EXPECT_THROW(withMediaTimeLimit<int>(0.05, QStringLiteral("queued"),
                                         [started] {
                                             started->store(true);
                                             return 1;
                                         },
                                         pool),
                 MediaOperationTimedOutError);
    gate->release();
    pool.waitForDone();
    // Checked only after waitForDone, when the thread has been free and the queue is empty. Work
    // that was still waiting to run would have set the flag by now.
    EXPECT_FALSE(started->load());
}

} // namespace
} // namespace quorvel
