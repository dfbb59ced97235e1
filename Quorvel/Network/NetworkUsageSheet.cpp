/*
 * Shows the daily network totals for a chosen range in a sheet of fixed size and exports the
 * loaded days as CSV. Two view models read the same source: m_model follows the range picker,
 * while m_stripModel loads a fixed number of days for the summary strip, which therefore does not
 * change with the range. What lies below the strip is thrown away and made again by rebuild()
 * whenever days, range, filter, lists or export status change; only the chart widget is kept.
 * Whatever a section shows must be in a member before rebuild() runs.
 */
#include "Quorvel/Network/NetworkUsageSheet.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/NetworkUsageSummaryStrip.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "Quorvel/Parts/NetworkUsageChart.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Stores/NetworkUsageCSVExporter.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QPainter>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// Says which days the sheet shows and where an export went.
Q_LOGGING_CATEGORY(lcUsageSheet, "quorvel.app.network.usage")


QFont headerFont()
{
    QFont font = QuorvelFont::system(10, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

// Formats the moment as short date and short time in the app's locale, joined by a space.
QString dateText(Date date, const QTimeZone& zone)
{
    // The zone is applied before date and time are taken apart, because it can move both: 23:30
    // UTC on 1 March is 00:30 on 2 March in a zone one hour ahead.
    const QDateTime when = date.toDateTime().toTimeZone(zone);
    return kit::locale().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
           + kit::locale().toString(when.time(), QLocale::ShortFormat);
}

StorageHue hueOf(networkUsageFigures::RowHue hue)
{
    // There is no default case, so compilers that warn about unhandled enumerators point here when
    // a hue is added. The return after the switch covers a value outside the enumeration.
    switch (hue) {
    case networkUsageFigures::RowHue::blue:
        return StorageHue::blue;
    case networkUsageFigures::RowHue::purple:
        return StorageHue::purple;
    case networkUsageFigures::RowHue::orange:
        return StorageHue::orange;
    }
    return StorageHue::blue;
}

QString bytesText(qint64 count)
{
    // Negative counts become 0 before the cast to unsigned; -1 would otherwise turn into
    // 18446744073709551615 bytes.
    return Format::bytes(quint64(std::max<qint64>(0, count)));
}

// A bar as wide as the share of the row's width, never narrower than 4 points.
class ShareBar : public QWidget {
public:
    // The fill is a share from 0 to 1. It is stored as given and clamped when painted, because the
    // width in points is known only then.
    ShareBar(double fill, StorageHue hue) : m_fill(fill), m_hue(hue) { setFixedHeight(5); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Read at each paint, so the bar takes the current scheme's colours whenever it is
        // redrawn.
        const SystemColors colors = ViewEnvironment::colors(this);
        // The faint track over the full width goes first; the coloured part is painted on top of
        // it.
        paintStoragePlate(p, rect(), StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 3}, colors);
        // At a width of 400, a share of 0.25 gives 100 points. A share of 0.005 would give 2 and
        // is raised to 4, so a tiny amount still shows.
        const double w = std::max(4.0, width() * std::clamp(m_fill, 0.0, 1.0));
        paintStoragePlate(p, QRectF(0, 0, w, height()), StoragePlateLook{m_hue, 1.0, std::nullopt, 0, 3}, colors);
    }

private:
    double m_fill;
    StorageHue m_hue;
};

// Wraps a finished row layout in a faint plate. The layout must not belong to a widget yet, as the
// plate takes it over, and its margins are overwritten here.
QWidget* listRow(QLayout* content)
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 6});
    content->setContentsMargins(8, 8, 8, 8);
    plate->setLayout(content);
    return plate;
}

// Stacks two labels closely with the same alignment. The bottom one may be null, which leaves a
// column of one line; the top one is required. The layout has no parent until the caller adds it
// to a row.
QVBoxLayout* pairColumn(QWidget* top, QWidget* bottom, Qt::Alignment align)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(1);
    column->addWidget(top, 0, align);
    if (bottom)
        column->addWidget(bottom, 0, align);
    return column;
}

} // namespace

// Both models are built from m_d, since the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so m_d has to be declared ahead of the two
// models.
NetworkUsageSheet::NetworkUsageSheet(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_d(std::move(dependencies)), m_model(m_d.dailyTotals), m_stripModel(m_d.dailyTotals)
{
    // Filled in once here, so refreshStrip() can call the clock without a check.
    if (!m_d.clock)
        m_d.clock = &Date::now;
    setObjectName(QStringLiteral("networkUsageSheet"));
    setFixedSize(480, 620);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    auto* bar = new QHBoxLayout;
    auto* close = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    close->setObjectName(QStringLiteral("close"));
    // The callback is tested at the click, so a sheet without one keeps a Close button that does
    // nothing.
    connect(close, &QPushButton::clicked, this, [this] {
        if (m_d.done)
            m_d.done();
    });
    bar->addWidget(close);
    bar->addStretch(1);
    bar->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Usage History")),
                                   CardStyle::body(QFont::Bold), StorageHue::primary));
    bar->addStretch(1);
    // A gap as wide as the Close button balances it on the other side, so the title sits in the
    // middle of the sheet and not in the middle of what the button leaves over.
    bar->addSpacing(close->sizeHint().width());
    outer->addLayout(bar);

    // A thin bar in the scheme's colours, over the sheet's own surface.
    auto* scroll = new CardScrollArea;
    m_scroll = scroll;
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 8, 4);
    column->setSpacing(20);
    // Begins with an empty rollup until the strip's days arrive. It stands outside m_sections, so
    // rebuild() leaves it in place.
    m_strip = new NetworkUsageSummaryStrip(NetworkUsageRollup{});
    column->addWidget(m_strip);
    // The part that rebuild() empties and fills. The stretch after it keeps short content at the
    // top of the scroll area.
    m_sections = new QVBoxLayout;
    m_sections->setSpacing(20);
    column->addLayout(m_sections);
    column->addStretch(1);
    scroll->setContent(body);
    outer->addWidget(scroll, 1);

    // The inputs given here are placeholders: the rebuild() at the end of the constructor sets the
    // real ones and gives the chart its place. Until then it has no parent.
    m_chart = new NetworkUsageChart({}, networkUsageFigures::Filter::wifi, false, m_d.zone);
    // New days can change which controls and sections exist, so the whole lower part is rebuilt.
    // The filter is put right first, because rebuild() reads it.
    connect(&m_model, &NetworkUsageViewModel::daysChanged, this, [this] {
        // Back to "All" when the days hold no cellular traffic any more.
        const bool cellular = networkUsageFigures::hasCellularData(m_model.days());
        // Matters when a longer range held cellular traffic and a shorter one does not: the
        // interface picker disappears then, and the user would have no control left to undo a
        // cellular filter.
        if (m_hadCellular && !cellular)
            m_filter = networkUsageFigures::Filter::all;
        m_hadCellular = cellular;
        qCDebug(lcUsageSheet) << "usage sheet shows" << m_model.days().size() << "days";
        rebuild();
    });
    // The start and end of a load are shown on the existing widgets, with no rebuild. The spinner
    // is a new one after every rebuild, so it is reached through the member and not captured.
    connect(&m_model, &NetworkUsageViewModel::loadingChanged, this, [this](bool loading) {
        m_chart->setDimmed(loading);
        if (m_spinner)
            m_spinner->setVisible(loading);
    });
    connect(&m_stripModel, &NetworkUsageViewModel::daysChanged, this, &NetworkUsageSheet::refreshStrip);

    // The first build runs before data is asked for, so that the sheet has its controls and chart
    // while loading. The signals are connected already, so a model that answers at once is heard
    // too.
    rebuild();
    m_stripModel.refresh(stripDays);
    m_model.refresh(networkUsageFigures::dayCount(m_range));
    // Both sources are needed. If either is missing, the two lists stay empty and listsLoaded is
    // not emitted from here.
    if (m_d.sessions && m_d.speedTests) {
        // The speed tests are asked for after the sessions have finished. Both lists are then
        // stored together, and one rebuild shows them.
        whenFinished(m_d.sessions(), this, [this](const QFuture<QList<NetworkSessionRecord>>& sessions) {
            whenFinished(m_d.speedTests(), this,
                         [this, sessions](const QFuture<QList<SpeedTestHistoryRecord>>& tests) {
                             // A future can finish without a result, as a cancelled one does.
                             // Asking for result() is wrong then, so an empty list stands in and
                             // its section is left out.
                             m_sessions = sessions.resultCount() > 0 ? sessions.result() : QList<NetworkSessionRecord>{};
                             m_speedTests = tests.resultCount() > 0 ? tests.result() : QList<SpeedTestHistoryRecord>{};
                             m_listsLoaded = true;
                             rebuild();
                             // Emitted after the rebuild, so a listener already finds the new rows
                             // in the sheet.
                             emit listsLoaded();
                         });
        });
    }
}

void NetworkUsageSheet::refreshStrip()
{
    // The clock is read at each refresh, so the rollup is reckoned from the present moment in the
    // sheet's zone and not from when the sheet was opened.
    m_strip->setRollup(NetworkUsageSummary::rollup(m_stripModel.days(), m_d.clock(), m_d.zone));
}

// Starts loading the new range and redraws at once, so the picker shows the choice while the chart
// still holds the days loaded before. When the new days arrive, daysChanged rebuilds again.
void NetworkUsageSheet::setRange(networkUsageFigures::Range range)
{
    if (range == m_range)
        return;
    m_range = range;
    // Comes before rebuild(), which asks the model whether it is loading to dim the chart and show
    // the spinner.
    m_model.refresh(networkUsageFigures::dayCount(range));
    rebuild();
}

// Needs no load: the filter only chooses what the chart draws from the days already held.
void NetworkUsageSheet::setInterfaceFilter(networkUsageFigures::Filter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    rebuild();
}

// Makes everything below the summary strip again from the members and the loaded days. It starts
// no load itself. Widgets made here last until the next call, so nothing outside should hold on to
// them; the chart is the exception and is taken out first.
void NetworkUsageSheet::rebuild()
{
    // The chart is kept (it shows the previous days dimmed while a range loads).
    if (m_chart->parentWidget())
        m_chart->setParent(nullptr);
    // By now the chart has been detached from its box. A child widget is destroyed together with
    // its parent, so it would otherwise go with the old box.
    clearLayout(m_sections);
    const QList<DailyNetworkUsagePoint>& days = m_model.days();
    // Decides twice below: whether the interface picker appears and how the filter is translated
    // for the chart.
    const bool cellular = networkUsageFigures::hasCellularData(days);

    // Range, and the interface filter when there is cellular traffic.
    auto* controls = new QVBoxLayout;
    controls->setSpacing(10);
    QStringList rangeLabels;
    for (networkUsageFigures::Range r : networkUsageFigures::allRanges())
        rangeLabels.append(networkUsageFigures::rangeLabel(r));
    auto* rangePicker = new SegmentedPicker(rangeLabels);
    rangePicker->setObjectName(QStringLiteral("rangePicker"));
    rangePicker->setSelectedIndex(int(networkUsageFigures::allRanges().indexOf(m_range)));
    // An index outside the list falls back to the current range, which setRange() then ignores as
    // unchanged.
    connect(rangePicker, &SegmentedPicker::picked, this,
            [this](int index) { setRange(networkUsageFigures::allRanges().value(index, m_range)); });
    // A picker with its title beside it, centred.
    const auto titled = [](const char* title, QWidget* picker) {
        // The equal stretches at both ends centre the pair. The title comes in as marked source
        // text and is translated in this helper, so callers must not translate it beforehand.
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        line->addStretch(1);
        line->addWidget(new StorageText(kit::tr(title), CardStyle::caption(), StorageHue::secondary), 0, Qt::AlignVCenter);
        line->addWidget(picker);
        line->addStretch(1);
        return line;
    };
    controls->addLayout(titled(QT_TRANSLATE_NOOP("Quorvel", "Range"), rangePicker));
    // Without cellular traffic there is no choice to offer. The daysChanged handler resets the
    // filter when this picker goes away.
    if (cellular) {
        QStringList filterLabels;
        for (networkUsageFigures::Filter f : networkUsageFigures::allFilters())
            filterLabels.append(networkUsageFigures::filterLabel(f));
        auto* filterPicker = new SegmentedPicker(filterLabels);
        filterPicker->setObjectName(QStringLiteral("interfacePicker"));
        filterPicker->setSelectedIndex(int(networkUsageFigures::allFilters().indexOf(m_filter)));
        connect(filterPicker, &SegmentedPicker::picked, this,
                [this](int index) { setInterfaceFilter(networkUsageFigures::allFilters().value(index, m_filter)); });
        controls->addLayout(titled(QT_TRANSLATE_NOOP("Quorvel", "Interface"), filterPicker));
    }
    m_sections->addLayout(controls);

    // The chart, with a spinner over it while a newer range loads.
    m_chart->setInputs(days, networkUsageFigures::chartFilter(m_filter, cellular), networkUsageFigures::isMonthly(m_range));
    // The state is set again on every rebuild, because loadingChanged reports changes only and one
    // may have come before this call.
    m_chart->setDimmed(m_model.isLoading());
    auto* chartBox = new QWidget;
    // Chart and spinner share the one cell. The spinner is added second and so lies above the
    // chart.
    auto* stack = new QGridLayout(chartBox);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_chart, 0, 0);
    auto* spinner = new StorageSpinner(20);
    spinner->setObjectName(QStringLiteral("chartSpinner"));
    // A new spinner has to start in the current state, for the same reason as the dimming above.
    spinner->setVisible(m_model.isLoading());
    stack->addWidget(spinner, 0, 0, Qt::AlignCenter);
    m_spinner = spinner;
    m_sections->addWidget(chartBox);

    // Usage by network name.
    const QList<networkUsageFigures::NetworkShare> networks = networkUsageFigures::perNetwork(days);
    if (!networks.isEmpty()) {
        // The shares are measured against the sum of the networks listed here, so traffic that
        // perNetwork() does not return is not in the base. The sum is a double, ready for the
        // division.
        double total = 0;
        for (const networkUsageFigures::NetworkShare& n : networks)
            total += double(n.bytes);
        auto* section = new QVBoxLayout;
        section->setSpacing(10);
        auto* header = new QHBoxLayout;
        header->setSpacing(6);
        header->addWidget(new StorageSymbol(QStringLiteral("chart.bar.xaxis"), 12, StorageHue::blue));
        header->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "USAGE BY NETWORK")),
                                          headerFont(), StorageHue::secondary));
        header->addStretch(1);
        section->addLayout(header);
        for (const networkUsageFigures::NetworkShare& n : networks) {
            const networkUsageFigures::RowStyle style = networkUsageFigures::rowStyle(n.name);
            const double share = networkUsageFigures::share(n.bytes, total);
            auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
            plate->setObjectName(QStringLiteral("networkRow"));
            auto* rows = new QVBoxLayout(plate);
            rows->setContentsMargins(10, 10, 10, 10);
            rows->setSpacing(4);
            auto* first = new QHBoxLayout;
            first->setSpacing(6);
            auto* symbol = new StorageSymbol(style.symbol, 12, hueOf(style.hue));
            // A fixed width makes the names start at the same place, however wide each symbol is.
            symbol->setFixedWidth(16);
            first->addWidget(symbol);
            first->addWidget(new StorageText(n.name, CardStyle::caption(QFont::DemiBold), StorageHue::primary));
            first->addStretch(1);
            first->addWidget(new StorageText(bytesText(n.bytes), CardStyle::caption(QFont::Bold), StorageHue::primary));
            // A share of 0.254 reads "(25%)". Rounding to whole numbers means that the rows need
            // not add up to 100, and that 0.004 reads "(0%)" while its bar is still 4 points wide.
            auto* percent = new StorageText(QStringLiteral("(%1%)").arg(QString::number(share * 100, 'f', 0)),
                                            CardStyle::caption2(), StorageHue::secondary);
            // Room kept for the percentage, so the byte counts line up between rows with one digit
            // and rows with three.
            percent->setMinimumWidth(42);
            percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            first->addWidget(percent);
            rows->addLayout(first);
            rows->addWidget(new ShareBar(share, hueOf(style.hue)));
            section->addWidget(plate);
        }
        m_sections->addLayout(section);
    }

    // The recent speed tests, newest first.
    if (!m_speedTests.isEmpty()) {
        auto* section = new QVBoxLayout;
        section->setSpacing(6);
        section->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "RECENT SPEED TESTS")), headerFont(),
                                           StorageHue::secondary));
        // Takes the rows from the front, so the list has to arrive newest first. mid() returns
        // what there is when the list is shorter than listedRows.
        for (const SpeedTestHistoryRecord& test : m_speedTests.mid(0, listedRows)) {
            auto* line = new QHBoxLayout;
            line->addLayout(pairColumn(new StorageText(test.interfaceType, CardStyle::caption(QFont::DemiBold), StorageHue::blue),
                                       new StorageText(dateText(test.timestamp, m_d.zone), CardStyle::caption2(),
                                                       StorageHue::secondary),
                                       Qt::AlignLeft));
            line->addStretch(1);
            line->addLayout(pairColumn(new StorageText(QString::number(test.downloadMbps, 'f', 1) + QStringLiteral(" Mbps"),
                                                       CardStyle::caption(QFont::Bold), StorageHue::primary),
                                       new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Download")),
                                                       CardStyle::caption2(), StorageHue::secondary),
                                       Qt::AlignRight));
            line->addSpacing(12);
            // A test without a latency shows a dash in front of the unit. A measured 0 is a value
            // and is shown as 0.
            const QString ping = test.latencyMs ? QString::number(*test.latencyMs, 'f', 0) : QStringLiteral("—");
            line->addLayout(pairColumn(new StorageText(ping + QStringLiteral(" ms"), CardStyle::caption(QFont::DemiBold),
                                                       StorageHue::green),
                                       new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ping")), CardStyle::caption2(),
                                                       StorageHue::secondary),
                                       Qt::AlignRight));
            auto* row = listRow(line);
            row->setObjectName(QStringLiteral("speedTestRow"));
            section->addWidget(row);
        }
        m_sections->addLayout(section);
    }

    // The sessions that ended most recently, newest first.
    if (!m_sessions.isEmpty()) {
        auto* section = new QVBoxLayout;
        section->setSpacing(6);
        section->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "RECENT NETWORK SESSIONS")), headerFont(),
                                           StorageHue::secondary));
        // This list is read from its end, so the newest session has to be the last. With
        // listedRows at 4, say, ten sessions give the indexes 9 to 6, while three give 2 to 0 and
        // stop at the test for 0. The index must be signed for that test to work.
        for (qsizetype i = m_sessions.size() - 1; i >= 0 && i >= m_sessions.size() - listedRows; --i) {
            const NetworkSessionRecord& session = m_sessions[i];
            auto* line = new QHBoxLayout;
            line->addLayout(pairColumn(new StorageText(session.interfaceType, CardStyle::caption(QFont::DemiBold),
                                                       StorageHue::primary),
                                       new StorageText(dateText(session.startDate, m_d.zone), CardStyle::caption2(),
                                                       StorageHue::secondary),
                                       Qt::AlignLeft));
            line->addStretch(1);
            // A session without a local address passes null, and pairColumn() leaves out the
            // second line.
            auto* address = session.localIP ? new StorageText(*session.localIP, CardStyle::caption2(), StorageHue::secondary)
                                            : nullptr;
            line->addLayout(pairColumn(
                new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "↓ %@  ↑ %@"),
                                        {Format::bytes(session.totalDownloadBytes), Format::bytes(session.totalUploadBytes)}),
                                CardStyle::caption(QFont::Medium), StorageHue::primary),
                address, Qt::AlignRight));
            auto* row = listRow(line);
            row->setObjectName(QStringLiteral("sessionRow"));
            section->addWidget(row);
        }
        m_sections->addLayout(section);
    }

    // The export of the loaded days.
    if (!days.isEmpty()) {
        auto* button = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Export CSV…")));
        button->setObjectName(QStringLiteral("exportCSV"));
        // The symbol is painted once in the palette's button text colour at a fixed pixel ratio of
        // 2. Being part of the rebuilt section, it is painted again with the palette of that time.
        button->setIcon(QIcon(SymbolIcons::pixmap(u"square.and.arrow.up", 14, palette().buttonText().color(), 2.0)));
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(30);
        // exportCSV() tests the same callback again, since it does not rely on the button's state.
        button->setEnabled(static_cast<bool>(m_d.chooseExportPath));
        connect(button, &QPushButton::clicked, this, &NetworkUsageSheet::exportCSV);
        m_sections->addWidget(button);
        // The text is kept in a member because the label is lost with each rebuild. It therefore
        // stays through changes of range or filter until the next export replaces it.
        if (!m_exportStatus.isEmpty()) {
            auto* status = new StorageText(m_exportStatus, CardStyle::caption(),
                                           m_exportFailed ? StorageHue::orange : StorageHue::secondary);
            status->setObjectName(QStringLiteral("exportStatus"));
            // The status can hold a whole path or a system error message, which may be longer than
            // the sheet is wide.
            status->setWordWrap(true);
            m_sections->addWidget(status);
        }
    }
    // The sections grew or shrank after the scroll area sized its content:
    // it measures the content again once the new parts are shown (queued).
    QMetaObject::invokeMethod(this, [this] { m_scroll->setWidgetResizable(true); }, Qt::QueuedConnection);
}

// Returns nothing on success and otherwise the reason, ready to show to the user. It touches no
// member and starts no redraw; exportCSV() does that with the result.
std::optional<QString> NetworkUsageSheet::writeCSV(const QString& path, const QString& text)
{
    // A link at the chosen name is replaced by the file, never written through:
    // the user picked this name, not whatever the link points at.
    const QFileInfo chosen(path);
    // QFile::remove() deletes the link itself and leaves its target alone. If that fails, nothing
    // has been written yet.
    if (chosen.isSymLink() && !QFile::remove(path))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The link at that name could not be replaced."));
    // QSaveFile writes to a temporary file and puts it under the chosen name at commit(). A
    // failure before that leaves a file that already has this name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = text.toUtf8();
    // The comparison is with the size in bytes, not the length of the text: a character such as
    // "ü" takes two bytes in UTF-8. Both a short write and the error value -1 count as failure.
    if (file.write(bytes) != bytes.size()) {
        // Read before the write is cancelled, so the reason is the one from the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // The file appears under its final name only here, so a full disk or a refused rename can
    // still surface at this step.
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

// Asks for a path, writes the file and shows the outcome under the button. The CSV gets all loaded
// days of the range; the interface filter is not passed on.
void NetworkUsageSheet::exportCSV()
{
    if (!m_d.chooseExportPath || m_model.days().isEmpty())
        return;
    const QString path = m_d.chooseExportPath(this, networkUsageFigures::exportFileName());
    // An empty path means that no file was chosen. The status of an earlier export is left
    // standing.
    if (path.isEmpty())
        return;
    const std::optional<QString> failure = writeCSV(path, NetworkUsageCSVExporter::makeCSV(m_model.days(), m_d.zone));
    // Flag and text belong together: rebuild() picks the status colour from one and the words from
    // the other, so both are set before it runs.
    m_exportFailed = failure.has_value();
    if (failure)
        qCDebug(lcUsageSheet).noquote() << "usage export failed:" << *failure;
    else
        qCDebug(lcUsageSheet) << "usage exported" << m_model.days().size() << "days";
    // The failure text carries the reason from writeCSV(), the success text the path that was
    // chosen.
    m_exportStatus = failure ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The CSV could not be saved: %@"), {*failure})
                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved to %@"), {path});
    rebuild();
}

} // namespace quorvel
