/*
 * Builds the screen's frame once and then swaps its parts as readings change. setInputs() stores
 * the new readings and refresh() has each part work out its figures; the header, thermals,
 * processor and memory parts compare them with the last ones and rebuild only on a difference.
 * What the user chose (per-core bars, the open list) and the notes on failed actions live in the
 * view, so new readings leave the choices alone. Buttons in the process list lead to perform(),
 * whose process actions report through noteOutcome() and redraw the list.
 */
#include "Quorvel/System/SystemTabView.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Parts/SystemTabParts.h"

#include "QuorvelKit/Care/ProcessManager.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

namespace {

QFont systemFont(double size, QFont::Weight weight = QFont::Normal, double letterSpacing = 0)
{
    QFont font = QuorvelFont::system(size, weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// A place for one exchangeable part. Without margins or spacing an empty slot takes no room. It
// has no parent yet: the layout it is added to takes it over.
QVBoxLayout* slotLayout()
{
    auto* slot = new QVBoxLayout;
    slot->setContentsMargins(0, 0, 0, 0);
    slot->setSpacing(0);
    return slot;
}

// Puts `widget` in `slot` in place of what was there; the old one goes once
// the events under way (a click on one of its buttons) are done.
void replaceIn(QBoxLayout* slot, QWidget* widget)
{
    // takeAt() gives the item to the caller and deleting an item leaves its widget alive, so both
    // are dealt with here. The old widget is hidden first because deleteLater() keeps it around
    // until the event loop runs, where it would show beside its successor.
    while (QLayoutItem* item = slot->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    // A null widget just leaves the slot empty.
    if (widget) {
        slot->addWidget(widget);
        // Shown at once, not with the layout's deferred show: a card laid out
        // in between without it would shrink and grow again, redrawing its
        // shadow twice every pass.
        widget->show();
    }
}

// The tint is turned into a colour here, when the bars are made, and the sparkline keeps that
// colour until it is replaced.
QWidget* historyBars(const QList<HistoryPoint>& history, StorageHue tint, const SystemColors& colors, const char* name)
{
    auto* spark = new Sparkline(history, 24, std::nullopt, storageColor(tint, colors), SparkStyle::bars, {}, colors.green);
    spark->setObjectName(QLatin1String(name));
    spark->setFixedHeight(14);
    auto* fade = new QGraphicsOpacityEffect(spark);
    fade->setOpacity(0.85);
    // The widget takes ownership of the effect, so it goes when the bars go.
    spark->setGraphicsEffect(fade);
    return spark;
}

// The bar and the value have the same object names in every group, so a lookup has to start from
// the group, which is called `name`.
QWidget* usageGroup(const UsageGroupFigures& f, const SystemColors& colors, const char* name)
{
    auto* group = new QWidget;
    group->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 8, StorageHue::secondary), 0, Qt::AlignVCenter);
    row->addWidget(new StorageText(f.title, CardStyle::caption(QFont::Medium), StorageHue::primary));
    row->addStretch(1);
    auto* bar = new SystemUsageBar(f.fraction, f.tint);
    bar->setObjectName(QStringLiteral("usageBar"));
    row->addWidget(bar, 0, Qt::AlignVCenter);
    auto* value = new StorageText(f.valueText, CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    value->setObjectName(QStringLiteral("usageValue"));
    // A fixed width keeps the bars of the rows in line, whether the text is "5%" or "100%".
    value->setFixedWidth(44);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(value);
    column->addLayout(row);
    if (!f.history.isEmpty())
        column->addWidget(historyBars(f.history, f.tint, colors, "historyBars"));
    return group;
}

QWidget* coreGrid(const QList<CoreBarFigures>& cores)
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 6});
    plate->setObjectName(QStringLiteral("coreGrid"));
    auto* grid = new QGridLayout(plate);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    // Adaptive columns of at least 28 points across the card's content (about 400 points).
    constexpr int columns = 12;
    // Fills row by row: the core at index 13 lands in row 1, column 1, and is labelled C14, since
    // labels count from 1. Sixteen cores make a row of twelve and a row of four.
    for (qsizetype i = 0; i < cores.size(); ++i) {
        auto* cell = new QWidget;
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(2);
        column->addWidget(new SystemCoreBar(cores[i].height, cores[i].hue), 0, Qt::AlignHCenter);
        column->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "C%@"), {QString::number(i + 1)}),
                                          systemFont(8), StorageHue::secondary),
                          0, Qt::AlignHCenter);
        cell->setMinimumWidth(28);
        grid->addWidget(cell, int(i / columns), int(i % columns), Qt::AlignCenter);
    }
    return plate;
}

} // namespace

// The order matters: the slots and cards have to exist before refresh() fills them, and m_built
// turns true after that first fill.
SystemTabView::SystemTabView(SystemTabServices services, SystemTabInputs inputs, QWidget* parent)
    : QWidget(parent), m_services(std::move(services)), m_inputs(std::move(inputs))
{
    setObjectName(QStringLiteral("systemTab"));
    // Minimum makes the content's height the least the screen accepts while letting it grow; the
    // stretch at the end takes the surplus.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // The header lines up with the cards' plates, inside the margins the
    // cards keep for their shadows.
    const QMargins frame = BentoCardLook::frameMargins();

    auto* header = new QHBoxLayout;
    header->setContentsMargins(frame.left(), 0, frame.right(), 0);
    header->setSpacing(6);
    // The detail bar above names the screen: the header holds the uptime and the details button.
    m_uptimeSlot = slotLayout();
    header->addLayout(m_uptimeSlot);
    header->addStretch(1);
    auto* info = new SystemSymbolButton(QStringLiteral("info.circle"), 12, StorageHue::secondary);
    info->setObjectName(QStringLiteral("deviceDetailsButton"));
    info->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device Details")));
    m_infoButton = info;
    connect(info, &QAbstractButton::clicked, this, &SystemTabView::presentInfoSheet);
    header->addWidget(info, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_thermalsSlot = slotLayout();
    column->addLayout(m_thermalsSlot);

    // The processor card: its parts sit in slots of their own, so a new
    // reading redraws only what changed and the list keeps its rows.
    auto* processor = new QWidget;
    auto* parts = new QVBoxLayout(processor);
    parts->setContentsMargins(0, 0, 0, 0);
    parts->setSpacing(10);
    // The order in this list is the order on the card from top to bottom. A slot without content,
    // such as the cores while they are hidden, closes up.
    for (QVBoxLayout** slot : {&m_usageLineSlot, &m_cpuSlot, &m_coresSlot, &m_gpuSlot, &m_batterySlot}) {
        *slot = slotLayout();
        parts->addLayout(*slot);
    }
    // Unlike the parts in slots, the list is one lasting widget that is handed new figures.
    m_processList = new ProcessListSection(m_services.icons);
    connect(m_processList, &ProcessListSection::toggleRequested, this, [this] {
        // The processor and memory figures do not depend on this flag, so refreshing the list is
        // enough.
        m_showsEnergyApps = !m_showsEnergyApps;
        refreshProcesses();
    });
    connect(m_processList, &ProcessListSection::actionRequested, this, &SystemTabView::perform);
    parts->addWidget(m_processList);
    m_processorCard = new QuorvelBentoCard(
        BentoCardOptions{QT_TRANSLATE_NOOP("Quorvel", "Processors & Silicon Cores"), QStringLiteral("cpu"), QString(),
                         BentoGlowAccent::amber},
        processor);
    m_processorCard->setObjectName(QStringLiteral("processorCard"));
    column->addWidget(m_processorCard);

    auto* memory = new QWidget;
    // Here the slot is the content widget's own layout, so replaceIn() changes what is inside the
    // card and the card itself stays.
    m_memorySlot = new QVBoxLayout(memory);
    m_memorySlot->setContentsMargins(0, 0, 0, 0);
    m_memorySlot->setSpacing(0);
    m_memoryCard = new QuorvelBentoCard(BentoCardOptions{QT_TRANSLATE_NOOP("Quorvel", "Unified Memory & Top Apps"),
                                                         QStringLiteral("memorychip"), std::nullopt, BentoGlowAccent::blue},
                                        memory);
    m_memoryCard->setObjectName(QStringLiteral("memoryCard"));
    column->addWidget(m_memoryCard);
    // Height the screen is given beyond its content stays below it.
    column->addStretch(1);

    // A freeze or resume anywhere shows at once.
    connect(&m_services.processes, &ProcessManager::frozenProcessesChanged, this, &SystemTabView::refreshProcesses);
    refresh();
    // Until now the flag made each part build without comparing. Without it, figures equal to
    // their defaults would count as already shown: with no memory sample the memory card would
    // never get its caption.
    m_built = true;
}

// The sheet's done callback refers to this view by a bare `this`, so an open sheet is dismissed
// while the view still exists.
SystemTabView::~SystemTabView()
{
    if (m_sheet)
        m_services.sheets.dismiss(m_sheet);
}

// Replaces the readings as a whole: a value missing from `inputs` disappears from the screen and
// is not carried over from the last pass.
void SystemTabView::setInputs(SystemTabInputs inputs)
{
    m_inputs = std::move(inputs);
    refresh();
}

void SystemTabView::refresh()
{
    refreshHeader();
    refreshThermals();
    refreshProcessor();
    refreshMemory();
    refreshProcesses();
}

// The clock is read at each call, so the pill moves on when refresh() runs and not by a timer
// here. While the wording stays the same, say "Up 2d 3h", the existing pill is kept.
void SystemTabView::refreshHeader()
{
    const SystemHeaderFigures figures = SystemHeaderFigures::make(
        m_inputs.systemInfo, m_services.infoSheet.clock ? m_services.infoSheet.clock() : Date::now());
    if (m_built && figures == m_header)
        return;
    m_header = figures;
    if (!figures.uptimeText) {
        // Without a text the pill is removed, so an old uptime cannot linger.
        replaceIn(m_uptimeSlot, nullptr);
        return;
    }
    auto* pill = new QWidget;
    pill->setObjectName(QStringLiteral("uptimePill"));
    auto* line = new QHBoxLayout(pill);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(4);
    line->addWidget(new StorageSymbol(QStringLiteral("clock"), 9, StorageHue::secondary), 0, Qt::AlignVCenter);
    line->addWidget(new StorageText(*figures.uptimeText, systemFont(10, QFont::Medium), StorageHue::secondary));
    replaceIn(m_uptimeSlot, pill);
}

// The card is rebuilt as a whole, since its subtitle and glow are passed in when it is made. The
// comparison keeps that from happening on passes where the state and the shown temperature are
// unchanged.
void SystemTabView::refreshThermals()
{
    const ThermalsFigures f = ThermalsFigures::make(m_inputs.snapshot, m_inputs.hasSnapshot);
    if (m_built && f == m_thermals)
        return;
    m_thermals = f;
    auto* content = new QWidget;
    auto* line = new QHBoxLayout(content);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(10);
    auto* symbol = new StorageSymbol(f.symbol, 14, f.symbolHue);
    // The symbols differ by state; a fixed width keeps the texts from shifting sideways.
    symbol->setFixedWidth(20);
    line->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* headline = new StorageText(f.headline, systemFont(11, QFont::DemiBold), StorageHue::primary);
    headline->setObjectName(QStringLiteral("thermalHeadline"));
    texts->addWidget(headline);
    auto* explanation = new StorageText(f.explanation, systemFont(10), StorageHue::secondary);
    explanation->setObjectName(QStringLiteral("thermalExplanation"));
    explanation->setWordWrap(true);
    texts->addWidget(explanation);
    line->addLayout(texts, 1);
    if (f.batteryText) {
        auto* tile = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
        tile->setObjectName(QStringLiteral("batteryTile"));
        tile->setFixedWidth(76);
        auto* stack = new QVBoxLayout(tile);
        stack->setContentsMargins(0, 8, 0, 8);
        stack->setSpacing(4);
        auto* caption = new QHBoxLayout;
        caption->setSpacing(4);
        // Together with the stretch after the texts this centres the symbol and the word in the
        // tile.
        caption->addStretch(1);
        caption->addWidget(new StorageSymbol(QStringLiteral("battery.100"), 10, f.batteryHue), 0, Qt::AlignVCenter);
        caption->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery")),
                                           CardStyle::caption2(QFont::Medium), StorageHue::secondary));
        caption->addStretch(1);
        stack->addLayout(caption);
        auto* degrees = new StorageText(*f.batteryText, CardStyle::body(QFont::DemiBold), f.batteryHue);
        degrees->setObjectName(QStringLiteral("batteryTemperature"));
        degrees->setAlignment(Qt::AlignCenter);
        stack->addWidget(degrees);
        line->addWidget(tile, 0, Qt::AlignVCenter);
    }
    auto* card = new QuorvelBentoCard(
        BentoCardOptions{QT_TRANSLATE_NOOP("Quorvel", "Thermals & Cooling"), QStringLiteral("thermometer.medium"), f.subtitle, f.glow},
        content);
    card->setObjectName(QStringLiteral("thermalsCard"));
    replaceIn(m_thermalsSlot, card);
}

// Compares piece by piece, so a moving CPU value leaves the graphics and battery rows alone. A
// click on the core switch also ends up here, with the same readings but the other choice.
void SystemTabView::refreshProcessor()
{
    const ProcessorCardFigures f = ProcessorCardFigures::make(m_inputs, m_showsPerCore);
    // Copied before m_processor is overwritten, because the checks below need both versions.
    const ProcessorCardFigures old = m_processor;
    m_processor = f;
    const SystemColors colors = ViewEnvironment::colors(this);
    if (!m_built || f.subtitle != old.subtitle)
        m_processorCard->setSubtitle(f.subtitle);
    // The switch's text is part of the check, so flipping the choice rebuilds the line: "Per-Core"
    // becomes "Hide Cores" while the subtitle and the usage rows stay.
    if (!m_built || f.showsCoreSwitch != old.showsCoreSwitch || f.coreSwitchText != old.coreSwitchText) {
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hardware usage")), CardStyle::caption(),
                                       StorageHue::secondary));
        row->addStretch(1);
        // The old button is about to go with the old line. Without this reset the pointer would
        // still name it when no cores are reported.
        m_coreSwitch = nullptr;
        if (f.showsCoreSwitch) {
            auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 4});
            button->setObjectName(QStringLiteral("coreSwitch"));
            auto* label = new QHBoxLayout(button);
            label->setContentsMargins(0, 0, 0, 0);
            label->addWidget(new StorageText(f.coreSwitchText, systemFont(10, QFont::Medium), StorageHue::blue));
            // This runs inside the button's own click, and refreshProcessor() then replaces that
            // button, which works because replaceIn() defers the deletion.
            connect(button, &QAbstractButton::clicked, this, [this] {
                m_showsPerCore = !m_showsPerCore;
                refreshProcessor();
            });
            m_coreSwitch = button;
            row->addWidget(button);
        }
        replaceIn(m_usageLineSlot, line);
    }
    // The history is part of the comparison, so a new point redraws the row even when the
    // percentage reads the same.
    if (!m_built || f.cpu != old.cpu)
        replaceIn(m_cpuSlot, usageGroup(f.cpu, colors, "cpuGroup"));
    // An empty list means hidden or not reported; either way the grid is taken out.
    if (!m_built || f.cores != old.cores)
        replaceIn(m_coresSlot, f.cores.isEmpty() ? nullptr : coreGrid(f.cores));
    if (!m_built || f.gpu != old.gpu)
        replaceIn(m_gpuSlot, usageGroup(f.gpu, colors, "gpuGroup"));
    // The row comes and goes with the battery reading.
    if (!m_built || f.battery != old.battery)
        replaceIn(m_batterySlot, f.battery ? usageGroup(*f.battery, colors, "batteryGroup") : nullptr);
}

void SystemTabView::refreshMemory()
{
    const MemoryCardFigures f = MemoryCardFigures::make(m_inputs);
    if (m_built && f == m_memory)
        return;
    // Kept for the subtitle check: a change of pressure or history alone rebuilds the content but
    // leaves the card's subtitle untouched.
    const MemoryCardFigures old = m_memory;
    m_memory = f;
    if (!m_built || f.subtitle != old.subtitle)
        m_memoryCard->setSubtitle(f.subtitle);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Memory")), CardStyle::caption(), StorageHue::secondary));
    // Without a memory sample the card holds just the caption above.
    if (f.showsPressure) {
        auto* group = new QVBoxLayout;
        group->setSpacing(4);
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        line->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 8, StorageHue::secondary), 0, Qt::AlignVCenter);
        line->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pressure")), CardStyle::caption(QFont::Medium),
                                        StorageHue::primary));
        auto* pill = new StoragePlate(StoragePlateLook{f.pressureHue, 0.15, std::nullopt, 0, -1});
        pill->setObjectName(QStringLiteral("pressurePill"));
        auto* pillLine = new QHBoxLayout(pill);
        pillLine->setContentsMargins(6, 2, 6, 2);
        pillLine->setSpacing(4);
        pillLine->addWidget(new StorageDot(6, f.pressureHue), 0, Qt::AlignVCenter);
        auto* word = new StorageText(f.pressureWord, systemFont(10, QFont::Bold), f.pressureHue);
        word->setObjectName(QStringLiteral("pressureWord"));
        pillLine->addWidget(word);
        // Keeps the pill at the size of its word, so the stretch after it takes the free width.
        pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        line->addWidget(pill, 0, Qt::AlignVCenter);
        line->addStretch(1);
        auto* usage = new StorageText(f.usageText, CardStyle::caption(QFont::DemiBold), StorageHue::primary);
        usage->setObjectName(QStringLiteral("memoryUsage"));
        line->addWidget(usage);
        group->addLayout(line);
        if (!f.history.isEmpty())
            group->addWidget(historyBars(f.history, f.pressureHue, ViewEnvironment::colors(this), "memoryHistory"));
        column->addLayout(group);
    }
    replaceIn(m_memorySlot, content);
}

// Starts from the manager's frozen applications, clears outdated notes and then makes the rows. It
// runs after new readings, a change in the frozen set, a toggle of the list and an action's
// outcome, and it passes the figures on without comparing them.
void SystemTabView::refreshProcesses()
{
    QSet<qint32> frozen;
    for (const AggregatedProcessInfo& p : m_services.processes.frozenProcesses())
        frozen.insert(p.mainPid);
    // Notes of applications that left the list go with them.
    const QList<AggregatedProcessInfo> shown = displayedProcesses(m_inputs.snapshot, frozen);
    // The loop head has no step because erase() already returns the next entry. Once pid 42 has
    // dropped out of the list its note is gone, so a later process given that number does not
    // inherit it.
    for (auto it = m_notes.begin(); it != m_notes.end();) {
        const qint32 pid = it.key();
        const bool listed = std::any_of(shown.cbegin(), shown.cend(), [pid](const auto& p) { return p.mainPid == pid; });
        it = listed ? std::next(it) : m_notes.erase(it);
    }
    // Has to follow the clean-up, as the notes go into the rows here.
    m_processes = ProcessListFigures::make(m_inputs, m_showsEnergyApps, frozen, m_notes);
    m_processList->setFigures(m_processes);
}

// Leaves at most one note per main pid: success removes an earlier failure, another failure
// overwrites it. `failure` is a translation key whose %@ takes the process name. A note for an
// application no longer listed is dropped again by the refresh.
void SystemTabView::noteOutcome(const AggregatedProcessInfo& process, bool done, const char* failure)
{
    if (done)
        m_notes.remove(process.mainPid);
    else
        m_notes.insert(process.mainPid, kit::tr(failure, {process.name}));
    refreshProcesses();
}

void SystemTabView::perform(ProcessAction action, const AggregatedProcessInfo& process)
{
    ProcessManager& manager = m_services.processes;
    switch (action) {
    case ProcessAction::freeze:
        // The freeze runs while the arguments are evaluated, so its result is known before the
        // note is written.
        noteOutcome(process, manager.freeze(process), QT_TRANSLATE_NOOP("Quorvel", "Could not freeze %@"));
        return;
    case ProcessAction::resume:
        noteOutcome(process, manager.resume(process), QT_TRANSLATE_NOOP("Quorvel", "Could not resume %@"));
        return;
    case ProcessAction::quit: {
        // A stopped program cannot answer its windows' close request: it runs again first.
        if (manager.isFrozen(process.mainPid))
            manager.resume(process);
        // Its windows are asked to close, so it can ask about unsaved work;
        // a program without windows is asked to end.
        const int asked = m_services.closeWindows ? m_services.closeWindows(process) : 0;
        // terminate() is called only when no window was asked: with two windows asked, the request
        // itself counts as done, whether or not the program then closes. Without a closeWindows
        // callback the count is 0 and terminate() decides the outcome.
        noteOutcome(process, asked > 0 || manager.terminate(process, false), QT_TRANSLATE_NOOP("Quorvel", "Could not quit %@"));
        return;
    }
    case ProcessAction::forceQuit: {
        // Without a way to ask, nothing is ended: a forced end needs an explicit yes.
        if (!m_services.confirm)
            return;
        const QString title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Force quit %@?"), {process.name});
        const QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (process %@) is ended at once. Work it has not saved is lost."),
                                     {process.name, QString::number(process.mainPid)});
        // Declining leaves the process and any earlier note as they are.
        if (!m_services.confirm(this, title, text, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Force Quit"))))
            return;
        noteOutcome(process, manager.terminate(process, true), QT_TRANSLATE_NOOP("Quorvel", "Could not force quit %@"));
        return;
    }
    case ProcessAction::showInFileManager:
        // Does nothing without a known path or a reveal callback, and leaves no note in either
        // case.
        if (m_services.reveal && process.executablePath)
            m_services.reveal(*process.executablePath);
        return;
    }
}

void SystemTabView::presentInfoSheet()
{
    // One sheet at a time: another click while it is open has no effect.
    if (m_sheet)
        return;
    // The sheet gets its own copy of the system information, so readings that arrive later do not
    // change an open sheet.
    auto* sheet = new SystemInfoSheet(m_inputs.systemInfo, m_services.infoSheet, [this] {
        if (m_sheet)
            m_services.sheets.dismiss(m_sheet);
    });
    // Set before presenting, so both callbacks find the sheet from the start and a close during
    // present() is not overwritten afterwards.
    m_sheet = sheet;
    // The sheet may close after the screen went (the popover changed screens).
    m_services.sheets.present(this, sheet, [self = QPointer<SystemTabView>(this)] {
        if (self)
            self->m_sheet = nullptr;
    });
}

} // namespace quorvel
