// The network card: rates by filter, order and unit, the addresses, and its
// two slower duties whose replies may come back in any order.
#include "tests/Dashboard/DashboardFixture.h"

#include "Quorvel/Dashboard/CardConfigureView.h"
#include "Quorvel/Dashboard/CardLinkButton.h"
#include "Quorvel/Parts/IPRow.h"
#include "Quorvel/Parts/MetricRow.h"
#include "Quorvel/Dashboard/NetworkCard.h"
#include "Quorvel/Parts/NetworkUsageSummaryStrip.h"

#include "tests/support/TestSupport.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTimeZone>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The cellular rates are fixed at 3000 down and 100 up, so the Wi-Fi share follows from the
// arguments: 2000 and 500 leave -1000, held at 0, and 400. Passing std::nullopt gives a sample
// without a local address.
NetworkSample networkSample(double down, double up, std::optional<QString> address = QStringLiteral("192.168.1.20"))
{
    NetworkSample s;
    s.downloadBytesPerSecond = down;
    s.uploadBytesPerSecond = up;
    s.totalReceived = 5'000'000;
    s.totalSent = 1'000'000;
    s.cellularDownloadBytesPerSecond = 3000;
    s.cellularUploadBytesPerSecond = 100;
    s.localIPv4Address = std::move(address);
    return s;
}

} // namespace

TEST(NetworkCard, RatesFollowTheFilterOrderAndUnit)
{
    CardPreferences p = CardPreferences::defaults(MetricKind::network);
    const NetworkSample s = networkSample(2000, 500);
    NetworkCard::Figures f = NetworkCard::figures(s, p);
    EXPECT_EQ(f.downloadText, Format::rate(2000));
    EXPECT_FALSE(f.uploadFirst);
    // No ceiling is set in the defaults, so the sparkline gets no fixed range.
    EXPECT_FALSE(f.sparklineDomain);

    p.interfaceFilter = InterfaceFilter::wifi;  // cellular above the total: that direction reads 0
    f = NetworkCard::figures(s, p);
    EXPECT_EQ(f.downloadText, Format::rate(0));
    EXPECT_EQ(f.uploadText, Format::rate(400));
    p.interfaceFilter = InterfaceFilter::cellular;
    f = NetworkCard::figures(s, p);
    EXPECT_EQ(f.downloadText, Format::rate(3000));

    p.interfaceFilter = InterfaceFilter::all;
    p.networkDisplayUnit = NetworkDisplayUnit::bits;
    p.networkDisplayOrder = NetworkDisplayOrder::uploadFirst;
    p.threshold = ThresholdSetting::ceiling100Mbps;
    f = NetworkCard::figures(s, p);
    EXPECT_EQ(f.downloadText, Format::rate(2000, NetworkDisplayUnit::bits));
    EXPECT_EQ(f.totalDownloaded, Format::bytes(5'000'000));  // totals stay in bytes
    EXPECT_TRUE(f.uploadFirst);
    // 100 Mbps is 100'000'000 / 8 = 12'500'000 bytes per second: the sparkline's range stays in
    // bytes even while the texts show bits.
    EXPECT_EQ(f.sparklineDomain, (ValueRange{0, 12'500'000}));
    // The filter's label says what the Wi-Fi share counts.
    EXPECT_EQ(CardConfigureView::interfaceFilterLabel(InterfaceFilter::wifi), QStringLiteral("Wi-Fi and wired"));
}

TEST(NetworkCard, RowsForAddressesAndOrderOnTheCard)
{
    DashboardFixture f;
    NetworkCard card(networkSample(10, 20, std::nullopt), *f.services);
    EXPECT_TRUE(card.localAddressRow()->isHidden());  // missing, not empty
    EXPECT_TRUE(card.publicAddressRow()->isHidden());
    EXPECT_TRUE(card.publicAddressPendingRow()->isHidden());
    EXPECT_FALSE(card.showsUploadFirst());
    EXPECT_EQ(card.usageHistoryButton(), nullptr);  // no sheet given, no button

    // No sample follows the change: the card must take a new preference by itself.
    f.setPreferences(MetricKind::network, [](CardPreferences& p) { p.networkDisplayOrder = NetworkDisplayOrder::uploadFirst; });
    EXPECT_TRUE(card.showsUploadFirst());
    card.setSample(networkSample(10, 20));
    EXPECT_FALSE(card.localAddressRow()->isHidden());
    EXPECT_EQ(card.localAddressRow()->value(), QStringLiteral("192.168.1.20"));

    // With true the fixture's services offer the sheets behind the two buttons. The card has no
    // sample yet, so the buttons must not depend on one.
    DashboardFixture withSheets(true);
    NetworkCard full(std::nullopt, *withSheets.services);
    ASSERT_NE(full.usageHistoryButton(), nullptr);
    ASSERT_NE(full.interfacesButton(), nullptr);
}

TEST(NetworkCard, UsageReloadsAtMostOnceAMinuteAndTakesOnlyTheNewestReply)
{
    DashboardFixture f;
    NetworkCard card(std::nullopt, *f.services);
    EXPECT_EQ(f.usage.count(), 1);  // at once, before any sample
    // Samples arrive once a second and drive the reload check. The first request went out at
    // second 0, so seconds 1 to 59 must add none and second 60 is the first that may.
    for (int i = 1; i <= 59; ++i) {
        f.advance(1);
        card.setSample(networkSample(i, i));
    }
    EXPECT_EQ(f.usage.count(), 1);
    f.advance(1);
    card.setSample(networkSample(100, 100));
    EXPECT_EQ(f.usage.count(), 2);

    DailyNetworkUsagePoint today;
    today.id = QUuid::createUuid();
    // The rows for today are checked below, so the point carries the start of the fixture's
    // current day in the system time zone.
    today.day = NetworkUsageSummary::startOfDay(f.now, QTimeZone::systemTimeZone());
    today.wifiDownloaded = 4096;
    today.wifiUploaded = 2048;
    // Same id and day as the newer point, but 1 byte instead of 4096, so a reply taken in the
    // wrong order would show in the figures.
    DailyNetworkUsagePoint stale = today;
    stale.wifiDownloaded = 1;

    // Requests are numbered from 0 in the order they were made; the second one is answered first.
    f.usage.answer(1, {today});
    EXPECT_TRUE(waitUntil([&] { return card.usageDaysLoaded().size() == 1; }));
    // The older request answers last: it must not replace the newer days.
    f.usage.answer(0, {stale});
    // Nothing visible marks an ignored reply, so there is no condition to wait for; two passes let
    // a late delivery arrive before the check.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(card.usageDaysLoaded().size(), 1);
    EXPECT_EQ(card.usageDaysLoaded().front().wifiDownloaded, 4096);
    EXPECT_EQ(card.todayDownloadedRow()->value(), Format::bytes(4096));
    EXPECT_EQ(card.todayUploadedRow()->value(), Format::bytes(2048));
    // 4096 down plus 2048 up make 6144 for the strip's first figure.
    EXPECT_EQ(card.summaryStrip()->valueTexts().front(), Format::bytes(6144));
}

TEST(NetworkCard, PublicAddressIsAskedOnlyWhileShownAndAtMostOnceAMinute)
{
    DashboardFixture f;
    NetworkCard card(networkSample(1, 1), *f.services);
    f.advance(1);
    card.setSample(networkSample(2, 2));
    EXPECT_EQ(f.addresses.count(), 0);  // off by default: no request at all

    f.setPreferences(MetricKind::network, [](CardPreferences& p) { p.showsPublicIP = true; });
    // The pending row appears with the preference itself, before the next sample.
    EXPECT_FALSE(card.publicAddressPendingRow()->isHidden());
    EXPECT_EQ(card.publicAddressPendingRow()->value(), QStringLiteral("Looking up…"));
    f.advance(1);
    card.setSample(networkSample(3, 3));
    EXPECT_EQ(f.addresses.count(), 1);
    // The clock stands at second 2 here, so the next sample at second 32 is too early, and the one
    // at 62 comes at least a minute after the first request.
    f.advance(30);
    card.setSample(networkSample(4, 4));
    EXPECT_EQ(f.addresses.count(), 1);
    f.advance(30);
    card.setSample(networkSample(5, 5));
    EXPECT_EQ(f.addresses.count(), 2);

    f.addresses.answer(1, QStringLiteral("203.0.113.9"));
    EXPECT_TRUE(waitUntil([&] { return card.publicAddress() == QStringLiteral("203.0.113.9"); }));
    f.addresses.answer(0, QStringLiteral("198.51.100.1"));  // older, answered later: ignored
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(card.publicAddress(), QStringLiteral("203.0.113.9"));
    EXPECT_FALSE(card.publicAddressRow()->isHidden());
    EXPECT_TRUE(card.publicAddressPendingRow()->isHidden());

    // Switched off: the row goes, the address is kept.
    f.setPreferences(MetricKind::network, [](CardPreferences& p) { p.showsPublicIP = false; });
    EXPECT_TRUE(card.publicAddressRow()->isHidden());
    EXPECT_EQ(card.publicAddress(), QStringLiteral("203.0.113.9"));
}

TEST(NetworkCard, CopyingAnAddressMarksItsRowForTwoSeconds)
{
    DashboardFixture f;
    // Switched on before the card exists, so its lookup goes out at construction and request 0 can
    // be answered right away.
    f.setPreferences(MetricKind::network, [](CardPreferences& p) { p.showsPublicIP = true; });
    NetworkCard card(networkSample(1, 1), *f.services);
    f.addresses.answer(0, QStringLiteral("203.0.113.9"));
    ASSERT_TRUE(waitUntil([&] { return card.publicAddress().has_value(); }));

    card.localAddressRow()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("192.168.1.20"));
    EXPECT_TRUE(card.localAddressRow()->isCopied());
    card.publicAddressRow()->click();
    // One mark is shared by both rows: copying the second address takes it from the first at once.
    EXPECT_FALSE(card.localAddressRow()->isCopied());
    EXPECT_TRUE(card.publicAddressRow()->isCopied());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("203.0.113.9"));
    // The fixture's clock is not advanced here, so the mark has to go by real time; the long limit
    // leaves room for a slow machine.
    EXPECT_TRUE(waitUntil([&] { return !card.copiedLabel().has_value(); }, 60000));
    EXPECT_FALSE(card.publicAddressRow()->isCopied());
}
