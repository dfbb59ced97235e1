/*
 * Draws the maintenance section as one column of cards and feeds its clicks back to the pane
 * state. A change in the state reaches refresh, which keeps a copy of the data and rebuilds the
 * whole column from that copy. The row builder reads the copy and not the live state, so the copy
 * has to be stored before any row is made. A click on Run goes to the state, and the new data
 * comes back through the same changed signal, so no widget here is updated in place.
 */
#include "Quorvel/Cleaner/MaintenancePane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/MaintenancePaneState.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

// The state is held by reference and used again by later clicks, so it must outlive the pane. The
// column has to exist before the first refresh, which fills it.
MaintenancePane::MaintenancePane(MaintenancePaneState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("maintenancePane"));
    m_slot = column(this, 6);
    connect(&m_state, &MaintenancePaneState::changed, this, [this] { refresh(); });
    refresh(true);
}

void MaintenancePane::refresh(bool force)
{
    // An empty m_shown compares unequal to any data, so nothing is skipped before the first
    // drawing. Afterwards a signal that brings equal data costs only this comparison.
    if (!force && m_shown == m_state.data())
        return;
    // Stored before the column is filled, because makeRow dereferences m_shown.
    m_shown = m_state.data();
    clearLayout(m_slot);
    m_slot->addWidget(makeHeader());
    m_slot->addSpacing(4);
    // Every task gets a row, also one this system does not offer; makeRow decides what such a row
    // shows.
    for (MaintenanceTaskKind kind : allCases<MaintenanceTaskKind>())
        m_slot->addWidget(makeRow(kind));
    // Takes up the spare height, so the rows stay together at the top.
    m_slot->addStretch(1);
}

QWidget* MaintenancePane::makeHeader()
{
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("maintenanceHeader"));
    auto* r = row(8, QMargins(12, 12, 12, 12));
    card->setLayout(r);
    auto* c = new QVBoxLayout;
    c->setSpacing(2);
    // The stretch factor gives the texts the spare width and leaves the info button at the right
    // edge.
    r->addLayout(c, 1);
    r->addWidget(new SectionInfoButton(CleanerSection::maintenance), 0, Qt::AlignTop);
    c->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Database Rebuilders")), CardStyle::subheadline(QFont::Bold),
                                 StorageHue::primary));
    auto* subtitle = new StorageText(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "One click rebuilds what the desktop keeps about your applications, files, fonts and "
                                             "host names. Tasks marked with a lock icon prompt for administrator authorization.")),
        CardStyle::caption2(), StorageHue::secondary);
    subtitle->setWordWrap(true);
    c->addWidget(subtitle);
    return card;
}

QWidget* MaintenancePane::makeRow(MaintenanceTaskKind kind)
{
    // Refers into m_shown, which stays unchanged until the next refresh; nothing queued for later
    // may hold on to it.
    const CleanerMaintenanceData& data = *m_shown;
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
    plate->setObjectName(QStringLiteral("maintenanceRow-") + rawValue(kind));
    auto* c = column(plate, 6, QMargins(10, 10, 10, 10));
    auto* line = row(10);
    auto* symbol = new StorageSymbol(maintenanceTask::icon(kind), 14, StorageHue::blue);
    // One width for all symbols lines up the titles of the rows.
    symbol->setFixedWidth(20);
    line->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* titleLine = row(4);
    auto* title = new StorageText(maintenanceTask::title(kind), CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    title->setObjectName(QStringLiteral("taskTitle"));
    titleLine->addWidget(title);
    if (maintenanceTask::requiresAdmin(kind)) {
        auto* lock = new StorageSymbol(QStringLiteral("lock.fill"), 8, StorageHue::secondary);
        lock->setObjectName(QStringLiteral("lock"));
        lock->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The system asks for an administrator's authorization")));
        titleLine->addWidget(lock, 0, Qt::AlignVCenter);
    }
    titleLine->addStretch(1);
    texts->addLayout(titleLine);
    auto* subtitle = new StorageText(maintenanceTask::subtitle(kind), paneFont(8.5), StorageHue::secondary);
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    line->addLayout(texts, 1);

    const bool offered = maintenanceTask::isOffered(kind);
    // The running task is tested first, so its row shows the spinner in the button's place. With
    // no task running the optional is empty and equals no kind.
    if (data.runningMaintenanceTask == kind) {
        auto* spinner = new StorageSpinner(14);
        spinner->setObjectName(QStringLiteral("taskRunning"));
        line->addWidget(spinner, 0, Qt::AlignVCenter);
    } else if (offered) {
        auto* run = new StoragePlateButton(StoragePlateLook{StorageHue::blue, 0.85, std::nullopt, 0, 6});
        run->setObjectName(QStringLiteral("runTask"));
        const QString runText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Run"));
        // Every button reads just "Run", so the accessible name adds the task's title to tell them
        // apart.
        run->setAccessibleName(runText + QLatin1Char(' ') + maintenanceTask::title(kind));
        auto* label = row(0, QMargins(10, 4, 10, 4));
        label->addWidget(new StorageText(runText, CardStyle::caption(QFont::DemiBold), StorageHue::white));
        run->setLayout(label);
        // Any running task disables the button. While task A runs, row A has the spinner and row B
        // a disabled Run.
        run->setEnabled(!data.runningMaintenanceTask.has_value());
        // Queued, because starting a task changes the state and so rebuilds the column this button
        // sits in; the click has to be over by then. The kind is captured by value and does not
        // depend on the row.
        connect(run, &QAbstractButton::clicked, this, [this, kind] { m_state.runMaintenanceTask(kind); }, Qt::QueuedConnection);
        line->addWidget(run, 0, Qt::AlignVCenter);
    }
    c->addLayout(line);

    // The last outcome; a task this system does not have says so from the start.
    std::optional<MaintenanceTaskOutcome> outcome;
    // A recorded outcome comes before the built-in message for a task that is not offered. An
    // offered task that has not run yet finds neither and gets no outcome line.
    if (const auto found = data.maintenanceOutcomes.constFind(kind); found != data.maintenanceOutcomes.constEnd())
        outcome = *found;
    else if (!offered)
        outcome = MaintenanceTaskOutcome{{}, kind, false, maintenanceTask::unavailableMessage(), {}, true};
    if (outcome) {
        auto* result = row(4);
        // Success is tested first, then unavailability; an outcome with neither is a failure and
        // turns red. The symbol and the object name below follow the same order and must change
        // together with it.
        const StorageHue hue = outcome->succeeded ? StorageHue::green : outcome->unavailable ? StorageHue::secondary : StorageHue::red;
        const QString symbolName = outcome->succeeded     ? QStringLiteral("checkmark.circle.fill")
                                   : outcome->unavailable ? QStringLiteral("info.circle")
                                                          : QStringLiteral("xmark.circle.fill");
        auto* mark = new StorageSymbol(symbolName, 9, hue);
        mark->setObjectName(outcome->succeeded ? QStringLiteral("outcomeDone")
                            : outcome->unavailable ? QStringLiteral("outcomeUnavailable")
                                                   : QStringLiteral("outcomeFailed"));
        result->addWidget(mark, 0, Qt::AlignTop);
        auto* message = new StorageText(outcome->message, paneFont(8.5), StorageHue::secondary);
        message->setObjectName(QStringLiteral("outcomeMessage"));
        // Shows the message literally, even where it contains something that looks like markup.
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        result->addWidget(message, 1);
        c->addLayout(result);
    }
    return plate;
}

} // namespace quorvel
