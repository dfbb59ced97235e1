// The disks screen's sections: what each shows for the states that matter
// (no sample, an empty volume, fullness at the colour thresholds, external
// volumes with ejects that succeed or fail, bus scans with slow storage),
// the health badge, the alert card's controls, and a contact sheet of whole
// screens in both schemes.
#include "tests/Storage/DisksTabFixture.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Storage/DisksTabView.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Care/USBThunderboltInspectorEngine.h"
#include "QuorvelKit/Foundation/Format.h"

#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/Sparkline.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Makes a device whose slow-cable warning follows from its other fields, so a test can't set up a
// warning that contradicts the link speed. The id comes from the name, so devices in one snapshot
// need different names.
ConnectedBusDevice busDevice(const char* name, USBLinkSpeedTier::Kind speed, bool storage, std::optional<QString> maker = std::nullopt,
                             std::optional<qint64> milliAmps = std::nullopt)
{
    ConnectedBusDevice d;
    d.id = QStringLiteral("usb-") + QLatin1String(name);
    d.name = QLatin1String(name);
    d.manufacturer = std::move(maker);
    d.busKind = QStringLiteral("USB");
    d.speedTier = USBLinkSpeedTier::of(speed);
    d.isStorageDevice = storage;
    d.busPowerMilliAmps = milliAmps;
    // Needs speedTier and isStorageDevice set first. Both conditions must hold: an SSD on USB 2.0
    // is flagged, a keyboard on the same link is not.
    d.isSlowCableWarning = storage && d.speedTier.isSlowForStorage();
    if (d.isSlowCableWarning)
        d.warningMessage = USBThunderboltInspectorEngine::slowCableMessage(d.speedTier);
    return d;
}

// The connected ports come first: ports(2, 1) gives domain0-0 connected and domain0-1 free. A
// count of 0 gives an empty list.
QList<ThunderboltPortSummary> ports(int count, int connected)
{
    QList<ThunderboltPortSummary> list;
    for (int i = 0; i < count; ++i) {
        ThunderboltPortSummary p;
        p.id = QStringLiteral("domain0-%1").arg(i);
        p.isConnected = i < connected;
        list.append(p);
    }
    return list;
}

// How far down the widget tree a text appears (a label showing it).
bool showsText(const QWidget* root, const QString& text)
{
    const QList<QLabel*> labels = root->findChildren<QLabel*>();
    // isVisibleTo(root) asks whether the label would be visible if root were shown, so this also
    // works on views a test never shows. Labels hidden below root don't count, and the text must
    // match in full.
    return std::any_of(labels.cbegin(), labels.cend(), [&](const QLabel* l) { return l->isVisibleTo(root) && l->text() == text; });
}

// Returns the first button of that object name that isn't hidden below root, or null. The null
// result is itself used by tests, to check that a row no longer offers a button.
QAbstractButton* buttonNamed(const QWidget* root, const QString& name)
{
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>(name);
    for (QAbstractButton* b : buttons)
        if (b->isVisibleTo(root))
            return b;
    return nullptr;
}

} // namespace

// Checks each verdict twice: first the figures computed from it directly, then a whole view that
// receives the same verdict through its pending health read.
TEST(DisksTabFigures, HealthBadgeOnlyWhenAReadingSaysSo)
{
    struct Case {
        DriveHealthVerdict verdict;
        // No value means that no badge is expected; failing is then not looked at.
        std::optional<QString> text;
        bool failing;
    };
    const Case cases[] = {
        {DriveHealthVerdict::failing, QStringLiteral("SMART FAILING"), true},
        {DriveHealthVerdict::good, QStringLiteral("SMART OK"), false},
        {DriveHealthVerdict::unknown, std::nullopt, false},
    };
    for (const Case& c : cases) {
        const auto badge = HealthBadgeFigures::make(c.verdict);
        // Stops the test on a mismatch, so that c.text can be dereferenced below whenever there is
        // a badge.
        ASSERT_EQ(badge.has_value(), c.text.has_value());
        if (badge) {
            EXPECT_EQ(badge->text, *c.text);
            EXPECT_EQ(badge->failing, c.failing);
        }
        // The card shows exactly that badge, with or without a sample.
        DisksTabFixture f;
        DisksTabView view(f.services(), std::nullopt);
        QFutureWatcher<DriveHealthVerdict> watcher;
        QSignalSpy ended(&watcher, &QFutureWatcherBase::finished);
        // The view's constructor has already requested the health read, so healthReads[0] exists.
        // This watcher is attached after the view's own and hears of the end later, which means
        // the view has taken in the verdict once the signal arrives.
        watcher.setFuture(f.healthReads[0]->future());
        DisksTabFixture::answer(f.healthReads[0], c.verdict);
        // The signal may have arrived already, and wait() would then sit waiting for another one;
        // hence the look at the spy first.
        ASSERT_TRUE(!ended.isEmpty() || ended.wait(60000));
        EXPECT_EQ(view.volumeFigures().badge, badge);
        // For an unknown verdict the badge widget is absent altogether, not merely hidden or
        // empty.
        EXPECT_EQ(view.findChild<QWidget*>(QStringLiteral("healthBadge")) != nullptr, c.text.has_value());
    }
}

// Works on the figures alone, with no view or fixture, to cover the inputs where a division or a
// missing value could go wrong.
TEST(DisksTabFigures, VolumeCardWithoutASampleAndAtTheEdges)
{
    // No sample: dashes, never an invented name, no usage block, rates of zero.
    const VolumeCardFigures none = VolumeCardFigures::make(std::nullopt, DriveHealthVerdict::unknown);
    EXPECT_EQ(none.name, QStringLiteral("—"));
    EXPECT_EQ(none.type, QStringLiteral("—"));
    EXPECT_FALSE(none.showsUsage);
    EXPECT_EQ(none.readText, Format::rate(0));
    EXPECT_EQ(none.writeText, Format::rate(0));

    // A volume of no size: 0 %, the 4-point sliver, zero bytes used.
    DiskSample empty = disksSample(0, 0);
    const VolumeCardFigures zero = VolumeCardFigures::make(empty, DriveHealthVerdict::unknown);
    EXPECT_TRUE(zero.showsUsage);
    EXPECT_EQ(zero.usedPercent, 0);
    EXPECT_EQ(zero.usedText, QStringLiteral("%1 used").arg(Format::bytes(0)));
    // The width is the fill share of 300, held between 4 and 300: a fill of 0 gives 4, 0.5 gives
    // 150, and 1.7 stops at 300 instead of running past the bar.
    EXPECT_EQ(StorageUsageBar::fillWidth(300, zero.fill), 4);
    EXPECT_EQ(StorageUsageBar::fillWidth(300, 0.5), 150);
    EXPECT_EQ(StorageUsageBar::fillWidth(300, 1.7), 300);

    // The provider's description reads with a bullet, and its rates in bytes.
    const VolumeCardFigures busy = VolumeCardFigures::make(disksSample(50, 500, 1023, 1536), DriveHealthVerdict::good);
    EXPECT_EQ(busy.name, QStringLiteral("fedora"));
    EXPECT_EQ(busy.type, QStringLiteral("Internal • Btrfs"));
    // The unit changes at 1024: 1023 is still written in bytes, while 1536 / 1024 gives 1.5 KiB.
    EXPECT_EQ(busy.readText, QStringLiteral("1023 B/s"));
    EXPECT_EQ(busy.writeText, QStringLiteral("1.5 KiB/s"));
}

// Goes through the card's figures as a function of two inputs, the last snapshot and whether a
// scan is running. The snapshot decides the content and the scan decides the button, so the two
// are varied separately.
TEST(DisksTabFigures, BusInspectorCard)
{
    // Before the first result: scanning, button busy and disabled.
    const USBCardFigures first = USBCardFigures::make(std::nullopt, true);
    EXPECT_FALSE(first.hasSnapshot);
    EXPECT_EQ(first.subtitle, QStringLiteral("Inspecting ports & PD…"));
    EXPECT_EQ(first.glow, BentoGlowAccent::cyan);
    EXPECT_FALSE(first.buttonEnabled);
    EXPECT_EQ(first.buttonSymbol, QStringLiteral("arrow.triangle.2.circlepath"));

    struct Case {
        int ports;
        int connected;
        const char* summary;
    };
    // None of these snapshots lists a device, so the summary rests on the ports alone. With
    // connected ports it speaks of active ones; with none connected it gives the number of ports
    // as ready, even when that is 0.
    const Case summaries[] = {
        {2, 2, "2 Thunderbolt ports active • No external USB hubs/SSDs"},
        {3, 0, "No external USB-C / Thunderbolt devices connected (3 ports ready)"},
        {0, 0, "No external USB-C / Thunderbolt devices connected (0 ports ready)"},
    };
    for (const Case& c : summaries) {
        USBThunderboltSnapshot s;
        s.ports = ports(c.ports, c.connected);
        const USBCardFigures f = USBCardFigures::make(s, false);
        EXPECT_EQ(f.summary, QString::fromUtf8(c.summary));
        EXPECT_TRUE(f.buttonEnabled);
        EXPECT_EQ(f.buttonSymbol, QStringLiteral("arrow.clockwise"));
        // The power fields are left at their defaults here, which reads as running on battery,
        // with neither a detail line nor external power.
        EXPECT_EQ(f.subtitle, QStringLiteral("On Battery")); // on battery without a live figure
        EXPECT_FALSE(f.powerDetail);
        EXPECT_FALSE(f.externalPower);
    }

    // A storage device on a USB 2.0 link warns and turns orange; a keyboard
    // on the same link does not. Details join what is known.
    USBThunderboltSnapshot s;
    // Three devices for three paths: storage on a slow link, a non-storage device on that same
    // link, and a link of unknown speed.
    s.devices = {busDevice("Backup SSD", USBLinkSpeedTier::Kind::usb2, true, QStringLiteral("Samsung"), 500),
                 busDevice("Keyboard", USBLinkSpeedTier::Kind::usb2, false),
                 busDevice("Odd", USBLinkSpeedTier::Kind::unknown, false)};
    const USBCardFigures f = USBCardFigures::make(s, true); // a rescan running keeps the result
    EXPECT_TRUE(f.hasSnapshot);
    EXPECT_FALSE(f.buttonEnabled);
    EXPECT_EQ(f.glow, BentoGlowAccent::amber);
    // Only the SSD warns, although the keyboard has the same speed.
    ASSERT_EQ(f.warnings.size(), 1);
    EXPECT_EQ(f.warnings[0].title, QStringLiteral("Slow Cable Warning: Backup SSD"));
    EXPECT_EQ(f.warnings[0].message, s.devices[0].warningMessage);
    ASSERT_EQ(f.devices.size(), 3);
    EXPECT_TRUE(f.devices[0].slow);
    EXPECT_EQ(f.devices[0].symbol, QStringLiteral("externaldrive.fill"));
    // The parts are bus, maker and current, joined by bullets. A part that isn't known leaves no
    // stray bullet, so the keyboard, with neither maker nor current, reads just "USB".
    EXPECT_EQ(f.devices[0].details, QStringLiteral("USB • Samsung • 500 mA"));
    EXPECT_EQ(f.devices[0].badge, QStringLiteral("480 Mb/s"));
    EXPECT_FALSE(f.devices[1].slow);
    EXPECT_EQ(f.devices[1].symbol, QStringLiteral("cable.connector.horizontal"));
    EXPECT_EQ(f.devices[1].details, QStringLiteral("USB"));
    EXPECT_EQ(f.devices[2].badge, QStringLiteral("—"));
    // The summary line stands in for a device list, so it is empty once there are devices to show.
    EXPECT_TRUE(f.summary.isEmpty());
}

// Follows the alert setting both ways: a threshold set on the controller shows up in the card, and
// clicks in the card reach the controller and the stored settings.
TEST(DisksTabView, AlertCardFollowsTheControllerAndStoresTheChosenThreshold)
{
    DisksTabFixture f;
    f.alerts->setThresholdPercent(75); // set elsewhere: no chip matches
    DisksTabView view(f.services(), std::nullopt);
    EXPECT_EQ(view.alertFigures().subtitle, QStringLiteral("Alert at ≥75%"));
    EXPECT_EQ(view.alertFigures().glow, BentoGlowAccent::amber);
    EXPECT_TRUE(std::none_of(view.alertFigures().chips.cbegin(), view.alertFigures().chips.cend(),
                             [](const AlertCardFigures::Chip& c) { return c.selected; }));
    // The size is asserted before the chips are indexed. Chip 0 is the 80 % one clicked below and
    // chip 2 the 90 % one.
    ASSERT_EQ(view.alertFigures().chips.size(), 4);
    EXPECT_EQ(view.alertFigures().chips[2].label, QStringLiteral("90% (Std)"));

    QAbstractButton* chip80 = view.findChild<QAbstractButton*>(QStringLiteral("thresholdChip-80"));
    ASSERT_TRUE(chip80);
    chip80->click();
    EXPECT_EQ(f.alerts->thresholdPercent(), 80);
    // The controller's own value could change without being saved, so the stored setting is read
    // as well.
    EXPECT_EQ(f.settings->integer(QString::fromLatin1(DiskAlertController::thresholdKey)), 80);
    EXPECT_EQ(view.alertFigures().explanation, QStringLiteral("Sends an alert when drive fullness reaches 80%."));
    EXPECT_TRUE(view.alertFigures().chips[0].selected);

    // The switch turns the alerts off; the card then has no chips or explanation.
    QCoreApplication::processEvents();
    QAbstractButton* toggle = view.findChild<QAbstractButton*>(QStringLiteral("alertSwitch"));
    ASSERT_TRUE(toggle);
    toggle->click();
    EXPECT_FALSE(f.alerts->isEnabled());
    // The card is compared with figures made for 80, because turning the alerts off must keep the
    // chosen threshold.
    EXPECT_EQ(view.alertFigures(), AlertCardFigures::make(false, 80));
    EXPECT_EQ(view.alertFigures().subtitle, QStringLiteral("Disabled"));
    EXPECT_EQ(view.alertFigures().glow, BentoGlowAccent::none);
    // A widget released with deleteLater() stays a child of the view until its DeferredDelete
    // event is handled. Sending those events now keeps findChild() from finding a chip that is
    // already on its way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view.findChild<QAbstractButton*>(QStringLiteral("thresholdChip-80")));
}

// Takes one volume through a failed eject, a successful retry and its removal from the sample,
// checking the figures, the visible texts and the button at each stage. The fixture's ejects list
// grows by one request per accepted click.
TEST(DisksTabView, EjectFromTheRowShowsWhatHappened)
{
    DisksTabFixture f;
    // With 40 GiB free of 32, a plain unsigned subtraction would wrap to a huge used size. The
    // row's detail below must read zero bytes used of 32 GiB.
    const ExternalDiskInfo stick = disksVolume(QStringLiteral("STICK"), 32, 40); // free above total: nothing used
    const ExternalDiskInfo nas = disksVolume(QStringLiteral("NAS"), 900, 100, false, QStringLiteral("NFS"));
    DisksTabView view(f.services(), disksSample(40, 500, 0, 0, {stick, nas}));
    ASSERT_TRUE(view.externalFigures());
    EXPECT_EQ(view.externalFigures()->subtitle, QStringLiteral("2 Connected"));
    EXPECT_EQ(view.externalFigures()->rows[0].detail,
              QStringLiteral("%1 / %2 • exFAT").arg(Format::bytes(0), Format::bytes(32 * disksGib)));
    EXPECT_TRUE(view.externalFigures()->rows[0].showsEjectButton);
    EXPECT_FALSE(view.externalFigures()->rows[1].showsEjectButton); // not ejectable

    // The network volume offers no button, so the one found here belongs to the stick.
    QAbstractButton* eject = buttonNamed(&view, QStringLiteral("ejectButton"));
    ASSERT_TRUE(eject);
    eject->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.externalFigures()->rows[0].ejecting);
    // Looked up again by name, so the test doesn't depend on the earlier button surviving the
    // change of its row.
    QAbstractButton* ejecting = buttonNamed(&view, QStringLiteral("ejectButton"));
    ASSERT_TRUE(ejecting);
    EXPECT_FALSE(ejecting->isEnabled());
    EXPECT_TRUE(showsText(&view, QStringLiteral("Ejecting…")));

    // Busy: the reason shows and the button comes back.
    DisksTabFixture::answer(f.ejects[0].second,
                            EjectOutcome{EjectOutcome::Kind::failed, QStringLiteral("Error unmounting /dev/sdb1: target is busy")});
    // The answer reaches the view through the event loop, so the outcome isn't there yet when
    // answer() returns.
    ASSERT_TRUE(waitUntil([&] { return view.externalFigures()->rows[0].outcome.has_value(); }));
    EXPECT_TRUE(showsText(&view, QStringLiteral("Not ejected: Error unmounting /dev/sdb1: target is busy")));
    QAbstractButton* again = buttonNamed(&view, QStringLiteral("ejectButton"));
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isEnabled());

    // Tried again, it works: the row says so until the volume leaves the sample.
    again->click();
    // The failure has cleared the ejecting state, so this click makes a second request. While the
    // first one was still open, a click would have added nothing.
    ASSERT_EQ(f.ejects.size(), 2);
    DisksTabFixture::answer(f.ejects[1].second, EjectOutcome{EjectOutcome::Kind::safeToRemove, {}});
    ASSERT_TRUE(waitUntil([&] { return showsText(&view, QStringLiteral("Ejected — safe to remove")); }));
    // After a success there is nothing left to eject, so the row loses its button, unlike after a
    // failure.
    EXPECT_FALSE(buttonNamed(&view, QStringLiteral("ejectButton")));
    view.setSample(disksSample(40, 500, 0, 0, {nas}));
    EXPECT_EQ(view.externalFigures()->subtitle, QStringLiteral("1 Connected"));
    view.setSample(disksSample(40, 500, 0, 0));
    // With no external volumes the figures have no value and the card goes away, rather than
    // staying to say that 0 are connected.
    EXPECT_FALSE(view.externalFigures());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("externalCard")));
}

// A new sample must refresh the card's content without replacing its frame; only a change of
// volume name may replace it.
TEST(DisksTabView, VolumeCardFollowsEachSampleInsideTheSameFrame)
{
    DisksTabFixture f;
    DisksTabView view(f.services(), disksSample(40, 500, 1023, 0));
    auto* frame = view.findChild<QuorvelBentoCard*>(QStringLiteral("volumeCard"));
    ASSERT_TRUE(frame);
    view.setSample(disksSample(40, 500, 1536, 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Compares the pointers: the very same frame object must still be there, not one that merely
    // looks alike.
    EXPECT_EQ(view.findChild<QuorvelBentoCard*>(QStringLiteral("volumeCard")), frame);
    EXPECT_TRUE(showsText(frame, QStringLiteral("1.5 KiB/s")));
    EXPECT_FALSE(showsText(frame, QStringLiteral("1023 B/s")));
    // The view opens with an empty history. The read rate going from 1023 to 1536 adds its first
    // point, so the sparkline has something to draw.
    EXPECT_TRUE(frame->findChild<Sparkline*>(QStringLiteral("ioSparkline")));

    // A new volume name needs a new frame, whose title it is.
    DiskSample renamed = disksSample(40, 500, 1536, 0);
    // Only the name differs from the sample before, so a new frame can have no other cause.
    renamed.volumeName = QStringLiteral("home");
    view.setSample(renamed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Searched for after the deferred deletions, since the old frame has the same object name and
    // could otherwise be found in its place.
    auto* newFrame = view.findChild<QuorvelBentoCard*>(QStringLiteral("volumeCard"));
    ASSERT_TRUE(newFrame);
    EXPECT_TRUE(showsText(newFrame, QStringLiteral("home")));
}

// The links work without a sample too. Each click calls its service directly, so the fixture's
// counter can be checked at once, with no events processed in between.
TEST(DisksTabView, ToolLinksOpenTheirWindows)
{
    DisksTabFixture f;
    DisksTabView view(f.services(), std::nullopt);
    view.findChild<QAbstractButton*>(QStringLiteral("xrayLink"))->click();
    EXPECT_EQ(f.xrayShown, 1);
    view.findChild<QAbstractButton*>(QStringLiteral("diskMapLink"))->click();
    EXPECT_EQ(f.diskMapShown, 1);
    // The cloud-sync inspector, which could only say Linux has no iCloud, is not offered.
    EXPECT_EQ(view.findChild<QAbstractButton*>(QStringLiteral("syncInspectorLink")), nullptr);
}

// Renders each state in each sheet language and both schemes, and checks a few facts about every
// screen before its picture joins the sheet. The order within a round matters: samples first, then
// the health answer, then showing the view, which starts the scan, then the scan's answer, and the
// measuring last.
TEST(DisksTabView, ContactSheetOfTheScreen)
{
    struct Screen {
        const char* name;
        std::optional<DiskSample> sample;
        DisksTabModel::FullnessLevel level;
        // Without a value the scan is left unanswered, so the picture shows the card still
        // scanning.
        std::optional<USBThunderboltSnapshot> scan;
        DriveHealthVerdict health;
    };
    DiskSample empty = disksSample(0, 0);
    USBThunderboltSnapshot desk;
    desk.power.isExternalConnected = true;
    // The three adapter figures agree: 20000 mV times 3250 mA is 20 V × 3.25 A = 65 W.
    desk.power.adapterWatts = 65;
    desk.power.adapterVoltageMillivolts = 20000;
    desk.power.adapterCurrentMilliamps = 3250;
    desk.ports = ports(2, 1);
    desk.devices = {busDevice("Backup SSD", USBLinkSpeedTier::Kind::usb2, true, QStringLiteral("Samsung"), 896),
                    busDevice("USB Receiver", USBLinkSpeedTier::Kind::usb1, false, QStringLiteral("Logitech"), 98),
                    busDevice("Dock", USBLinkSpeedTier::Kind::thunderbolt40, false)};
    USBThunderboltSnapshot bare;
    bare.ports = ports(3, 0);
    const Screen screens[] = {
        {"no sample yet", std::nullopt, DisksTabModel::FullnessLevel::noSample, std::nullopt, DriveHealthVerdict::unknown},
        {"volume of no size", empty, DisksTabModel::FullnessLevel::normal, bare, DriveHealthVerdict::unknown},
        {"84.9 % full", disksSample(84.9, 500, 1536, 1023), DisksTabModel::FullnessLevel::normal, bare, DriveHealthVerdict::good},
        {"85 % full", disksSample(85, 500, 2.5e6, 9e5), DisksTabModel::FullnessLevel::high, desk, DriveHealthVerdict::good},
        {"95 % full, failing drive", disksSample(95, 250, 4e7, 1.2e8), DisksTabModel::FullnessLevel::critical, desk,
         DriveHealthVerdict::failing},
        {"two external volumes", disksSample(62, 1000, 3e5, 1e5,
                                             {disksVolume(QStringLiteral("KINGSTON"), 32, 20), disksVolume(QStringLiteral("Backup"), 2000, 900, false, QStringLiteral("NTFS"))}),
         DisksTabModel::FullnessLevel::normal, bare, DriveHealthVerdict::good},
    };
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // Created before the views of this round, so that they are built with this language in
        // force.
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (const Screen& s : screens) {
                // A fresh fixture per screen makes index 0 of each list this screen's own request.
                // It is declared before the shot so that it is destroyed after it, as the view's
                // services point into it.
                DisksTabFixture f;
                auto* view = new DisksTabView(f.services(), std::nullopt);
                // A few samples make an input/output history.
                if (s.sample) {
                    for (int i = 0; i < 12; ++i) {
                        DiskSample step = *s.sample;
                        // Scales the read rate by 0.4 to 0.94: i = 0 gives 0.4, i = 1 gives 0.82,
                        // i = 2 gives 0.64. Neighbouring steps always differ, which matters
                        // because the history gains a point only when the read rate changes. A
                        // sample with a read rate of 0 stays at 0 and yields a single point.
                        step.readBytesPerSecond *= 0.4 + 0.6 * ((i * 7) % 10) / 10.0;
                        view->setSample(step);
                    }
                    // Ends on the unscaled sample, so the card shows the rates listed for this
                    // screen.
                    view->setSample(s.sample);
                }
                DisksTabFixture::answer(f.healthReads[0], s.health);
                const int width = 500;
                ViewShot shot(view, {width, 1600}, scheme);
                // The first scan started when the screen was shown.
                ASSERT_EQ(f.scans.size(), 1) << s.name;
                if (s.scan)
                    DisksTabFixture::answer(f.scans[0], *s.scan);
                // Both answers arrive through the event loop. A screen without a scan result waits
                // for the health verdict alone, as its snapshot would never come.
                waitUntil([&] { return view->model().driveHealth() == s.health && (!s.scan || view->model().usbSnapshot()); }, 3000);
                if (s.sample && !s.sample->externalDisks.isEmpty()) {
                    // The ejectable one is mid-eject.
                    view->model().ejectVolume(s.sample->externalDisks[0]);
                }
                ASSERT_EQ(view->headerFigures().has_value(), s.sample.has_value()) << s.name;
                if (s.sample) {
                    EXPECT_EQ(view->headerFigures()->level, s.level) << s.name;
                }
                const auto* dot = view->findChild<StorageDot*>(QStringLiteral("fullnessDot"));
                // The dot in the header goes with the sample: with no sample there is no level to
                // colour it by.
                EXPECT_EQ(dot != nullptr, s.sample.has_value()) << s.name;
                // The whole screen, as tall as its content at the popover's width.
                QWidget* host = view->parentWidget();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // Widgets that were replaced are gone by now, and activating the layout applies
                // pending changes, so the height is worked out from the current content. The 1600
                // given to the shot was only a starting height.
                view->layout()->activate();
                const int height = view->layout()->totalHeightForWidth(width);
                host->resize(width, height);
                const QImage img = shot.grab();
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 20000) << s.name;
                sheet.add(QStringLiteral("%1, %2").arg(QLatin1String(s.name), QLatin1String(scheme == ColorScheme::dark ? "dark" : "light")),
                          shot);
            }
            // One row holds the six screens in one scheme, so each language takes a dark row and a
            // light one.
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("disks-tab-contact-sheet.png"))));
}

// Switched to each language, the screen shows none of these texts in English.
TEST(DisksTabView, NoTextIsLeftInEnglishInAnyLanguage)
{
    static const char* const english[] = {
        "90% (Std)", "DISKS & NVME STORAGE", "Inspecting ports & PD…",
        "LOW DISK SPACE ALERTS", "Visual Disk Map…", "Read", "Reading…",
        "Scanning USB-C / Thunderbolt buses & power delivery…", "Storage Used", "System Data (Other Storage) X-Ray…",
        "Write",
        "Storage Space & Quota Guard",
        "USB-C / Thunderbolt & Power",
        "NVMe SSD S.M.A.R.T. & WEAR",
    };
    // Declared outside the lambda because every view it builds uses this fixture's services and
    // must not outlive it.
    DisksTabFixture f;
    const auto disks = [&f] {
        auto view = std::make_unique<DisksTabView>(f.services(), disksSample(40, 500, 0, 0, {}));
        view->resize(420, 1400);
        // Showing the view starts the bus scan, which nobody answers here, so the texts for a
        // running scan are on screen to be checked.
        view->show();
        return view;
    };
    // Compared with an empty list rather than tested for emptiness, so a failure prints the texts
    // that were left in English.
    EXPECT_EQ(test::untranslatedAnywhere(disks, english), QStringList());
}
