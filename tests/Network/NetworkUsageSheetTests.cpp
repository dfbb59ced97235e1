// The usage history sheet: its chart's series as tables, the sheet over a
// recorder that answers when the test says (the strip's own 30 days, the
// interface picker only with cellular traffic, the previous chart dimmed
// while a range loads), the CSV export onto a link and under a plain file,
// and a contact sheet of the sheet in its states.
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Parts/NetworkUsageSummaryStrip.h"
#include "Quorvel/Parts/NetworkUsageChart.h"
#include "Quorvel/Parts/NetworkUsageFigures.h"
#include "Quorvel/Network/NetworkUsageSheet.h"

#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Stores/NetworkUsageCSVExporter.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPromise>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using namespace quorvel;
using namespace quorvel::test;
namespace uf = quorvel::networkUsageFigures;

namespace {

// The helpers and the expected values share this one zone, so day and month borders do not move
// with the time zone of the machine running the tests.
const QTimeZone utc = QTimeZone::utc();

Date dayStart(int y, int m, int d)
{
    return Date::fromDateTime(QDateTime(QDate(y, m, d), QTime(0, 0), utc));
}

// Only the download over Wi-Fi has to be given; the rest defaults to zero or to no networks. Each
// call makes a fresh id, so two calls with the same numbers still give points with different ids.
DailyNetworkUsagePoint usage(Date day, qint64 wifiDown, qint64 wifiUp = 0, qint64 cellDown = 0, qint64 cellUp = 0,
                             QMap<QString, qint64> networks = {})
{
    return DailyNetworkUsagePoint{QUuid::createUuid(), day, wifiDown, wifiUp, cellDown, cellUp,
                                  std::nullopt, std::nullopt, std::nullopt, std::move(networks)};
}

// The last `days` days before 15 June 2024, from a table of what each day moved.
QList<DailyNetworkUsagePoint> history(int days, bool cellular)
{
    // The list is oldest first and ends on 15 June itself, where i is 0. With 7 days it starts at
    // i = 6, on 9 June.
    QList<DailyNetworkUsagePoint> points;
    for (int i = days - 1; i >= 0; --i) {
        const Date day = dayStart(2024, 6, 15).addingSeconds(-86400.0 * i);
        // Wi-Fi repeats every seven days between 300 MB (i % 7 = 0) and 840 MB (i % 7 = 6), so
        // neighbouring bars differ in height while the data stays the same in every run.
        const qint64 wifi = 300'000'000 + (i % 7) * 90'000'000;
        // Cellular traffic falls on every third day: i = 6, 3 and 0 in a week. The network figures
        // are not a split of the day's total, since Home alone already equals the Wi-Fi download;
        // they just give three rows of clearly different size.
        points.append(usage(day, wifi, wifi / 8, cellular && i % 3 == 0 ? 120'000'000 : 0, 0,
                            {{QStringLiteral("Home"), wifi}, {QStringLiteral("Ethernet"), wifi / 3},
                             {QStringLiteral("Planet"), wifi / 5}}));
    }
    return points;
}

// Daily totals that answer at once, or only when release() is called.
struct Recorder {
    bool holding = false;
    bool cellular = false;
    // A list for each range, because the strip and the chart both ask for 30 days. The promises
    // are kept here since a QPromise destroyed before it is finished cancels its future.
    std::map<int, QList<std::shared_ptr<QPromise<QList<DailyNetworkUsagePoint>>>>> held;
    // Every request is noted in the order it came, whether it was answered at once or held.
    QList<int> asked;

    // The returned function keeps a pointer to this recorder, so the recorder has to outlive the
    // sheet that calls it. Both flags are read when a request or a release happens, which lets a
    // test change them between two ranges.
    NetworkUsageViewModel::DailyTotals totals()
    {
        return [this](int days) {
            asked.append(days);
            // At most 700 points are made, so the five-year range gets fewer days than it asked
            // for: 1825 asked, 700 answered.
            if (!holding)
                return QtFuture::makeReadyFuture(history(std::min(days, 700), cellular));
            auto promise = std::make_shared<QPromise<QList<DailyNetworkUsagePoint>>>();
            // Marks the future as started and running; it stays unfinished until release() adds
            // the result.
            promise->start();
            held[days].append(promise);
            return promise->future();
        };
    }

    // Answers all requests held for this range, so release(30) serves the strip and the chart
    // together. The range must have been asked while holding: held.at() throws for one that was
    // not, and also for a second release, since the entry is erased at the end.
    void release(int days)
    {
        for (const auto& promise : held.at(days)) {
            promise->addResult(history(std::min(days, 700), cellular));
            promise->finish();
        }
        held.erase(days);
    }
};

// Fills the sheet's sources with fixed data. The recorder is taken by reference and stays in use
// after this returns. The caller may still replace single sources before moving the result into a
// sheet.
NetworkUsageSheet::Dependencies sheetDependencies(Recorder& recorder)
{
    NetworkUsageSheet::Dependencies d;
    d.dailyTotals = recorder.totals();
    d.sessions = [] {
        // One session has ended and carries an address, the other is still open and has none, so
        // the rows are built with and without the optional fields.
        return QtFuture::makeReadyFuture(QList<NetworkSessionRecord>{
            {QUuid::createUuid(), dayStart(2024, 6, 14), dayStart(2024, 6, 15), QStringLiteral("Wi-Fi"),
             QStringLiteral("192.168.1.20"), 2'400'000'000, 310'000'000, 0, 0},
            {QUuid::createUuid(), dayStart(2024, 6, 15), std::nullopt, QStringLiteral("Ethernet"), std::nullopt,
             800'000'000, 90'000'000, 0, 0}});
    };
    // The second record leaves out two optional values, so a row with gaps is built as well.
    d.speedTests = [] {
        return QtFuture::makeReadyFuture(QList<SpeedTestHistoryRecord>{
            {QUuid::createUuid(), dayStart(2024, 6, 15), 93.5, 22, 18.2, QStringLiteral("Cloudflare CDN"),
             QStringLiteral("Wi-Fi"), QStringLiteral("Home")},
            {QUuid::createUuid(), dayStart(2024, 6, 14), 412.0, 48, std::nullopt, QStringLiteral("Cloudflare CDN"),
             QStringLiteral("Ethernet"), std::nullopt}});
    };
    // The clock stands at 15:00 UTC on 15 June 2024, the day of the last point in history(). With
    // the real time, the recorded days would drift out of the last 30 and the strip's sums would
    // change.
    d.clock = [] { return dayStart(2024, 6, 15).addingSeconds(3600 * 15); };
    d.zone = utc;
    return d;
}

// The sheet rebuilds its sections and drops the old ones later: only what
// would show counts.
template <typename T = QWidget>
QList<T*> shownIn(QWidget* in, const char* name)
{
    // Drops what was replaced and shows what replaced it.
    QCoreApplication::processEvents();
    // processEvents() does not carry out deleteLater() requests here, outside a running event
    // loop, so they are sent by hand. Without this, replaced rows would still be found and counted
    // twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QList<T*> shown;
    // isVisibleTo() asks whether the widget would show if `in` did, so the result does not depend
    // on the window really being on screen.
    for (T* w : in->findChildren<T*>(QLatin1String(name)))
        if (w->isVisibleTo(in))
            shown.append(w);
    return shown;
}

// Gives the first match, or null when nothing of that name would show. It also runs pending
// deletions through shownIn(), so a pointer from an earlier call may be dead afterwards; look the
// widget up again instead of keeping it.
template <typename T = QWidget>
T* shownChild(QWidget* in, const char* name)
{
    const QList<T*> shown = shownIn<T>(in, name);
    return shown.isEmpty() ? nullptr : shown.first();
}

} // namespace

// Checks the functions that turn recorded days into what the chart draws, without any widget:
// bars, average line, labels, filters and axis ticks.
TEST(NetworkUsageFigures, SeriesFromPoints)
{
    const Date d1 = dayStart(2024, 6, 1);
    const Date d2 = dayStart(2024, 6, 2);
    // The newer day stands first on purpose, so the expected order below shows that the series are
    // sorted. Day one has 100 over Wi-Fi and 40 + 60 = 100 over cellular, day two 300 + 100 = 400
    // over Wi-Fi.
    const QList<DailyNetworkUsagePoint> two{usage(d2, 300, 100, 0, 0), usage(d1, 100, 0, 40, 60)};

    EXPECT_EQ(uf::dailyBars(two, uf::Filter::all),
              (QList<uf::Bar>{{d1, 100, 100}, {d2, 400, 0}})); // oldest first, stacked
    EXPECT_EQ(uf::dailyBars(two, uf::Filter::wifi), (QList<uf::Bar>{{d1, 100, 0}, {d2, 400, 0}}));
    // A day without cellular traffic keeps its bar with a height of zero, so both filters span the
    // same days.
    EXPECT_EQ(uf::dailyBars(two, uf::Filter::cellular), (QList<uf::Bar>{{d1, 0, 100}, {d2, 0, 0}}));
    const QList<DailyAverage> line = uf::averageLine(two, uf::Filter::all);
    ASSERT_EQ(line.size(), 2);
    EXPECT_DOUBLE_EQ(line[0].average, 200.0); // the older day alone: its stack's height
    EXPECT_DOUBLE_EQ(line[1].average, 300.0); // the mean of both
    EXPECT_DOUBLE_EQ(uf::averageLine(two, uf::Filter::wifi)[0].average, 100.0);

    // 30 April and 1 May are neighbours but belong to different bars, while both ends of May go
    // into one: 2 + 3 = 5. Each bar is dated to the first of its month.
    const QList<DailyNetworkUsagePoint> months{usage(dayStart(2024, 4, 30), 1), usage(dayStart(2024, 5, 1), 2),
                                               usage(dayStart(2024, 5, 31), 3), usage(dayStart(2024, 6, 1), 4, 0, 5)};
    EXPECT_EQ(uf::monthlyBars(months, uf::Filter::all, utc),
              (QList<uf::Bar>{{dayStart(2024, 4, 1), 1, 0}, {dayStart(2024, 5, 1), 5, 0}, {dayStart(2024, 6, 1), 4, 5}}));

    // A monthly bar names its month and full year, a daily one its day.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(uf::barLabel(dayStart(2024, 6, 1), true, utc, english), QStringLiteral("Jun 2024"));
    EXPECT_EQ(uf::barLabel(dayStart(2021, 12, 1), true, utc, german), QStringLiteral("Dez. 2021"));
    EXPECT_EQ(uf::barLabel(dayStart(2024, 6, 24), false, utc, english), QStringLiteral("24 Jun"));
    // The month is taken in the calendar's zone: 1 June at midnight in Berlin is still May in UTC.
    EXPECT_EQ(uf::barLabel(Date::fromDateTime(QDateTime(QDate(2024, 6, 1), QTime(0, 0), QTimeZone("Europe/Berlin"))),
                           true, utc, english),
              QStringLiteral("May 2024"));

    // A chart needs at least two days; none or a single one draws nothing.
    EXPECT_FALSE(uf::drawsChart({}));
    EXPECT_FALSE(uf::drawsChart({usage(d1, 5)}));
    EXPECT_TRUE(uf::drawsChart(two));
    // One day with cellular traffic is enough, here the 40 + 60 of the older day.
    EXPECT_TRUE(uf::hasCellularData(two));
    EXPECT_FALSE(uf::hasCellularData({usage(d1, 5)}));
    // Without cellular data a cellular filter would leave an empty chart, so the chart falls back
    // to Wi-Fi; with such data the filter stays.
    EXPECT_EQ(uf::chartFilter(uf::Filter::cellular, false), uf::Filter::wifi);
    EXPECT_EQ(uf::chartFilter(uf::Filter::cellular, true), uf::Filter::cellular);

    // Whatever the highest bar is, the ticks start at zero, reach at least that height and number
    // eight at most. A highest value of 0.0 still has to give a tick, or first() would be called
    // on an empty list.
    for (double highest : {0.0, 1.0, 999.0, 5.5e6, 3.1e9, 7.9e12}) {
        const QList<qint64> ticks = uf::axisTicks(highest);
        EXPECT_EQ(ticks.first(), 0);
        EXPECT_GE(double(ticks.last()), highest) << highest;
        EXPECT_LE(ticks.size(), 8) << highest;
    }
}

// Checks the rows of the list by network: how the days are summed and ordered, and which symbol
// and colour a name gets.
TEST(NetworkUsageFigures, NetworksSortedAndClassedByWholeWords)
{
    // Planet adds up to 10 + 25 = 35 and passes Ethernet with 30, although Ethernet led on the
    // first day. Cellular comes last with 5, so the order goes by size and not by name.
    const QList<DailyNetworkUsagePoint> days{
        usage(dayStart(2024, 6, 1), 0, 0, 0, 0, {{QStringLiteral("Planet"), 10}, {QStringLiteral("Ethernet"), 30}}),
        usage(dayStart(2024, 6, 2), 0, 0, 0, 0, {{QStringLiteral("Planet"), 25}, {QStringLiteral("Cellular"), 5}})};
    EXPECT_EQ(uf::perNetwork(days),
              (QList<uf::NetworkShare>{{QStringLiteral("Planet"), 35}, {QStringLiteral("Ethernet"), 30},
                                            {QStringLiteral("Cellular"), 5}}));
    struct Case {
        const char* name;
        const char* symbol;
        uf::RowHue hue;
    };
    // "Planet" contains the letters of LAN but is no cable, which is why whole words are compared.
    // "Cellular LAN" shows that symbol and colour are chosen separately: LAN sets the symbol,
    // Cellular the colour.
    const Case cases[] = {
        {"Ethernet", "cable.connector", uf::RowHue::purple},
        {"Cellular", "antenna.radiowaves.left.and.right", uf::RowHue::orange},
        {"Home Wi-Fi", "wifi", uf::RowHue::blue},
        {"Planet", "wifi", uf::RowHue::blue},
        {"Cellular LAN", "cable.connector", uf::RowHue::orange},
    };
    for (const Case& c : cases)
        EXPECT_EQ(uf::rowStyle(QString::fromLatin1(c.name)), (uf::RowStyle{QString::fromLatin1(c.symbol), c.hue}))
            << c.name;
    // A total of zero gives a share of zero instead of a division by zero.
    EXPECT_EQ(uf::share(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(uf::share(5, 20), 0.25);
}

// Holds back the daily totals and answers them out of order, to show that strip and chart load
// independently and that a late answer to an older range does not replace the newest one.
TEST(NetworkUsageSheet, StripReadsItsOwn30DaysAndTheChartTheRangeAskedLast)
{
    Recorder recorder;
    // Has to be set before the sheet exists, since the sheet asks for its first ranges without
    // being told to.
    recorder.holding = true;
    auto* sheet = new NetworkUsageSheet(sheetDependencies(recorder));
    ViewShot shot(sheet, {480, 620}, ColorScheme::dark);
    // One request is the strip's and one the chart's; both start with 30 days.
    EXPECT_EQ(recorder.asked, (QList<int>{30, 30}));
    EXPECT_TRUE(sheet->chart()->showsPlaceholder());
    EXPECT_FALSE(shownChild<QPushButton>(sheet, "exportCSV"));
    for (const QString& cell : sheet->strip()->valueTexts())
        EXPECT_EQ(cell, Format::bytes(0));

    // Two changes follow each other with no answer in between, so three chart requests are open
    // now: 30, 1825 and 7 days. Only the last may win.
    sheet->setRange(uf::Range::years5);
    sheet->setRange(uf::Range::days7);
    // The wanted answer comes first and the outdated ones after it. If the latest arrival won, the
    // model would end up with 700 or 30 days instead of 7. The last release also feeds the strip.
    recorder.release(7);
    recorder.release(1825);
    recorder.release(30);
    ASSERT_TRUE(waitUntil([&] { return !sheet->model().isLoading() && !sheet->stripModel().isLoading(); }));
    EXPECT_EQ(sheet->model().days().size(), 7);
    EXPECT_EQ(sheet->chart()->bars().size(), 7);
    EXPECT_FALSE(sheet->chart()->line().isEmpty());
    EXPECT_EQ(sheet->stripModel().days().size(), 30); // not cut to the chart's 7 days
    // The expected sum comes from the same 30 days and the same fixed clock as the sheet's own, so
    // it holds whatever numbers history() makes.
    EXPECT_EQ(sheet->strip()->rollup().last30Days, NetworkUsageSummary::rollup(history(30, false), dayStart(2024, 6, 15).addingSeconds(3600 * 15), utc).last30Days);
    EXPECT_FALSE(shownChild(sheet, "interfacePicker"));

    // Sessions and speed tests load apart from the daily totals and need their own wait.
    ASSERT_TRUE(waitUntil([&] { return sheet->hasLoadedLists(); }));
    EXPECT_EQ(shownIn(sheet, "speedTestRow").size(), 2);
    EXPECT_EQ(shownIn(sheet, "sessionRow").size(), 2);
}

// Follows the interface filter through changes of range: it survives while there is cellular
// traffic and is reset once there is none.
TEST(NetworkUsageSheet, CellularTrafficBringsTheInterfacePickerAndMonthlyRangesDropTheLine)
{
    Recorder recorder;
    recorder.cellular = true;
    auto* sheet = new NetworkUsageSheet(sheetDependencies(recorder));
    ViewShot shot(sheet, {480, 620}, ColorScheme::dark);
    ASSERT_TRUE(waitUntil([&] { return !sheet->model().isLoading() && sheet->hasLoadedLists(); }));
    EXPECT_TRUE(shownChild(sheet, "interfacePicker"));
    sheet->setInterfaceFilter(uf::Filter::cellular);
    sheet->setRange(uf::Range::year1);
    ASSERT_TRUE(waitUntil([&] { return !sheet->model().isLoading(); }));
    EXPECT_TRUE(sheet->chart()->line().isEmpty());
    // A year that ends in mid-June touches June at both ends, which makes 13 calendar months and
    // not 12.
    EXPECT_LE(sheet->chart()->bars().size(), 13);
    // No Wi-Fi part in any bar means the cellular filter was kept when the range changed.
    for (const uf::Bar& bar : sheet->chart()->bars())
        EXPECT_EQ(bar.wifi, 0);

    // The recorder does not hold here, so the next range asked is answered from this changed flag.
    recorder.cellular = false;
    sheet->setRange(uf::Range::days90);
    ASSERT_TRUE(waitUntil([&] { return !sheet->model().isLoading(); }));
    // The picker is gone now, so a cellular filter left in place could not be changed back by the
    // user.
    EXPECT_EQ(sheet->interfaceFilter(), uf::Filter::all);
    EXPECT_FALSE(shownChild(sheet, "interfacePicker"));
}

TEST(NetworkUsageSheet, ExportWritesWhereChosenReplacingALinkAndSaysWhenItCannot)
{
    QTemporaryDir folder;
    Recorder recorder;
    NetworkUsageSheet::Dependencies d = sheetDependencies(recorder);
    QString chosen;
    // `chosen` is captured by reference: the test sets it before each click, and it stands for the
    // path picked in the dialog. An empty string stands for a cancelled one. The function must be
    // in place before the dependencies are moved into the sheet.
    d.chooseExportPath = [&chosen](QWidget*, const QString& suggested) {
        EXPECT_EQ(suggested, QStringLiteral("Quorvel-NetworkUsage.csv"));
        return chosen;
    };
    auto* sheet = new NetworkUsageSheet(std::move(d));
    ViewShot shot(sheet, {480, 620}, ColorScheme::dark);
    ASSERT_TRUE(waitUntil([&] { return !sheet->model().isLoading() && sheet->hasLoadedLists(); }));
    // The file should hold the days the chart's model has at that moment, with dates in the
    // sheet's zone.
    const QString expected = NetworkUsageCSVExporter::makeCSV(sheet->model().days(), utc);

    // The link's target is left alone; the link becomes the file.
    const QString target = folder.filePath(QStringLiteral("target.txt"));
    {
        // The inner block closes the file, so its content is on disk before the export runs.
        QFile victim(target);
        ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
        victim.write("keep me");
    }
    chosen = folder.filePath(QStringLiteral("usage.csv"));
    ASSERT_TRUE(QFile::link(target, chosen));
    // The checks follow without any wait, so the export has to be finished when click() returns.
    shownChild<QPushButton>(sheet, "exportCSV")->click();
    // Writing through the link would leave it a link and overwrite "keep me" in the target; the
    // two checks on `chosen` and `target` rule that out together.
    EXPECT_FALSE(QFileInfo(chosen).isSymLink());
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), expected);
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    EXPECT_EQ(sheet->exportStatus(), QStringLiteral("Saved to ") + chosen);

    // A name under a plain file cannot be written: the sheet says so.
    chosen = target + QStringLiteral("/usage.csv");
    // The parent of this path is a file and not a folder, so writing fails for any user, even one
    // whom missing permissions would not stop.
    shownChild<QPushButton>(sheet, "exportCSV")->click();
    EXPECT_TRUE(sheet->exportStatus().startsWith(QStringLiteral("The CSV could not be saved: "))) << sheet->exportStatus().toStdString();
    auto* status = shownChild<StorageText>(sheet, "exportStatus");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->hue(), StorageHue::orange);

    // Cancelling the dialog writes nothing and keeps the last line.
    const QString before = sheet->exportStatus();
    // The last line is still the failure message from above, so a changed status would show that
    // the cancelled export ran.
    chosen.clear();
    shownChild<QPushButton>(sheet, "exportCSV")->click();
    EXPECT_EQ(sheet->exportStatus(), before);
}

// Draws one row of pictures per language, with a fresh recorder and sheet for each state. The only
// check on the result is that the image was written; its look is not compared.
TEST(NetworkUsageSheetContactSheet, RangesCellularAndEmpty)
{
    ContactSheet contact;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        struct Shot {
            const char* name;
            uf::Range range;
            bool cellular;
            bool empty;
            bool loading;
        };
        const Shot shots[] = {
            {"usage sheet 7D", uf::Range::days7, false, false, false},
            {"usage sheet 5Y", uf::Range::years5, false, false, false},
            {"usage sheet 30D, cellular", uf::Range::days30, true, false, false},
            {"usage sheet, no usage", uf::Range::days30, false, true, false},
            {"usage sheet, loading 90D", uf::Range::days90, false, false, true},
        };
        for (const Shot& s : shots) {
            // Declared before the view, so it is destroyed after it and still there while the
            // sheet can call it.
            Recorder recorder;
            recorder.cellular = s.cellular;
            NetworkUsageSheet::Dependencies d = sheetDependencies(recorder);
            if (s.empty) {
                // Replaces all three sources, so the totals as well as both lists are empty.
                d.dailyTotals = [](int) { return QtFuture::makeReadyFuture(QList<DailyNetworkUsagePoint>{}); };
                d.sessions = [] { return QtFuture::makeReadyFuture(QList<NetworkSessionRecord>{}); };
                d.speedTests = [] { return QtFuture::makeReadyFuture(QList<SpeedTestHistoryRecord>{}); };
            }
            auto* sheet = new NetworkUsageSheet(std::move(d));
            ViewShot shot(sheet, {480, 620}, ColorScheme::dark);
            // The first load has to end before holding begins; otherwise the loading picture would
            // have no earlier chart to dim.
            ASSERT_TRUE(waitUntil([&] { return !sheet->model().isLoading() && sheet->hasLoadedLists(); }));
            recorder.holding = s.loading;
            sheet->setRange(s.range);
            // The held range is never released, so waiting for it would only run into the time
            // limit.
            if (!s.loading)
                ASSERT_TRUE(waitUntil([&] { return !sheet->model().isLoading(); }));
            contact.add(QString::fromLatin1(s.name), shot);
        }
        contact.newRow();
    }
    const QString path = contact.save(QStringLiteral("network-usage-contact.png"));
    EXPECT_TRUE(QFileInfo::exists(path));
}
