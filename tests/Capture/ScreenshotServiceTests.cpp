// The screenshot service over a fake capture layer, clipboard, re-encoder and
// Trash, in a temporary home: which folder a capture goes to, how it is named,
// cancelling and failing, and the automatic re-encode.
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Platform/FileRevealer.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/Desktop/FreedesktopFileRevealer.h"
#include "QuorvelKit/Platform/Linux/X11/QtClipboardSource.h"
#include "QuorvelKit/Platform/Settings.h"

#include "tests/support/FakeClipboard.h"
#include "tests/support/FakeFileManager1.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/TestSupport.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorvel {
namespace {

using Kind = ScreenshotService::Failure::Kind;

// Writes a small PNG, cancels or fails, as told, a moment after being asked.
class FakeCaptureTool final : public CaptureTool {
public:
    // Copied when capture() is called, so changing it later affects the next capture and not one
    // already pending.
    CaptureOutcome::Kind next = CaptureOutcome::Kind::written;
    QStringList paths;
    QList<CaptureMode> modes;
    // Turns false at the first capture whose target is not an existing empty file, and stays false
    // afterwards.
    bool reservedBeforeCapture = true;

    void capture(CaptureMode mode, const QString& pngPath, std::function<void(CaptureOutcome)> done) override
    {
        modes.append(mode);
        paths.append(pngPath);
        // The service must have created the file before it calls the tool; an empty file at the
        // path is the sign of that reservation.
        reservedBeforeCapture = reservedBeforeCapture && QFileInfo(pngPath).isFile() && QFileInfo(pngPath).size() == 0;
        const CaptureOutcome::Kind kind = next;
        // The answer comes from the event loop after capture() has returned, so the caller has to
        // keep the loop running. Everything is captured by value because the reference parameters
        // may be gone by then.
        QTimer::singleShot(0, [kind, pngPath, done] {
            if (kind == CaptureOutcome::Kind::written) {
                QImage image(8, 6, QImage::Format_RGB32);
                image.fill(Qt::red);
                image.save(pngPath, "PNG");
            }
            // The detail text accompanies a failed launch only, and the tests expect to find it
            // again in the service's Failure.
            done({kind, kind == CaptureOutcome::Kind::launchFailed ? QStringLiteral("no display") : QString()});
        });
    }
};

class FakeRevealer final : public FileRevealer {
public:
    QStringList revealed;
    bool shows = true; // whether anything takes the request
    void reveal(const QString& filePath, std::function<void(bool shown)> shown) override
    {
        revealed.append(filePath);
        // The callback is optional; one of the reveal calls below passes none.
        if (shown)
            shown(shows);
    }
};

class FakeRecompressor final : public ImageRecompressor {
public:
    // AVIF is left out on purpose of the table below: a request for it has to fall back to HEIC.
    QStringList writable{QStringLiteral("public.heic"), QStringLiteral("public.jpeg")};
    std::optional<MediaCompressionOutcome> outcome = MediaCompressionOutcome::compressed; // none: throws
    struct Call {
        QString path;
        ImageCompressionFormat format;
        double quality, savings, timeout;
    };
    // Mutable because compress() is const and still has to record its arguments.
    mutable QList<Call> calls;

    QStringList writableImageTypes() const override { return writable; }
    MediaCompressionResult compress(const QString& path, ImageCompressionFormat format, double quality,
                                    double savings, double timeout) const override
    {
        // Recorded before the throw, so a failing encoder also counts as called.
        calls.append({path, format, quality, savings, timeout});
        if (!outcome)
            throw Error(QStringLiteral("encoder broke"));
        // Starts as a result that keeps the original: same path in and out, same size. Only the
        // compressed outcome replaces the output below.
        MediaCompressionResult result{path, path, 100, 100, QStringLiteral("JPEG"), *outcome};
        if (*outcome == MediaCompressionOutcome::compressed) {
            // completeBaseName() removes only the last suffix. The names contain dots in the time,
            // so "… at 14.05.09.png" becomes "… at 14.05.09.jpg", where baseName() would stop at
            // "… at 14". The output is a JPEG whatever format was asked for.
            result.outputURL = QFileInfo(path).path() + QLatin1Char('/') + QFileInfo(path).completeBaseName() + ".jpg";
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(Qt::blue);
            image.save(result.outputURL, "JPEG");
            result.outputBytes = 40;
        }
        return result;
    }
};

// Holds everything the service depends on, with a temporary folder as the home. Member order
// matters: settings needs root, and service comes last so that it is destroyed before the objects
// it refers to.
struct ServiceRig {
    QTemporaryDir root;
    Settings settings{root.filePath(QStringLiteral("settings.ini"))};
    FakeCaptureTool tool;
    test::FakeClipboardSource clipboard;
    FakeRevealer revealer;
    FakeRecompressor recompressor;
    MediaCompressionPreferences preferences;
    QStringList trashed;
    bool trashFails = false;
    // Entries must be clean absolute paths as path() returns them, since the check below compares
    // cleaned strings.
    QSet<QString> unwritable; // folders that exist but refuse writes
    // A fixed clock, so file names are predictable and repeated captures collide on the same
    // second.
    QDateTime now{QDate(2025, 3, 7), QTime(14, 5, 9)};
    std::unique_ptr<ScreenshotService> service;

    ServiceRig()
    {
        ScreenshotService::Folders folders;
        folders.downloads = path("Downloads");
        folders.screenshots = path("Pictures/Screenshots");
        folders.desktop = path("Desktop");
        folders.privateFallback = path("data/quorvel/Screenshots");
        // A folder counts as writable when it really exists and is not in the set, so no test has
        // to change permissions on disk.
        folders.isWritableDirectory = [this](const QString& p) {
            return QFileInfo(p).isDir() && !unwritable.contains(QDir::cleanPath(p));
        };
        // The functions capture this and read the rig's fields when they are called. A test can
        // therefore change preferences, trashFails or now after construction and the next capture
        // sees it.
        service = std::make_unique<ScreenshotService>(ScreenshotService::Dependencies{
            settings, tool, clipboard, revealer, recompressor, [this] { return preferences; },
            [this](const QString& file, double timeout) {
                EXPECT_EQ(timeout, 8);
                // Throws before anything is recorded or removed, so a failed move leaves the file
                // in place and trashed empty.
                if (trashFails)
                    throw Error(QStringLiteral("no Trash"));
                trashed.append(file);
                QFile::remove(file);
            },
            [this] { return now; }, folders});
    }
    // An empty argument gives the temporary home itself, which is how tests make the home refuse
    // new folders.
    QString path(const QString& relative) const { return QDir::cleanPath(root.filePath(relative)); }
    QString make(const QString& relative) const
    {
        // Creates missing parents as well: "Pictures/Screenshots" also makes "Pictures".
        QDir().mkpath(path(relative));
        return path(relative);
    }
    // Turns the asynchronous capture into a plain call by running the event loop until the result
    // arrives. If it never does, the test fails and an empty Result is returned, with neither file
    // nor failure, so callers check before reading.
    ScreenshotService::Result capture(bool copy = false, CaptureMode mode = CaptureMode::interactiveSelection)
    {
        std::optional<ScreenshotService::Result> result;
        service->capture(mode, copy, [&](ScreenshotService::Result r) { result = std::move(r); });
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }, 60000));
        return result.value_or(ScreenshotService::Result{});
    }
};

TEST(ScreenshotService, FolderOrder)
{
    // The order the rows pin down: a usable override, then Pictures/Screenshots even if it still
    // has to be made, then Downloads or Desktop, and last the private folder. In the row "none"
    // the empty name marks the home as unwritable, so Pictures cannot be created there.
    const struct {
        const char* name;
        QStringList existing;
        QStringList unwritable;
        std::optional<QString> overrideFolder;
        QString expected;
    } rows[] = {
        {"override", {"Downloads", "Pictures/Screenshots", "Shots"}, {}, QStringLiteral("Shots"), "Shots"},
        {"override deleted", {"Downloads"}, {}, QStringLiteral("Gone"), "Pictures/Screenshots"},
        {"override is a file", {"Downloads"}, {}, QStringLiteral("settings.ini"), "Pictures/Screenshots"},
        {"override unwritable", {"Downloads", "Shots"}, {"Shots"}, QStringLiteral("Shots"), "Pictures/Screenshots"},
        {"screenshots before downloads", {"Downloads", "Pictures/Screenshots", "Desktop"}, {}, {}, "Pictures/Screenshots"},
        {"screenshots to be made", {"Downloads", "Desktop"}, {}, {}, "Pictures/Screenshots"},
        {"screenshots to be made in pictures", {"Pictures", "Desktop"}, {}, {}, "Pictures/Screenshots"},
        {"screenshots unwritable", {"Downloads", "Pictures/Screenshots"}, {"Pictures/Screenshots"}, {}, "Downloads"},
        {"pictures unwritable", {"Pictures", "Desktop"}, {"Pictures"}, {}, "Desktop"},
        {"none", {"Downloads"}, {"", "Downloads"}, {}, "data/quorvel/Screenshots"},
    };
    for (const auto& row : rows) {
        // A new home for each row, so folders and overrides do not carry over.
        ServiceRig rig;
        for (const QString& folder : row.existing)
            rig.make(folder);
        for (const QString& folder : row.unwritable)
            rig.unwritable.insert(rig.path(folder));
        if (row.overrideFolder)
            rig.service->setSaveLocationOverride(rig.path(*row.overrideFolder));
        EXPECT_EQ(rig.service->resolvedSaveDirectory(), rig.path(row.expected)) << row.name;
    }

    // Pictures is a file: no Screenshots folder can be made in it.
    ServiceRig blocked;
    // The path exists but is not a directory, so the choice moves on to the Desktop.
    test::writeFile(blocked.path("Pictures"), "a file where the folder should be");
    blocked.make("Desktop");
    EXPECT_EQ(blocked.service->resolvedSaveDirectory(), blocked.path("Desktop"));
}

TEST(ScreenshotService, CapturesIntoPicturesScreenshotsMadeWhenMissing)
{
    ServiceRig rig;
    rig.make("Downloads");
    const auto result = rig.capture();
    // The failure is read only when the assertion fails, which is when there is no file.
    ASSERT_TRUE(result.file) << int(result.failure->kind);
    EXPECT_EQ(QFileInfo(*result.file).path(), rig.path("Pictures/Screenshots"));
    // An existing Downloads folder must not win over a Screenshots folder that can still be made.
    EXPECT_TRUE(QDir(rig.path("Downloads")).isEmpty());
    // The private folder must not be created when it is not needed.
    EXPECT_FALSE(QFileInfo::exists(rig.path("data")));
}

TEST(ScreenshotService, NoUsableFolderCapturesIntoAPrivateFolder)
{
    ServiceRig rig;
    rig.unwritable.insert(rig.path("")); // the home refuses a Pictures folder
    const auto result = rig.capture();
    ASSERT_TRUE(result.file) << int(result.failure->kind);
    EXPECT_EQ(QFileInfo(*result.file).path(), rig.path("data/quorvel/Screenshots"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(rig.path("data/quorvel/Screenshots")).constData(), &info), 0);
    // The mask drops the file type bits; what remains must be access for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A private folder that cannot be made: nothing is captured.
    ServiceRig blocked;
    blocked.unwritable.insert(blocked.path(""));
    blocked.make("data");
    // A plain file in the middle of the path makes creating the folder below it fail.
    test::writeFile(blocked.path("data/quorvel"), "a file where the folder should be");
    const auto refused = blocked.capture();
    ASSERT_TRUE(refused.failure);
    // The failure carries the folder that could not be made, so it can be named to the user.
    EXPECT_EQ(*refused.failure, (ScreenshotService::Failure{Kind::destinationUnavailable, blocked.path("data/quorvel/Screenshots")}));
    // The destination is settled before the capture tool is called, so the user is not asked to
    // select an area for nothing.
    EXPECT_TRUE(blocked.tool.paths.isEmpty());
}

TEST(ScreenshotService, OverrideAndDisplayNames)
{
    ServiceRig rig;
    EXPECT_EQ(rig.service->saveLocationOverride(), std::nullopt);
    rig.service->setSaveLocationOverride(QStringLiteral("/somewhere/Shots"));
    // Read through a second Settings object on the same file, which shows that the value was
    // stored and not just remembered by the service.
    EXPECT_EQ(Settings(rig.settings.filePath()).string(QString::fromLatin1(ScreenshotService::saveLocationKey)),
              QStringLiteral("/somewhere/Shots"));
    EXPECT_EQ(rig.service->saveLocationOverride(), QStringLiteral("/somewhere/Shots"));
    rig.service->setSaveLocationOverride(std::nullopt);
    // Clearing the override removes the key; it does not store an empty path.
    EXPECT_FALSE(rig.settings.hasStoredValue(QString::fromLatin1(ScreenshotService::saveLocationKey)));

    EXPECT_EQ(rig.service->displayName(rig.path("Desktop")), QStringLiteral("Desktop"));
    // Paths are compared after cleaning: "Pictures/../Desktop/." is still the Desktop, and a
    // trailing slash makes no difference. Other folders are shown by their last component.
    EXPECT_EQ(rig.service->displayName(rig.path("Pictures") + "/../Desktop/."), QStringLiteral("Desktop"));
    EXPECT_EQ(rig.service->displayName(rig.path("Downloads") + "/"), QStringLiteral("Downloads"));
    EXPECT_EQ(rig.service->displayName(QStringLiteral("/home/me/Shots")), QStringLiteral("Shots"));
}

TEST(ScreenshotService, NamesAreReservedUniqueBeforeTheCapture)
{
    ServiceRig rig;
    const QString shots = rig.make("Pictures/Screenshots");
    // The time is written with dots, which matters to code that splits off the suffix.
    EXPECT_EQ(ScreenshotService::baseName(rig.now), QStringLiteral("Quorvel Screenshot 2025-03-07 at 14.05.09"));

    // Two captures in one second, and a name a third file already holds.
    test::writeFile(shots + "/Quorvel Screenshot 2025-03-07 at 14.05.09 2.png", "someone else's");
    const auto first = rig.capture();
    const auto second = rig.capture(false, CaptureMode::window);
    ASSERT_TRUE(first.file && second.file);
    EXPECT_EQ(*first.file, shots + "/Quorvel Screenshot 2025-03-07 at 14.05.09.png");
    // The plain name went to the first capture and " 2" to the other file, so the second capture
    // gets " 3".
    EXPECT_EQ(*second.file, shots + "/Quorvel Screenshot 2025-03-07 at 14.05.09 3.png");
    EXPECT_EQ(test::readFile(shots + "/Quorvel Screenshot 2025-03-07 at 14.05.09 2.png"), "someone else's");
    // The size is that of the fake's picture, so the capture was written into the reserved file.
    EXPECT_EQ(QImage(*first.file).size(), QSize(8, 6));
    EXPECT_TRUE(rig.tool.reservedBeforeCapture);
    EXPECT_EQ(rig.tool.modes, (QList<CaptureMode>{CaptureMode::interactiveSelection, CaptureMode::window}));

    // Past " 999" a UUID makes the name unique.
    for (int n = 4; n <= 999; ++n)
        test::writeFile(shots + QStringLiteral("/Quorvel Screenshot 2025-03-07 at 14.05.09 %1.png").arg(n), {});
    const auto last = ScreenshotService::reserveUniqueFile(shots, ScreenshotService::baseName(rig.now));
    ASSERT_TRUE(last);
    // 36 characters for the UUID without braces and 4 for ".png".
    EXPECT_EQ(QFileInfo(*last).fileName().size(), QStringLiteral("Quorvel Screenshot 2025-03-07 at 14.05.09 ").size() + 36 + 4);
    // A folder that does not exist gives no reservation; the function does not create it.
    EXPECT_FALSE(ScreenshotService::reserveUniqueFile(rig.path("missing"), QStringLiteral("x")));
}

TEST(ScreenshotService, CancelAndLaunchFailureLeaveNothingBehind)
{
    ServiceRig rig;
    const QString shots = rig.make("Pictures/Screenshots");
    rig.preferences.compressScreenshotsAutomatically = true;
    // This outcome stores a compression result and leaves the PNG as it was, giving the later
    // steps a known earlier state.
    rig.recompressor.outcome = MediaCompressionOutcome::keptOriginalNotSmaller;
    const auto kept = rig.capture();
    ASSERT_TRUE(kept.file);
    ASSERT_TRUE(rig.service->lastCompressionResult());
    // A copy, to compare with after the cancelled capture.
    const auto earlier = rig.service->lastCompressionResult();

    // A cancel after a capture: the reservation goes, the earlier file and
    // the last re-encode stay, the clipboard is untouched.
    rig.tool.next = CaptureOutcome::Kind::cancelled;
    // Asks for the clipboard copy, so the empty list of writes below shows that a cancel skips it.
    const auto cancelled = rig.capture(true);
    EXPECT_EQ(cancelled.failure, (ScreenshotService::Failure{Kind::cancelled, {}}));
    EXPECT_FALSE(cancelled.file);
    // The clock stands still, so the cancelled capture had reserved a name of its own beside the
    // earlier file; only the earlier one may remain.
    EXPECT_EQ(QDir(shots).entryList(QDir::Files), QStringList{QFileInfo(*kept.file).fileName()});
    EXPECT_EQ(rig.service->lastCompressionResult(), earlier);
    EXPECT_TRUE(rig.clipboard.writes.isEmpty());
    // The single call belongs to the first capture; a cancelled one never reaches the encoder.
    EXPECT_EQ(rig.recompressor.calls.size(), 1);

    rig.tool.next = CaptureOutcome::Kind::launchFailed;
    const auto failed = rig.capture(true);
    EXPECT_EQ(failed.failure, (ScreenshotService::Failure{Kind::launchFailed, QStringLiteral("no display")}));
    // The reservation is also removed when the tool could not start.
    EXPECT_EQ(QDir(shots).entryList(QDir::Files).size(), 1);
}

TEST(ScreenshotService, AutomaticReEncode)
{
    using Outcome = MediaCompressionOutcome;
    // The first fields set up preferences and fakes, the rest say what must follow. Out of range
    // values are clamped: quality 0.2 becomes 0.4 and 1.5 becomes 1.0, while savings of 80 percent
    // become 0.5 and -5 percent become 0.
    const struct {
        const char* name;
        bool on;
        ImageCompressionFormat format;
        double quality;
        int percent;
        bool keepOriginals;
        // None makes the encoder throw.
        std::optional<Outcome> outcome;
        bool trashFails;
        // expected
        ImageCompressionFormat usedFormat;
        // In the row "off" this and the savings are placeholders, since the encoder is not called
        // there.
        double usedQuality;
        double usedSavings;
        bool keptIsReEncoded;
        // True as well when the PNG should have gone but the Trash refused it: the capture still
        // succeeds and both files stay.
        bool pngRemains;
        // A kept original also stores a result; an encoder that throws stores none.
        bool resultStored;
    } rows[] = {
        {"off", false, ImageCompressionFormat::jpeg, 0.8, 10, true, Outcome::compressed, false,
         ImageCompressionFormat::jpeg, 0, 0, false, true, false},
        {"low quality and savings", true, ImageCompressionFormat::jpeg, 0.2, 80, true, Outcome::compressed, false,
         ImageCompressionFormat::jpeg, 0.4, 0.5, true, true, true},
        {"negative savings", true, ImageCompressionFormat::jpeg, 1.5, -5, true, Outcome::compressed, false,
         ImageCompressionFormat::jpeg, 1.0, 0.0, true, true, true},
        {"avif not writable", true, ImageCompressionFormat::avif, 0.7, 10, true, Outcome::compressed, false,
         ImageCompressionFormat::heic, 0.7, 0.1, true, true, true},
        {"not smaller", true, ImageCompressionFormat::jpeg, 0.7, 10, false, Outcome::keptOriginalNotSmaller, false,
         ImageCompressionFormat::jpeg, 0.7, 0.1, false, true, true},
        {"keep originals off", true, ImageCompressionFormat::jpeg, 0.7, 10, false, Outcome::compressed, false,
         ImageCompressionFormat::jpeg, 0.7, 0.1, true, false, true},
        {"trash fails", true, ImageCompressionFormat::jpeg, 0.7, 10, false, Outcome::compressed, true,
         ImageCompressionFormat::jpeg, 0.7, 0.1, true, true, true},
        {"encoder fails", true, ImageCompressionFormat::jpeg, 0.7, 10, false, std::nullopt, false,
         ImageCompressionFormat::jpeg, 0.7, 0.1, false, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ServiceRig rig;
        rig.make("Downloads");
        rig.preferences = {};
        rig.preferences.compressScreenshotsAutomatically = row.on;
        rig.preferences.imageFormat = row.format;
        rig.preferences.imageQuality = row.quality;
        rig.preferences.keepOriginals = row.keepOriginals;
        rig.preferences.minimumSavingsPercent = row.percent;
        rig.recompressor.outcome = row.outcome;
        rig.trashFails = row.trashFails;
        const auto result = rig.capture(true);
        ASSERT_TRUE(result.file);
        // The path the service reserved, which stays the same even when the kept file is a JPEG.
        const QString png = rig.tool.paths.first();
        if (row.on) {
            ASSERT_EQ(rig.recompressor.calls.size(), 1);
            const auto& call = rig.recompressor.calls.first();
            EXPECT_EQ(call.path, png);
            EXPECT_EQ(call.format, row.usedFormat);
            EXPECT_DOUBLE_EQ(call.quality, row.usedQuality);
            EXPECT_DOUBLE_EQ(call.savings, row.usedSavings);
            EXPECT_EQ(call.timeout, 20);
        } else {
            EXPECT_TRUE(rig.recompressor.calls.isEmpty());
        }
        // The fake encoder writes ".jpg" for every format, so this suffix marks the re-encoded
        // file even in the AVIF row.
        EXPECT_EQ(result.file->endsWith(".jpg"), row.keptIsReEncoded);
        EXPECT_EQ(QFileInfo::exists(png), row.pngRemains);
        // Only the PNG may be moved to the Trash, and only after a smaller file has been written.
        EXPECT_EQ(rig.trashed, row.pngRemains ? QStringList() : QStringList{png});
        EXPECT_EQ(rig.service->lastCompressionResult().has_value(), row.resultStored);
        if (row.resultStored) {
            // Rows that store a result all set an outcome, so reading it here is valid.
            EXPECT_EQ(rig.service->lastCompressionResult()->outcome, *row.outcome);
        }

        // The clipboard holds the kept file, as a file and as a picture.
        ASSERT_EQ(rig.clipboard.writes.size(), 1);
        const ClipboardWrite& written = rig.clipboard.writes.first();
        EXPECT_EQ(written.urls, QList<QUrl>{QUrl::fromLocalFile(*result.file)});
        EXPECT_TRUE(written.copiesFiles);
        ASSERT_TRUE(written.pngImage);
        // The picture data is PNG even when the kept file is a JPEG.
        EXPECT_EQ(QImage::fromData(*written.pngImage, "PNG").size(), QSize(8, 6));
    }
}

// The chosen file format: the capture saved again in it under the same name
// and the PNG removed; PNG, a format this machine cannot write, an unknown
// text or a file already there keep the PNG. Automatic compression, when on,
// picks its own format.
TEST(ScreenshotService, SavesInTheChosenFileFormat)
{
    struct Case {
        const char* format; // none: never chosen
        const char* suffix;
        QByteArray head;
    };
    // TIFF support depends on the image plug-ins installed, so the expected result for that row is
    // chosen at run time.
    const bool tiff = ScreenshotService::canSaveIn(QStringLiteral("tiff"));
    const Case cases[] = {
        {nullptr, "png", "\x89PNG"},
        {"png", "png", "\x89PNG"},
        {"jpg", "jpg", "\xff\xd8\xff"},
        {"pdf", "pdf", "%PDF"},
        {"tiff", tiff ? "tiff" : "png", tiff ? "II*" : "\x89PNG"},
        {"bmp", "png", "\x89PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format ? c.format : "never chosen");
        ServiceRig rig;
        rig.make("Pictures/Screenshots");
        // Without a format the key stays absent, which tests the default and not a stored value.
        if (c.format)
            rig.settings.setValue(QString::fromLatin1(ScreenshotService::fileFormatKey), QString::fromLatin1(c.format));
        const auto result = rig.capture(true);
        ASSERT_TRUE(result.file);
        EXPECT_EQ(QFileInfo(*result.file).fileName(), QStringLiteral("Quorvel Screenshot 2025-03-07 at 14.05.09.") + QLatin1String(c.suffix));
        QFile file(*result.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Checks the first bytes of the file, since a renamed PNG would pass a test of the suffix
        // alone.
        EXPECT_TRUE(file.readAll().startsWith(c.head));
        EXPECT_EQ(QDir(rig.path("Pictures/Screenshots")).entryList(QDir::Files).size(), 1) << "the PNG goes";
        // One write for each capture: saving in another format must not copy a second time.
        EXPECT_EQ(rig.clipboard.writes.size(), 1);
    }

    // A file of the new name is never replaced: the PNG stays the result.
    ServiceRig taken;
    taken.make("Pictures/Screenshots");
    taken.settings.setValue(QString::fromLatin1(ScreenshotService::fileFormatKey), QStringLiteral("jpg"));
    // Occupies the name the JPEG would take. The PNG name itself is free, so the conflict arises
    // only when the format is changed.
    test::writeFile(taken.path("Pictures/Screenshots/Quorvel Screenshot 2025-03-07 at 14.05.09.jpg"), "mine");
    const auto kept = taken.capture();
    ASSERT_TRUE(kept.file);
    EXPECT_TRUE(kept.file->endsWith(QLatin1String(".png")));
    EXPECT_EQ(test::readFile(taken.path("Pictures/Screenshots/Quorvel Screenshot 2025-03-07 at 14.05.09.jpg")), "mine");

    // Compression on: its own format, the chosen one aside.
    ServiceRig compressed;
    compressed.make("Pictures/Screenshots");
    compressed.settings.setValue(QString::fromLatin1(ScreenshotService::fileFormatKey), QStringLiteral("pdf"));
    compressed.preferences.compressScreenshotsAutomatically = true;
    const auto small = compressed.capture();
    ASSERT_TRUE(small.file);
    EXPECT_EQ(compressed.recompressor.calls.size(), 1);
    // The encoder is given the PNG, so the chosen PDF format was not applied first.
    EXPECT_TRUE(compressed.recompressor.calls.first().path.endsWith(QLatin1String(".png")));
}

TEST(ScreenshotService, RevealGoesToTheFileManagerAndSaysSoWhenNoneAnswers)
{
    ServiceRig rig;
    QStringList failures;
    const auto failed = [&](const QString& failure) { failures.append(failure); };
    // The fake answers during the call, so the list of failures can be checked without waiting.
    rig.service->reveal(QStringLiteral("/tmp/x.png"), failed);
    EXPECT_EQ(rig.revealer.revealed, QStringList{QStringLiteral("/tmp/x.png")});
    EXPECT_TRUE(failures.isEmpty());

    // Neither a file manager nor a folder handler: the user learns where the file is.
    rig.revealer.shows = false;
    rig.service->reveal(QStringLiteral("/tmp/x.png"), failed);
    // The message names the folder without the file, and the home folder is shortened to "~".
    rig.service->reveal(QDir::homePath() + QStringLiteral("/Pictures/Screenshots/Shot.png"), failed);
    rig.service->reveal(QStringLiteral("/tmp/x.png")); // nobody asked to hear
    // Two messages for three refused calls: the last had no callback and has to pass quietly.
    EXPECT_EQ(failures, (QStringList{QStringLiteral("No file manager answered. It is in /tmp"),
                                     QStringLiteral("No file manager answered. It is in ~/Pictures/Screenshots")}));
}

TEST(FreedesktopFileRevealer, TheFileManagerThenTheFolderHandlerElseNothingShowedIt)
{
    // The folder handler is a fallback. It is not tried when the file manager answers, and once it
    // fails too the answer is false.
    const struct {
        const char* name;
        bool managerAnswers;
        bool handlerStarts;
        bool shown;
        int folderOpens;
    } rows[] = {
        {"file manager", true, false, true, 0},
        {"folder handler", false, true, true, 1},
        {"neither", false, false, false, 1},
    };
    // A bus of its own keeps the test away from the desktop's real file manager.
    test::PrivateBus privateBus;
    if (privateBus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Two named connections, one owning the file manager's name and one making the calls, so
    // requests really cross the bus.
    QDBusConnection desktop = QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("fake-file-manager"));
    LinuxDBusClient bus(QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("revealer-client")));
    test::FakeFileManager1 fileManager;
    // The object stays registered throughout; whether a file manager answers is decided by the
    // service name alone, taken or released for each row.
    desktop.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager, QDBusConnection::ExportAdaptors);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The fake is shared by all rows, so what it recorded has to be cleared.
        fileManager.shown.clear();
        if (row.managerAnswers)
            desktop.registerService(QStringLiteral("org.freedesktop.FileManager1"));
        else
            desktop.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
        QList<QUrl> opened;
        // Takes the place of the desktop's folder opener; its return value says whether a handler
        // started.
        FreedesktopFileRevealer revealer(bus, [&](const QUrl& folder) {
            opened.append(folder);
            return row.handlerStarts;
        });
        std::optional<bool> shown;
        revealer.reveal(QStringLiteral("/tmp/shots/x.png"), [&](bool answer) { shown = answer; });
        // The answer may arrive later over the bus, so it is waited for before it is read.
        ASSERT_TRUE(test::waitUntil([&] { return shown.has_value(); }));
        EXPECT_EQ(*shown, row.shown);
        // The file manager is given the file itself as a URI, while the fallback gets only the
        // folder that holds it.
        EXPECT_EQ(fileManager.shown, row.managerAnswers ? QStringList{"file:///tmp/shots/x.png"} : QStringList{});
        EXPECT_EQ(opened.size(), row.folderOpens);
        if (!opened.isEmpty())
            EXPECT_EQ(opened.first(), QUrl::fromLocalFile(QStringLiteral("/tmp/shots")));
    }
    // Named connections stay in Qt's own list until they are disconnected by name.
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-file-manager"));
    QDBusConnection::disconnectFromBus(QStringLiteral("revealer-client"));
}

TEST(ScreenshotService, TheDesktopClipboardOffersTheFileToFileManagers)
{
    // The real clipboard class this time, writing to the application's clipboard, to check the
    // formats other programs read.
    QtClipboardSource clipboard;
    ClipboardWrite write;
    write.urls = {QUrl::fromLocalFile(QStringLiteral("/home/me/Shot 1.png"))};
    write.copiesFiles = true;
    clipboard.write(write);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->urls(), write.urls);
    // This format is the word "copy", a line break and the URI, with nothing after it. The space
    // in the name has to appear as %20.
    EXPECT_EQ(data->data(QStringLiteral("x-special/gnome-copied-files")), QByteArray("copy\nfile:///home/me/Shot%201.png"));
}

} // namespace
} // namespace quorvel
