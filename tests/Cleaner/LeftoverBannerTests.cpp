// The sentinel's banner in the cleaner tab, over a real sentinel on a fixture
// home with a watch fired by hand: shown with the finding, Clean asks and
// moves the items, the cross dismisses them and leaves them in place.
#include "tests/Cleaner/CleanerTabFixture.h"
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Cleaner/FakeDirectoryWatch.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Cleaner/CleanerTabView.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/TrashSentinelMonitor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Lets queued signals and repaints reach the widgets. Deferred deletions are sent explicitly
// because processEvents does not handle them outside a running event loop. Several rounds are made
// because handling one event can post others.
void settleBanner()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class BannerFixture : public ::testing::Test {
protected:
    FakeHome fake;
    // The other sections' engines, which the tab requires.
    test::CleanerTabFixture engines;
    // The watch itself is handed to the sentinel, so the test keeps this shared control to fire
    // changes by hand.
    std::shared_ptr<FakeDirectoryWatch::Control> watch = std::make_shared<FakeDirectoryWatch::Control>();
    // This path and the next are built from the fake home, so that member has to be declared
    // before them.
    QString trash = fake.path(QStringLiteral(".local/share/Trash/files"));
    QString moved = fake.root() + QStringLiteral("/moved");
    std::unique_ptr<TrashSentinelMonitor> sentinel;
    QList<CleanerQuestion> questions;
    // The answer given to each question; false stands for Cancel.
    bool confirm = false;
    std::atomic<int> movedCount{0};

    void SetUp() override
    {
        QDir().mkpath(trash);
        QDir().mkpath(moved);
        // The sizes are chosen for the texts checked later: 1536 × 1024 bytes is 1.5 MiB and 4096
        // bytes is 4 KiB. Together they are 1,576,960 bytes, which still displays as 1.5 MiB.
        fake.write(QStringLiteral(".cache/Sketcher/tiles.db"), QByteArray(1536 * 1024, 't'));
        fake.write(QStringLiteral(".var/app/Sketcher/config"), QByteArray(4096, 'c'));
        TrashSentinelMonitor::Dependencies d;
        d.fs = std::make_shared<PosixFsOps>();
        d.watch = std::make_unique<FakeDirectoryWatch>(watch);
        d.trashFolder = trash;
        d.profile = [profile = fake.profile()] { return profile; };
        // The optional holds a value, so the sentinel sees a catalogue with no applications in it,
        // not a missing catalogue.
        d.catalogue = [] { return std::optional(ApplicationCatalogue{}); };
        // Each item into a folder of its own, as the Trash would number names.
        d.moveItemToTrash = [this](const QString& path, double) {
            // Both leftovers are folders called Sketcher, so in one shared folder the second
            // rename would collide with the first. The counter is raised before use, giving /1 and
            // /2.
            const QString into = moved + QLatin1Char('/') + QString::number(++movedCount);
            QDir().mkpath(into);
            QFile::rename(path, into + QLatin1Char('/') + QFileInfo(path).fileName());
        };
        sentinel = std::make_unique<TrashSentinelMonitor>(std::move(d));
        sentinel->start();
    }

    CleanerTabServices services()
    {
        CleanerTabServices s = engines.services();
        // Passed as a plain pointer: the fixture keeps ownership, and its members outlive the
        // locals of a test body.
        s.trashSentinel = sentinel.get();
        s.homeFolder = fake.home();
        // Records the question, then answers with whatever confirm holds at that moment, so a test
        // can cancel first and accept later on the same tab.
        s.ask = [this](const CleanerQuestion& question) {
            questions.append(question);
            return confirm;
        };
        test::addStorageTools(s);
        return s;
    }

    // The file has to be in the trash before the change is fired, because the fake watch reports
    // only when told to. Returning after the wait means the finding is already set when the banner
    // is examined.
    void trashSketcher()
    {
        test::writeFile(trash + QStringLiteral("/Sketcher.AppImage"), "x");
        watch->emitChange();
        ASSERT_TRUE(waitUntil([&] { return sentinel->lastDetectedLeftover().has_value(); }));
    }
};

TEST_F(BannerFixture, ShowsTheFindingAndCleansOnlyAfterTheQuestion)
{
    auto* tab = new CleanerTabView(services());
    ViewShot shot(tab, {520, 700}, ColorScheme::dark);
    auto* banner = tab->findChild<QWidget*>(QStringLiteral("leftoverBanner"));
    ASSERT_NE(banner, nullptr);
    // The banner exists from the start and is merely hidden, so the same pointer stays usable when
    // the finding appears.
    EXPECT_TRUE(banner->isHidden());
    trashSketcher();
    settleBanner();
    EXPECT_FALSE(banner->isHidden());
    EXPECT_EQ(banner->findChild<StorageText*>(QStringLiteral("bannerTitle"))->text(), QStringLiteral("Sketcher Leftovers Found"));
    EXPECT_EQ(banner->findChild<StorageText*>(QStringLiteral("bannerDetail"))->text(),
              QStringLiteral("1.5 MiB across 2 items in your home folder"));
    ContactSheet sheet;
    sheet.add(QStringLiteral("leftover banner"), shot);
    EXPECT_FALSE(sheet.save(QStringLiteral("cleaner-sentinel-banner.png")).isEmpty());

    // Cancel: nothing moves.
    banner->findChild<QAbstractButton*>(QStringLiteral("bannerClean"))->click();
    settleBanner();
    // Stops the test if no question was asked, since the lines below index the first one.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].title, QStringLiteral("Move the Leftovers of Sketcher to the Trash?"));
    EXPECT_TRUE(questions[0].message.contains(QStringLiteral("• ~/.cache/Sketcher — 1.5 MiB"))) << questions[0].message.toStdString();
    EXPECT_TRUE(questions[0].message.contains(QStringLiteral("• ~/.var/app/Sketcher — 4 KiB")));
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".cache/Sketcher"))));
    EXPECT_FALSE(banner->isHidden());

    confirm = true;
    banner->findChild<QAbstractButton*>(QStringLiteral("bannerClean"))->click();
    // The banner goes as the finding is cleared; the bytes freed reach the
    // pane's state after, from the cleaning's own answer.
    ASSERT_TRUE(waitUntil([&] {
        // Events must be processed on every poll, or the banner would never learn that the finding
        // was cleared.
        settleBanner();
        return banner->isHidden() && tab->state().orphans().data().cleanedOrphanBytes.has_value();
    }));
    EXPECT_FALSE(QFileInfo::exists(fake.path(QStringLiteral(".cache/Sketcher"))));
    // Folder 2 means that the cache item was moved second, after the one under .var/app. A change
    // in the order of moving would break this path.
    EXPECT_TRUE(QFileInfo::exists(moved + QStringLiteral("/2/Sketcher/tiles.db")));
    EXPECT_EQ(tab->state().orphans().data().cleanedOrphanBytes, quint64(1536 * 1024 + 4096));
}

TEST_F(BannerFixture, TheCrossDismissesTheFindingAndLeavesTheItems)
{
    auto* tab = new CleanerTabView(services());
    ViewShot shot(tab, {520, 700}, ColorScheme::dark);
    trashSketcher();
    settleBanner();
    auto* banner = tab->findChild<QWidget*>(QStringLiteral("leftoverBanner"));
    banner->findChild<QAbstractButton*>(QStringLiteral("bannerDismiss"))->click();
    settleBanner();
    EXPECT_TRUE(banner->isHidden());
    // The cross has to clear the finding in the sentinel as well; hiding the widget alone would
    // not pass.
    EXPECT_FALSE(sentinel->lastDetectedLeftover().has_value());
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(fake.path(QStringLiteral(".cache/Sketcher/tiles.db"))));
}

} // namespace
