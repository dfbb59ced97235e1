// The NVMe card: its figures over snapshots of a healthy, a worn and an
// unreadable drive, the card before its first reading, and a contact sheet
// of the storage windows and of the disks screen with the card.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/Storage/DisksTabFixture.h"
#include "tests/Storage/StorageWindowsFixture.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Storage/DisksTabView.h"
#include "QuorvelWidgets/Views/WindowCanvas.h"
#include "Quorvel/Storage/LargeFilesView.h"
#include "Quorvel/Storage/NVMeHealthView.h"
#include "Quorvel/Storage/DiskMapView.h"

#include "QuorvelKit/Care/NVMeHealthEngine.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Turns drive snapshots into the card's texts and hues, then follows the card as a live widget,
// then paints the storage screens into one image. Two builders supply the snapshots: one fills the
// fields by hand, the other sends a reading without a health log through the engine, so its cases
// cover engine and card together. The figure tests need no shown view. The widget test holds back
// each fetch and answers it by its number, which makes the state between request and answer
// visible. The contact sheet has to wait for each view to fill before it is drawn.
NVMeDriveHealthSnapshot verifiedDrive(double health = 99.4, double wear = 0.6)
{
    NVMeDriveHealthSnapshot s;
    s.controller = QStringLiteral("nvme0");
    s.deviceModel = QStringLiteral("Fast SSD 1TB");
    s.protocolType = QStringLiteral("PCIe / NVMe");
    // Shown in decimal terabytes: 3'500'000'000'000 / 10^12 gives the "3.50" in "3.50 / 600 TBW".
    s.totalLifetimeBytesWritten = 3'500'000'000'000ULL;
    s.ratedEnduranceTBW = 600;
    s.wearPercentage = wear;
    s.healthScorePercentage = health;
    s.estimatedRemainingLifespanYears = 12.34;
    // Exactly halfway between 21.2 and 21.3, and a double holds it exactly, so the expected
    // "~21.3" pins down that halves round up.
    s.estimatedDailyWriteGB = 21.25;
    s.smartStatus = SMARTHealthStatus::verified;
    s.availableSparePercentage = 100;
    s.mediaIntegrityErrors = 0;
    return s;
}

// What the engine gives for a drive whose health log could not be read.
NVMeDriveHealthSnapshot unreadableDrive()
{
    // healthLog is left unset, and that alone makes the drive unreadable; the model, transport and
    // sizes below are still known.
    NVMeDriveReading reading;
    reading.controller = QStringLiteral("nvme0");
    reading.model = QStringLiteral("Office SSD 512GB");
    reading.transport = QStringLiteral("pcie");
    reading.rootFileSystemBytes = 512'000'000'000ULL;
    // These bytes must not pass for lifetime writes: the endurance is still expected to read "— /
    // 300 TBW".
    reading.bytesWritten = 30'000'000'000ULL;
    reading.uptimeSeconds = 86400;
    return NVMeHealthEngine::snapshotFor(reading);
}

} // namespace

TEST(NVMeCardFigures, FiguresOverSnapshots)
{
    // Ring and badge have separate hues because they follow different inputs: the ring takes the
    // health score, the badge the SMART status. The worn drive shows it, with a red ring beside an
    // orange badge.
    struct Case {
        const char* name;
        NVMeDriveHealthSnapshot snapshot;
        QString ring;
        StorageHue ringHue;
        QString endurance;
        QString badge;
        StorageHue badgeHue;
    };
    // Just under the edge at 50: the text rounds to "50%", yet the ring is red, because the hue is
    // chosen from the unrounded score.
    NVMeDriveHealthSnapshot worn = verifiedDrive(49.99, 50.01);
    worn.smartStatus = SMARTHealthStatus::warning;
    worn.mediaIntegrityErrors = 1;
    // A critical status is expected to show the same orange "Warning" badge as a warning. The
    // score of 60 keeps the ring orange, apart from the worn drive's red.
    NVMeDriveHealthSnapshot critical = verifiedDrive(60, 40);
    critical.smartStatus = SMARTHealthStatus::critical;
    // The scores sit around the hue steps: 99.4 is green, 89.5 reads "90%" but stays mint because
    // it is below 90, and 75 is still mint.
    const Case cases[] = {
        {"healthy", verifiedDrive(), "99%", StorageHue::green, "3.50 / 600 TBW", "Verified Health", StorageHue::green},
        {"89.5", verifiedDrive(89.5, 10.5), "90%", StorageHue::mint, "3.50 / 600 TBW", "Verified Health", StorageHue::green},
        {"75", verifiedDrive(75, 25), "75%", StorageHue::mint, "3.50 / 600 TBW", "Verified Health", StorageHue::green},
        {"worn", worn, "50%", StorageHue::red, "3.50 / 600 TBW", "Warning", StorageHue::orange},
        {"critical", critical, "60%", StorageHue::orange, "3.50 / 600 TBW", "Warning", StorageHue::orange},
        {"no log", unreadableDrive(), "—", StorageHue::secondary, "— / 300 TBW", "Not Available", StorageHue::secondary},
    };
    for (const Case& c : cases) {
        const NVMeCardFigures f = NVMeCardFigures::make(c.snapshot);
        EXPECT_FALSE(f.loading) << c.name;
        EXPECT_EQ(f.ringText, c.ring) << c.name;
        EXPECT_EQ(f.ringHue, c.ringHue) << c.name;
        EXPECT_EQ(f.endurance, c.endurance) << c.name;
        // Holds for the unreadable drive too, since it has a rating of 300 TBW. Only a reading
        // without any drive, further down, has no rating to call an estimate.
        EXPECT_TRUE(f.enduranceIsEstimate) << c.name;
        // ASSERT and not EXPECT: the badge is dereferenced next, and the tile count below guards
        // tiles[3] the same way. A failure ends the whole test, so later cases do not run.
        ASSERT_TRUE(f.badge) << c.name;
        EXPECT_EQ(f.badge->text, c.badge) << c.name;
        EXPECT_EQ(f.badge->hue, c.badgeHue) << c.name;
        ASSERT_EQ(f.tiles.size(), 4) << c.name;
        EXPECT_EQ(f.tiles[3].value, QStringLiteral("PCIe / NVMe")) << "the transport the kernel names, " << c.name;
    }

    const NVMeCardFigures healthy = NVMeCardFigures::make(verifiedDrive());
    EXPECT_EQ(healthy.model, QStringLiteral("Fast SSD 1TB"));
    EXPECT_EQ(healthy.remainingLife, QStringLiteral("~12.3 Years"));
    EXPECT_EQ(healthy.dailyWrite, QStringLiteral("Daily Write Velocity: ~21.3 GB / day"));
    EXPECT_EQ(healthy.tiles[0].value, QStringLiteral("100%"));
    EXPECT_EQ(healthy.tiles[1].value, QStringLiteral("0.6%"));
    EXPECT_EQ(healthy.tiles[2].value, QStringLiteral("0"));
    EXPECT_EQ(healthy.tiles[2].hue, StorageHue::green);
    // The fraction is the score over 100, compared with a tolerance because 99.4 / 100 need not
    // give exactly the double 0.994.
    EXPECT_NEAR(*healthy.ringFraction, 0.994, 1e-12);
    EXPECT_EQ(NVMeCardFigures::make(worn).tiles[2].value, QStringLiteral("1"));
    // A single media error is enough to turn the tile from green to red.
    EXPECT_EQ(NVMeCardFigures::make(worn).tiles[2].hue, StorageHue::red);

    // Without the health log nothing is made up: every figure it gives reads "—".
    const NVMeCardFigures none = NVMeCardFigures::make(unreadableDrive());
    EXPECT_FALSE(none.ringFraction);
    EXPECT_EQ(none.remainingLife, QStringLiteral("—"));
    EXPECT_FALSE(none.remainingKnown);
    EXPECT_FALSE(none.wearPercent);
    // Only the first three tiles depend on the health log. The fourth is the transport, which the
    // loop over the cases expects even for this drive.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(none.tiles[i].value, QStringLiteral("—")) << none.tiles[i].title.toStdString();
        EXPECT_EQ(none.tiles[i].hue, StorageHue::secondary);
    }
    EXPECT_EQ(none.model, QStringLiteral("Office SSD 512GB"));

    // A machine with no NVMe drive at all.
    const NVMeCardFigures absent = NVMeCardFigures::make(NVMeHealthEngine::snapshotFor(NVMeDriveReading{}));
    // An empty reading still gives a snapshot, so the card is finished and says what is absent.
    // This is a different state from having no snapshot yet, checked last.
    EXPECT_EQ(absent.model, QStringLiteral("No NVMe drive found"));
    EXPECT_EQ(absent.endurance, QStringLiteral("— / — TBW"));
    EXPECT_FALSE(absent.enduranceIsEstimate);
    EXPECT_EQ(absent.tiles[3].value, QStringLiteral("—"));
    EXPECT_EQ(absent.badge->text, QStringLiteral("Not Available"));

    // nullopt means that no reading has arrived: the card is loading and has no badge, not even
    // "Not Available".
    EXPECT_TRUE(NVMeCardFigures::make(std::nullopt).loading);
    EXPECT_FALSE(NVMeCardFigures::make(std::nullopt).badge);
}

TEST(NVMeCardFigures, RingAndWearBarEdges)
{
    EXPECT_EQ(NVMeCardFigures::healthHue(90), StorageHue::green);
    // The steps include their lower edge: 90 is green and 89.99 mint, 50 is orange and 49.99 red.
    EXPECT_EQ(NVMeCardFigures::healthHue(89.99), StorageHue::mint);
    EXPECT_EQ(NVMeCardFigures::healthHue(50), StorageHue::orange);
    EXPECT_EQ(NVMeCardFigures::healthHue(49.99), StorageHue::red);
    EXPECT_EQ(NVMeCardFigures::percentText(89.5), QStringLiteral("90%"));
    EXPECT_EQ(NVMeCardFigures::percentText(89.49), QStringLiteral("89%"));
    // NaN compares false with everything, so it needs an answer of its own; the text falls back to
    // zero.
    EXPECT_EQ(NVMeCardFigures::percentText(test::nan), QStringLiteral("0%"));
    // 0.1% of 300 is 0.3 pixels, too thin to see, so a small wear is raised to 4. At 50% the plain
    // share applies: 300 * 50 / 100 = 150.
    EXPECT_EQ(NVMeCardFigures::wearFillWidth(300, 0.1), 4.0);
    EXPECT_EQ(NVMeCardFigures::wearFillWidth(300, 50), 150.0);
    EXPECT_EQ(NVMeCardFigures::wearFillWidth(300, 100), 300.0);
    // Wear can pass 100%, so the fill is capped at the width of the bar.
    EXPECT_EQ(NVMeCardFigures::wearFillWidth(300, 130), 300.0);
    EXPECT_EQ(NVMeCardFigures::make(verifiedDrive(100, 0.1)).ringFraction, 1.0) << "a score of 100 draws the whole ring";

    NVMeWearBar bar(0.1);
    bar.resize(300, 5);
    EXPECT_EQ(bar.fillWidth(), 4.0);
    // Unknown wear draws no fill at all; the minimum of 4 is only for a wear that is known.
    NVMeWearBar empty(std::nullopt);
    empty.resize(300, 5);
    EXPECT_EQ(empty.fillWidth(), 0.0);
}

TEST(NVMeHealthView, ReadsWhenShownAndKeepsTheFiguresUntilTheNewestReading)
{
    // Declared before the view, whose fetch function refers to it, so that it outlives the view.
    PendingAnswers<NVMeDriveHealthSnapshot> fetches;
    NVMeHealthView view([&] { return fetches.next(); });
    view.resize(460, 240);
    // Building and resizing the card must not read the drive; only showing it does.
    EXPECT_EQ(fetches.count(), 0);
    view.show();
    // Request 0 has to exist before it can be answered below, so a wrong count stops the test
    // here.
    ASSERT_EQ(fetches.count(), 1);
    EXPECT_EQ(shownText(&view, QStringLiteral("nvmeReading")), QStringLiteral("Reading…"));
    EXPECT_TRUE(shownNamed(&view, QStringLiteral("nvmeBadge")).isEmpty()) << "no badge before the first reading";
    fetches.answer(0, verifiedDrive());
    // A rebuilt card's labels show one turn of the event loop after it is laid out.
    ASSERT_TRUE(waitUntil([&] { return shownText(&view, QStringLiteral("nvmeBadgeText")) == QLatin1String("Verified Health"); }));
    EXPECT_FALSE(view.figures().loading);
    EXPECT_EQ(shownText(&view, QStringLiteral("nvmeEndurance")), QStringLiteral("3.50 / 600 TBW"));
    EXPECT_EQ(shownText(&view, QStringLiteral("nvmeEstimate")), QStringLiteral("estimate"));

    // Shown again: read again, the old figures stay until the answer.
    view.hide();
    view.show();
    ASSERT_EQ(fetches.count(), 2);
    // Request 1 is still open here, so this text can only come from the first reading.
    EXPECT_EQ(shownText(&view, QStringLiteral("nvmeBadgeText")), QStringLiteral("Verified Health"));
    fetches.answer(1, unreadableDrive());
    ASSERT_TRUE(waitUntil([&] { return shownText(&view, QStringLiteral("nvmeBadgeText")) == QLatin1String("Not Available"); }));
    ASSERT_TRUE(view.figures().badge);
    EXPECT_EQ(view.figures().badge->text, QStringLiteral("Not Available"));
}

TEST(StorageScreens, ContactSheetOfTheWindowsAndTheNVMeCard)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // Created before the views of this pass and kept until its end, so the language covers
        // both building and drawing them.
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            const char* schemeName = scheme == ColorScheme::dark ? "dark" : "light";
            // The disks screen with the card of a healthy drive and of one without a health log.
            for (const auto& [name, snapshot] : {std::pair{"verified", verifiedDrive()}, std::pair{"not available", unreadableDrive()}}) {
                DisksTabFixture f;
                DisksTabServices services = f.services();
                // The copy under the same name is needed because C++17 lambdas cannot capture a
                // structured binding directly. It also lets the function own its snapshot.
                services.fetchNVMeHealth = [snapshot = snapshot] { return QtFuture::makeReadyFuture(snapshot); };
                auto* view = new DisksTabView(services, disksSample(48, 1000, 2.5e6, 9e5));
                // The height of 1400 is provisional; once the content is there, the view's parent
                // is resized to what the layout asks for.
                ViewShot shot(view, {500, 1400}, scheme);
                DisksTabFixture::answer(f.healthReads[0], DriveHealthVerdict::good);
                auto* card = view->findChild<NVMeHealthView*>();
                ASSERT_TRUE(card);
                // Even a finished future reaches the widgets through the event loop, so wait for
                // the figures, a volume row and the card's panel before measuring.
                ASSERT_TRUE(waitUntil([&] {
                    return !card->figures().loading && !shownNamed(view, QStringLiteral("volumeName")).isEmpty()
                        && !shownNamed(card, QStringLiteral("nvmePanel")).isEmpty();
                }));
                // Widgets replaced by a rebuild may still await deletion. Deliver those deletions
                // first, then activate the layout, then ask for its height; otherwise leftovers
                // could be measured or painted.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                view->layout()->activate();
                view->parentWidget()->resize(500, view->layout()->totalHeightForWidth(500));
                const QImage img = shot.grab();
                // Guards against a blank or nearly blank picture; the number is a floor for
                // painted pixels, not an exact amount.
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 20000) << name;
                sheet.add(QStringLiteral("disks screen, NVMe %1, %2").arg(QLatin1String(name), QLatin1String(schemeName)), shot);
            }

            // The largest files with a few rows, one disposable and one past the orange size.
            FakeHome fake;
            LargeFilesServices files;
            const auto entry = [&](const char* relative, quint64 size, bool disposable) {
                LargeFileEntry e;
                e.id = fake.path(QLatin1String(relative));
                e.url = QUrl::fromLocalFile(e.id);
                e.sizeBytes = size;
                e.isProbablyDisposable = disposable;
                return e;
            };
            const QList<LargeFileEntry> found{entry("Videos/Holiday 2024 (4K master copy for the family).mkv", 2'400'000'000, false),
                                              entry("Downloads/debian-12.5.0-amd64-DVD-1.iso", 3'900'000'000, true),
                                              entry("Documents/models/whisper-large.pt", 310'000'000, false),
                                              entry("Music/live.flac", 64'000'000, false)};
            // The minimum size passed in is ignored, so all four entries come back whatever the
            // threshold. The list is captured by value and stays valid for later scans.
            files.scan = [found](quint64) { return readyFuture(LargeFileScan{found, std::nullopt}); };
            files.home = fake.home();
            auto* large = new LargeFilesView(files);
            ViewShot largeShot(new WindowCanvas(large), {LargeFilesView::defaultWidth, LargeFilesView::defaultHeight}, scheme);
            ASSERT_TRUE(waitUntil([&] { return large->state().data().hasScanned; }));
            // The standard widgets in it draw in the scheme's colours too.
            const auto* search = large->findChild<QLineEdit*>(QStringLiteral("largeFileSearch"));
            EXPECT_EQ(search->palette().color(QPalette::Text), SystemColors::forScheme(scheme).primary) << schemeName;
            EXPECT_EQ(search->palette().color(QPalette::PlaceholderText), SystemColors::forScheme(scheme).secondary) << schemeName;
            sheet.add(QStringLiteral("largest files, %1").arg(QLatin1String(schemeName)), largeShot);

            // The disk map's treemap of a home, with its shortcut strip.
            DiskMapServices map;
            map.home = QStringLiteral("/home/ada");
            map.isFolder = [](const QString& path) { return !path.endsWith(QLatin1String("/app")); };
            map.rootNode = [](quint64) { return QtFuture::makeReadyFuture(DiskMapNode::make(QStringLiteral("/home/ada"), 9'000'000'000, true, std::nullopt)); };
            // The folder asked for is ignored: each scan returns the same nine entries. They add
            // up to 8.27 GB of the root's 9 GB.
            map.scanChildren = [](const QString&, quint64) {
                QList<DiskMapNode> children;
                const std::tuple<const char*, quint64, bool, const char*> entries[] = {
                    {"Videos", 3'800'000'000, true, nullptr},       {"Pictures", 1'900'000'000, true, nullptr},
                    {"backup.tar.gz", 1'100'000'000, false, "gz"},  {"Projects", 900'000'000, true, nullptr},
                    {"thesis.pdf", 300'000'000, false, "pdf"},      {"cat.JPG", 120'000'000, false, "JPG"},
                    {"clip.mp4", 90'000'000, false, "mp4"},         {"main.rs", 40'000'000, false, "rs"},
                    {"notes", 20'000'000, false, nullptr},
                };
                // A null extension becomes an empty optional, for folders and for the file
                // "notes". "JPG" keeps its capitals, so the map also meets an extension in upper
                // case.
                for (const auto& [name, size, folder, ext] : entries)
                    children.append(DiskMapNode::make(QStringLiteral("/home/ada/") + QLatin1String(name), size, folder,
                                                         ext ? std::optional<QString>(QLatin1String(ext)) : std::nullopt));
                return readyFuture(children);
            };
            auto* diskMap = new DiskMapView(map);
            ViewShot mapShot(new WindowCanvas(diskMap), {DiskMapView::defaultWidth, DiskMapView::defaultHeight}, scheme);
            ASSERT_TRUE(waitUntil([&] { return diskMap->page() == QLatin1String("treemap"); }));
            sheet.add(QStringLiteral("disk map, %1").arg(QLatin1String(schemeName)), mapShot);
            // The same shot is added twice, so the order matters: the plain treemap goes on the
            // sheet before the list is switched on.
            diskMap->model().setShowTopTenList(true);
            sheet.add(QStringLiteral("disk map top ten, %1").arg(QLatin1String(schemeName)), mapShot);
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("storage-screens-contact-sheet.png"))));
}
