/*
 * Builds the overview as one column and feeds its cards from a single stored set of readings. New
 * inputs, a new scheme, a new speed test record and a changed network preference lead to
 * refresh(), which works out fresh figures; inputs that arrive while the view is hidden are stored
 * and marked stale until it shows. Width takes a separate path: chipFitFor() decides how the chips
 * can sit, fitChips() applies that, and heightForWidth() predicts what it does to the height.
 * Clicks on the chips, and on the cards given an opens() action, end in select().
 */
#include "Quorvel/Dashboard/OverviewTabView.h"

#include "Quorvel/Parts/ApplicationIcons.h"
#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Parts/InstantSpeedTest.h"
#include "Quorvel/Dashboard/InstantSpeedTestChip.h"
#include "Quorvel/Dashboard/OverviewCardFigures.h"
#include "Quorvel/Dashboard/OverviewGaugeCard.h"
#include "Quorvel/Dashboard/OverviewNetworkCard.h"
#include "Quorvel/Dashboard/OverviewTopAppsCard.h"
#include "Quorvel/Dashboard/SmartInsightsCard.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/MultiDeviceBatteryView.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// sizeHintFor() and paintEvent() both work from these measures, so the room a chip asks for and
// the places it draws at change together.
constexpr double panelChipSymbolSize = 9.5;
constexpr double panelChipPadX = 8;
constexpr double panelChipPadY = 4;
constexpr double chipGap = 4;
// A tight chip shows its title alone, on this much less padding on each side, and the row has
// less room between chips.
constexpr double shortcutChipTightening = 2;
constexpr int shortcutChipSpacing = 6;
constexpr int shortcutChipTightSpacing = 3;

QFont chipTitleFont()
{
    return QuorvelFont::system(10, QFont::Medium);
}

} // namespace

// The title is kept as the button's text, which is what sizeHintFor() measures and paintEvent()
// draws. The font has to be set on the chip itself because both of them read font().
OverviewShortcutChip::OverviewShortcutChip(OverviewDetailPanel panel, QWidget* parent) : QAbstractButton(parent), m_panel(panel)
{
    setText(title(panel));
    setObjectName(QStringLiteral("overviewChip-") + rawValue(panel));
    setFont(chipTitleFont());
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the chip, but a click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    // Across, the row may squeeze a chip below its hint, down to the symbol's width from
    // minimumSizeHint(); its height stays fixed.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open detailed %@"), {subtitle(panel)}));
}

// fitChips() calls this on every resize, so an unchanged fit returns before it can ask for another
// layout pass. A changed one needs both calls: sizeHint() depends on the fit, and so does the
// drawing.
void OverviewShortcutChip::setFit(Fit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    updateGeometry();
    update();
}

// Takes the fit as an argument so that chipFitFor() can measure looks the chip does not have yet.
// With a title 40 wide, titled takes 8 + 9.5 + 8 + 4 + 40 = 69.5, rounded up to 70; tight takes 2
// * (8 - 2) + 40 = 52; the symbol alone takes 25.5, rounded up to 26. The height is the same in
// all three, which heightForWidth() relies on.
QSize OverviewShortcutChip::sizeHintFor(Fit fit) const
{
    const QFontMetricsF metrics(font());
    const double height = std::max(panelChipSymbolSize, metrics.height()) + 2 * panelChipPadY;
    double width = panelChipPadX + panelChipSymbolSize + panelChipPadX;
    if (fit == Fit::titled)
        width += chipGap + metrics.horizontalAdvance(text());
    else if (fit == Fit::tight)
        width = 2 * (panelChipPadX - shortcutChipTightening) + metrics.horizontalAdvance(text());
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void OverviewShortcutChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    // Half a pixel in on each side, so the one-pixel outline falls on whole pixels and is not cut
    // off at the widget's edge.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = capsule.height() / 2;
    p.setBrush(withOpacity(colors.primary, isDown() ? 0.1 : underMouse() ? 0.07 : 0.04));
    // The outline is white on the dark canvas and a faint ink on the light one.
    const QColor outline = ViewEnvironment::colorScheme(this) == ColorScheme::dark ? QColor(Qt::white) : colors.primary;
    p.setPen(QPen(withOpacity(outline, 0.08), 1));
    p.drawRoundedRect(capsule, radius, radius);
    const QPixmap symbol = SymbolIcons::pixmap(symbolName(m_panel), panelChipSymbolSize, tint(m_panel, colors), devicePixelRatioF());
    if (m_fit == Fit::symbol) {
        p.drawPixmap(QPointF((width() - panelChipSymbolSize) / 2, (height() - panelChipSymbolSize) / 2), symbol);
        return;
    }
    p.setFont(font());
    p.setPen(colors.secondary);
    // The title starts at 8 - 2 = 6 when tight and, after the symbol, at 8 + 9.5 + 4 = 21.5 when
    // titled, matching the widths in sizeHintFor().
    double textX = panelChipPadX - shortcutChipTightening;
    if (m_fit == Fit::titled) {
        p.drawPixmap(QPointF(panelChipPadX, (height() - panelChipSymbolSize) / 2), symbol);
        textX = panelChipPadX + panelChipSymbolSize + chipGap;
    }
    p.drawText(QRectF(textX, 0, width() - textX, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

void OverviewShortcutChip::enterEvent(QEnterEvent* event)
{
    // The fill depends on underMouse(), so entering and leaving each need a repaint.
    update();
    QAbstractButton::enterEvent(event);
}

void OverviewShortcutChip::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

OverviewTabView::OverviewTabView(const OverviewServices& services, OverviewInputs inputs, SelectDetail onSelectDetail, QWidget* parent)
    : QWidget(parent), m_services(services), m_inputs(std::move(inputs)), m_onSelectDetail(std::move(onSelectDetail))
{
    setObjectName(QStringLiteral("overviewTab"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Read before the first refresh(), whose figures carry colours for this scheme; event() later
    // compares against it to notice a change.
    m_scheme = ViewEnvironment::colorScheme(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 14);
    column->setSpacing(12);

    // The bento cards keep room for their shadows around their plates: the
    // insights and the chips stand in by as much, so every edge lines up.
    const QMargins shadow = BentoCardLook::frameMargins();
    auto* insightsRow = new QHBoxLayout;
    insightsRow->setContentsMargins(shadow.left(), 0, shadow.right(), 0);
    m_insights = new SmartInsightsCard(m_services.insightActions, m_services.icons);
    insightsRow->addWidget(m_insights);
    column->addLayout(insightsRow);

    auto* chips = new QHBoxLayout;
    chips->setContentsMargins(shadow.left() + 2, 0, shadow.right() + 2, 0);
    chips->setSpacing(shortcutChipSpacing);
    m_chipRow = chips;
    // The chips are made without a parent and become the view's children when their rows join the
    // column.
    for (OverviewDetailPanel panel : allCases<OverviewDetailPanel>()) {
        auto* chip = new OverviewShortcutChip(panel);
        connect(chip, &QAbstractButton::clicked, this, [this, panel] { select(panel); });
        chips->addWidget(chip, 0, Qt::AlignVCenter);
        m_chips.append(chip);
    }
    // Every chip starts on the first row. fitChips() compares against this count, so it has to
    // match what the layouts really hold.
    m_chipsInFirstRow = m_chips.size();
    // The stretch takes the spare width, keeping the chips at the leading edge. It must stay the
    // last item: fitChips() inserts chips by index in front of it.
    chips->addStretch(1);
    m_chipRowBelow = new QHBoxLayout;
    // Same margins as the first row, since chipFitFor() measures both rows with the first one's.
    m_chipRowBelow->setContentsMargins(chips->contentsMargins());
    m_chipRowBelow->setSpacing(shortcutChipSpacing);
    m_chipRowBelow->addStretch(1);
    auto* chipRows = new QVBoxLayout;
    chipRows->setSpacing(chipRowGap);
    chipRows->addLayout(chips);
    chipRows->addLayout(m_chipRowBelow);
    column->addLayout(chipRows);

    // Each card gets its own closure with the panel copied in, so it stays valid after this local
    // is gone.
    const auto opens = [this](OverviewDetailPanel panel) { return [this, panel] { select(panel); }; };
    CardPreferencesStore& preferences = m_services.preferences;
    const MetricHistoryStore& history = m_services.history;
    m_processor = new OverviewGaugeCard({}, opens(OverviewDetailPanel::system), preferences, history);
    m_memory = new OverviewGaugeCard({}, opens(OverviewDetailPanel::system), preferences, history);
    m_storage = new OverviewGaugeCard({}, opens(OverviewDetailPanel::disk), preferences, history);
    m_battery = new OverviewGaugeCard({}, opens(OverviewDetailPanel::battery), preferences, history);
    InstantSpeedTest& speedTest = m_services.speedTest;
    // The lambda refers to the speed test object itself, not to the local name, so the chip can be
    // made again whenever the card rebuilds its frame.
    m_network = new OverviewNetworkCard({}, opens(OverviewDetailPanel::network), nullptr,
                                        [&speedTest] { return new InstantSpeedTestChip(speedTest); });
    // The empty action is deliberate: this card has no detail screen to open.
    m_thermals = new OverviewGaugeCard({}, {}, preferences, history);
    // The cards' shadow margins already part their plates.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    const QList<QWidget*> cards = gridCards();
    for (qsizetype i = 0; i < cards.size(); ++i) {
        // An explicit minimum overrides the card's own minimum size hint, so a wide card cannot
        // keep the column from narrowing.
        cards[i]->setMinimumWidth(10);
        grid->addWidget(cards[i], int(i / 2), int(i % 2));
    }
    column->addLayout(grid);

    m_topApps = new OverviewTopAppsCard(
        {},
        [icons = m_services.icons](const QString& id) { return icons ? icons->icon(id) : QIcon(); },
        opens(OverviewDetailPanel::system));
    column->addWidget(m_topApps);

    // The devices' batteries, this computer among them, from the same list the
    // devices screen shows; the card follows the list as it changes.
    MultiDeviceBatteryView::Options devices;
    devices.hostBattery = m_inputs.snapshot.battery;
    devices.action = opens(OverviewDetailPanel::devices);
    m_devices = new MultiDeviceBatteryView(m_services.devices, std::move(devices));
    m_devices->setMinimumWidth(10);
    column->addWidget(m_devices);

    // The network card names the newest speed test's ping and takes its
    // colour from the card's theme.
    connect(&m_services.speedTest.store(), &NetworkSpeedTestStore::recordsChanged, this, &OverviewTabView::refresh);
    // Preferences of other kinds are ignored here, because refresh() reads the network card's
    // alone.
    connect(&preferences, &CardPreferencesStore::preferencesChanged, this, [this](MetricKind kind) {
        if (kind == MetricKind::network)
            refresh();
    });
    // Comes last, as refresh() writes to cards that must all exist by now.
    refresh();
}

OverviewTabView::~OverviewTabView() = default;

// The order here decides the places on screen: the constructor puts card i in row i / 2 and column
// i % 2, so the network card, at 4, opens the third row. Call it only after all six cards are
// made.
QList<QWidget*> OverviewTabView::gridCards() const
{
    return {m_processor, m_memory, m_storage, m_battery, m_network, m_thermals};
}

void OverviewTabView::setInputs(OverviewInputs inputs)
{
    // Stored before the visibility check, so inputs() returns the newest readings even while the
    // cards still show older ones.
    m_inputs = std::move(inputs);
    // Nothing is drawn for a closed popover or another tab: the cards take
    // the newest readings when the overview shows again.
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    refresh();
}

// Without a callback a click does nothing.
void OverviewTabView::select(OverviewDetailPanel panel)
{
    if (m_onSelectDetail)
        m_onSelectDetail(panel);
}

// Recomputes all the figures from m_inputs and m_scheme rather than from what changed, so any
// trigger may call it, in any order. Clearing the stale mark first is right because everything
// stored is put on the cards below.
void OverviewTabView::refresh()
{
    m_stale = false;
    const TelemetrySnapshot& s = m_inputs.snapshot;
    m_insights->setInsights(s.insights);
    m_processor->setFigures(OverviewCards::processor(s.cpu, m_inputs.systemInfo, m_inputs.cpuHistory, m_scheme));
    m_memory->setFigures(OverviewCards::memory(s.memory, m_inputs.memoryHistory, m_scheme));
    m_storage->setFigures(OverviewCards::storage(s.disk, m_scheme));
    m_battery->setFigures(OverviewCards::battery(s.battery, s.batteryDiagnostics, s.thermal, m_inputs.batteryHistory, m_scheme));
    m_thermals->setFigures(OverviewCards::thermals(s.gpu, s.thermal, s.fan, m_scheme));

    const std::optional<SpeedTestRecord> newest = m_services.speedTest.store().latestRecord();
    const QString connection = m_services.connectionName ? m_services.connectionName() : QString();
    // The ping is left out both when no test has been recorded and when the newest record has
    // none.
    m_network->setFigures(OverviewNetworkFigures::make(s.network, connection, newest ? newest->pingMillis : std::nullopt,
                                                       m_inputs.networkHistory,
                                                       m_services.preferences.preferences(MetricKind::network).colorTheme, m_scheme));

    const QList<AggregatedProcessInfo> apps = overviewTopApps(s);
    m_topApps->setApps(apps);
    // No placeholder and no gap without applications.
    m_topApps->setVisible(!apps.isEmpty());
}

// Only measures and moves nothing, so heightForWidth() can ask about widths the view does not
// have. Take six chips, each 70 wide titled and 52 tight, margins aside: one row needs 450 titled
// or 327 tight, two rows need 222 titled or 162 tight. A room of 350 gives one tight row, 300
// gives two titled rows and 200 two tight ones.
OverviewTabView::ChipFit OverviewTabView::chipFitFor(int width) const
{
    using Fit = OverviewShortcutChip::Fit;
    const QMargins margins = m_chipRow->contentsMargins();
    const qsizetype count = m_chips.size();
    // The width the chips from `first` up to `end` take on one row.
    const auto needed = [&](Fit fit, int spacing, qsizetype first, qsizetype end) {
        // The lower bound matters for an empty range, which would otherwise count -1 gaps and come
        // out narrower than its margins.
        int total = margins.left() + margins.right() + spacing * int(std::max<qsizetype>(0, end - first - 1));
        for (qsizetype i = first; i < end; ++i)
            total += m_chips[i]->sizeHintFor(fit).width();
        return total;
    };
    // One row of titles where they fit; else two rows of titles (a long
    // language's titles are read, not guessed from their symbols); symbols
    // alone only where not even two rows hold the titles.
    const qsizetype half = (count + 1) / 2;
    // A split equal to the count leaves the second row empty; it then needs only its margins, so
    // the same test serves for a single row.
    const auto fitsIn = [&](Fit fit, int spacing, qsizetype split) {
        return width >= needed(fit, spacing, 0, split) && width >= needed(fit, spacing, split, count);
    };
    if (fitsIn(Fit::titled, shortcutChipSpacing, count))
        return {Fit::titled, shortcutChipSpacing, count};
    if (fitsIn(Fit::tight, shortcutChipTightSpacing, count))
        return {Fit::tight, shortcutChipTightSpacing, count};
    if (fitsIn(Fit::titled, shortcutChipSpacing, half))
        return {Fit::titled, shortcutChipSpacing, half};
    if (fitsIn(Fit::tight, shortcutChipTightSpacing, half))
        return {Fit::tight, shortcutChipTightSpacing, half};
    // Taken without a check, as there is nothing narrower to fall back on.
    return {Fit::symbol, shortcutChipTightSpacing, count};
}

void OverviewTabView::fitChips()
{
    const ChipFit chosen = chipFitFor(width());
    const qsizetype count = m_chips.size();
    // Chips change rows only when the split changes; most resizes need no more than the spacing
    // and fit below.
    if (chosen.firstRow != m_chipsInFirstRow) {
        for (OverviewShortcutChip* chip : m_chips) {
            // Each chip is in just one of the rows, and removing it from the other does nothing.
            // Both rows must be emptied down to their stretch before the indexes below are right.
            m_chipRow->removeWidget(chip);
            m_chipRowBelow->removeWidget(chip);
        }
        for (qsizetype i = 0; i < count; ++i) {
            // With six chips and three on the first row, chip 4 goes to index 4 - 3 = 1 of the row
            // below.
            const bool first = i < chosen.firstRow;
            (first ? m_chipRow : m_chipRowBelow)
                ->insertWidget(int(first ? i : i - chosen.firstRow), m_chips[i], 0, Qt::AlignVCenter);
        }
        m_chipsInFirstRow = chosen.firstRow;
    }
    m_chipRow->setSpacing(chosen.spacing);
    m_chipRowBelow->setSpacing(chosen.spacing);
    for (OverviewShortcutChip* chip : m_chips)
        chip->setFit(chosen.fit);
}

int OverviewTabView::heightForWidth(int width) const
{
    // The chips are moved between their rows once the view has that width:
    // the height asked for beforehand counts the rows they will take.
    const int height = QWidget::heightForWidth(width);
    // Compares the rows the chips would take at the asked width with the rows they stand on now,
    // which the layout's own height already includes.
    const bool twoRowsThen = chipFitFor(width).firstRow < m_chips.size();
    const bool twoRowsNow = m_chipsInFirstRow < m_chips.size();
    if (twoRowsThen == twoRowsNow || m_chips.isEmpty())
        return height;
    // One row more or less changes the height by a chip and the gap: chips 20 high give 20 + 6 =
    // 26.
    const int row = m_chips.first()->sizeHintFor(OverviewShortcutChip::Fit::titled).height() + chipRowGap;
    return height + (twoRowsThen ? row : -row);
}

bool OverviewTabView::event(QEvent* event)
{
    // Figures carry colours resolved for one scheme.
    const QEvent::Type type = event->type();
    // Both can change the answer of chipFitFor(): one the room, the other the measured titles.
    if (type == QEvent::Resize || type == QEvent::FontChange)
        fitChips();
    if ((type == ViewEnvironment::changeEventType() || type == QEvent::ParentChange || type == QEvent::Show)
        && ViewEnvironment::colorScheme(this) != m_scheme) {
        // Has to be updated before refresh(), which resolves colours with it. As refresh() also
        // clears the stale mark, showing the view with a new scheme and stale inputs refreshes
        // once.
        m_scheme = ViewEnvironment::colorScheme(this);
        refresh();
    } else if (type == QEvent::Show && m_stale) {
        refresh();
    }
    return QWidget::event(event);
}

} // namespace quorvel
