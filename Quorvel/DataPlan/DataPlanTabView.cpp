/*
 * Builds the data-plan screen once, in the constructor, and from then on only fills and hides what
 * was built. Showing the screen starts a load; the model answers with changed(), and refresh()
 * takes fresh figures and writes them into the labels, the ring and the chart. Sections that come
 * and go together sit in one area widget, so a single setVisible() switches them. The settings
 * sheet lives beside the screen: its callbacks hold the store, the notifier and a guarded pointer
 * to the model, not the view, because they may run after the view is gone.
 */
#include "Quorvel/DataPlan/DataPlanTabView.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/DataPlan/ConnectionNaming.h"
#include "Quorvel/DataPlan/DataPlanLog.h"
#include "Quorvel/DataPlan/DataPlanNotifier.h"
#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"
#include "Quorvel/DataPlan/DataPlanSettingsView.h"
#include "Quorvel/Parts/NetworkUsageChart.h"
#include "Quorvel/Parts/NetworkUsageViewModel.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/RingGauge.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The label is made without a parent; the layout it is added to hands it to the widget that owns
// the layout. Lines whose text depends on the figures pass an empty text and get theirs in
// refresh().
CardLabel* tabCentredLine(const QString& text, const QFont& font, CardLabel::Tone tone, const char* name)
{
    auto* label = new CardLabel(text, font, tone);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

CardLabel* tabBlockTitle(const QString& text)
{
    return new CardLabel(text, CardStyle::subheadline(QFont::DemiBold));
}

QColor tabRingColor(DataPlanTabFigures::RingHue hue, const SystemColors& colors)
{
    switch (hue) {
    case DataPlanTabFigures::RingHue::green:
        return colors.green;
    case DataPlanTabFigures::RingHue::orange:
        return colors.orange;
    case DataPlanTabFigures::RingHue::red:
        return colors.red;
    }
    // Reached only by a value outside the enum. The switch has no default, so that a compiler can
    // warn when a new hue is added but not handled.
    return colors.green;
}

} // namespace

// The speed-test dependencies are copied into the member, not moved, because the parameter is used
// again below to build the section. The model's are needed once and are moved.
DataPlanTabView::DataPlanTabView(DataPlanTabModel::Dependencies model, SpeedTestSection::Dependencies speedTest,
                                 QWidget* parent)
    : QWidget(parent), m_speedDeps(speedTest)
{
    setObjectName(QStringLiteral("dataPlanTab"));
    // As a child of the view the model dies with it, which is why the sheet's refusal callback has
    // to hold it through a QPointer.
    m_model = new DataPlanTabModel(std::move(model), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 4, 14);
    column->setSpacing(16);

    // The title and the gear.
    auto* header = new QHBoxLayout;
    // The stretch of 1 gives the title all spare width, which pushes the gear to the end of the
    // row.
    header->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Data Plan")), CardStyle::body(QFont::Bold)), 1);
    auto* gearFace = new QHBoxLayout;
    gearFace->setContentsMargins(6, 4, 6, 4);
    gearFace->addWidget(new StorageSymbol(QStringLiteral("gearshape"), 13, StorageHue::secondary));
    auto* gear = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 6});
    gear->setObjectName(QStringLiteral("dataPlanSettingsButton"));
    gear->setLayout(gearFace);
    gear->setCursor(Qt::PointingHandCursor);
    gear->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Data Plan Settings")));
    gear->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(gear, &QAbstractButton::clicked, this, &DataPlanTabView::openSettings);
    m_gear = gear;
    header->addWidget(gear);
    column->addLayout(header);

    // Without a plan in force: why, and the way to set one by hand (a
    // connection shared from a phone may still be metered).
    m_noPlanArea = new QWidget;
    m_noPlanArea->setObjectName(QStringLiteral("dataPlanNoPlan"));
    auto* noPlan = new QVBoxLayout(m_noPlanArea);
    noPlan->setContentsMargins(0, 12, 0, 4);
    noPlan->setSpacing(10);
    noPlan->addWidget(new StorageSymbol(QStringLiteral("antenna.radiowaves.left.and.right"), 28, StorageHue::secondary),
                      0, Qt::AlignHCenter);
    // Left empty because the headline depends on whether the computer is known to lack mobile
    // broadband, which refresh() asks each time.
    m_noPlanTitle = tabCentredLine({}, CardStyle::body(QFont::DemiBold), CardLabel::Tone::primary, "dataPlanNoPlanTitle");
    noPlan->addWidget(m_noPlanTitle);
    m_noPlanText = tabCentredLine({}, CardStyle::caption(), CardLabel::Tone::secondary, "dataPlanNoPlanText");
    noPlan->addWidget(m_noPlanText);
    auto* setUp = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Set Up a Plan…")));
    setUp->setObjectName(QStringLiteral("dataPlanSetUpButton"));
    setUp->setCursor(Qt::PointingHandCursor);
    connect(setUp, &QAbstractButton::clicked, this, &DataPlanTabView::openSettings);
    m_setUpButton = setUp;
    noPlan->addWidget(setUp, 0, Qt::AlignHCenter);
    column->addWidget(m_noPlanArea);

    // The cycle's use against the plan.
    m_summaryArea = new QWidget;
    auto* summary = new QVBoxLayout(m_summaryArea);
    summary->setContentsMargins(0, 0, 0, 0);
    summary->setSpacing(12);
    // The zero and the missing gradient are only placeholders: refresh() at the end of the
    // constructor sets the value, the label and the colour.
    m_ring = new RingGauge(0, GraphStyle::ring, {}, QStringLiteral("0%"));
    m_ring->setObjectName(QStringLiteral("dataPlanRing"));
    m_ring->setFixedSize(ringSide, ringSide);
    summary->addWidget(m_ring, 0, Qt::AlignHCenter);
    m_usage = tabCentredLine({}, CardStyle::body(QFont::DemiBold), CardLabel::Tone::primary, "dataPlanUsage");
    summary->addWidget(m_usage);
    m_daysLeft = tabCentredLine({}, CardStyle::caption(), CardLabel::Tone::secondary, "dataPlanDaysLeft");
    summary->addWidget(m_daysLeft);
    m_projection = tabCentredLine({}, CardStyle::caption(), CardLabel::Tone::secondary, "dataPlanProjection");
    summary->addSpacing(4);
    summary->addWidget(m_projection);
    column->addWidget(m_summaryArea);
    // This notice and the next one are added to the main column, not to the summary area, so they
    // can show even when no plan is in force.
    m_permission = tabCentredLine(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Notifications are disabled for Quorvel — enable them "
                                                                    "in Settings to get plan-limit alerts.")),
                               CardStyle::caption(), CardLabel::Tone::primary, "dataPlanPermissionNotice");
    // Names a member of SystemColors instead of a finished colour. The ring is given finished
    // colours, so refresh() has to set those again when the scheme changes.
    m_permission->setHue(&SystemColors::orange);
    column->addWidget(m_permission);
    m_notRecorded = tabCentredLine(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Another copy of Quorvel records this computer's "
                                                                     "network use, so its figures are not recorded here.")),
                                CardStyle::caption(), CardLabel::Tone::secondary, "dataPlanNotRecorded");
    column->addWidget(m_notRecorded);

    // The cycle's days.
    m_cycleArea = new QWidget;
    auto* cycle = new QVBoxLayout(m_cycleArea);
    cycle->setContentsMargins(0, 0, 0, 0);
    cycle->setSpacing(8);
    cycle->addWidget(tabBlockTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This Cycle"))));
    // The chart and the placeholder below it share one place; refresh() shows one of them and
    // hides the other.
    m_chart = new NetworkUsageChart({}, networkUsageFigures::Filter::cellular, false);
    cycle->addWidget(m_chart);
    m_chartPlaceholder = new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No cellular use this cycle")),
                                       CardStyle::callout(), CardLabel::Tone::secondary);
    m_chartPlaceholder->setObjectName(QStringLiteral("dataPlanChartPlaceholder"));
    m_chartPlaceholder->setAlignment(Qt::AlignCenter);
    m_chartPlaceholder->setMinimumHeight(NetworkUsageChart::placeholderHeight / 2);
    cycle->addWidget(m_chartPlaceholder);
    column->addWidget(m_cycleArea);

    // The speed test.
    auto* speed = new QVBoxLayout;
    speed->setSpacing(10);
    speed->addWidget(tabBlockTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Speed Test & Session History"))));
    m_speedTest = new SpeedTestSection(speedTest);
    speed->addWidget(m_speedTest);
    column->addLayout(speed);
    column->addStretch(1);

    // changed() reports only later changes, so the first filling needs the direct call that
    // follows. That call must come after all widgets exist, since refresh() touches nearly all of
    // them.
    connect(m_model, &DataPlanTabModel::changed, this, &DataPlanTabView::refresh);
    refresh();
}

DataPlanTabView::~DataPlanTabView()
{
    // The sheet edits a copy; it goes with the screen it was opened from.
    if (m_settings)
        m_speedDeps.sheets.dismiss(m_settings);
}

void DataPlanTabView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The returned future is not needed: the loading state and the new days reach refresh()
    // through the model's changed().
    m_model->load();
}

bool DataPlanTabView::event(QEvent* event)
{
    // The base class goes first, so that refresh() reads the colours after the widget has taken in
    // the change.
    const bool handled = QWidget::event(event);
    // The ring's colour is the scheme's.
    if (event->type() == ViewEnvironment::changeEventType() || event->type() == QEvent::ParentChange)
        refresh();
    return handled;
}

void DataPlanTabView::refresh()
{
    // Kept in a member so that figures() returns what was last drawn, not what the model would
    // work out at a later moment. Without a plan these are the default plan's figures, written
    // into hidden labels.
    m_figures = m_model->figures();
    const bool hasPlan = m_model->hasPlan();
    m_noPlanArea->setVisible(!hasPlan);
    m_summaryArea->setVisible(hasPlan);
    m_cycleArea->setVisible(hasPlan);
    if (!hasPlan) {
        // Only an answer of false brings the headline about this computer; in all other cases the
        // neutral one is used.
        const bool knownWithout = m_model->store().hasMobileBroadband() == false;
        m_noPlanTitle->setText(knownWithout ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer has no mobile broadband"))
                                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No data plan set up")));
        m_noPlanText->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No plan is tracked until you set one. If you share a "
                                                                   "phone's connection or use another metered link, you "
                                                                   "can set its plan by hand.")));
    }
    const SystemColors colors = ViewEnvironment::colors(this);
    m_ring->setValue(m_figures.ringFraction, m_figures.centerLabel);
    // A gradient of one colour paints the ring evenly. The colour follows the full share, so at
    // 1.2 plans the ring is simply full and red.
    m_ring->setGradient({tabRingColor(m_figures.ringHue, colors)});
    m_usage->setText(m_figures.usageLine);
    m_daysLeft->setText(m_figures.daysLeftLine);
    m_projection->setText(m_figures.projectionLine.value_or(QString()));
    m_projection->setVisible(m_figures.projectionLine.has_value());
    m_permission->setVisible(m_model->notificationPermissionDenied());
    m_notRecorded->setVisible(!m_model->recordsHere());
    m_chart->setInputs(m_figures.cycleDays, networkUsageFigures::Filter::cellular, false);
    // The last figures stay, dimmed, while newer ones load.
    m_chart->setDimmed(m_model->isLoading());
    // Days without cellular bytes may still be in the list, so the flag decides here and not
    // whether the list is empty.
    m_chart->setVisible(m_figures.hasCellularUse);
    m_chartPlaceholder->setVisible(!m_figures.hasCellularUse);
}

QString DataPlanTabView::noPlanText() const
{
    // isVisibleTo() asks whether the area would show if this view did, so the answer is right even
    // before the view is on screen. isVisible() would be false until then.
    return m_noPlanArea->isVisibleTo(this) ? m_noPlanTitle->text() : QString();
}

QString DataPlanTabView::projectionText() const
{
    // Hidden parents up to this view count too, so the text is also empty when the whole summary
    // area is hidden for want of a plan.
    return m_projection->isVisibleTo(this) ? m_projection->text() : QString();
}

QString DataPlanTabView::permissionNoticeText() const
{
    return m_permission->isVisibleTo(this) ? m_permission->text() : QString();
}

QString DataPlanTabView::notRecordedText() const
{
    return m_notRecorded->isVisibleTo(this) ? m_notRecorded->text() : QString();
}

QString DataPlanTabView::chartPlaceholderText() const
{
    return m_chartPlaceholder->isVisibleTo(this) ? m_chartPlaceholder->text() : QString();
}

DataPlanSettingsView* DataPlanTabView::settingsSheet() const
{
    // A closed sheet lingers until it is deleted.
    return m_settings && m_settings->isVisible() ? m_settings.data() : nullptr;
}

void DataPlanTabView::openSettings()
{
    // Asks settingsSheet() and not the bare pointer: a second click must not open a second sheet,
    // but one that is closed and not yet deleted must not block a new one.
    if (settingsSheet())
        return;
    // Taken as local references so that the callbacks below can capture them without capturing the
    // view.
    DataPlanPreferencesStore& store = m_model->store();
    DataPlanNotifier& notifier = m_model->notifier();
    DataPlanSettingsView::Dependencies sheet;
    // Saving goes to the store, which outlives the screen.
    sheet.onSave = [&store](const DataPlanPreferences& edited) {
        qCDebug(lcDataPlan) << "data plan saved:" << edited.planSizeGB << "GB";
        store.update(edited);
    };
    // A refusal may come after the sheet, or the screen, closed: it reaches
    // the screen's state only while that is still there.
    sheet.onPermissionDenied = [model = QPointer<DataPlanTabModel>(m_model)] {
        if (model)
            model->reportPermissionDenied();
    };
    // The notifier is held by reference, so it has to live for as long as the sheet may ask for
    // permission.
    sheet.requestPermission = [&notifier] { return notifier.requestAuthorizationIfNeeded(); };
    // Read once, at opening; an operator detected while the sheet is up does not alter its
    // automatic row.
    sheet.detectedCarrier = ConnectionNaming(store, m_speedDeps.settings).lastDetectedCarrier();
    // Uses preferences() and not plan(), so the sheet has values to start from when no plan is in
    // force, as with the set-up button.
    m_settings = DataPlanSettingsView::present(m_speedDeps.sheets, this, store.preferences(), std::move(sheet));
    qCDebug(lcDataPlan) << "data plan settings opened";
}

} // namespace quorvel
