// The duplicate finder's window: one window however often it is shown, its
// list kept across closing, Escape; the keeper chosen in a three-copy group
// of a real scan and the clean after the question; a copy that changed since
// the scan named; and the window's contact sheet.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Cleaner/ToolPanesFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/DuplicateFinderWindow.h"

#include "QuorvelKit/Cleaner/DuplicateFinderEngine.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixFsOps.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdio>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Runs three passes of the event loop, so that work queued during one pass is delivered in a later
// one. It does not wait for anything: a result that needs time must be polled for with waitUntil
// around this call.
void settleDuplicates()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The path doubles as the id, so tests compare ids with paths. The device is the same for each
// copy, which leaves the inode to tell files apart: two copies with equal inodes stand for hard
// links to one file. `selected` marks a copy that is to go to the Trash.
DuplicateFileEntry copyAt(const QString& path, quint64 size, bool selected, quint64 inode)
{
    DuplicateFileEntry file;
    file.id = path;
    file.url = QUrl::fromLocalFile(path);
    file.sizeBytes = size;
    file.inode = inode;
    file.deviceID = 1;
    file.isSelected = selected;
    return file;
}

// `size` is the size of one copy, not the sum over the group.
DuplicateGroup groupOf(const char* id, quint64 size, QList<DuplicateFileEntry> files, bool hardLinked = false)
{
    return DuplicateGroup{QString::fromLatin1(id), size, std::move(files), hardLinked};
}

// A scan's answer: these groups, no walk stopped by the cap.
void answerWith(const Pending<DuplicateScan>& scan, const QList<DuplicateGroup>& groups)
{
    // The result goes in before finish(), because a finished promise accepts no more results.
    scan->addResult(DuplicateScan{groups, std::optional<quint64>()});
    scan->finish();
}

// The window over services the test answers by hand.
struct FakeFinder {
    // Scans, caps and progress callbacks grow together, one entry per scan call, so the same index
    // in each list means the same scan.
    QList<Pending<DuplicateScan>> scans;
    QList<quint64> caps;
    QList<std::function<void(const DuplicateScanProgress&)>> progress;
    // The groups handed over in each move, with the promise the test finishes by giving the number
    // of bytes moved.
    QList<QPair<QList<DuplicateGroup>, Pending<quint64>>> moves;
    // Paths that `remaining` reports as still on disk; a test puts a path here to act out a copy
    // that was not moved.
    QStringList stillThere;
    QList<CleanerQuestion> questions;
    // Used up from the front, one per question.
    QList<bool> answers;

    // The callbacks hold a pointer to this object, so it must outlive the window that takes them.
    // The tests declare it before the window for that reason.
    DuplicateFinderServices services()
    {
        DuplicateFinderServices s;
        s.scan = [this](quint64 itemCap, std::function<void(const DuplicateScanProgress&)> p) {
            caps.append(itemCap);
            progress.append(std::move(p));
            return pendingIn(scans);
        };
        s.moveToTrash = [this](const QList<DuplicateGroup>& groups) {
            // Shared, since a QPromise can't be copied and the list must keep it after this call
            // returns. It is started but not finished, so the window stays in its cleaning state
            // until the test answers.
            auto promise = std::make_shared<QPromise<quint64>>();
            promise->start();
            moves.append({groups, promise});
            return promise->future();
        };
        s.remaining = [this](const QStringList& paths) {
            QStringList left;
            for (const QString& p : paths)
                if (stillThere.contains(p))
                    left.append(p);
            return left;
        };
        s.ask = [this](const CleanerQuestion& q) {
            questions.append(q);
            // With no answer prepared the question counts as refused, so nothing moves unless the
            // test asked for it.
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        s.home = QStringLiteral("/home/u");
        return s;
    }
};

} // namespace

// Closing must only hide the window: the controller has to return the same pointer afterwards,
// with the model still filled and no second scan begun.
TEST(DuplicateFinderWindow, OneWindowThatKeepsItsListAcrossClosingAndEscapeCloses)
{
    FakeFinder f;
    int made = 0;
    // The controller calls this factory when it needs a window, and `made` counts how often.
    DuplicateFinderWindowController controller([&] {
        ++made;
        return new DuplicateFinderWindow(f.services());
    });
    controller.show();
    controller.show();
    EXPECT_EQ(made, 1);
    DuplicateFinderWindow* window = controller.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Duplicate File Finder"));
    EXPECT_EQ(window->size(), QSize(620, 560));
    EXPECT_EQ(window->minimumSize(), QSize(480, 360));
    ASSERT_EQ(f.scans.size(), 1) << "the first showing scans";
    // One group of two copies. The model's top level holds groups, so the row count checked at the
    // end is 1, not 2.
    answerWith(f.scans[0], QList<DuplicateGroup>{groupOf("g", 10, {copyAt("/home/u/a", 10, false, 1), copyAt("/home/u/b", 10, true, 2)})});
    settleDuplicates();
    ASSERT_TRUE(window->isVisible());

    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    controller.show();
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(f.scans.size(), 1) << "showing it again does not scan";
    EXPECT_EQ(window->model()->rowCount(), 1);
    window->close();
}

// Runs the real engine on real files in a temporary home; only the Trash and the question are
// replaced. The keeper is changed by pressing a row, then the clean is refused once and accepted
// once.
TEST(DuplicateFinderWindow, KeeperChoiceAndCleanOnAThreeCopyGroup)
{
    FakeHome fake;
    // Equal content makes the three files duplicates. At 3000 bytes each, sending two of them
    // gives the 6000 expected below.
    const QByteArray content(3000, 'd');
    for (const char* name : {"Documents/report.pdf", "Downloads/report.pdf", "Desktop/report (1).pdf"})
        fake.write(QString::fromLatin1(name), content);
    QStringList trashed;
    DuplicateFinderEngine::Dependencies dependencies;
    dependencies.fs = std::make_shared<PosixFsOps>();
    dependencies.profile = [profile = fake.profile()] { return profile; };
    // Moves the file to a numbered name, trashed-0 and then trashed-1, because two of the copies
    // are both called report.pdf and would collide. A failed rename returns before the append, so
    // the wait for two trashed files would not be met.
    dependencies.moveItemToTrash = [&trashed, &fake](const QString& path, double) {
        const QString target = fake.root() + QStringLiteral("/trashed-") + QString::number(trashed.size());
        ASSERT_EQ(std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()), 0);
        trashed.append(path);
    };
    DuplicateFinderEngine engine(std::move(dependencies));

    QList<CleanerQuestion> questions;
    // The first question is cancelled and the second accepted. A third would find the list empty,
    // so the test must ask exactly twice.
    QList<bool> answers{false, true};
    DuplicateFinderServices services;
    services.scan = [&](quint64 itemCap, std::function<void(const DuplicateScanProgress&)> progress) {
        return engine.scanForDuplicatesWithin(QStringList{fake.home()}, itemCap, std::move(progress));
    };
    services.moveToTrash = [&](const QList<DuplicateGroup>& groups) { return engine.deleteDuplicates(groups); };
    services.remaining = [](const QStringList& paths) {
        QStringList left;
        for (const QString& path : paths)
            if (QFile::exists(path))
                left.append(path);
        return left;
    };
    services.ask = [&](const CleanerQuestion& question) {
        questions.append(question);
        return answers.takeFirst();
    };
    services.home = fake.home();
    DuplicateFinderWindow window(std::move(services));
    DuplicateFinderState& state = window.state();
    state.startScan();
    // Hashing real files takes time, so the condition pumps events on each try until the state has
    // taken the scan's result.
    ASSERT_TRUE(waitUntil([&] { settleDuplicates(); return state.data().hasScanned; }));
    ASSERT_EQ(state.data().groups.size(), 1);
    // Copied on purpose: the press below changes the selection in the state, while this keeps the
    // order and ids as scanned.
    const DuplicateGroup found = state.data().groups[0];
    ASSERT_EQ(found.files.size(), 3);
    EXPECT_FALSE(found.files[0].isSelected);
    EXPECT_TRUE(found.files[0].id.endsWith(QLatin1String("Documents/report.pdf"))) << "documents are kept first";

    // Pressing the third copy's row keeps it and sends the other two.
    const QModelIndex third = window.model()->index(2, 0, window.model()->index(0, 0));
    // Confirms that child row 2 of the group stands for files[2] before the press relies on it.
    ASSERT_EQ(third.data(DuplicateFinderWindow::fileRole).toString(), found.files[2].id);
    // Emits the view's signal directly, so the window needs neither to be shown nor to have a row
    // laid out under a mouse position.
    window.groupsView()->clicked(third);
    settleDuplicates();
    const DuplicateGroup chosen = state.data().groups[0];
    EXPECT_EQ(QList<bool>({chosen.files[0].isSelected, chosen.files[1].isSelected, chosen.files[2].isSelected}), QList<bool>({true, true, false}));
    // Two selected copies of 3000 bytes; the kept one is not counted.
    EXPECT_EQ(state.totalReclaimableBytes(), 6000u);
    EXPECT_EQ(window.model()->index(2, 2, window.model()->index(0, 0)).data().toString(), QStringLiteral("Keep"));

    state.requestClean();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].message,
              QStringLiteral("This moves 2 duplicate copies (%1) to the Trash, keeping one copy of each file.").arg(Format::bytes(6000)));
    EXPECT_TRUE(trashed.isEmpty()) << "Cancel moves nothing";
    state.requestClean();
    // Waits for both files to be moved and for cleaning to end, since the expectations below read
    // the state as well as the disk.
    ASSERT_TRUE(waitUntil([&] { settleDuplicates(); return !state.data().isCleaning && trashed.size() == 2; }));
    EXPECT_TRUE(QFile::exists(chosen.files[2].id));
    // With one copy left the file is no longer a duplicate, so its group goes.
    EXPECT_TRUE(state.data().groups.isEmpty());
    EXPECT_TRUE(state.data().skipped.isEmpty());
}

// A root's walk cut at its cap says so (more duplicates may be missing), and
// Go On scans again with ten times the cap.
TEST(DuplicateFinderWindow, AScanStoppedAtItsCapSaysSoAndGoesOn)
{
    FakeFinder f;
    DuplicateFinderServices s = f.services();
    s.itemCap = 30000;
    DuplicateFinderWindow window(s);
    window.show();
    ASSERT_EQ(f.scans.size(), 1);
    // A whole DuplicateScan is passed here, not a list of groups, so that the result can carry the
    // cap that stopped the walk.
    answerWith(f.scans[0], DuplicateScan{{groupOf("g", 10, {copyAt("/home/u/a", 10, false, 1), copyAt("/home/u/b", 10, true, 2)})},
                                         std::optional<quint64>(30000)});
    ASSERT_TRUE(waitUntil([&] { settleDuplicates(); return window.state().data().hasScanned; }));
    auto* stopped = window.findChild<QLabel*>(QStringLiteral("stoppedText"));
    // Visibility is asked relative to the window, which tells whether the label itself was hidden.
    ASSERT_TRUE(stopped && stopped->isVisibleTo(&window));
    EXPECT_EQ(stopped->text(), QStringLiteral("Stopped after 30,000 items in a folder: more duplicates may be missing"));
    auto* goOn = window.findChild<QAbstractButton*>(QStringLiteral("goOnButton"));
    ASSERT_TRUE(goOn && goOn->isVisibleTo(&window));
    goOn->click();
    ASSERT_EQ(f.scans.size(), 2);
    // The second cap is 30000 times ten.
    EXPECT_EQ(f.caps, (QList<quint64>{30000, 300000}));
    // This answer carries no cap, so the notice must go away again.
    answerWith(f.scans[1], QList<DuplicateGroup>{});
    ASSERT_TRUE(waitUntil([&] { settleDuplicates(); return !window.state().data().isScanning; }));
    EXPECT_FALSE(stopped->isVisibleTo(&window));
}

// Three groups test what may be sent. "every" has both copies selected and would keep none,
// "linked" has nothing selected and two names for one inode, and "one" keeps o1 and sends o2. Only
// the last may reach the Trash.
TEST(DuplicateFinderWindow, SendsOnlyGroupsThatKeepACopyAndNamesWhatWasLeft)
{
    FakeFinder f;
    DuplicateFinderWindow window(f.services());
    DuplicateFinderState& state = window.state();
    // The window is never shown here, so the scan has to be started by hand.
    state.startScan();
    answerWith(f.scans[0], QList<DuplicateGroup>{
                               groupOf("every", 100, {copyAt("/home/u/e1", 100, true, 1), copyAt("/home/u/e2", 100, true, 2)}),
                               groupOf("linked", 50, {copyAt("/home/u/l1", 50, false, 3), copyAt("/home/u/l2", 50, false, 3)}, true),
                               groupOf("one", 10, {copyAt("/home/u/o1", 10, false, 4), copyAt("/home/u/o2", 10, true, 5)}),
                           });
    settleDuplicates();
    // Only o2 counts. Had "every" been included, there would be 3 files and 210 bytes.
    EXPECT_EQ(state.filesToClean(), 1);
    EXPECT_EQ(state.totalReclaimableBytes(), 10u);
    f.answers = {true};
    state.requestClean();
    ASSERT_EQ(f.moves.size(), 1);
    ASSERT_EQ(f.moves[0].first.size(), 1);
    EXPECT_EQ(f.moves[0].first[0].id, QStringLiteral("one"));
    // Set before the move is answered, because the state looks for leftovers once the answer
    // arrives. Zero bytes moved and o2 still present act out a copy that was left alone.
    f.stillThere = {QStringLiteral("/home/u/o2")};
    answerWith(f.moves[0].second, quint64(0));
    // A clean is followed by a new scan without a request from the test, and that scan must be
    // answered too. The skipped path has to survive it.
    ASSERT_TRUE(waitUntil([&] { settleDuplicates(); return f.scans.size() == 2; }));
    answerWith(f.scans[1], QList<DuplicateGroup>{});
    settleDuplicates();
    EXPECT_EQ(state.data().skipped, QStringList{QStringLiteral("/home/u/o2")});
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("skipped"))->text().contains(QStringLiteral("/home/u/o2")));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("emptyTitle"))->text(), QStringLiteral("No Duplicate Files"));
}

TEST(DuplicateFinderWindow, ContactSheetOfItsStates)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        const QList<DuplicateGroup> groups{
            groupOf("movie", 734003200, {copyAt("/home/u/Videos/trip.mp4", 734003200, false, 1), copyAt("/home/u/Downloads/trip.mp4", 734003200, true, 2),
                                         copyAt("/home/u/Desktop/trip copy.mp4", 734003200, true, 3)}),
            groupOf("photo", 4200000, {copyAt("/home/u/Pictures/cat.jpg", 4200000, false, 4), copyAt("/home/u/Pictures/cat.jpg.bak", 4200000, true, 5)}),
            groupOf("linked", 9000, {copyAt("/home/u/Documents/a.txt", 9000, false, 6), copyAt("/home/u/Documents/b.txt", 9000, false, 6)}, true),
        };
        // Each `drive` brings a fresh window to one state through the first scan's entry, so it
        // can run only after that scan has begun. The scanning screen reports progress and leaves
        // its promise unfinished.
        const struct {
            const char* name;
            std::function<void(FakeFinder&)> drive;
        } screens[] = {
            {"duplicates: scanning", [](FakeFinder& f) { f.progress[0]({DuplicateScanStage::fullHash, 120, 480}); }},
            {"duplicates: none", [](FakeFinder& f) { answerWith(f.scans[0], QList<DuplicateGroup>{}); }},
            {"duplicates: three groups", [groups](FakeFinder& f) { answerWith(f.scans[0], groups); }},
        };
        for (const auto& screen : screens) {
            // A new fake for each screen keeps index 0 meaning this window's first scan. Declared
            // before the shot, it is also destroyed after it.
            FakeFinder f;
            auto* window = new DuplicateFinderWindow(f.services());
            ViewShot shot(window, {620, 560}, ColorScheme::dark);
            screen.drive(f);
            ASSERT_TRUE(waitUntil([&] { settleDuplicates(); return true; }));
            settleDuplicates();
            sheet.add(QString::fromLatin1(screen.name), shot);
        }
        // One row of the sheet per language.
        sheet.newRow();
    }
    EXPECT_FALSE(sheet.save(QStringLiteral("duplicates-window-offscreen.png")).isEmpty());
}
