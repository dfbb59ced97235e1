/*
 * Builds the battery health page: a trend chart with a monthly table, a header with the record
 * count, and either one card per record or an empty state. The view model supplies the records;
 * when its points or its filter change, rebuild() clears the page and makes it anew, except for
 * the chart, which is carried over as long as there are points. Deleting and recording are handed
 * to the model, and the page changes when the model signals back. The member pointers to cards,
 * button and table are valid for one build, so rebuild() resets them first.
 */
#include "Quorvel/Power/BatteryHealthTimeline.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Power/BatteryHistoryChart.h"
#include "Quorvel/Power/BatteryHistoryFigures.h"
#include "Quorvel/Power/BatteryHistoryViewModel.h"
#include "Quorvel/Parts/HistoryParts.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Stores/BatteryHistorySummary.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

namespace figures = batteryHistoryFigures;

namespace {

HistoryTint healthTint(double health)
{
    switch (figures::healthBand(health)) {
    case figures::HealthBand::good:
        return HistoryTint::green;
    case figures::HealthBand::fair:
        return HistoryTint::orange;
    case figures::HealthBand::poor:
        return HistoryTint::red;
    }
    // Reached only by a value outside the three bands; the function still needs a result for it.
    return HistoryTint::plain;
}

} // namespace

BatteryHealthTimeline::BatteryHealthTimeline(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies))
{
    m_layout = column(this, 16);
    const BatteryHistoryViewModel* model = &m_deps.model;
    connect(model, &BatteryHistoryViewModel::pointsChanged, this, &BatteryHealthTimeline::rebuild);
    connect(model, &BatteryHistoryViewModel::selectedFilterChanged, this, &BatteryHealthTimeline::rebuild);
    // A change of the recording state switches the button without a rebuild. The button exists
    // only in the empty state, and there only under the local or all filter, hence the null check.
    connect(model, &BatteryHistoryViewModel::isRecordingChanged, this, [this] {
        if (m_record)
            m_record->setEnabled(!m_deps.model.isRecording());
    });
    rebuild();
}

void BatteryHealthTimeline::rebuild()
{
    const QList<BatteryHistoryPoint> points = m_deps.model.filteredPoints();
    // These pointers refer to widgets of the previous build and are dropped before clearLayout()
    // takes those widgets away.
    m_cards.clear();
    m_record = nullptr;
    m_summary = nullptr;
    // The chart keeps its axis while it stays: only its points change.
    if (m_chart && !points.isEmpty()) {
        // Taken out of its old card, the chart does not go with it when the layout is cleared. It
        // has no parent until it is added to the new card below.
        m_chart->setParent(nullptr);
    } else {
        // With no points left the chart goes too, and later points start a new one. On the first
        // build the pointer may be null, which delete accepts.
        delete m_chart;
        m_chart = nullptr;
    }
    clearLayout(m_layout);

    if (!points.isEmpty()) {
        auto* trend = new QWidget;
        auto* trendLayout = column(trend, 10);
        auto* title = sectionTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "HEALTH DEGRADATION TREND")));
        title->setContentsMargins(4, 0, 4, 0);
        trendLayout->addWidget(title);
        auto* card = new HistoryPlate(HistoryTint::plain, 0.06, 14);
        auto* cardLayout = column(card, 14, 14);
        if (!m_chart)
            m_chart = new BatteryHistoryChart(points);
        else
            m_chart->setPoints(points);
        cardLayout->addWidget(m_chart);
        m_chart->show(); // a kept chart was hidden when it left its old card
        // A single record gets the chart but no monthly table, and m_summary stays null.
        if (points.size() >= 2) {
            cardLayout->addWidget(new Divider(ink::secondary(), 0.3));
            m_summary = new MonthlyBatterySummaryTable(BatteryHistorySummary::monthlyAverages(points, m_deps.calendar));
            cardLayout->addWidget(m_summary);
        }
        trendLayout->addWidget(card);
        m_layout->addWidget(trend);
    }

    auto* header = new QWidget;
    auto* headerRow = row(header, 6);
    headerRow->setContentsMargins(4, 0, 4, 0);
    headerRow->addWidget(sectionTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "BATTERY HEALTH TIMELINE"))));
    headerRow->addStretch();
    // The count is that of the filtered records, the same list the cards are made from.
    headerRow->addWidget(new TintLabel(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Records"), points.size()),
                                       CardStyle::caption2(QFont::Medium), HistoryTint::secondary));
    m_layout->addWidget(header);

    if (points.isEmpty()) {
        m_layout->addWidget(makeEmptyState());
        return;
    }
    auto* list = new QWidget;
    auto* listLayout = column(list, 10);
    for (const BatteryHistoryPoint& p : points) {
        QWidget* card = makeCard(p);
        m_cards.append(card);
        listLayout->addWidget(card);
    }
    m_layout->addWidget(list);
}

// Makes the card of one record: device symbol, three lines of text and a context menu action to
// delete it. The card is returned without a parent; the layout it is added to gives it one.
QWidget* BatteryHealthTimeline::makeCard(const BatteryHistoryPoint& point)
{
    auto* plate = new HistoryPlate(HistoryTint::plain, 0.06, 12);
    plate->setObjectName(point.id.toString(QUuid::WithoutBraces));
    auto* layout = row(plate, 12, 12);
    // This computer's own records show it as a computer whatever its model is called.
    const QString icon = m_deps.model.isThisDevice(point) ? m_deps.model.localDeviceIcon()
                                                          : figures::recordDeviceIcon(point.deviceModel, point.deviceName);
    layout->addWidget(new TintSymbol(icon, 15, HistoryTint::blue, 28),
                      0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);

    auto* first = new QHBoxLayout;
    first->addWidget(new TintLabel(figures::recordDateText(point.date), CardStyle::subheadline(QFont::DemiBold), HistoryTint::plain));
    first->addStretch();
    auto* health = new TintLabel(Format::percent(point.health, 1), CardStyle::subheadline(QFont::Black), healthTint(point.health));
    health->setObjectName(QStringLiteral("health"));
    first->addWidget(health);
    lines->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(6);
    second->addWidget(new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cycle %@"), {QString::number(point.cycleCount)}),
                                    CardStyle::caption(QFont::Medium), HistoryTint::secondary));
    second->addWidget(new TintLabel(QStringLiteral("\u00B7"), CardStyle::caption(), HistoryTint::tertiary));
    second->addWidget(new TintLabel(QString::number(point.fullChargeCapacity) + QStringLiteral(" mAh"), CardStyle::caption(),
                                    HistoryTint::secondary));
    // The bracketed figure is the recorded health again without decimals, not a quotient worked
    // out here; a record with a design capacity below 1 goes without it.
    if (point.designCapacity >= 1)
        second->addWidget(new TintLabel(QStringLiteral("(%1)").arg(Format::percent(point.health, 0)), CardStyle::caption2(),
                                        HistoryTint::tertiary));
    second->addStretch();
    lines->addLayout(second);

    // An empty string counts as missing: an empty name with the model "X1" shows "X1", and with
    // neither the word for a device stands in.
    QString device = point.deviceName && !point.deviceName->isEmpty()     ? *point.deviceName
                     : point.deviceModel && !point.deviceModel->isEmpty() ? *point.deviceModel
                                                                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device"));
    if (point.osVersion)
        device += QStringLiteral(" \u00B7 ") + *point.osVersion;
    lines->addWidget(new TintLabel(device, QuorvelFont::system(9.5, QFont::Normal), HistoryTint::tertiary));
    layout->addLayout(lines, 1);

    auto* remove = new QAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete Record")), plate);
    // The handler runs long after this call, when the point reference no longer holds, so it
    // captures a copy of the id.
    const QUuid id = point.id;
    connect(remove, &QAction::triggered, this, [this, id] {
        // Without a confirm callback the record is deleted unasked; with one, only a true answer
        // deletes it.
        const bool yes = !m_deps.confirm
                         || m_deps.confirm(this, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete this health record?")),
                                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "It is removed from this computer and from "
                                                                                "your other devices for good.")));
        if (yes)
            m_deps.model.deleteRecord(id);
    });
    plate->addAction(remove);
    // Under this policy Qt shows the plate's own actions as its context menu, so no menu has to be
    // built.
    plate->setContextMenuPolicy(Qt::ActionsContextMenu);
    return plate;
}

// Makes the plate shown when the filter leaves no records. Under the local or all filter it
// invites the user to record and has the button for it; under another filter it names that filter
// and has no button. Text and button use the same test, so they stay in step.
QWidget* BatteryHealthTimeline::makeEmptyState()
{
    const BatteryHistoryViewModel& model = m_deps.model;
    auto* plate = new HistoryPlate(HistoryTint::plain, 0.06, 14);
    plate->setObjectName(QStringLiteral("noHealthRecords"));
    auto* layout = column(plate, 12);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(new TintSymbol(QStringLiteral("battery.100.bolt"), 38, HistoryTint::secondary), 0, Qt::AlignHCenter);
    layout->addWidget(new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No battery health recorded yet")),
                                    QuorvelFont::system(13, QFont::DemiBold), HistoryTint::plain),
                      0, Qt::AlignHCenter);
    const QString text = model.isLocalOrAllFilter()
                             ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Click 'Record Current State' to save your first battery "
                                                                    "health, capacity and cycle count snapshot."))
                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No battery health records found for %@."), {model.selectedFilter()});
    auto* message = new TintLabel(text, CardStyle::caption(), HistoryTint::secondary);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignHCenter);
    layout->addWidget(message);
    if (model.isLocalOrAllFilter()) {
        auto* button = new PlainButton;
        button->setObjectName(QStringLiteral("recordCurrentState"));
        button->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record Current State")));
        auto* face = capsuleBadge(button->text(), CardStyle::subheadline(QFont::DemiBold), HistoryTint::onAccent, HistoryTint::blue,
                                  1.0, 16, 8);
        // The face lies on top of the button and would otherwise receive the clicks meant for it.
        face->setAttribute(Qt::WA_TransparentForMouseEvents);
        face->layout()->setSpacing(6);
        // This relies on capsuleBadge() using a QHBoxLayout; with another kind the cast would give
        // null. Index 0 puts the plus before the text.
        qobject_cast<QHBoxLayout*>(face->layout())->insertWidget(0, new TintSymbol(QStringLiteral("plus.circle.fill"), 12,
                                                                                  HistoryTint::onAccent));
        row(button, 0)->addWidget(face);
        // A rebuild can happen during a recording, so the new button takes the current state;
        // later changes reach it through m_record.
        button->setEnabled(!model.isRecording());
        connect(button, &QAbstractButton::clicked, this, [this] { m_deps.model.recordNow(); });
        m_record = button;
        layout->addSpacing(6);
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    return plate;
}

} // namespace quorvel
