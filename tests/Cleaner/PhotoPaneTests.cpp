// The photo cleaner's pane: its state over the real engine on a fixture
// Pictures folder (a look-alike pair, a dark photo, a screenshot, a 60 MB
// video and a Live Photo), its swipe deck over futures the tests complete by
// hand, and a contact sheet of what it shows.
#include "tests/Cleaner/PhotoFixtures.h"
#include "tests/Cleaner/ToolPanesFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/AssetThumbnailView.h"
#include "Quorvel/Cleaner/PhotoCleanerView.h"
#include "Quorvel/Cleaner/PhotoPaneState.h"
#include "Quorvel/Cleaner/PhotoSwipeCard.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/CancellationError.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Media/FFmpegVideoTranscoder.h"
#include "QuorvelKit/Platform/Linux/Media/FolderPhotoLibrary.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QPromise>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace photo_pane_tests {

using Category = PhotoCleanupCandidate::Category;

// Three rounds, because handling one event can post another, such as a finished future whose
// handler then rebuilds a view. DeferredDelete events are sent by hand at the end, since
// processEvents leaves them queued; without that, findChild could still return widgets that were
// replaced with deleteLater.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives a future that already holds its value and is finished. The future shares the promise's
// state, so the value outlives the local promise.
template <typename T>
QFuture<T> ready(const T& value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(value);
    promise.finish();
    return promise.future();
}

// Ends a pending call with an error. The exception goes in before finish, because a promise that
// has finished no longer accepts one.
template <typename T>
void fail(const Pending<T>& pending, std::exception_ptr error)
{
    pending->setException(error);
    pending->finish();
}

// Searches the whole tree below root and takes the first label of that name. A missing label gives
// an empty string, so a comparison fails with a readable message instead of crashing; it also
// means that a missing and an empty label look the same here.
QString textOf(QWidget* root, const QString& name)
{
    auto* label = root->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

// Every text the widget shows, in one string.
QString allTexts(QWidget* root)
{
    QStringList texts;
    // isVisibleTo asks whether the label would show if root did, so labels on hidden pages are
    // left out even when root itself is not on screen.
    for (QLabel* label : root->findChildren<QLabel*>())
        if (label->isVisibleTo(root))
            texts.append(label->text());
    // The separator keeps a searched phrase from matching across the end of one label and the
    // start of the next.
    return texts.join(QLatin1Char('|'));
}

// Builds a candidate with one fixed pixel size and creation date, so tests differ only in what
// they pass. Badge, anchor and duration keep their defaults, and the tests that need them set them
// afterwards.
PhotoCleanupCandidate candidate(const char* id, Category category, quint64 bytes, bool selected = false)
{
    PhotoCleanupCandidate c;
    c.id = QLatin1String(id);
    c.category = category;
    c.fileSizeBytes = bytes;
    c.pixelWidth = 4032;
    c.pixelHeight = 3024;
    c.isSelected = selected;
    c.creationDate = Date::fromUnixSeconds(1'709'208'000);
    return c;
}

// Ids run from card-0 upwards and each card is 1000 bytes larger than the one before. The first
// two therefore add up to 2,000,000 + 2,001,000 = 4,001,000 bytes, the sum the commit test looks
// for in its question.
QList<PhotoCleanupCandidate> deckOf(int count)
{
    QList<PhotoCleanupCandidate> deck;
    // The temporary byte array lives until the whole append statement ends, so the pointer from
    // constData stays valid while candidate copies the id.
    for (int i = 0; i < count; ++i)
        deck.append(candidate(QByteArray("card-" + QByteArray::number(i)).constData(), Category::similar, 2'000'000 + quint64(i) * 1000));
    return deck;
}

// The pane's calls answered by hand: the access at once, scans, decks and
// moves as pending futures, pictures drawn from the id.
struct FakePhotos {
    // Read when a service is called, not when services() is, so a test may set it any time before
    // the pane asks.
    PhotoAuthorizationStatus status = PhotoAuthorizationStatus::authorized;
    // Calls are appended in the order they arrive and stay here after they are answered: scans[0]
    // is the oldest request. Tests use the index to answer requests out of order, and the size to
    // prove that no further request was made.
    QList<Pending<PhotoScanResult>> scans;
    // The flag is the onThisDay argument of the request, which tells the two deck modes apart.
    QList<QPair<bool, Pending<QList<PhotoCleanupCandidate>>>> decks;
    QList<QPair<QStringList, Pending<int>>> moves;
    QList<QPair<QStringList, Pending<AIPhotoPurgerEngine::LivePhotoConversion>>> conversions;
    // The token is kept beside the promise so that a test can see whether Cancel reached it;
    // cancelling the token does not end the promise, the test has to do that.
    QList<std::tuple<QString, CancellationToken, Pending<AIPhotoPurgerEngine::VideoCompressionResult>>> compressions;
    QList<CleanerQuestion> questions;
    // Answers to coming questions, first one first. Each answer is used once.
    QList<bool> answers;

    // The functions capture this, so the FakePhotos has to stay in place and outlive the view or
    // state that holds them. The tests declare it before the view for that reason.
    PhotoPaneServices services()
    {
        PhotoPaneServices s;
        s.authorizationStatus = [this] { return ready(status); };
        s.requestAuthorization = [this] { return ready(status); };
        // More than three digits, so the text shown while scanning also proves that the number is
        // written with the locale's grouping.
        s.countAssets = [] { return ready(1234); };
        s.scanLibrary = [this] { return pendingIn(scans); };
        // Each deck request is checked for the limit here, so a wrong limit fails in whichever
        // test asks for a deck.
        s.scanSwipeDeck = [this](bool onThisDay, int limit) {
            EXPECT_EQ(limit, PhotoPaneState::deckLimit);
            auto promise = std::make_shared<QPromise<QList<PhotoCleanupCandidate>>>();
            promise->start();
            decks.append({onThisDay, promise});
            return promise->future();
        };
        // Nothing is moved: the ids are recorded as they were asked for, and the test decides
        // later whether the move succeeds and how many items it reports.
        s.moveToTrash = [this](const QStringList& ids) {
            auto promise = std::make_shared<QPromise<int>>();
            promise->start();
            moves.append({ids, promise});
            return promise->future();
        };
        s.convertLivePhotos = [this](const QStringList& ids) {
            auto promise = std::make_shared<QPromise<AIPhotoPurgerEngine::LivePhotoConversion>>();
            promise->start();
            conversions.append({ids, promise});
            return promise->future();
        };
        s.compressVideo = [this](const QString& id, CancellationToken token) {
            auto promise = std::make_shared<QPromise<AIPhotoPurgerEngine::VideoCompressionResult>>();
            promise->start();
            compressions.append({id, token, promise});
            return promise->future();
        };
        // An id that starts with "video" gets a null image, which makes the pane fall back to a
        // symbol. Other ids pick one of 97 scenes by their hash, so the same id gets the same
        // picture for the whole run.
        s.thumbnail = [](const QString& id, QSize target) {
            if (id.startsWith(QLatin1String("video")))
                return ready(QImage());
            QImage picture = fixtureScene(int(qHash(id) % 97), target);
            return ready(picture);
        };
        s.folders = {QStringLiteral("/home/u/Pictures"), QStringLiteral("/home/u/Videos")};
        s.homeFolder = QStringLiteral("/home/u");
        return s;
    }
    // Records the question, then takes the next prepared answer. With none left it says no, so a
    // test that prepares nothing exercises Cancel, and answers = {true} agrees to exactly one
    // question.
    std::function<bool(const CleanerQuestion&)> asker()
    {
        return [this](const CleanerQuestion& question) {
            questions.append(question);
            return answers.isEmpty() ? false : answers.takeFirst();
        };
    }
};

// ---- Over the real engine and a fixture Pictures folder ----

class PhotoFolder : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the engine below goes first and the folder with
    // its index file is removed last.
    QTemporaryDir root;
    // Guards trashed, which the library's trash callback fills, possibly on another thread than
    // the one the test reads from.
    QMutex trashLock;
    QStringList trashed;
    // Owned by the fixture and only borrowed by the panes, so it has to live longer than the state
    // a test makes over it.
    std::unique_ptr<AIPhotoPurgerEngine> engine;
    QList<CleanerQuestion> questions;
    QList<bool> answers;

    QString pictures() const { return root.path() + QStringLiteral("/Pictures"); }
    QString videos() const { return root.path() + QStringLiteral("/Videos"); }

    // Makes the fixture; false when ffmpeg is not installed.
    bool fill()
    {
        QDir().mkpath(pictures());
        QDir().mkpath(videos());
        // A photo and its exact copy: the copy is offered, ticked.
        const QImage scene = fixtureScene(4, {800, 600});
        scene.save(pictures() + QStringLiteral("/beach.jpg"), "JPG", 92);
        QFile::copy(pictures() + QStringLiteral("/beach.jpg"), pictures() + QStringLiteral("/beach copy.jpg"));
        // A photo taken in the dark.
        QImage dark(640, 480, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so they are all set here; the nearly black colour is
        // what earns the "Too Dark" badge.
        dark.fill(QColor(6, 6, 7));
        dark.save(pictures() + QStringLiteral("/night.jpg"), "JPG", 90);
        fixtureScene(2).save(pictures() + QStringLiteral("/Screenshot from 2024-03-01.png"));
        // A Live Photo: a picture and its short video of the same name.
        fixtureScene(9).save(pictures() + QStringLiteral("/IMG_7.JPG"), "JPG", 90);
        // One second of a tiny test pattern, sharing the base name IMG_7 with the picture above.
        // It stays small enough that the scan lists it as a Live Photo and not also as a large
        // video.
        if (!runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=10"),
                        QStringLiteral("-t"), QStringLiteral("1"), pictures() + QStringLiteral("/IMG_7.MOV")}))
            return false;
        // A 60 MB video: two seconds, padded (sparse) past its index.
        const QString clip = videos() + QStringLiteral("/holiday.mp4");
        // The faststart flag writes the index at the front of the file, so the padding added below
        // comes after everything a reader needs. The clip still opens and still reports about two
        // seconds.
        if (!runFfmpeg({QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=15"),
                        QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-q:v"),
                        QStringLiteral("2"), QStringLiteral("-movflags"), QStringLiteral("+faststart"), clip}))
            return false;
        // Growing the file adds only zeros, taking it to 62,914,560 bytes without encoding that
        // much video. A failed resize also makes fill return false.
        return QFile::resize(clip, 60LL * 1024 * 1024);
    }

    // Builds a real engine over real files; only the Trash is replaced. With no folders given it
    // looks through both fixture folders. It replaces the engine of an earlier call, so a state
    // made over that one must be gone by then.
    void makeEngine(QStringList folders = {})
    {
        FolderPhotoLibrary::Options options;
        options.folders = folders.isEmpty() ? QStringList{pictures(), videos()} : folders;
        // The index and the work folder lie beside Pictures and Videos, not inside them, so the
        // scan does not come across the engine's own files.
        options.indexPath = root.path() + QStringLiteral("/index.sqlite");
        // Stands in for the desktop's Trash, so running the tests leaves nothing in the user's
        // own. It notes the bare file name and really removes the file, which is what lets the
        // rescan find it gone.
        options.moveItemToTrash = [this](const QString& path, double) {
            const QMutexLocker lock(&trashLock);
            trashed.append(QFileInfo(path).fileName());
            QFile::remove(path);
        };
        AIPhotoPurgerEngine::Dependencies dependencies;
        dependencies.library = std::make_shared<FolderPhotoLibrary>(options);
        dependencies.transcoder = std::make_shared<FFmpegVideoTranscoder>();
        dependencies.now = [] { return Date::now(); };
        dependencies.workFolder = [this] { return root.path() + QStringLiteral("/work"); };
        engine = std::make_unique<AIPhotoPurgerEngine>(std::move(dependencies));
    }

    // Makes the engine, then a state whose services reach it through a plain pointer, so the state
    // must not outlive the fixture's engine. Questions are recorded and answered as in FakePhotos:
    // with no prepared answer the reply is no.
    std::unique_ptr<PhotoPaneState> pane(QStringList folders = {})
    {
        makeEngine(folders);
        AIPhotoPurgerEngine* e = engine.get();
        return std::make_unique<PhotoPaneState>(
            PhotoPaneServices::over([e]() -> AIPhotoPurgerEngine& { return *e; }, {pictures(), videos()}, root.path()),
            [this](const CleanerQuestion& question) {
                questions.append(question);
                return answers.isEmpty() ? false : answers.takeFirst();
            });
    }

    // Returns a copy taken under the lock, so a test can look through it without holding up a move
    // or seeing one half done.
    QStringList trashedNow()
    {
        const QMutexLocker lock(&trashLock);
        return trashed;
    }
};

// Runs one scan over the fixture and checks each list, then how ticks affect the totals. Texts are
// read once before shown() to pin what the summary says when nothing has been scanned.
TEST_F(PhotoFolder, AScanListsEachKindWithItsCountsAndTexts)
{
    if (!fill())
        GTEST_SKIP() << "ffmpeg is not installed";
    const auto state = pane();
    EXPECT_EQ(state->data().summaryTitle(), QStringLiteral("Photo & Video Scan"));
    EXPECT_EQ(state->data().summarySubtitle(), QStringLiteral("On this computer · Moves to the Trash"));
    state->shown();
    // Both flags are needed: the lists are read straight afterwards, so a scan must have delivered
    // its result and none may still be running.
    ASSERT_TRUE(waitUntil([&] { return state->data().hasScanned && !state->data().isScanning; }));
    const PhotoPaneData& data = state->data();
    EXPECT_EQ(data.authStatus, PhotoAuthorizationStatus::authorized);
    // Two files make one row: the pair's other photo is not offered but named by the row's
    // anchorID, so one of the two is always left out of the list.
    ASSERT_EQ(data.similarItems.size(), 1);
    EXPECT_TRUE(data.similarItems.first().isSelected) << "an exact copy arrives ticked";
    EXPECT_TRUE(data.similarItems.first().anchorID.has_value());
    ASSERT_EQ(data.blurryItems.size(), 1);
    EXPECT_EQ(data.blurryItems.first().detailBadge, QStringLiteral("Too Dark"));
    EXPECT_EQ(data.screenshotItems.size(), 1);
    ASSERT_EQ(data.videoItems.size(), 1);
    // The size counts the padding while the duration comes from the clip itself, which shows that
    // the padded file was still read as a video.
    EXPECT_EQ(data.videoItems.first().fileSizeBytes, 60ULL * 1024 * 1024);
    EXPECT_NEAR(data.videoItems.first().durationSeconds, 2.0, 0.2);
    ASSERT_EQ(data.livePhotoItems.size(), 1);
    EXPECT_EQ(data.livePhotoItems.first().detailBadge, QStringLiteral("Live Video"));

    // Only ticked items count towards the title. After a scan that is the look-alike alone, so the
    // title equals the size of that one file.
    EXPECT_EQ(data.summaryTitle(), Format::bytes(data.similarItems.first().fileSizeBytes));
    EXPECT_EQ(data.summarySubtitle(), QStringLiteral("1 similar · 1 blurry/dark · 1 live · 1 large videos"));
    EXPECT_EQ(data.chipText(Category::screenshot), QStringLiteral("Screenshots (1)"));
    // Ticking changes the size, never a chip's count.
    state->toggleSelection(data.videoItems.first());
    EXPECT_EQ(state->data().chipText(Category::largeVideo), QStringLiteral("Large Videos (1)"));
    // The video's size is added to that of the look-alike, which was ticked from the start.
    EXPECT_EQ(state->data().selectedBytes(), state->data().similarItems.first().fileSizeBytes + 60ULL * 1024 * 1024);

    // A row whose candidate left the lists changes nothing.
    PhotoCleanupCandidate gone = state->data().screenshotItems.first();
    gone.id = QStringLiteral("gone");
    // Held by value, since the comparison needs the data as it was before the call.
    const PhotoPaneData before = state->data();
    state->toggleSelection(gone);
    EXPECT_EQ(state->data(), before);
}

// Ticks one item of each of the five kinds and follows the move through Cancel, agreement and the
// rescan. Live Photos must stay out of it although they are ticked.
TEST_F(PhotoFolder, TheMoveAsksWithEachCategoryThenSendsAllFourLists)
{
    if (!fill())
        GTEST_SKIP() << "ffmpeg is not installed";
    const auto state = pane();
    state->shown();
    ASSERT_TRUE(waitUntil([&] { return state->data().hasScanned && !state->data().isScanning; }));
    state->toggleSelection(state->data().screenshotItems.first());
    state->toggleSelection(state->data().videoItems.first());
    state->toggleSelection(state->data().livePhotoItems.first());
    state->toggleSelection(state->data().blurryItems.first());
    const QString lookAlike = state->data().similarItems.first().id;
    // Four ticked here and the look-alike that arrived ticked.
    EXPECT_EQ(state->data().selectedCount(), 5);

    // Cancel: nothing moves.
    state->requestMoveToTrash();
    ASSERT_EQ(questions.size(), 1);
    // A reference into the list of questions. The next question may make the list reallocate, so
    // it is used only before the second request.
    const CleanerQuestion& question = questions.first();
    // Four, not the five that are ticked: the Live Photo is not counted.
    EXPECT_EQ(question.title, QStringLiteral("Move 4 Items to the Trash?"));
    // The first three patterns stop at the bracket because those file sizes depend on the encoder.
    // The video's size is fixed by the fixture, so its line is checked in full.
    for (const QString& line : {QStringLiteral("• Similar: 1 ("), QStringLiteral("• Blurry & Dark: 1 ("), QStringLiteral("• Screenshots: 1 ("),
                                QStringLiteral("• Large Videos: 1 (%1)").arg(Format::bytes(60ULL * 1024 * 1024))})
        EXPECT_TRUE(question.message.contains(line)) << line.toStdString() << " in " << question.message.toStdString();
    EXPECT_FALSE(question.message.contains(QLatin1String("Live"))) << "Live Photos are converted, never moved";
    EXPECT_TRUE(trashedNow().isEmpty());
    EXPECT_FALSE(state->data().isDeleting);

    answers = {true};
    state->requestMoveToTrash();
    // The lists are checked below without another wait, so this condition must not hold before the
    // rescan has put its result in place.
    ASSERT_TRUE(waitUntil([&] { return state->data().statusMessage.has_value() && !state->data().isDeleting; }));
    EXPECT_EQ(*state->data().statusMessage, QStringLiteral("Moved 4 items to the Trash."));
    EXPECT_EQ(state->data().statusTone, PhotoMessageTone::success);
    const QStringList moved = trashedNow();
    EXPECT_EQ(moved.size(), 4) << moved.join(QLatin1Char(',')).toStdString();
    for (const char* name : {"Screenshot from 2024-03-01.png", "holiday.mp4", "night.jpg"})
        EXPECT_TRUE(moved.contains(QLatin1String(name))) << name;
    // Either file of the pair may be the one offered, so the test asks that one of them was moved
    // and, below, that they do not both still exist. The offered id is printed if that fails.
    EXPECT_TRUE(moved.contains(QStringLiteral("beach.jpg")) || moved.contains(QStringLiteral("beach copy.jpg")));
    EXPECT_FALSE(QFile::exists(pictures() + QStringLiteral("/beach.jpg")) && QFile::exists(pictures() + QStringLiteral("/beach copy.jpg")))
        << lookAlike.toStdString();
    EXPECT_TRUE(QFile::exists(pictures() + QStringLiteral("/IMG_7.MOV"))) << "the ticked Live Photo stays";
    // The rescan shows what is left.
    EXPECT_TRUE(state->data().screenshotItems.isEmpty());
    EXPECT_TRUE(state->data().videoItems.isEmpty());
    EXPECT_TRUE(state->data().similarItems.isEmpty());
    EXPECT_EQ(state->data().livePhotoItems.size(), 1);
}

// Runs the two actions that rewrite files instead of just moving them, with the real transcoder. A
// compression starts without a question; a conversion asks first.
TEST_F(PhotoFolder, AVideoIsCompressedAndALivePhotoConvertedAfterTheQuestion)
{
    if (!fill())
        GTEST_SKIP() << "ffmpeg is not installed";
    const auto state = pane();
    state->shown();
    ASSERT_TRUE(waitUntil([&] { return state->data().hasScanned && !state->data().isScanning; }));
    const PhotoCleanupCandidate video = state->data().videoItems.first();
    state->compressLargeVideo(video);
    // Set before compressLargeVideo returns, so the row can show its progress at once.
    EXPECT_EQ(state->data().compressingVideoID, video.id);
    // A real encode runs here, so the wait gets an explicit, generous limit.
    ASSERT_TRUE(waitUntil([&] { return !state->data().compressingVideoID; }, 120000));
    ASSERT_TRUE(state->data().statusMessage.has_value());
    EXPECT_TRUE(state->data().statusMessage->startsWith(QStringLiteral("Compressed with HEVC — saved "))) << state->data().statusMessage->toStdString();
    EXPECT_TRUE(state->data().videoItems.isEmpty()) << "the row goes without a scan";
    // The original goes to the Trash only because a smaller file now stands beside it under the
    // .hevc.mp4 name, which the next line checks.
    EXPECT_EQ(trashedNow(), QStringList{QStringLiteral("holiday.mp4")});
    EXPECT_TRUE(QFile::exists(videos() + QStringLiteral("/holiday.hevc.mp4")));

    state->selectCategory(Category::livePhoto);
    state->toggleSelection(state->data().livePhotoItems.first());
    // A Live Photo's size is that of its video part alone, which is exactly what a conversion
    // frees; the question and the closing message both quote it. It is read now because the row
    // disappears with the conversion.
    const quint64 videoPart = state->data().livePhotoItems.first().fileSizeBytes;
    state->requestConvertLivePhotos();
    // One question in all, so the compression before it asked none.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first().title, QStringLiteral("Convert 1 Live Photos to Still?"));
    EXPECT_TRUE(questions.first().message.contains(Format::bytes(videoPart))) << questions.first().message.toStdString();
    EXPECT_TRUE(QFile::exists(pictures() + QStringLiteral("/IMG_7.MOV"))) << "Cancel converts nothing";
    answers = {true};
    state->requestConvertLivePhotos();
    // A conversion is followed by a scan, so both flags have to be clear before the message and
    // the lists are read.
    ASSERT_TRUE(waitUntil([&] { return !state->data().isDeleting && !state->data().isScanning; }));
    EXPECT_EQ(*state->data().statusMessage, QStringLiteral("Converted 1 Live Photos to Still — saved %1.").arg(Format::bytes(videoPart)));
    EXPECT_FALSE(QFile::exists(pictures() + QStringLiteral("/IMG_7.MOV")));
    EXPECT_TRUE(QFile::exists(pictures() + QStringLiteral("/IMG_7.JPG")));
    EXPECT_TRUE(state->data().livePhotoItems.isEmpty());
}

// Uses the real library on a folder that was not created, to show how a missing folder turns into
// the denied state. It needs no ffmpeg, so it runs everywhere.
TEST_F(PhotoFolder, FoldersThatCannotBeReadAreNamedOnTheAccessCard)
{
    const QString missing = root.path() + QStringLiteral("/NoPictures");
    makeEngine({missing});
    AIPhotoPurgerEngine* e = engine.get();
    auto* view = new PhotoCleanerView(
        PhotoPaneServices::over([e]() -> AIPhotoPurgerEngine& { return *e; }, {missing}, root.path()), {});
    ViewShot shot(view, {480, 400}, ColorScheme::dark);
    view->state().shown();
    // settle runs inside the condition so that the answer, which arrives through the event loop,
    // is delivered while waiting.
    ASSERT_TRUE(waitUntil([&] { settle(); return view->state().data().authStatus == PhotoAuthorizationStatus::denied; }));
    settle();
    EXPECT_EQ(textOf(view, QStringLiteral("accessHeadline")), QStringLiteral("No readable Pictures or Videos folder"));
    // The temporary folder was passed as the home folder, so a path below it is shown with a
    // tilde.
    EXPECT_TRUE(textOf(view, QStringLiteral("accessText")).contains(QStringLiteral("~/NoPictures")));
    EXPECT_FALSE(allTexts(view).contains(QLatin1String("Allow"))) << "nothing to grant";
    EXPECT_FALSE(view->state().data().hasScanned);
}

// ---- Over services answered by hand ----

TEST(PhotoPane, EachAccessStatusShowsItsCard)
{
    // summary tells whether the scan summary replaces the access card. headline is null where
    // there is no access card whose text could be compared.
    struct Case {
        PhotoAuthorizationStatus status;
        bool summary;
        const char* headline;
    };
    // notDetermined is not listed, because each round checks the card for it before calling
    // shown().
    const Case cases[] = {
        {PhotoAuthorizationStatus::authorized, true, nullptr},
        {PhotoAuthorizationStatus::limited, true, nullptr},
        {PhotoAuthorizationStatus::denied, false, "No readable Pictures or Videos folder"},
        {PhotoAuthorizationStatus::restricted, false, "The photo library could not be opened"},
    };
    for (const Case& c : cases) {
        FakePhotos photos;
        photos.status = c.status;
        auto* view = new PhotoCleanerView(photos.services(), photos.asker());
        ViewShot shot(view, {480, 500}, ColorScheme::dark);
        // Before the access was read: the card that offers the scan.
        EXPECT_EQ(textOf(view, QStringLiteral("accessHeadline")), QStringLiteral("Offline Photo & Video Cleaner"));
        view->state().shown();
        settle();
        EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("photoSummary")) != nullptr, c.summary) << int(c.status);
        // A refused access must not start a scan at all, so the count is checked for both
        // outcomes.
        EXPECT_EQ(photos.scans.size(), c.summary ? 1 : 0) << "a granted access scans at once";
        if (c.headline)
            EXPECT_EQ(textOf(view, QStringLiteral("accessHeadline")), QString::fromUtf8(c.headline));
        if (c.summary) {
            // Scanning: the spinning ring and how many photos and videos are looked through.
            // The count is written the way the interface language writes numbers.
            EXPECT_TRUE(allTexts(view).contains(
                kit::substitute(QStringLiteral("Analyzing %@ photos and videos on this computer…"), {kit::locale().toString(1234)})));
            // Shown again, it does not scan again.
            answerWith(photos.scans.first(), PhotoScanResult{});
            view->state().shown();
            settle();
            EXPECT_EQ(photos.scans.size(), 1);
            EXPECT_EQ(textOf(view, QStringLiteral("summaryTitle")), Format::bytes(0));
            EXPECT_TRUE(allTexts(view).contains(QStringLiteral("Nothing here")));
        }
    }
    // The library could not be opened because the media module's package is
    // not installed: the card says which package to install.
    FakePhotos photos;
    photos.status = PhotoAuthorizationStatus::restricted;
    PhotoPaneServices services = photos.services();
    const QString install = QStringLiteral("Install quorvel-media to look through your photos and videos.");
    // The text is captured by value, because the services are moved into the view and keep the
    // function there. With this text set, the restricted card shows it in place of its usual
    // explanation.
    services.notInstalled = [install] { return install; };
    auto* view = new PhotoCleanerView(std::move(services), photos.asker());
    ViewShot shot(view, {480, 500}, ColorScheme::dark);
    view->state().shown();
    settle();
    EXPECT_EQ(textOf(view, QStringLiteral("accessHeadline")), QStringLiteral("The photo library could not be opened"));
    EXPECT_EQ(textOf(view, QStringLiteral("accessText")), install);
}

// Works on the state alone, with no view. Two requests overlap and the newer is answered first;
// the late answer of the older one must not replace it.
TEST(PhotoPane, AnOlderScanOrDeckThatEndsLastIsDropped)
{
    FakePhotos photos;
    PhotoPaneState state(photos.services(), photos.asker());
    state.runScan();
    state.runScan();
    PhotoScanResult newer;
    // The newer result has one item and the older two, so the size of the list alone tells which
    // one is showing.
    newer.screenshots = {candidate("new", Category::screenshot, 10)};
    PhotoScanResult older;
    older.screenshots = {candidate("old", Category::screenshot, 10), candidate("old2", Category::screenshot, 10)};
    answerWith(photos.scans[1], newer);
    settle();
    // The newest scan ends the scanning state even though the older one is still unanswered.
    EXPECT_FALSE(state.data().isScanning);
    answerWith(photos.scans[0], older);
    settle();
    ASSERT_EQ(state.data().screenshotItems.size(), 1);
    EXPECT_EQ(state.data().screenshotItems.first().id, QStringLiteral("new"));

    // Swipe, then On This Day: the later request's deck shows.
    state.setMode(PhotoCleanerMode::swipe);
    state.setMode(PhotoCleanerMode::onThisDay);
    ASSERT_EQ(photos.decks.size(), 2);
    EXPECT_FALSE(photos.decks[0].first);
    EXPECT_TRUE(photos.decks[1].first);
    // Both decks are answered before events are handled, so both results are waiting at once. The
    // one for the current mode, with a single card, has to win over the five cards of the other.
    answerWith(photos.decks[1].second, deckOf(1));
    answerWith(photos.decks[0].second, deckOf(5));
    settle();
    EXPECT_EQ(state.data().swipeDeck.size(), 1);
    EXPECT_FALSE(state.data().isScanning);
    // Back to Smart Scan: the lists as they were, no scan.
    state.setMode(PhotoCleanerMode::list);
    // Still the two scans from the start of the test: leaving the list and coming back costs no
    // new one.
    EXPECT_EQ(photos.scans.size(), 2);
    EXPECT_EQ(state.data().screenshotItems.first().id, QStringLiteral("new"));
}

// Walks through three ways a compression can end badly: cancelled, nothing saved, and failed. Only
// the last may use the failure tone, and each time the row stays so that it can be tried again.
TEST(PhotoPane, ACompressionShowsCancelAndSavingNothingIsNoFailure)
{
    FakePhotos photos;
    auto* view = new PhotoCleanerView(photos.services(), photos.asker());
    ViewShot shot(view, {480, 600}, ColorScheme::dark);
    view->state().shown();
    settle();
    PhotoScanResult result;
    result.largeVideos = {candidate("video-a", Category::largeVideo, 80'000'000), candidate("video-b", Category::largeVideo, 70'000'000)};
    // Durations are cut to whole seconds, not rounded: 12.9 is shown as 12s.
    result.largeVideos[0].durationSeconds = 12.9;
    answerWith(photos.scans.first(), result);
    view->state().selectCategory(Category::largeVideo);
    settle();
    EXPECT_TRUE(textOf(view, QStringLiteral("detail")).contains(QStringLiteral("· 12s")));

    view->state().compressLargeVideo(view->state().data().videoItems.first());
    settle();
    ASSERT_EQ(photos.compressions.size(), 1);
    auto* cancel = view->findChild<QAbstractButton*>(QStringLiteral("cancelCompression"));
    ASSERT_NE(cancel, nullptr);
    // Covers the compress buttons of the other rows too; the row being encoded shows Cancel
    // instead.
    for (QAbstractButton* compress : view->findChildren<QAbstractButton*>(QStringLiteral("compress")))
        EXPECT_FALSE(compress->isEnabled()) << "one encode at a time";
    // Goes through a real click and not the state's method, so the button's connection is tested
    // as well.
    QTest::mouseClick(cancel, Qt::LeftButton);
    settle();
    EXPECT_TRUE(std::get<1>(photos.compressions[0]).isCancelled()) << "Cancel reaches the engine's token";
    // The fake does not react to its token, so the test ends the call with the error a cancelled
    // encode reports.
    fail(std::get<2>(photos.compressions[0]), std::make_exception_ptr(CancellationError()));
    settle();
    EXPECT_EQ(view->state().data().videoItems.size(), 2);
    EXPECT_EQ(view->state().data().statusTone, PhotoMessageTone::note);

    // The row is still first in the list, so the same video can be started again; each try adds a
    // new entry to compressions, which is why the index goes up.
    view->state().compressLargeVideo(view->state().data().videoItems.first());
    using Failure = AIPhotoPurgerEngine::VideoCompressionError;
    fail(std::get<2>(photos.compressions[1]), std::make_exception_ptr(Failure(Failure::Kind::noSpaceSaved)));
    settle();
    EXPECT_EQ(*view->state().data().statusMessage, QStringLiteral("Video is already compact — compression did not reduce file size."));
    EXPECT_EQ(view->state().data().statusTone, PhotoMessageTone::note) << "no space saved is said as such, not as a failure";

    view->state().compressLargeVideo(view->state().data().videoItems.first());
    fail(std::get<2>(photos.compressions[2]),
         std::make_exception_ptr(Failure(Failure::Kind::exportFailed, QStringLiteral("Could not initialize HEVC exporter."))));
    settle();
    EXPECT_EQ(view->state().data().statusTone, PhotoMessageTone::failure);
    // A failure also brings a symbol into the status line, so it does not rely on colour alone.
    EXPECT_NE(view->findChild<QWidget*>(QStringLiteral("photoStatus"))->findChild<StorageSymbol*>(), nullptr);
}

// ---- The swipe deck ----

TEST(PhotoDeck, ReleasesDecideOnlyBeyondNinetyPointsAndStampsShowBeyondThirty)
{
    // An empty decision leaves the card undecided, false keeps the photo and true marks it for the
    // Trash.
    struct Case {
        double width;
        std::optional<bool> decision;
        PhotoPaneState::Stamp stamp;
    };
    // Both limits are exclusive: 30 shows no stamp and 90 decides nothing, while 91 does. In
    // between, for example at 40, the stamp already shows but letting go has no effect.
    const Case cases[] = {
        {0, std::nullopt, PhotoPaneState::Stamp::none},     {30, std::nullopt, PhotoPaneState::Stamp::none},
        {-30, std::nullopt, PhotoPaneState::Stamp::none},   {40, std::nullopt, PhotoPaneState::Stamp::keep},
        {-40, std::nullopt, PhotoPaneState::Stamp::trash},  {90, std::nullopt, PhotoPaneState::Stamp::keep},
        {-90, std::nullopt, PhotoPaneState::Stamp::trash},  {91, false, PhotoPaneState::Stamp::keep},
        {-91, true, PhotoPaneState::Stamp::trash},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhotoPaneState::decisionFor(c.width), c.decision) << c.width;
        EXPECT_EQ(PhotoPaneState::stampFor(c.width), c.stamp) << c.width;
    }

    // The card's drags, as a user makes them.
    FakePhotos photos;
    auto* view = new PhotoCleanerView(photos.services(), photos.asker());
    ViewShot shot(view, {480, 700}, ColorScheme::dark);
    view->state().shown();
    settle();
    answerWith(photos.scans.first(), PhotoScanResult{});
    view->state().setMode(PhotoCleanerMode::swipe);
    answerWith(photos.decks.first().second, deckOf(4));
    settle();
    PhotoSwipeCard* card = view->card();
    ASSERT_TRUE(card->isVisible());
    // Presses start at the card's centre, so the offset expected during a drag is just the
    // distance moved.
    const QPoint middle = card->rect().center();
    // Moves in two steps, like a hand would, and reads the offset before the release, because
    // letting go either springs the card back or goes on to the next one. It returns that offset
    // for the caller to compare.
    const auto drag = [&](QPoint by) {
        QTest::mousePress(card, Qt::LeftButton, {}, middle);
        QTest::mouseMove(card, middle + by / 2);
        QTest::mouseMove(card, middle + by);
        const QPointF during = view->state().dragOffset();
        QTest::mouseRelease(card, Qt::LeftButton, {}, middle + by);
        settle();
        return during;
    };
    EXPECT_EQ(drag(QPoint(40, 0)), QPointF(40, 0)) << "the card follows the pointer";
    EXPECT_EQ(view->state().data().swipeIndex, 0) << "40 points decide nothing";
    EXPECT_EQ(drag(QPoint(90, 0)).x(), 90);
    EXPECT_EQ(view->state().data().swipeIndex, 0);
    // Far beyond 90 points but straight down: only the horizontal part counts.
    drag(QPoint(0, 200));
    EXPECT_EQ(view->state().data().swipeIndex, 0) << "a vertical drag decides nothing";
    EXPECT_TRUE(card->springing()) << "it springs back";
    drag(QPoint(95, 10));
    EXPECT_EQ(view->state().data().swipeIndex, 1);
    EXPECT_TRUE(view->state().data().swipeTrashedIDs.isEmpty()) << "right keeps";
    // The drag before this one advanced the deck, so the card marked here is card-1.
    drag(QPoint(-95, 0));
    EXPECT_EQ(view->state().data().swipeTrashedIDs, QStringList{QStringLiteral("card-1")}) << "left marks";
    // The spring runs on over several rounds of events, so its end has to be waited for before the
    // offset can be expected to be zero.
    ASSERT_TRUE(waitUntil([&] { settle(); return !card->springing(); }));
    EXPECT_EQ(view->state().dragOffset(), QPointF(0, 0));
}

// Drives the deck through the state and reads the result from the view: counter, undo, commit
// button and the panels that take the card's place at the end.
TEST(PhotoDeck, DecisionsUndoCountersAndEndPanels)
{
    FakePhotos photos;
    auto* view = new PhotoCleanerView(photos.services(), photos.asker());
    ViewShot shot(view, {480, 700}, ColorScheme::dark);
    PhotoPaneState& state = view->state();
    state.shown();
    settle();
    answerWith(photos.scans.first(), PhotoScanResult{});
    state.setMode(PhotoCleanerMode::swipe);
    // Checked before the deck is answered, the only time the loading panel shows.
    EXPECT_NE(view->findChild<QWidget*>(QStringLiteral("deckLoading")), nullptr);
    answerWith(photos.decks.first().second, deckOf(3));
    settle();
    EXPECT_EQ(textOf(view, QStringLiteral("deckCounter")), QStringLiteral("1 / 3 · Swipe left to trash, right to keep"));
    EXPECT_FALSE(view->findChild<QAbstractButton*>(QStringLiteral("deckUndo"))->isEnabled());
    // Looked up as a missing widget, not a disabled one: with nothing marked the commit button
    // does not exist.
    EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("deckCommit")), nullptr);

    // Mark the first, keep the second, undo twice: back at the start.
    state.recordSwipe(true);
    settle();
    EXPECT_NE(view->findChild<QWidget*>(QStringLiteral("deckCommit")), nullptr) << "the commit shows from the first mark";
    state.recordSwipe(false);
    // Each undo takes back the last decision whole. The first only steps back over the kept card;
    // the second steps back and also removes the mark from card-0.
    state.undoLastSwipe();
    state.undoLastSwipe();
    settle();
    EXPECT_EQ(state.data().swipeIndex, 0);
    EXPECT_TRUE(state.data().swipeTrashedIDs.isEmpty());
    EXPECT_FALSE(view->findChild<QAbstractButton*>(QStringLiteral("deckUndo"))->isEnabled());

    // Two decisions on three cards lead to the last card, so the counter reads 3 / 3 while one
    // card is still to be decided.
    for (int i = 0; i < 2; ++i)
        state.recordSwipe(false);
    settle();
    EXPECT_EQ(textOf(view, QStringLiteral("deckCounter")), QStringLiteral("3 / 3 · Swipe left to trash, right to keep"));
    // The third decision moves the index past the last card, and the end panel replaces the card.
    state.recordSwipe(false);
    settle();
    EXPECT_FALSE(view->card()->isVisible());
    // Searched inside deckEnd so that a panel text elsewhere in the view cannot be taken for it.
    EXPECT_EQ(textOf(view->findChild<QWidget*>(QStringLiteral("deckEnd")), QStringLiteral("panelText")),
              QStringLiteral("Deck finished! Reviewed 3 photos."));

    // Empty decks, by mode.
    state.setMode(PhotoCleanerMode::onThisDay);
    // Each change to a deck mode asks for a new deck, so the requests are numbered by the mode
    // changes: 1 is this one and 2 the return to swipe.
    answerWith(photos.decks[1].second, QList<PhotoCleanupCandidate>{});
    settle();
    EXPECT_EQ(textOf(view, QStringLiteral("panelText")), QStringLiteral("No photos found on this day in past years."));
    state.setMode(PhotoCleanerMode::swipe);
    answerWith(photos.decks[2].second, QList<PhotoCleanupCandidate>{});
    settle();
    EXPECT_EQ(textOf(view, QStringLiteral("panelText")), QStringLiteral("No photos available to swipe."));
}

// Commits a part of a deck and then a whole one, with a refusal and a failed move on the way.
// Marks may be cleared only after a move that succeeded.
TEST(PhotoDeck, TheCommitAsksMovesTheMarkedAndKeepsThemWhenItFails)
{
    FakePhotos photos;
    auto* view = new PhotoCleanerView(photos.services(), photos.asker());
    ViewShot shot(view, {480, 700}, ColorScheme::dark);
    PhotoPaneState& state = view->state();
    state.shown();
    settle();
    answerWith(photos.scans.first(), PhotoScanResult{});
    state.setMode(PhotoCleanerMode::swipe);
    answerWith(photos.decks.first().second, deckOf(4));
    settle();

    // Two of four marked, then committed: the two not reviewed are left, the first of them shown.
    state.recordSwipe(true);
    state.recordSwipe(true);
    state.requestCommitSwipeTrash();
    ASSERT_EQ(photos.questions.size(), 1);
    EXPECT_EQ(photos.questions.first().title, QStringLiteral("Move 2 Photos to the Trash?"));
    EXPECT_TRUE(photos.questions.first().message.contains(Format::bytes(2'000'000 + 2'001'000)));
    EXPECT_TRUE(photos.moves.isEmpty()) << "Cancel moves nothing";
    photos.answers = {true};
    state.requestCommitSwipeTrash();
    // The move is asked for before requestCommitSwipeTrash returns, so no events have to be
    // handled first.
    ASSERT_EQ(photos.moves.size(), 1);
    EXPECT_EQ(photos.moves.first().first, (QStringList{QStringLiteral("card-0"), QStringLiteral("card-1")}));
    settle();
    // While it runs, nothing is decided and the buttons wait.
    state.recordSwipe(false);
    state.undoLastSwipe();
    EXPECT_EQ(state.data().swipeIndex, 2);
    for (const char* name : {"deckTrash", "deckKeep", "deckUndo", "deckCommit"})
        EXPECT_FALSE(view->findChild<QAbstractButton*>(QLatin1String(name))->isEnabled()) << name;
    answerWith(photos.moves.first().second, 2);
    settle();
    // Four cards less the two moved. Both were before the index, so it goes from 2 down to 0 and
    // points at the first card not yet decided.
    EXPECT_EQ(state.data().swipeDeck.size(), 2);
    EXPECT_EQ(state.data().swipeIndex, 0);
    EXPECT_EQ(textOf(view, QStringLiteral("deckCounter")), QStringLiteral("1 / 2 · Swipe left to trash, right to keep"));
    EXPECT_EQ(*state.data().statusMessage, QStringLiteral("Moved 2 photos to the Trash."));
    EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("deckCommit")), nullptr);
    // Undo has to be cleared as well, since it would otherwise step back to cards that are no
    // longer in the deck.
    EXPECT_FALSE(view->findChild<QAbstractButton*>(QStringLiteral("deckUndo"))->isEnabled()) << "the history went with them";

    // A fresh deck of four, every card decided (two marked): the two kept are left, the end panel says 2.
    state.setMode(PhotoCleanerMode::onThisDay);
    answerWith(photos.decks[1].second, deckOf(4));
    settle();
    // Marks card-1 and card-3 and leaves the index at 4, past the last card.
    for (bool trash : {false, true, false, true})
        state.recordSwipe(trash);
    photos.answers = {true};
    state.requestCommitSwipeTrash();
    // The first try fails: the marks and the button stay.
    fail(photos.moves[1].second, std::make_exception_ptr(Error(QStringLiteral("the Trash refused"))));
    settle();
    EXPECT_EQ(*state.data().statusMessage, QStringLiteral("Delete cancelled or failed."));
    EXPECT_EQ(state.data().statusTone, PhotoMessageTone::failure);
    EXPECT_EQ(state.data().swipeTrashedIDs.size(), 2);
    EXPECT_EQ(state.data().swipeIndex, 4);
    ASSERT_NE(view->findChild<QAbstractButton*>(QStringLiteral("deckCommit")), nullptr);
    EXPECT_TRUE(view->findChild<QAbstractButton*>(QStringLiteral("deckCommit"))->isEnabled());
    // The earlier answer was used up by the failed try, and a retry asks again.
    photos.answers = {true};
    state.requestCommitSwipeTrash();
    answerWith(photos.moves[2].second, 2);
    settle();
    EXPECT_EQ(state.data().swipeDeck.size(), 2);
    // Four decided cards less the two moved leave 2, which is also the size of the deck, so the
    // end panel stays and counts the two that remain.
    EXPECT_EQ(state.data().swipeIndex, 2);
    EXPECT_EQ(textOf(view, QStringLiteral("panelText")), QStringLiteral("Deck finished! Reviewed 2 photos."));
}

// ---- What it looks like ----

TEST(PhotoPane, ContactSheetOfItsStates)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // Named so that it lasts until the round ends; a temporary would be gone before the first
        // view is built.
        const InterfaceLanguage language(code);
        for (PhotoAuthorizationStatus status : {PhotoAuthorizationStatus::notDetermined, PhotoAuthorizationStatus::denied}) {
            FakePhotos photos;
            photos.status = status;
            auto* view = new PhotoCleanerView(photos.services(), photos.asker());
            ViewShot shot(view, {480, 330}, ColorScheme::dark);
            // shown() would read the access and leave the first card behind, so it is skipped for
            // the state before the first look.
            if (status != PhotoAuthorizationStatus::notDetermined)
                view->state().shown();
            settle();
            sheet.add(status == PhotoAuthorizationStatus::denied ? QStringLiteral("access: no readable folder")
                                                                  : QStringLiteral("access: before the first look"),
                      shot);
        }

        FakePhotos photos;
        auto* view = new PhotoCleanerView(photos.services(), photos.asker());
        ViewShot shot(view, {480, 640}, ColorScheme::dark);
        view->state().shown();
        settle();
        // Added while the scan is still unanswered, which is what keeps the scanning view up.
        sheet.add(QStringLiteral("scanning"), shot);
        PhotoScanResult result;
        result.similar = {candidate("sim-1", Category::similar, 3'100'000, true), candidate("sim-2", Category::similar, 2'900'000)};
        // Both look-alikes name the same anchor, so they are shown beside the same photo.
        result.similar[0].anchorID = QStringLiteral("anchor-1");
        result.similar[1].anchorID = QStringLiteral("anchor-1");
        result.blurryOrDark = {candidate("dark-1", Category::blurryOrDark, 1'800'000), candidate("blur-1", Category::blurryOrDark, 2'200'000)};
        result.blurryOrDark[0].detailBadge = QStringLiteral("Too Dark");
        result.blurryOrDark[1].detailBadge = QStringLiteral("Blurry");
        result.screenshots = {candidate("shot-1", Category::screenshot, 420'000)};
        // The id starts with "video" so that the fake gives it no picture and its row shows the
        // symbol.
        result.largeVideos = {candidate("video-1", Category::largeVideo, 640'000'000)};
        result.largeVideos[0].durationSeconds = 94.4;
        result.livePhotos = {candidate("live-1", Category::livePhoto, 2'200'000, true)};
        result.livePhotos[0].detailBadge = QStringLiteral("Live Video");
        answerWith(photos.scans.first(), result);
        settle();
        // Pictures arrive over several rounds of painting and event handling, so each try settles
        // and grabs again. The check for an empty list is needed because all_of is true when there
        // is nothing to look at.
        ASSERT_TRUE(waitUntil([&] {
            settle();
            shot.grab();
            const QList<AssetThumbnailView*> pictures = view->findChildren<AssetThumbnailView*>();
            return !pictures.isEmpty() && std::all_of(pictures.begin(), pictures.end(), [](AssetThumbnailView* p) { return p->hasPicture(); });
        }));
        sheet.add(QStringLiteral("summary: look-alikes beside what they look like"), shot);
        view->state().selectCategory(Category::blurryOrDark);
        view->state().toggleSelection(view->state().data().blurryItems.first());
        settle();
        // The grab paints the newly chosen rows and the settle after it delivers whatever that
        // painting started, so the picture added to the sheet shows them complete.
        shot.grab();
        settle();
        sheet.add(QStringLiteral("badge rows: blurry and dark"), shot);
        view->state().selectCategory(Category::largeVideo);
        settle();
        shot.grab();
        settle();
        sheet.add(QStringLiteral("large video: no picture, its symbol"), shot);
        view->state().selectCategory(Category::livePhoto);
        settle();
        shot.grab();
        settle();
        sheet.add(QStringLiteral("live photos: the conversion"), shot);
        sheet.newRow();

        view->state().setMode(PhotoCleanerMode::swipe);
        answerWith(photos.decks.first().second, deckOf(3));
        settle();
        shot.grab();
        settle();
        // Set directly, without a mouse. 40 is beyond the 30 points for a stamp but would decide
        // nothing, so the card can be drawn in the middle of a drag.
        view->state().setDragOffset(QPointF(40, 0));
        sheet.add(QStringLiteral("card: dragged right, KEEP"), shot);
        view->state().setDragOffset(QPointF(-60, 8));
        sheet.add(QStringLiteral("card: dragged left, TRASH"), shot);
        // Put back to the centre so that the offset does not carry over into the decisions below.
        view->state().setDragOffset(QPointF(0, 0));
        // Three decisions on three cards: the deck ends with the first and last marked, so the end
        // panel is drawn with photos waiting to be committed.
        for (bool trash : {true, false, true})
            view->state().recordSwipe(trash);
        settle();
        sheet.add(QStringLiteral("end: finished, two marked"), shot);
        view->state().setMode(PhotoCleanerMode::onThisDay);
        answerWith(photos.decks[1].second, QList<PhotoCleanupCandidate>{});
        photos.answers = {true};
        settle();
        sheet.add(QStringLiteral("end: nothing on this day"), shot);
        sheet.newRow();
    }
    // Saved once after the loop, so one file holds the rows of all the languages.
    const QString path = sheet.save(QStringLiteral("photo-cleaner-sheet.png"));
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

} // namespace photo_pane_tests

