/*
 * Builds a small box with two figures and fills it from an asynchronous measurement that the
 * caller supplies as a function. Showing the widget runs startMeasuring, which calls that function
 * and hands its future to a watcher; when the future finishes, showReport turns the result into
 * text and swaps the loading line for the figures. A generation counter shared by these steps
 * decides which result may still be shown. The static formatters turn missing or unusable values
 * into a dash, so an empty result takes the same path as a good one.
 */
#include "Quorvel/Power/QuorvelEnergyReportSection.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

const QString noFigure = QStringLiteral("—");

} // namespace

QuorvelEnergyReportSection::QuorvelEnergyReportSection(Measure measure, QWidget* parent)
    : QWidget(parent), m_measure(std::move(measure))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(5);
    header->addWidget(new SymbolView(QStringLiteral("bolt.badge.clock.fill"), 12, ink::of(&SystemColors::green)));
    QFont titleFont = QuorvelFont::system(10, QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    header->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "QUORVEL APP ENERGY IMPACT")), titleFont,
                                    CardLabel::Tone::secondary));
    header->addStretch(1);
    column->addLayout(header);

    auto* box = new GroupPlate(ink::primary(), 0.04, 8);
    auto* boxColumn = new QVBoxLayout(box);
    boxColumn->setContentsMargins(10, 10, 10, 10);
    boxColumn->setSpacing(8);
    auto* loading = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Calculating energy footprint…")),
                                  CardStyle::caption2(), CardLabel::Tone::secondary);
    loading->setAlignment(Qt::AlignCenter);
    m_loading = loading;
    boxColumn->addWidget(m_loading);

    m_figures = new QWidget;
    auto* row = new QHBoxLayout(m_figures);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Both labels start with the dash, so cpuText and memoryText return a defined text even before
    // the first report arrives.
    m_cpu = new CardLabel(noFigure, CardStyle::caption2(QFont::DemiBold));
    m_memory = new CardLabel(noFigure, CardStyle::caption2(QFont::DemiBold));
    row->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Process CPU:")), CardStyle::caption2(),
                                 CardLabel::Tone::secondary));
    row->addWidget(m_cpu);
    row->addStretch(1);
    row->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "RAM Footprint:")), CardStyle::caption2(),
                                 CardLabel::Tone::secondary));
    row->addWidget(m_memory);
    m_figures->hide();
    boxColumn->addWidget(m_figures);
    column->addWidget(box);
}

QString QuorvelEnergyReportSection::cpuText() const
{
    return m_cpu->text();
}

QString QuorvelEnergyReportSection::memoryText() const
{
    return m_memory->text();
}

QString QuorvelEnergyReportSection::cpuFigure(const std::optional<AppEnergyReport>& report)
{
    // The isfinite test is needed besides the sign test, because NaN < 0 is false and NaN would
    // reach the formatter. Zero is a valid reading: 0 gives "0.00%" and 0.424 gives "0.42%". No
    // upper limit is applied.
    if (!report || !std::isfinite(report->cpuUsagePercent) || report->cpuUsagePercent < 0)
        return noFigure;
    return QString::number(report->cpuUsagePercent, 'f', 2) + QLatin1Char('%');
}

QString QuorvelEnergyReportSection::memoryFigure(const std::optional<AppEnergyReport>& report)
{
    // A process always has some resident pages: none read means none measured.
    if (!report || report->residentMemoryBytes == 0)
        return noFigure;
    return Format::bytes(report->residentMemoryBytes);
}

void QuorvelEnergyReportSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startMeasuring();
}

void QuorvelEnergyReportSection::startMeasuring()
{
    if (!m_measure)
        return;
    m_measuring = true;
    // Only the newest measurement is shown; an older one that ends later is dropped.
    const int generation = ++m_generation;
    // The section owns the watcher, so destroying the section while a measurement runs also ends
    // the callback that uses its members.
    auto* watcher = new QFutureWatcher<std::optional<AppEnergyReport>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // Stands before the generation check so that a dropped watcher is freed too. Deletion is
        // deferred because the watcher is still emitting this signal and its future is read below.
        watcher->deleteLater();
        // If the section is shown twice before the first measurement ends, the first callback
        // holds 1 while the counter is 2. It returns here, and m_measuring stays true until the
        // second one finishes.
        if (generation != m_generation)
            return;
        const QFuture<std::optional<AppEnergyReport>> future = watcher->future();
        // A cancelled future can finish with no result to read, so the count is checked first;
        // that case becomes an empty report and shows dashes.
        showReport(future.isValid() && future.resultCount() > 0 ? future.result() : std::nullopt);
    });
    // Set after the connection is made, so that even a future which has already finished is
    // reported to the slot.
    watcher->setFuture(m_measure());
}

void QuorvelEnergyReportSection::showReport(const std::optional<AppEnergyReport>& report)
{
    m_measuring = false;
    m_cpu->setText(cpuFigure(report));
    m_memory->setText(memoryFigure(report));
    // Nothing brings the loading line back: after the first report, later measurements replace the
    // texts in place.
    m_loading->hide();
    m_figures->show();
}

} // namespace quorvel
