// The processor, memory and disk cards: their figures, the gating of what they
// show and the history strip.
#include "tests/Dashboard/DashboardFixture.h"

#include "Quorvel/Dashboard/CPUCard.h"
#include "Quorvel/Dashboard/CardSparkline.h"
#include "Quorvel/Dashboard/CoreStrip.h"
#include "Quorvel/Dashboard/DiskCard.h"
#include "Quorvel/Dashboard/MemoryCard.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricUnavailable.h"
#include "Quorvel/Dashboard/OverviewCardFigures.h"

#include "tests/support/TestSupport.h"

#include "QuorvelKit/Foundation/Format.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Nice and I/O wait are not parameters: they keep whatever CPUSample starts with, and a test that
// needs them sets them afterwards. The shares are stored as given, with no clamping and no check
// that they add up to 100, so a test can pass figures out of range.
CPUSample cpuSample(double user, double system, double idle, QList<double> perCore = {})
{
    CPUSample s;
    s.user = user;
    s.system = system;
    s.idle = idle;
    s.perCore = std::move(perCore);
    return s;
}

// The ull suffix makes the product 64 bits wide from the first factor, so multiples such as 100 *
// gib cannot overflow an int. Being a power of two, it also halves exactly in gib / 2.
constexpr quint64 gib = 1024ull * 1024 * 1024;

} // namespace

TEST(CPUCard, FiguresKeepTheBusyShareWithinTheGauge)
{
    const CardPreferences p = CardPreferences::defaults(MetricKind::cpu);
    struct Case { double idle; QString headline; double fraction; };
    // The headline is 100 minus idle, held to 0..100: idle 120 gives -20 and shows 0%, idle -5
    // gives 105 and shows 100%, idle 63 gives 37%. User and system stay at 20 and 17 throughout,
    // so a headline summed from them would read 37% in every row and fail. NaN gives a dash and an
    // empty gauge instead of a false figure.
    const Case cases[] = {{120, "0%", 0}, {-5, "100%", 1}, {test::nan, "—", 0}, {63, "37%", 0.37}};
    for (const Case& c : cases) {
        const CPUCard::Figures f = CPUCard::figures(cpuSample(20, 17, c.idle), p, {});
        EXPECT_EQ(f.headline, c.headline) << c.idle;
        // The fraction comes out of floating-point arithmetic, so 0.37 is compared with a small
        // tolerance. The idle value is streamed to tell which row failed.
        EXPECT_NEAR(f.header.fraction, c.fraction, 1e-9) << c.idle;
        EXPECT_EQ(f.header.centerLabel, f.headline);
    }
    // The three shares add up to 100 but need rounding. The text rounds 20.27 to 20.3%, while the
    // bar's fraction keeps the full 0.2027: the length must not be derived from the rounded text.
    const CPUCard::Figures f = CPUCard::figures(cpuSample(20.27, 12.5, 67.23), p, {});
    EXPECT_EQ(f.header.barValue, QStringLiteral("20.3%"));
    EXPECT_DOUBLE_EQ(*f.header.barFraction, 0.2027);
    EXPECT_EQ(f.systemValue, QStringLiteral("12.5%"));
    EXPECT_EQ(f.idleValue, QStringLiteral("67.2%"));
    EXPECT_EQ(f.header.unitLabel, QStringLiteral("CPU"));
    EXPECT_EQ(f.header.style, GraphStyle::ring);  // the kind's first style
    // A style that was never chosen is a different case from the kind's defaults: the defaults
    // carry the ring, but an empty graphStyle falls back to the bar.
    CardPreferences unset = p;
    unset.graphStyle.reset();
    EXPECT_EQ(CPUCard::figures(cpuSample(1, 1, 98), unset, {}).header.style, GraphStyle::bar);
}

// With a build running at nice 10 and a disk being read, the card's parts add
// up to the whole, as top's us, ni, sy, wa and id do.
TEST(CPUCard, NiceAndIOWaitAreShownSoThePartsMakeTheWhole)
{
    // User 9, system 18, nice 32 and idle 41 make 100. The 6 of I/O wait lies inside idle, so it
    // is taken out of the idle row (41 - 6 = 35) and does not count as busy: the headline stays
    // 100 - 41 = 59%.
    CPUSample s = cpuSample(9, 18, 41);
    s.nice = 32;
    s.ioWait = 6;
    const CPUCard::Figures f = CPUCard::figures(s, CardPreferences::defaults(MetricKind::cpu), {});
    EXPECT_EQ(f.headline, QStringLiteral("59%"));
    EXPECT_EQ(f.header.barValue, QStringLiteral("9.0%"));
    EXPECT_EQ(f.systemValue, QStringLiteral("18.0%"));
    EXPECT_EQ(f.niceValue, QStringLiteral("32.0%"));
    EXPECT_EQ(f.ioWaitValue, QStringLiteral("6.0%"));
    EXPECT_EQ(f.idleValue, QStringLiteral("35.0%"));
    // The overview shows the same split in whole percents and in a fixed order. 9 + 32 + 18 + 6 +
    // 35 is 100, so dropping a row or leaving the wait inside idle would break the sum.
    const OverviewCardFigures o = OverviewCards::processor(s, SystemInfo{}, {}, ColorScheme::dark);
    QStringList rows;
    for (const auto& row : o.rows)
        rows.append(row.label + QLatin1Char('=') + row.value);
    EXPECT_EQ(rows, (QStringList{"User=9%", "Nice=32%", "System=18%", "I/O Wait=6%", "Idle=35%"}));
}

TEST(MemoryAndDiskCards, BarTintsFollowPressureAndFullness)
{
    CardPreferences p = CardPreferences::defaults(MetricKind::memory);
    p.graphStyle = GraphStyle::bar;
    // Used memory is active, wired and compressed: 1 + 0.5 + 0.5 = 2 GiB, which is 12.5% of 16.
    // The app and free figures are chosen not to agree with that, as total minus free would give 6
    // GiB, so the headline shows which fields are summed.
    MemorySample m;
    m.total = 16 * gib;
    m.active = 1 * gib;
    m.wired = gib / 2;
    m.compressed = gib / 2;
    m.free = 10 * gib;
    m.app = 3 * gib;
    m.pressure = MemoryPressure::warning;
    MemoryCard::Figures mf = MemoryCard::figures(m, p, {});
    EXPECT_EQ(mf.header.barTint, CardTint::named(CardTint::Role::orange));  // little used, still orange
    EXPECT_EQ(mf.pressureValue, QStringLiteral("Warning"));
    EXPECT_EQ(mf.headline, QStringLiteral("2 GiB"));
    // 12.5 is a rounding tie, so the expected text comes from the formatter itself and the test
    // does not pin which way it rounds.
    EXPECT_EQ(mf.header.centerLabel, Format::percent(12.5, 0));
    EXPECT_EQ(mf.header.barValue, QStringLiteral("2 GiB / 16 GiB"));
    EXPECT_TRUE(mf.showsCompressed);
    m.compressed = 0;  // no zram or zswap: the card has no "Compressed" row
    EXPECT_FALSE(MemoryCard::figures(m, p, {}).showsCompressed);
    // A total of zero must not reach a division: the share becomes 0 and the label 0%, not NaN.
    m.total = 0;
    mf = MemoryCard::figures(m, p, {});
    EXPECT_EQ(mf.header.centerLabel, QStringLiteral("0%"));
    EXPECT_DOUBLE_EQ(mf.header.fraction, 0);

    const CardPreferences dp = CardPreferences::defaults(MetricKind::disk);
    struct Case { quint64 total; quint64 free; CardTint tint; QString centre; };
    // Used is total minus free. 95% used turns orange and 90% keeps the theme's colour, so the
    // limit lies above 90. The sizes are unsigned, so 100 - 150 would wrap to a huge number unless
    // the larger free figure is caught first. A total of zero likewise has to give 0%.
    const Case cases[] = {
        {100 * gib, 5 * gib, CardTint::named(CardTint::Role::orange), "95%"},
        {100 * gib, 10 * gib, CardTint::primaryOf(ColorTheme::system), "90%"},
        {100 * gib, 150 * gib, CardTint::primaryOf(ColorTheme::system), "0%"},  // more free than total: nothing used
        {0, 0, CardTint::primaryOf(ColorTheme::system), "0%"},
    };
    for (const Case& c : cases) {
        DiskSample d;
        d.total = c.total;
        d.free = c.free;
        const DiskCard::Figures f = DiskCard::figures(d, dp, {});
        EXPECT_EQ(f.header.barTint, c.tint) << c.free;
        EXPECT_EQ(f.header.centerLabel, c.centre) << c.free;
        EXPECT_TRUE(f.headline.endsWith(QStringLiteral(" free")));
    }
}

TEST(MemoryAndDiskCards, AReadingWithoutASizeSaysSoInsteadOfShowingZero)
{
    DashboardFixture f;
    MemorySample noMemory;  // a reading that failed to give the installed memory
    noMemory.free = 2 * gib;
    DiskSample noSize;      // a volume that reports no size
    noSize.volumeName = QStringLiteral("/");
    MemoryCard memory(noMemory, *f.services);
    DiskCard disk(noSize, *f.services);
    // Both cards are checked through their common base class, so the placeholder rule is held to
    // one behaviour with two messages.
    struct Case { DashboardCardBase* card; QString message; };
    for (const Case& c : {Case{&memory, "The installed memory is unavailable"}, Case{&disk, "The volume's size is unavailable"}}) {
        EXPECT_TRUE(c.card->isShowingPlaceholder()) << c.message.toStdString();
        EXPECT_EQ(c.card->placeholder()->message(), c.message);
        EXPECT_FALSE(c.card->card()->headline()) << c.message.toStdString();
        // The gear has to stay while the placeholder is up, or the card could not be configured
        // until a usable reading came.
        ASSERT_NE(c.card->card()->gearButton(), nullptr);
    }

    // A later reading with a size brings the figures back.
    f.advance(1);
    noSize.total = 100 * gib;
    noSize.free = 40 * gib;
    // The test's clock was moved on before this call because a card can hold back a sample that
    // comes sooner than its refresh interval allows.
    disk.setSample(noSize);
    EXPECT_FALSE(disk.isShowingPlaceholder());
    EXPECT_EQ(disk.card()->headline(), Format::bytes(40 * gib) + QStringLiteral(" free"));
}

TEST(CoreStrip, BarsGrowWithLoadAndNeverVanish)
{
    // Five bars have four gaps of 2 between them, which takes 8 of the 48 given as width.
    const QList<CoreStrip::Bar> bars = CoreStrip::bars({0, 100, 50, test::nan, 140}, 4 * 10 + 4 * 2);
    ASSERT_EQ(bars.size(), 5);
    // Height runs from 0 to 22 with the load, so 50 gives 11, but never falls below 3: an idle
    // core stays visible. A load of 140 is capped at 22. Opacity goes from 0.25 for an idle core
    // to 1 for a full one.
    EXPECT_DOUBLE_EQ(bars[0].rect.height(), 3);
    EXPECT_DOUBLE_EQ(bars[0].opacity, 0.25);
    EXPECT_DOUBLE_EQ(bars[1].rect.height(), 22);
    EXPECT_DOUBLE_EQ(bars[1].opacity, 1);
    EXPECT_DOUBLE_EQ(bars[2].rect.height(), 11);
    EXPECT_DOUBLE_EQ(bars[3].rect.height(), 3);  // NaN counts as 0
    EXPECT_DOUBLE_EQ(bars[4].rect.height(), 22);
    for (const CoreStrip::Bar& b : bars)
        EXPECT_DOUBLE_EQ(b.rect.bottom(), 22);  // bottom-aligned
    EXPECT_DOUBLE_EQ(bars[1].rect.left() - bars[0].rect.right(), 2);
}

TEST(CPUCard, ShowsSamplesAsItsIntervalAllowsAndReloadsTheHistoryEachTime)
{
    DashboardFixture f;
    // The interval is set before the card exists, so it already governs the first sample. That one
    // is shown at once, and the next may replace it ten seconds later.
    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) { p.refreshInterval = RefreshInterval::tenSeconds; });
    CPUCard card(std::nullopt, *f.services);
    EXPECT_TRUE(card.isShowingPlaceholder());
    EXPECT_EQ(card.placeholder()->message(), QStringLiteral("Measuring…"));
    EXPECT_FALSE(card.card()->headline());
    ASSERT_NE(card.card()->gearButton(), nullptr);  // the gear works before any sample

    card.setSample(cpuSample(10, 5, 85, {10, 20}));
    EXPECT_FALSE(card.isShowingPlaceholder());
    EXPECT_EQ(card.card()->headline(), QStringLiteral("15%"));
    for (int second = 1; second <= 9; ++second) {
        f.advance(1);
        // The point is recorded before the sample is handed over, because setSample is what makes
        // the card read the history again. In the other order the count would lag by one.
        f.history.record(double(second), MetricKind::cpu, f.now);
        // Idle moves by 0.1 each second so that no sample equals the one before. Equal input is
        // ignored, and the loop would then prove nothing about the interval.
        card.setSample(cpuSample(50, 10, 40 + second * 0.1));
        EXPECT_EQ(card.card()->headline(), QStringLiteral("15%")) << second;
        EXPECT_EQ(card.historyPoints().size(), second);  // history still follows every sample
    }
    f.advance(1);
    card.setSample(cpuSample(50, 10, 41));
    // At second 10 the interval has passed and 100 - 41 = 59 is let through.
    EXPECT_EQ(card.card()->headline(), QStringLiteral("59%"));
    EXPECT_TRUE(card.coreStrip()->isHidden());  // no per-core figures

    // An equal input does nothing at all.
    const int renders = card.renderCount();
    card.setSample(cpuSample(50, 10, 41));
    EXPECT_EQ(card.renderCount(), renders);
    // An absent sample keeps the last one.
    card.setSample(std::nullopt);
    EXPECT_EQ(card.card()->headline(), QStringLiteral("59%"));
}

TEST(CPUCard, PreferenceChangesRestyleTheCardAtOnce)
{
    DashboardFixture f;
    QWidget host;
    auto* card = new CPUCard(cpuSample(10, 5, 85, {10, 20, 30}), *f.services, &host);
    host.resize(340, 400);
    host.show();
    EXPECT_FALSE(card->coreStrip()->isHidden());
    // The class name tells which gauge was built. The header is asked for its gauge anew after
    // each change, since another style may bring another widget; the sparkline pointer is kept, so
    // that widget must survive restyling.
    EXPECT_STREQ(card->header()->gauge()->metaObject()->className(), "quorvel::RingGauge");
    auto* spark = card->findChild<CardSparkline*>();
    ASSERT_NE(spark, nullptr);
    EXPECT_FALSE(spark->isHidden());
    EXPECT_EQ(spark->barCount(), 12);

    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) {
        p.graphStyle = GraphStyle::areaSpectrum;
        p.timelineDensity = TimelineDensity::detailed;
    });
    EXPECT_STREQ(card->header()->gauge()->metaObject()->className(), "quorvel::LiveAreaGraph");
    EXPECT_TRUE(spark->isHidden());  // the live area draws the history already
    // Only the style changes here. The density set in the previous step must persist, which is why
    // the strip comes back with 48 bars and not the first 12.
    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) { p.graphStyle = GraphStyle::bar; });
    EXPECT_FALSE(spark->isHidden());
    EXPECT_EQ(spark->barCount(), 48);

    // Another card's change leaves this one alone.
    const int renders = card->renderCount();
    f.setPreferences(MetricKind::memory, [](CardPreferences& p) { p.colorTheme = ColorTheme::bloom; });
    EXPECT_EQ(card->renderCount(), renders);
}

TEST(CPUCard, GearOpensTheConfigurationOverThePopoverAndDoneClosesIt)
{
    DashboardFixture f;
    QWidget window;
    window.resize(520, 680);
    auto* card = new CPUCard(std::nullopt, *f.services, &window);
    card->setGeometry(10, 10, 480, 120);
    window.show();
    QTest::mouseClick(card->card()->gearButton(), Qt::LeftButton);
    ASSERT_NE(card->configurationSheet(), nullptr);
    EXPECT_TRUE(f.guard.isBlocked());
    EXPECT_EQ(f.sheets.shownSheets().size(), 1);
    card->openConfiguration();  // a second click opens no second sheet
    EXPECT_EQ(f.sheets.shownSheets().size(), 1);

    // Any button will do as a non-null start; the loop below then picks the one whose text is
    // "Done".
    auto* done = card->configurationSheet()->findChild<QAbstractButton*>();
    ASSERT_NE(done, nullptr);
    const QList<QAbstractButton*> buttons = card->configurationSheet()->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons)
        if (b->text() == QStringLiteral("Done"))
            done = b;
    QTest::mouseClick(done, Qt::LeftButton);
    // Closing may take a few turns of the event loop, so the test waits for the sheet to go before
    // it checks that the guard has let go too.
    EXPECT_TRUE(waitUntil([&] { return card->configurationSheet() == nullptr; }));
    EXPECT_FALSE(f.guard.isBlocked());
}
