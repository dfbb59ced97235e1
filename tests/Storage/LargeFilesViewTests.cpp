// The largest-files window over the real junk cleaner in a fixture home:
// its filters and symbols, the scan shown once and kept across closing, the
// empty states, and moves to the Trash that are asked first, refused, or
// answered only after their deadline.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Storage/StorageWindowsFixture.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Storage/KeptWindow.h"
#include "Quorvel/Storage/LargeFilesView.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/SystemCleanerEngine.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/TrashTimedOutError.h"

#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMutex>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The id is the full path, and the url is made from it. The folder passed as home may be any
// folder, which lets a test place a file outside the user's home.
LargeFileEntry entry(const QString& home, const QString& relative, quint64 size, bool disposable = false)
{
    LargeFileEntry e;
    e.id = home + QLatin1Char('/') + relative;
    e.url = QUrl::fromLocalFile(e.id);
    e.sizeBytes = size;
    e.isProbablyDisposable = disposable;
    return e;
}

// Keeps the order of the entries, so a comparison also notices a list that was sorted again.
QStringList names(const QList<LargeFileEntry>& entries)
{
    QStringList list;
    for (const LargeFileEntry& e : entries)
        list.append(e.name());
    return list;
}

} // namespace

TEST(LargeFilesState, SearchAndTheDisposableFilterKeepTheScansOrder)
{
    const QString home = QStringLiteral("/home/ada");
    // Largest first, as a scan delivers them. The last entry lies outside the home used for the
    // search, so its path cannot be shortened to a home-relative one.
    const QList<LargeFileEntry> entries{
        entry(home, QStringLiteral("Videos/holiday.mkv"), 900'000'000),
        entry(home, QStringLiteral("Downloads/Archive.ZIP"), 700'000'000, true),
        entry(home, QStringLiteral("Documents/archive notes.pdf"), 90'000'000),
        entry(QStringLiteral("/srv"), QStringLiteral("downloads/other.iso"), 80'000'000, true),
    };
    // The query is read as Latin-1, which is enough because the rows below are plain ASCII.
    struct Case {
        const char* query;
        bool onlyDisposable;
        QStringList expected;
    };
    // Spaces and tabs around the query are dropped, unlike in the cloud-sync search, where a
    // leading space counts. The switch and the search must both pass: "pdf" finds the archive
    // notes, but they are not disposable, so that row expects nothing.
    const Case cases[] = {
        {"", false, {"holiday.mkv", "Archive.ZIP", "archive notes.pdf", "other.iso"}},
        {"   \t ", false, {"holiday.mkv", "Archive.ZIP", "archive notes.pdf", "other.iso"}}, // only blanks: no search
        {"archive", false, {"Archive.ZIP", "archive notes.pdf"}},
        {"  ARCHIVE ", false, {"Archive.ZIP", "archive notes.pdf"}},
        {"downloads/", false, {"Archive.ZIP", "other.iso"}}, // the home-relative path, and a full one outside it
        {"Downloads/Archive.zip", false, {"Archive.ZIP"}},
        {"archive notes", false, {"archive notes.pdf"}},      // inner spaces count
        {"", true, {"Archive.ZIP", "other.iso"}},
        {"pdf", true, {}},
        {"\narchive", false, {}}, // a line break is not trimmed
    };
    // Goes on after a failed row, and prints the query in quotes so that its blanks can be seen.
    for (const Case& c : cases)
        EXPECT_EQ(names(LargeFilesState::filtered(entries, c.onlyDisposable, QLatin1String(c.query), home)), c.expected)
            << '"' << c.query << "\" " << c.onlyDisposable;
}

TEST(LargeFilesState, SymbolsBySizeAndExtension)
{
    // Only the part after the last dot counts, in any case: backup.tar.gz is judged by gz. A name
    // without a dot, one that merely starts with a dot and one that ends in a dot all get the
    // plain document, as does an extension without a symbol of its own, such as JPEG.
    const std::pair<const char*, const char*> symbols[] = {
        {"photo.JPEG", "doc.fill"},       {"README", "doc.fill"},           {"model.PT", "cpu.fill"},
        {"backup.tar.gz", "archivebox.fill"}, {"clip.MOV", "video.fill"}, {"song.flac", "music.note"},
        {"cache.sqlite3", "cylinder.fill"}, {"weights.onnx", "cpu.fill"},  {".hidden", "doc.fill"},
        {"trailing.", "doc.fill"},
    };
    for (const auto& [name, symbol] : symbols)
        EXPECT_EQ(LargeFilesState::symbolName(QLatin1String(name)), QLatin1String(symbol)) << name;
    // The limit is a decimal 500 million bytes and is itself not orange; one byte more is.
    EXPECT_FALSE(LargeFilesState::isOrangeSize(500'000'000));
    EXPECT_TRUE(LargeFilesState::isOrangeSize(500'000'001));
}

namespace {

// The real junk cleaner over a fixture home; its Trash a folder beside the
// home, reached by a move the test can hold past its deadline or refuse.
class LargeFilesWindowTest : public ::testing::Test {
protected:
    // Stays the first member: the cleaner's initialiser below already needs its folders, and
    // members are built in the order they are declared.
    FakeHome fake;
    std::shared_ptr<ScriptedOpenFiles> openFiles = std::make_shared<ScriptedOpenFiles>();
    // Each question the view asks is kept here, so a test can check its wording and that it came
    // before the move.
    QList<CleanerQuestion> asked;
    // The answer given to each question; a test changes it before the click.
    bool confirm = true;
    int scans = 0;
    QStringList revealed;
    // While set, a move overruns its deadline and ends when the semaphore is released.
    std::atomic<bool> overrun = false;
    // Each late move takes one permit before it renames its file, so the test decides when that
    // move ends.
    QSemaphore release;
    // Guards the list of threads, since a move may be started from a thread other than the test's.
    QMutex lateLock;
    std::vector<std::thread> lateMoves;
    // Stays the last member: makeCleaner() uses the fake home and the open-files script, and its
    // callbacks refer to the members above. Being last, it is also destroyed first, while they
    // still exist.
    std::unique_ptr<SystemCleanerEngine> cleaner = makeCleaner();

    // Runs before the members go, because destroying a thread that was not joined ends the
    // program, and the late moves still use the semaphore and the fake home.
    ~LargeFilesWindowTest() override
    {
        const QMutexLocker lock(&lateLock);
        // One permit for each late move wakes those still waiting. If a test has already released
        // one, the spare permit does no harm. The threads never take the lock held here, so
        // joining them under it cannot deadlock.
        release.release(int(lateMoves.size()));
        for (std::thread& t : lateMoves)
            t.join();
    }

    // Lies under the fake root but outside the home, so a scan of the home does not find trashed
    // files again.
    QString trashFolder() const { return fake.root() + QStringLiteral("/trash"); }

    std::unique_ptr<SystemCleanerEngine> makeCleaner()
    {
        // The folder has to exist before the first move, because a rename does not create its
        // target folder.
        QDir().mkpath(trashFolder());
        SystemCleanerEngine::Dependencies d;
        d.fs = std::make_shared<PosixFsOps>();
        d.profile = [this] { return fake.profile(); };
        // No application counts as running, so results do not depend on what the machine has open.
        d.runningApplications = [] { return QList<RunningApplication>(); };
        // The deadline passed in is ignored; whether a move overruns is decided by the flag alone,
        // which spares the tests a real wait.
        d.moveItemToTrash = [this](const QString& path, double) {
            // Only the last part of the path is kept, so Downloads/old.iso lands as old.iso.
            // QFile::rename does not overwrite, so files trashed in one test need different names.
            const QString to = trashFolder() + QLatin1Char('/') + path.section(QLatin1Char('/'), -1);
            if (!overrun) {
                QFile::rename(path, to);
                return;
            }
            // The move goes on after the deadline, as the Trash's own thread would.
            const QMutexLocker lock(&lateLock);
            // The paths are captured by value, because the caller has already left through the
            // exception below when the thread uses them.
            lateMoves.emplace_back([this, path, to] {
                release.acquire();
                QFile::rename(path, to);
            });
            // Thrown once the thread has been started: the caller learns of the overrun while the
            // file is still in its old place.
            throw TrashTimedOutError(path);
        };
        d.now = [] { return Date::fromUnixSeconds(1'700'000'000); };
        d.openFiles = openFiles;
        return std::make_unique<SystemCleanerEngine>(std::move(d));
    }

    // The callbacks hold a pointer to the fixture, so a view built from them must be gone before
    // the fixture is.
    LargeFilesServices services()
    {
        LargeFilesServices s;
        s.scan = [this](quint64 itemCap) {
            // Shows whether reopening a window or pressing Go On really started another scan.
            ++scans;
            // The size limit and the list's length are the engine's own constants, so the tests
            // meet the real thresholds; only the cap on items can be varied.
            return cleaner->scanLargestFilesWithin(SystemCleanerEngine::largeFilesMinimumBytes,
                                                   SystemCleanerEngine::largeFilesLimit, itemCap);
        };
        s.moveToTrash = [this](const QString& path) { return cleaner->moveToTrash(path); };
        // QFileInfo::exists() follows links and calls a dangling one missing. The second test
        // keeps such a link counted as present, since the entry itself has not gone.
        s.exists = [](const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); };
        s.reveal = [this](const QString& path) { revealed.append(path); };
        // Answers at once instead of opening a dialog, which would hold up the test.
        s.ask = [this](const CleanerQuestion& question) {
            asked.append(question);
            return confirm;
        };
        s.home = fake.home();
        // A short interval between the checks on an overrun move, so waiting for its end takes a
        // fraction of a second.
        s.stillMovingCheckMs = 20;
        return s;
    }

    // A file of `size` bytes that takes no room (a hole).
    void sparse(const QString& relative, qint64 size)
    {
        // Everything before the last slash is the folder: Documents/models/model.PT needs
        // Documents/models.
        fake.makeFolder(relative.section(QLatin1Char('/'), 0, -2));
        const int fd = ::open(QFile::encodeName(fake.path(relative)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        // A fatal check in a helper ends only the helper; the test itself goes on and fails later
        // for want of the file.
        ASSERT_GE(fd, 0);
        // Sets the length without writing data, so files of hundreds of megabytes cost next to
        // nothing. The scan has to go by this length and not by the blocks in use.
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
    }

    // Looked up afresh on each call. Tests ask again after a change, since a row kept from before
    // may no longer be in the list.
    static QList<QWidget*> rows(const LargeFilesView& view) { return shownNamed(&view, QStringLiteral("largeFileRow")); }
    static QAbstractButton* trashButton(QWidget* row) { return row->findChild<QAbstractButton*>(QStringLiteral("trashButton")); }
    // Until the scan has ended and its rows are on screen (a row added to a
    // shown list shows once the events it posted are handled).
    static bool waitForList(LargeFilesView& view)
    {
        // All three conditions are needed: no scan is running before the first one either, and the
        // state can be ready before the row widgets show. With nothing found, zero rows equal zero
        // entries and the wait still ends.
        return waitUntil([&] {
            const LargeFilesData& data = view.state().data();
            return !data.isScanning && data.hasScanned && rows(view).size() == view.state().filteredEntries().size();
        });
    }
};

} // namespace

TEST_F(LargeFilesWindowTest, ListsTheLargestFirstWithTheirSymbolsAndSizes)
{
    sparse(QStringLiteral("Videos/trip.mkv"), 500'000'001);
    sparse(QStringLiteral("Downloads/installer.iso"), 500'000'000);
    // Exactly 60 MiB (60 × 1,048,576), just above the minimum of 50 MiB, or 52,428,800 bytes.
    sparse(QStringLiteral("Documents/models/model.PT"), 62'914'560);
    sparse(QStringLiteral("Documents/small.bin"), 10'000'000); // under 50 MiB
    // Large enough to be listed, yet missing from the expected rows, because the scan leaves out
    // hidden folders.
    sparse(QStringLiteral("Documents/.hidden/big.bin"), 90'000'000);

    // Building the view does not scan; the empty page invites one until the view is shown.
    LargeFilesView view(services());
    EXPECT_EQ(view.page(), QStringLiteral("empty"));
    EXPECT_EQ(shownText(&view, QStringLiteral("emptyTitle")), QStringLiteral("Ready to Scan"));
    view.resize(580, 520);
    view.show();
    // Read straight after show(), so the progress page has to be up before any event is handled.
    EXPECT_EQ(view.page(), QStringLiteral("progress"));
    ASSERT_TRUE(waitForList(view));
    EXPECT_EQ(scans, 1);
    EXPECT_EQ(view.page(), QStringLiteral("list"));

    const QList<QWidget*> shown = rows(view);
    ASSERT_EQ(shown.size(), 3);
    // The two largest files stand on either side of the colour limit: 500,000,001 bytes is orange,
    // exactly 500,000,000 is not.
    const std::tuple<const char*, const char*, const char*, StorageHue> expected[] = {
        {"trip.mkv", "Videos/trip.mkv", "video.fill", StorageHue::orange},
        {"installer.iso", "Downloads/installer.iso", "archivebox.fill", StorageHue::primary},
        {"model.PT", "Documents/models/model.PT", "cpu.fill", StorageHue::primary},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& [name, place, symbol, hue] = expected[i];
        EXPECT_EQ(shown[i]->findChild<StorageElidedText*>(QStringLiteral("fileName"))->fullText(), QLatin1String(name));
        EXPECT_EQ(shown[i]->findChild<StorageElidedText*>(QStringLiteral("filePath"))->fullText(), QLatin1String(place));
        EXPECT_EQ(shown[i]->findChild<StorageSymbol*>(QStringLiteral("kindSymbol"))->symbol(), QLatin1String(symbol));
        EXPECT_EQ(shown[i]->findChild<StorageText*>(QStringLiteral("fileSize"))->hue(), hue) << name;
    }
    // The footer adds up the listed files, 1,062,914,561 bytes here; the two files left out by the
    // scan do not count.
    EXPECT_EQ(view.footerText(), QStringLiteral("3 files · %1").arg(Format::bytes(500'000'001ULL + 500'000'000 + 62'914'560)));

    // The search narrows the list, and its clear button brings every row back.
    auto* search = view.findChild<QLineEdit*>(QStringLiteral("largeFileSearch"));
    // Typed in capitals, it matches the home-relative path Downloads/installer.iso. The footer
    // follows the rows on show and turns to the singular for one file.
    QTest::keyClicks(search, QStringLiteral("DOWNLOADS/"));
    ASSERT_TRUE(waitUntil([&] { return rows(view).size() == 1; }));
    EXPECT_EQ(view.footerText(), QStringLiteral("1 file · %1").arg(Format::bytes(500'000'000)));
    view.findChild<QAbstractButton*>(QStringLiteral("clearSearch"))->click();
    ASSERT_TRUE(waitUntil([&] { return rows(view).size() == 3; }));

    // The smallest file is in the last row. The row shows a home-relative path, but revealing it
    // hands over the full one.
    rows(view).last()->findChild<QAbstractButton*>(QStringLiteral("revealButton"))->click();
    EXPECT_EQ(revealed, QStringList{fake.path(QStringLiteral("Documents/models/model.PT"))});
    saveScreenshot(&view, QStringLiteral("largest-files-list"));
}

// A folder's walk cut at its cap says so (the list may lack larger files),
// and Go On scans again until nothing is cut.
TEST_F(LargeFilesWindowTest, AScanStoppedAtItsCapSaysSoAndGoesOn)
{
    // With zz and late.iso, Documents holds 14 items, more than the first cap of 4 and fewer than
    // the 40 of the second scan. The small files are far below the size limit, yet they use up the
    // cap.
    for (int i = 0; i < 12; ++i)
        sparse(QStringLiteral("Documents/small%1.bin").arg(i), 1000);
    sparse(QStringLiteral("Documents/zz/late.iso"), 600'000'000);
    LargeFilesServices s = services();
    s.itemCap = 4;
    LargeFilesView view(s);
    view.resize(580, 520);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return view.state().data().hasScanned && !view.state().data().isScanning; }));
    // The message names the cap that was in force, so the 4 comes from the services set above.
    EXPECT_EQ(shownText(&view, QStringLiteral("stoppedText")),
              QStringLiteral("Stopped after 4 items in a folder: larger files may be missing"));
    auto* goOn = view.findChild<QAbstractButton*>(QStringLiteral("goOnButton"));
    // Checks for null and for visibility before the click, which could otherwise crash or press a
    // button the user cannot see.
    ASSERT_TRUE(goOn && goOn->isVisibleTo(&view));
    EXPECT_FALSE(saveScreenshot(&view, QStringLiteral("largest-files-stopped-walk")).isEmpty());
    goOn->click(); // 40 items
    // The count is checked as well because right after the click the state may still be that of
    // the first scan, which would end the wait too early.
    ASSERT_TRUE(waitUntil([&] { return scans == 2 && !view.state().data().isScanning; }));
    EXPECT_TRUE(view.state().stoppedText().isEmpty());
    EXPECT_FALSE(goOn->isVisibleTo(&view));
    // The twelve small files were walked but never listed; only the large one in the subfolder
    // remains.
    ASSERT_EQ(view.state().data().entries.size(), 1);
    EXPECT_EQ(view.state().data().entries[0].name(), QStringLiteral("late.iso"));
}

TEST_F(LargeFilesWindowTest, TheKeptWindowIsMadeOnceAndComesBackAsItWas)
{
    sparse(QStringLiteral("Downloads/disk.img"), 60'000'000);
    int made = 0;
    LargeFilesView* view = nullptr;
    // The controller calls this factory when a window is first needed. The view pointer is set in
    // there, so it can be used only after show().
    KeptWindowController controller([&] {
        ++made;
        view = new LargeFilesView(services());
        // The first size is the one the window opens with, the second the smallest it can be
        // given; both are checked below.
        return new KeptWindow({QStringLiteral("largeFilesWindow"), QStringLiteral("Largest Files on Disk"), QSize(580, 520), QSize(480, 360)},
                              view, nullptr);
    });
    controller.show();
    KeptWindow* window = controller.window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Largest Files on Disk"));
    EXPECT_EQ(window->size(), QSize(580, 520));
    EXPECT_EQ(window->minimumSize(), QSize(480, 360));
    ASSERT_TRUE(waitForList(*view));
    // Changes something in the view, so that coming back as it was can be told apart from a
    // freshly built window.
    view->findChild<SwitchToggle*>(QStringLiteral("onlyDisposable"))->setChecked(true);

    // Escape closes (hides) it, from the search field too.
    auto* search = view->findChild<QLineEdit*>(QStringLiteral("largeFileSearch"));
    search->setFocus();
    // Sent to the search field, which has the focus and must not swallow the key.
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());

    controller.show();
    // Showing a window that is already visible must neither build another nor scan again.
    controller.show();
    EXPECT_EQ(made, 1);
    // The same address as before: closing only hid the window and did not destroy it.
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(scans, 1) << "shown again, it keeps its list";
    // The switch set before closing is still on, so the view's state was kept along with its list.
    EXPECT_TRUE(view->state().data().onlyDisposable);

    // The Close button does as Escape does.
    view->findChild<QAbstractButton*>(QStringLiteral("closeButton"))->click();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LargeFilesWindowTest, EmptyStatesSayWhetherNothingIsThereOrTheFiltersHideIt)
{
    sparse(QStringLiteral("Documents/small.bin"), 1'000'000);
    {
        // Lives in its own block, so this view is gone before the folder changes and the second
        // one scans.
        LargeFilesView view(services());
        view.show();
        ASSERT_TRUE(waitForList(view));
        EXPECT_EQ(view.page(), QStringLiteral("empty"));
        EXPECT_EQ(shownText(&view, QStringLiteral("emptyTitle")), QStringLiteral("No files of 50 MB or more"));
    }
    sparse(QStringLiteral("Music/live.flac"), 70'000'000); // not disposable
    LargeFilesView view(services());
    view.show();
    ASSERT_TRUE(waitForList(view));
    // The page is read without a wait, so the filter has to act within this call and needs no new
    // scan.
    view.findChild<SwitchToggle*>(QStringLiteral("onlyDisposable"))->setChecked(true);
    EXPECT_EQ(view.page(), QStringLiteral("empty"));
    EXPECT_EQ(shownText(&view, QStringLiteral("emptyTitle")), QStringLiteral("No Matching Large Files Found"));
    // Counts the rows left by the filter, not the scan's result, which does hold live.flac.
    EXPECT_EQ(view.footerText(), QStringLiteral("0 files · 0 bytes"));
}

TEST_F(LargeFilesWindowTest, AMoveAsksFirstAndARefusalSaysWhyUntilTheNextScan)
{
    sparse(QStringLiteral("Downloads/old.iso"), 80'000'000);
    sparse(QStringLiteral("Videos/keep.mp4"), 70'000'000);
    LargeFilesView view(services());
    view.show();
    ASSERT_TRUE(waitForList(view));
    ASSERT_EQ(rows(view).size(), 2);

    // Cancelled: nothing moves.
    confirm = false;
    // Rows are sorted by size, so the first is old.iso with 80 million bytes against 70 million
    // for keep.mp4.
    trashButton(rows(view)[0])->click();
    ASSERT_TRUE(waitUntil([&] { return asked.size() == 1; }));
    EXPECT_EQ(asked[0].title, QStringLiteral("Move to Trash?"));
    EXPECT_EQ(asked[0].confirmText, QStringLiteral("Move 'old.iso' to Trash"));
    // The question names the size in the same format as the list, so the user can see which file
    // is meant.
    EXPECT_EQ(asked[0].message, QStringLiteral("This file (%1) will be moved safely to the Trash.").arg(Format::bytes(80'000'000)));
    EXPECT_EQ(rows(view).size(), 2);
    EXPECT_TRUE(QFile::exists(fake.path(QStringLiteral("Downloads/old.iso"))));

    // Confirmed: the row goes once the file is in the Trash.
    confirm = true;
    trashButton(rows(view)[0])->click();
    // The row may go only after the move is done, which is why the file can be looked for in the
    // Trash without a further wait.
    ASSERT_TRUE(waitUntil([&] { return rows(view).size() == 1; }));
    EXPECT_TRUE(QFile::exists(trashFolder() + QStringLiteral("/old.iso")));

    // A file that became a link since the scan is refused: the row stays, and why is said first.
    const QByteArray victim = fake.victimFingerprint();
    const QString keep = fake.path(QStringLiteral("Videos/keep.mp4"));
    // The real file steps aside and a link takes its name, so the path from the scan now leads to
    // something else.
    QFile::rename(keep, fake.path(QStringLiteral("Videos/moved.mp4")));
    fake.link(QStringLiteral("Videos/keep.mp4"), fake.victim());
    // With old.iso gone, keep.mp4 is in the first row. The view still holds the entry from the
    // scan and knows nothing of the swap.
    trashButton(rows(view)[0])->click();
    ASSERT_TRUE(waitUntil([&] { return !shownText(&view, QStringLiteral("errorRow")).isEmpty(); }));
    // Only the beginning is fixed; the reason after the colon is the engine's wording.
    EXPECT_TRUE(shownText(&view, QStringLiteral("errorRow")).startsWith(QStringLiteral("Could not move keep.mp4 to Trash: ")))
        << shownText(&view, QStringLiteral("errorRow")).toStdString();
    EXPECT_EQ(shownNamed<StorageText>(&view, QStringLiteral("errorRow")).first()->hue(), StorageHue::red);
    EXPECT_EQ(rows(view).size(), 1);
    EXPECT_EQ(fake.victimFingerprint(), victim);

    // A rescan clears the message.
    view.findChild<QAbstractButton*>(QStringLiteral("rescanButton"))->click();
    ASSERT_TRUE(waitForList(view));
    EXPECT_TRUE(shownText(&view, QStringLiteral("errorRow")).isEmpty());
}

TEST_F(LargeFilesWindowTest, AMovePastItsDeadlineKeepsTheRowUntilTheFileHasGone)
{
    sparse(QStringLiteral("Downloads/slow.iso"), 80'000'000);
    LargeFilesView view(services());
    view.show();
    ASSERT_TRUE(waitForList(view));
    // Set after the scan and before the click, so that this move takes the path that throws and
    // finishes later.
    overrun = true;
    trashButton(rows(view)[0])->click();
    // A timeout is shown apart from a failure: the move may still succeed, so the row stays, with
    // its button disabled.
    ASSERT_TRUE(waitUntil([&] { return !shownText(&view, QStringLiteral("stillMoving")).isEmpty(); }));
    EXPECT_EQ(shownText(&view, QStringLiteral("stillMoving")), QStringLiteral("Still moving to the Trash…"));
    EXPECT_FALSE(trashButton(rows(view)[0])->isEnabled()) << "no second move of the same file";
    EXPECT_TRUE(shownText(&view, QStringLiteral("errorRow")).isEmpty()) << "an overrun is no failure yet";
    saveScreenshot(&view, QStringLiteral("largest-files-still-moving"));

    // One permit lets the waiting thread rename the file.
    release.release();
    // Nothing tells the view that the late move has ended. Its repeated check, every 20 ms here,
    // finds the path gone and takes the row away.
    ASSERT_TRUE(waitUntil([&] { return rows(view).isEmpty(); }));
    EXPECT_TRUE(QFile::exists(trashFolder() + QStringLiteral("/slow.iso")));
    EXPECT_TRUE(shownText(&view, QStringLiteral("errorRow")).isEmpty());
}

TEST_F(LargeFilesWindowTest, AMoveThatNeverEndsCountsAsFailedAfterItsChecks)
{
    sparse(QStringLiteral("Downloads/stuck.iso"), 80'000'000);
    LargeFilesServices s = services();
    // Three checks 20 ms apart make the view give up after roughly 60 ms.
    s.stillMovingChecks = 3;
    LargeFilesView view(std::move(s));
    view.show();
    ASSERT_TRUE(waitForList(view));
    // No permit is given in this test, so the file stays where it is until the fixture's
    // destructor lets the thread finish.
    overrun = true;
    trashButton(rows(view)[0])->click();
    ASSERT_TRUE(waitUntil([&] { return !shownText(&view, QStringLiteral("errorRow")).isEmpty(); }));
    // Reads like any refused move, with the timeout as its reason. It appears only once the checks
    // are used up, not when the deadline passes.
    EXPECT_EQ(shownText(&view, QStringLiteral("errorRow")),
              QStringLiteral("Could not move stuck.iso to Trash: Moving \"stuck.iso\" to the Trash did not respond in time."));
    // The file has not gone, so its row must stay. The button works again, whereas it was disabled
    // while the move was still being watched.
    EXPECT_EQ(rows(view).size(), 1);
    EXPECT_TRUE(trashButton(rows(view)[0])->isEnabled()) << "it can be tried again";
}
