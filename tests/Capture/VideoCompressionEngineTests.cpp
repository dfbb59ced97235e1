// The re-encoder's steps over a scripted movie backend and the real file
// steps (with failures injected): progress, outcomes, names, work files,
// cancelling and the time limit.
#include "QuorvelKit/Capture/TranscodeCoordinator.h"
#include "QuorvelKit/Capture/VideoCompressionEngine.h"
#include "QuorvelKit/Foundation/MediaCompressionFailure.h"
#include "QuorvelKit/Platform/ContinuousClock.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace quorvel {
namespace {

// Packs the four characters with the first in the lowest byte; << binds tighter than |, so 'avc1'
// becomes 0x31637661.
constexpr quint32 avc1 = 'a' | 'v' << 8 | 'c' << 16 | '1' << 24;
constexpr quint32 hvc1 = 'h' | 'v' << 8 | 'c' << 16 | '1' << 24;

// Time stands still until a test calls advance, so a case can land exactly on a time limit without
// waiting.
class ManualClock final : public ContinuousClock {
public:
    double nowSeconds() const override { return m_now.load(); }
    void advance(double seconds) { m_now.store(m_now.load() + seconds); }

private:
    std::atomic<double> m_now{1000};
};

// A backend whose probe answers are set by the test and whose re-encode reads
// `frames` pictures spread over the source's duration, then writes `written`.
class ScriptedBackend final : public MovieMediaBackend {
public:
    // The path is compared as plain text: the fixture has to set it to the very string it hands to
    // compress, or the source would be answered for as if it were an output.
    QString sourcePath;
    MovieProbe source;
    std::optional<MovieProbe> output; // every other file; the source's facts when unset
    bool playable = true;
    // 400 bytes against the fixture's 1000-byte source save 60 %, well above the default minimum
    // of 10 %, so an untouched script ends in a compressed movie.
    QByteArray written = QByteArray(400, 'h');
    int frames = 4;
    std::function<void(int)> onFrame;
    // Thrown before the output path and settings are recorded, whereas runFailure is thrown after
    // the last picture is read but before any bytes are written.
    std::optional<MediaCompressionFailure> prepareFailure;
    std::optional<MediaCompressionFailure> runFailure;
    // Counts every start of a re-encode, including one that stops before its first picture; zero
    // proves that the encode was never begun.
    int runs = 0;
    QStringList outputs;
    VideoEncodeSettings settings;

    std::optional<MovieProbe> probe(const QString& path) override
    {
        if (path == sourcePath)
            return source;
        // With no scripted output the new file shows the source's own duration and tracks, so
        // checks that compare the two find no difference.
        return output ? output : std::optional<MovieProbe>(source);
    }

    std::unique_ptr<MovieTranscode> prepareTranscode(const QString&, const QString& outputPath,
                                                     const VideoEncodeSettings& s) override
    {
        if (prepareFailure)
            throw *prepareFailure;
        outputs.append(outputPath);
        settings = s;
        // The run keeps a reference to this backend and reads frames, written and the failures
        // only when it runs, so the backend must outlive it and may still be changed after
        // preparing.
        return std::make_unique<Run>(*this, outputPath);
    }

    bool isPlayable(const QString&) override { return playable; }

private:
    class Run final : public MovieTranscode {
    public:
        Run(ScriptedBackend& backend, QString path) : m_backend(backend), m_path(std::move(path)) {}
        double startSeconds() const override { return 0; }
        // Asks shouldStop before each picture and calls onFrame after reporting it. What a test
        // does in onFrame(1) therefore takes effect before picture 2, and 0.25 stays the last
        // share reported.
        bool run(const std::function<void(double)>& frameRead, const std::function<bool()>& shouldStop) override
        {
            ++m_backend.runs;
            for (int i = 0; i < m_backend.frames; ++i) {
                if (shouldStop())
                    return false;
                // With 2 seconds and 4 pictures the times are 0, 0.5, 1 and 1.5: the end of the
                // movie is never reported, so the encoding progress stops at 0.75.
                frameRead(m_backend.source.durationSeconds * i / m_backend.frames);
                if (m_backend.onFrame)
                    m_backend.onFrame(i);
            }
            if (m_backend.runFailure)
                throw *m_backend.runFailure;
            test::writeFile(m_path, m_backend.written);
            return true;
        }

    private:
        ScriptedBackend& m_backend;
        QString m_path;
    };
};

// The real file steps, each replaceable by the test.
class InjectingFileOps final : public PosixMediaFileOps {
public:
    // Like the steps they replace, the hooks answer 0 for success or an errno value. An empty
    // function leaves the real step in place.
    std::function<int(const QString&, const QString&)> rename;
    std::function<int(const QString&, const QString&)> copy;
    std::optional<int> createError;

    int createExclusive(const QString& path, std::unique_ptr<Claim>* claim) override
    {
        // An injected error returns without touching the disk or filling in the claim.
        return createError ? *createError : PosixMediaFileOps::createExclusive(path, claim);
    }
    int renameNoReplace(const QString& from, const QString& to) override
    {
        return rename ? rename(from, to) : PosixMediaFileOps::renameNoReplace(from, to);
    }
    int copyNoReplace(const QString& from, const QString& to) override
    {
        return copy ? copy(from, to) : PosixMediaFileOps::copyNoReplace(from, to);
    }
};

// The size matters as well as the content: the expected byte counts and savings in the cases are
// worked out from 1000 bytes.
const QByteArray sourceBytes(1000, 's');

class VideoCompressionEngineTest : public ::testing::Test {
public: // the cases' tables reach into the fixture

    // Also called by hand between the cases of a table, so it rewrites the source file and sets
    // again each fact that a fresh backend lacks. It leaves the hooks in m_files, the clock, the
    // token and the progress alone.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_source = m_dir.filePath("Clip.mov");
        test::writeFile(m_source, sourceBytes);
        m_backend.sourcePath = m_source;
        m_backend.source.videoTrackCount = 1;
        m_backend.source.audioTrackCount = 1;
        m_backend.source.durationSeconds = 2;
        m_backend.source.naturalSize = QSizeF(640, 480);
        m_backend.source.nominalFrameRate = 30;
        m_backend.source.estimatedDataRate = 4'000'000;
        m_backend.source.videoFormatTag = avc1;
    }

    // Progress is appended to m_progress across calls; a test that looks at one run of several has
    // to clear the list first.
    MediaCompressionResult compress(double minimumSavings = 0.1, VideoCompressionPreset preset = VideoCompressionPreset::balanced)
    {
        return m_engine.compress(m_source, preset, minimumSavings,
                                 [this](const VideoCompressionProgress& p) { m_progress.append(p); }, m_token);
    }

    // Runs compress, expecting it to fail with `kind`; answers the failure's reason.
    QString failure(MediaCompressionFailure::Kind kind)
    {
        try {
            compress();
        } catch (const MediaCompressionFailure& f) {
            EXPECT_EQ(f.kind(), kind) << f.what();
            return f.text();
        }
        // Reached only when compress returns normally. ADD_FAILURE does not end the test, and the
        // empty reason makes the caller's comparison fail too.
        ADD_FAILURE() << "compress did not fail";
        return {};
    }

    // Sorted by name so that whole lists can be compared. Names that begin with a dot are not
    // listed, as QDir::Hidden is not asked for.
    QStringList folder() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::System, QDir::Name); }

    void expectOnlySourceLeft() const
    {
        EXPECT_EQ(folder(), QStringList{"Clip.mov"});
        EXPECT_EQ(test::readFile(m_source), sourceBytes);
    }

    QTemporaryDir m_dir;
    QString m_source;
    ScriptedBackend m_backend;
    InjectingFileOps m_files;
    ManualClock m_clock;
    // Handed over with each compress call, so a case can put a fresh token here without rebuilding
    // the engine.
    CancellationToken m_token;
    // Built from the three members above, so it has to be declared after them. It works on these
    // same objects, which is why changing a script or a hook between calls takes effect.
    VideoCompressionEngine m_engine{m_backend, m_files, m_clock};
    QList<VideoCompressionProgress> m_progress;
};

using Stage = VideoCompressionStage;

TEST_F(VideoCompressionEngineTest, CompressedMovieStandsBesideTheSource)
{
    // The work file is private and beside the source while the encode runs.
    m_backend.onFrame = [&](int) {
        ASSERT_FALSE(m_backend.outputs.isEmpty());
        const QFileInfo work(m_backend.outputs.last());
        EXPECT_EQ(work.absolutePath(), QFileInfo(m_source).absolutePath());
        EXPECT_TRUE(work.fileName().startsWith("quorvel-compress-")) << work.fileName().toStdString();
        // The prefix has 17 characters, the identifier 36 and ".mov" 4, so the name is 57 long.
        EXPECT_EQ(work.fileName().size(), int(std::strlen("quorvel-compress-") + 36 + 4));
        struct stat info{};
        // Pictures are reported before the script writes its bytes, so the file found here was
        // already created ahead of the encode's output.
        ASSERT_EQ(::stat(QFile::encodeName(work.filePath()).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    };
    const MediaCompressionResult result = compress();

    EXPECT_EQ(result.outcome, MediaCompressionOutcome::compressed);
    EXPECT_EQ(result.originalURL, m_source);
    EXPECT_EQ(result.outputURL, m_dir.filePath("Clip 2.mov"));
    EXPECT_EQ(result.originalBytes, 1000);
    EXPECT_EQ(result.outputBytes, 400);
    EXPECT_EQ(result.formatName, "HEVC");
    EXPECT_EQ(folder(), (QStringList{"Clip 2.mov", "Clip.mov"}));
    EXPECT_EQ(test::readFile(m_dir.filePath("Clip 2.mov")), m_backend.written);
    EXPECT_EQ(test::readFile(m_source), sourceBytes);
    // The bit rate asked for is half of the 4'000'000 that the source is estimated to have.
    EXPECT_EQ(m_backend.settings, (VideoEncodeSettings{640, 480, 2'000'000, 60, 30}));
    // Encoding at 0 comes twice: once as the stage begins and once for the first picture, whose
    // time is 0.
    EXPECT_EQ(m_progress, (QList<VideoCompressionProgress>{
                              {Stage::inspecting, 0}, {Stage::encoding, 0}, {Stage::encoding, 0},
                              {Stage::encoding, 0.25}, {Stage::encoding, 0.5}, {Stage::encoding, 0.75},
                              {Stage::verifying, 1}, {Stage::done, 1}}));

    // Another run finds "Clip 2.mov" taken.
    EXPECT_EQ(compress().outputURL, m_dir.filePath("Clip 3.mov"));
    EXPECT_EQ(folder(), (QStringList{"Clip 2.mov", "Clip 3.mov", "Clip.mov"}));
}

TEST_F(VideoCompressionEngineTest, OutcomesThatKeepOnlyTheSource)
{
    // An efficient 'hvc1' source costs only the inspection.
    m_backend.source.videoFormatTag = hvc1;
    // The low data rate goes together with the tag: the same tag at the fixture's 4'000'000 is not
    // what this case covers.
    m_backend.source.estimatedDataRate = 400'000;
    MediaCompressionResult result = compress();
    EXPECT_EQ(result.outcome, MediaCompressionOutcome::skippedAlreadyEfficient);
    EXPECT_EQ(result.outputURL, m_source);
    EXPECT_EQ(result.outputBytes, 1000);
    EXPECT_EQ(m_backend.runs, 0);
    EXPECT_EQ(m_progress, (QList<VideoCompressionProgress>{{Stage::inspecting, 0}, {Stage::done, 1}}));
    expectOnlySourceLeft();

    // A new file that does not save the minimum is dropped.
    m_backend.source.videoFormatTag = avc1;
    m_backend.written = QByteArray(900, 'h'); // (1 − 0.1) × 1000 is not more than 900
    m_progress.clear();
    result = compress(0.1);
    EXPECT_EQ(result.outcome, MediaCompressionOutcome::keptOriginalNotSmaller);
    EXPECT_EQ(result.outputURL, m_source);
    // The size reported is that of the file kept, not the 900 bytes that were dropped.
    EXPECT_EQ(result.outputBytes, 1000);
    EXPECT_EQ(m_progress.last(), VideoCompressionProgress(Stage::done, 1));
    expectOnlySourceLeft();
}

TEST_F(VideoCompressionEngineTest, UnreadableSourceReportsNothing)
{
    // An empty file and a missing one must end alike, with the bare file name as the reason, and
    // before even the inspecting stage is reported.
    test::writeFile(m_source, {});
    EXPECT_EQ(failure(MediaCompressionFailure::Kind::unreadableSource), "Clip.mov");
    QFile::remove(m_source);
    EXPECT_EQ(failure(MediaCompressionFailure::Kind::unreadableSource), "Clip.mov");
    EXPECT_TRUE(m_progress.isEmpty());
}

TEST_F(VideoCompressionEngineTest, FailuresLeaveTheSourceAndNoOtherFile)
{
    using Kind = MediaCompressionFailure::Kind;
    // Each arrange step runs after the fixture has been reset and changes just what its case
    // needs; reason is compared as the whole text.
    const struct {
        const char* name;
        std::function<void(VideoCompressionEngineTest&)> arrange;
        Kind kind;
        QString reason;
    } cases[] = {
        {"no video", [](auto& t) { t.m_backend.prepareFailure = MediaCompressionFailure::unsupportedSource("it has no video track."); },
         Kind::unsupportedSource, "it has no video track."},
        {"write fails", [](auto& t) { t.m_backend.runFailure = MediaCompressionFailure::encodeFailed("disk full"); },
         Kind::encodeFailed, "disk full"},
        {"empty output", [](auto& t) { t.m_backend.written.clear(); }, Kind::outputInvalid,
         "the encoder wrote an empty file."},
        {"not playable", [](auto& t) { t.m_backend.playable = false; }, Kind::outputInvalid, "the result is not playable."},
        {"too short", [](auto& t) { t.m_backend.output = t.m_backend.source; t.m_backend.output->durationSeconds = 1; },
         Kind::outputInvalid, "it is 1.0s long instead of 2.0s."},
        {"audio lost", [](auto& t) { t.m_backend.output = t.m_backend.source; t.m_backend.output->audioTrackCount = 0; },
         Kind::outputInvalid, "1 audio tracks went missing."},
        {"read-only folder", [](auto& t) { t.m_files.createError = EACCES; }, Kind::encodeFailed,
         "the folder of the recording cannot be written to (" + QString::fromLocal8Bit(std::strerror(EACCES)) + ")."},
        {"move and copy fail",
         [](auto& t) {
             t.m_files.rename = [](const QString&, const QString&) { return EPERM; };
             // Both steps fail with different errors, so the expected reason shows that the copy's
             // error is reported, not the rename's.
             t.m_files.copy = [](const QString&, const QString&) { return ENOSPC; };
         },
         Kind::encodeFailed, QString::fromLocal8Bit(std::strerror(ENOSPC))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The order counts: a fresh backend knows no source path or facts until SetUp fills them
        // in, the hooks survive SetUp and are cleared by hand, and arrange must come last or its
        // changes would be lost.
        m_backend = ScriptedBackend();
        SetUp();
        m_files.createError.reset();
        m_files.rename = nullptr;
        m_files.copy = nullptr;
        c.arrange(*this);
        m_progress.clear();
        EXPECT_EQ(failure(c.kind), c.reason);
        expectOnlySourceLeft();
        // Nothing is told after a failure.
        EXPECT_FALSE(m_progress.contains(VideoCompressionProgress(Stage::done, 1)));
    }
}

TEST_F(VideoCompressionEngineTest, PlacementNeverReplacesAFile)
{
    // A rename the file system refuses falls back to a copy.
    m_files.rename = [](const QString&, const QString&) { return EXDEV; };
    MediaCompressionResult result = compress();
    EXPECT_EQ(result.outcome, MediaCompressionOutcome::compressed);
    EXPECT_EQ(folder(), (QStringList{"Clip 2.mov", "Clip.mov"}));
    EXPECT_EQ(test::readFile(m_dir.filePath("Clip 2.mov")), m_backend.written);

    // A name taken between choosing and renaming moves on to the next one.
    QFile::remove(m_dir.filePath("Clip 2.mov"));
    // Plays another program that takes the name at the last moment: the file appears inside the
    // rename call, after "Clip 2.mov" was chosen. The call for the next name finds it there and
    // does not write it again.
    m_files.rename = [this](const QString& from, const QString& to) {
        if (!QFileInfo::exists(m_dir.filePath("Clip 2.mov")))
            test::writeFile(m_dir.filePath("Clip 2.mov"), "someone else's");
        // Names the base class to reach the real step; calling renameNoReplace plainly would come
        // back to this hook without end.
        return m_files.PosixMediaFileOps::renameNoReplace(from, to);
    };
    result = compress();
    EXPECT_EQ(result.outputURL, m_dir.filePath("Clip 3.mov"));
    EXPECT_EQ(test::readFile(m_dir.filePath("Clip 2.mov")), "someone else's");
    EXPECT_EQ(test::readFile(m_dir.filePath("Clip 3.mov")), m_backend.written);
    EXPECT_EQ(folder(), (QStringList{"Clip 2.mov", "Clip 3.mov", "Clip.mov"}));
}

TEST_F(VideoCompressionEngineTest, LeftOverWorkFilesAreSweptButNotOnesInUse)
{
    test::writeFile(m_dir.filePath("quorvel-compress-0A1B2C3D-0000-0000-0000-000000000000.mov"), "left over");
    // Shares the prefix but not the identifier and ".mov" that follow it in a work file's name, so
    // the sweep must leave it.
    test::writeFile(m_dir.filePath("quorvel-compress-notes.txt"), "not ours");
    const QString inUse = m_dir.filePath("quorvel-compress-11111111-0000-0000-0000-000000000000.mov");
    std::unique_ptr<MediaFileOps::Claim> claim;
    // Holding the claim is what marks the file as in use. It has to stay alive through the first
    // compress, and its release below lets the next sweep take the file.
    ASSERT_EQ(m_files.createExclusive(inUse, &claim), 0);

    compress();
    EXPECT_EQ(folder(), (QStringList{"Clip 2.mov", "Clip.mov", "quorvel-compress-11111111-0000-0000-0000-000000000000.mov",
                                     "quorvel-compress-notes.txt"}));
    claim.reset();
    m_backend.written = QByteArray(950, 'h'); // kept: nothing new, but the sweep runs again
    compress();
    EXPECT_EQ(folder(), (QStringList{"Clip 2.mov", "Clip.mov", "quorvel-compress-notes.txt"}));
}

TEST_F(VideoCompressionEngineTest, CancelAndTimeLimitStopTheEncode)
{
    using Kind = MediaCompressionFailure::Kind;
    // The limit counts as passed at exactly 60 seconds, while 59.9 still succeeds. When both the
    // limit and a cancel apply at the same check, the cancel is what gets reported.
    const struct {
        const char* name;
        std::function<void(VideoCompressionEngineTest&)> atSecondFrame;
        std::optional<Kind> failure;
    } cases[] = {
        {"cancelled", [](auto& t) { t.m_token.cancel(); }, Kind::cancelled},
        {"limit passed", [](auto& t) { t.m_clock.advance(60); }, Kind::timedOut}, // 2 s of source: 60 s allowed
        {"within the limit", [](auto& t) { t.m_clock.advance(59.9); }, std::nullopt},
        {"limit and cancel", [](auto& t) { t.m_clock.advance(100), t.m_token.cancel(); }, Kind::cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have cancelled the token, which would stop this one before its
        // second picture.
        m_token = CancellationToken();
        m_progress.clear();
        // A case that succeeds leaves this file behind, and expectOnlySourceLeft in the next one
        // would trip over it.
        QFile::remove(m_dir.filePath("Clip 2.mov"));
        m_backend.onFrame = [&](int frame) {
            if (frame == 1)
                c.atSecondFrame(*this);
        };
        if (c.failure) {
            failure(*c.failure);
            expectOnlySourceLeft();
            // The second picture, at 0.5 of 2 seconds, was reported before the clock or token
            // changed; the stop comes before the third.
            EXPECT_EQ(m_progress.last(), VideoCompressionProgress(Stage::encoding, 0.25));
        } else {
            EXPECT_EQ(compress().outcome, MediaCompressionOutcome::compressed);
        }
    }
}

TEST_F(VideoCompressionEngineTest, CoordinatorRunsOnceAndNotAfterCancel)
{
    const QString out = m_dir.filePath("out.mov");
    {
        TranscodeCoordinator coordinator(m_backend, m_source, out, {});
        // Cancelling twice must be harmless, and a run asked for afterwards must throw without
        // starting the backend.
        coordinator.cancel();
        coordinator.cancel();
        EXPECT_TRUE(coordinator.isCancelled());
        EXPECT_THROW(coordinator.run(2, {}), MediaCompressionFailure);
        EXPECT_EQ(m_backend.runs, 0);
    }
    TranscodeCoordinator coordinator(m_backend, m_source, out, {});
    coordinator.run(2, {});
    EXPECT_EQ(m_backend.runs, 1);
    try {
        // A coordinator is good for one run even if that run succeeded; the second is refused with
        // the kind cancelled and never reaches the backend, so the count stays at 1.
        coordinator.run(2, {});
        ADD_FAILURE() << "ran twice";
    } catch (const MediaCompressionFailure& f) {
        EXPECT_EQ(f.kind(), MediaCompressionFailure::Kind::cancelled);
    }
    EXPECT_EQ(m_backend.runs, 1);
}

} // namespace
} // namespace quorvel
