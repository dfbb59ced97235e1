/*
 * Shows charge sessions in two stacked areas, a live card for the charge in progress and a list of
 * finished sessions, each refreshed by clearing its layout and making new widgets. A change of the
 * model rebuilds both areas; a new reading or a change of the charge limit touches the live one
 * only. m_live and m_rows point into these layouts, so they are reset whenever the layout is
 * cleared. A deletion goes to the model, and the list follows when the model reports a change.
 */
#include "Quorvel/Power/ChargeSessionView.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Power/BatteryHistoryFigures.h"
#include "Quorvel/Power/BatteryHistoryViewModel.h"
#include "Quorvel/Parts/HistoryParts.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

namespace figures = batteryHistoryFigures;

namespace {

// The arrow brings its own spaces, so the levels are joined to it directly; the dot has none, and
// text that uses it inside a line adds them.
const QString arrow = QStringLiteral(" \u2794 ");
const QString middleDot = QStringLiteral("\u00B7");

} // namespace

// The dependencies hold the model and the charge limit by reference, so both must outlive this
// view.
ChargeSessionView::ChargeSessionView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_deps(std::move(dependencies))
{
    auto* layout = column(this, 12);
    // The live card follows every reading; the history only the model.
    m_liveLayout = new QVBoxLayout;
    m_liveLayout->setContentsMargins(0, 0, 0, 0);
    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(12);
    // The live area is added first and both layouts stay for the view's lifetime, so the card
    // returns above the history however often either is refilled.
    layout->addLayout(m_liveLayout);
    layout->addLayout(m_layout);
    connect(&m_deps.model, &BatteryHistoryViewModel::changed, this, &ChargeSessionView::rebuild);
    // The limit decides the target that the card's remaining time is worked out for, so the card
    // is made again when it changes. The history does not depend on it.
    connect(&m_deps.chargeLimit, &ChargeLimitController::isEnabledChanged, this, &ChargeSessionView::rebuildLive);
    connect(&m_deps.chargeLimit, &ChargeLimitController::targetLimitChanged, this, &ChargeSessionView::rebuildLive);
    // No change has been reported yet, so the first filling is done by hand. Readings come later
    // through setSnapshot.
    rebuild();
}

void ChargeSessionView::setSnapshot(const TelemetrySnapshot& snapshot)
{
    // Compared before the assignment below, after which the two would always be equal. Only the
    // battery part counts, so a change in the rest of the snapshot does not by itself rebuild the
    // card.
    const bool same = snapshot.battery == m_snapshot.battery;
    m_snapshot = snapshot;
    // The elapsed time moves on with each reading even when the battery's does not.
    if (!same || (m_live && m_deps.model.activePendingSession()))
        rebuildLive();
}

// Drops the card and makes a new one only if there is still something to tell, so this one method
// shows, updates and hides it.
void ChargeSessionView::rebuildLive()
{
    clearLayout(m_liveLayout);
    // Cleared at once, so that liveCard() returns null, not the removed card, when the condition
    // below fails.
    m_live = nullptr;
    const std::optional<BatterySample>& battery = m_snapshot.battery;
    // The snapshot describes this computer, so its card has no place while the filter shows
    // another device. The optional is tested before it is dereferenced.
    if (m_deps.model.isLocalOrAllFilter() && battery && battery->isCharging()) {
        m_live = makeLiveCard(*battery);
        m_liveLayout->addWidget(m_live);
    }
}

void ChargeSessionView::rebuild()
{
    // The live card also depends on the model, through the filter and the pending session, so a
    // model change has to redo it too.
    rebuildLive();
    clearLayout(m_layout);
    // These pointers belong to rows that have just been cleared and must not be handed out by
    // rows() any more.
    m_rows.clear();
    const BatteryHistoryViewModel& model = m_deps.model;

    // The count in the header and the rows below come from this one list, so they agree. Sessions
    // without a gain are in neither.
    const QList<BatteryChargeSessionPoint> sessions = model.sessionsWithGain();
    auto* header = new QWidget;
    auto* headerRow = row(header, 6);
    headerRow->setContentsMargins(4, 0, 4, 0);
    headerRow->addWidget(sectionTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CHARGE HISTORY"))));
    headerRow->addStretch();
    headerRow->addWidget(new TintLabel(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n Sessions"), sessions.size()),
                                       CardStyle::caption2(QFont::Medium), HistoryTint::secondary));
    m_layout->addWidget(header);

    // The header stays above the empty state with a count of 0, and m_rows stays empty.
    if (sessions.isEmpty()) {
        m_layout->addWidget(makeEmptyState());
        return;
    }
    auto* list = new QWidget;
    auto* listLayout = column(list, 10);
    // Keeps the model's order, so m_rows matches the rows from top to bottom.
    for (const BatteryChargeSessionPoint& s : sessions) {
        QWidget* r = makeRow(s);
        m_rows.append(r);
        listLayout->addWidget(r);
    }
    m_layout->addWidget(list);
}

// Combines three sources: the sample gives the present level and power, the model's pending
// session gives the start, and the charge limit gives the target. The card is a still picture of
// that moment; rebuildLive() replaces it to show newer figures.
QWidget* ChargeSessionView::makeLiveCard(const BatterySample& battery)
{
    const BatteryHistoryViewModel& model = m_deps.model;
    const ChargeLimitController& limit = m_deps.chargeLimit;
    const int current = figures::levelPercent(battery);
    // With the alert off no target applies, so the charge is taken to run to 100 %.
    const int target = limit.isEnabled() ? limit.targetLimit() : 100;
    const std::optional<PendingChargeSession>& pending = model.activePendingSession();
    // Without a pending session the start is the present level, which makes the gain 0. With a
    // start of 42 and a level of 57 the gain is 15, shown as 42% to 57% with a "+15%" badge.
    const int start = pending ? int(pending->startPercentage) : current;
    const int gain = current - start;

    auto* card = new HistoryPlate(HistoryTint::green, 0.08, 14);
    card->setOutline(HistoryTint::green, 0.3, 1);
    card->setObjectName(QStringLiteral("liveChargeSession"));
    auto* layout = column(card, 10, 14);

    auto* title = new QHBoxLayout;
    title->setSpacing(6);
    title->addWidget(new TintSymbol(QStringLiteral("bolt.fill"), 12, HistoryTint::green));
    QFont titleFont = CardStyle::caption(QFont::Bold);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    title->addWidget(new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "LIVE CHARGE SESSION")), titleFont, HistoryTint::green));
    title->addStretch();
    // Plugged in but holding its charge: say so rather than "Charging...".
    const QString badge = battery.state == PowerState::charging
                              ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charging..."))
                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Plugged in, not charging"));
    title->addWidget(capsuleBadge(badge, CardStyle::caption2(QFont::Bold), HistoryTint::green, HistoryTint::green, 0.15, 8, 2));
    layout->addLayout(title);

    auto* level = new QHBoxLayout;
    level->setSpacing(12);
    level->addWidget(new TintLabel(QString::number(start) + QStringLiteral("%") + arrow + QString::number(current) + QStringLiteral("%"),
                                   QuorvelFont::system(17, QFont::Black), HistoryTint::plain));
    // A level that has not risen, or has fallen while plugged in, gets no badge; a drop from 57 to
    // 56 would otherwise read "+-1%".
    if (gain >= 1)
        level->addWidget(capsuleBadge(QStringLiteral("+%1%").arg(gain), CardStyle::caption(QFont::Bold), HistoryTint::onAccent,
                                      HistoryTint::green, 1.0, 8, 4));
    level->addStretch();
    // The sample may have no power rate to give, in which case the level stands alone.
    if (const auto rate = battery.powerRateText())
        level->addWidget(new TintLabel(*rate, CardStyle::caption(QFont::Bold), HistoryTint::green));
    layout->addLayout(level);

    // Both values are optional, and the time line is left out only when neither is there, so that
    // no empty row takes up space.
    const std::optional<QString> remaining = figures::liveRemainingText(battery, limit.isEnabled(), target);
    if (pending || remaining) {
        auto* time = new QHBoxLayout;
        time->setSpacing(8);
        const QFont font = CardStyle::caption(QFont::Medium);
        if (pending) {
            auto* group = new QHBoxLayout;
            group->setSpacing(4);
            group->addWidget(new TintSymbol(QStringLiteral("clock.arrow.circlepath"), 10, HistoryTint::secondary));
            // Measured once, against the clock passed in. The label does not tick, which is why
            // setSnapshot rebuilds the card for an unchanged battery while a session is pending.
            const double seconds = m_deps.clock().secondsSince(pending->startDate);
            group->addWidget(new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Elapsed: %@"), {figures::elapsedText(seconds)}),
                                           font, HistoryTint::secondary));
            time->addLayout(group);
        }
        if (remaining) {
            time->addWidget(new TintLabel(middleDot, font, HistoryTint::tertiary));
            auto* group = new QHBoxLayout;
            group->setSpacing(4);
            group->addWidget(new TintSymbol(QStringLiteral("hourglass"), 10, HistoryTint::secondary));
            group->addWidget(new TintLabel(*remaining, font, HistoryTint::secondary));
            time->addLayout(group);
        }
        time->addStretch();
        layout->addLayout(time);
    }
    auto* note = new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "When disconnected, this session will be recorded with "
                                                                    "start-end percentages and total duration.")),
                               CardStyle::caption2(), HistoryTint::secondary);
    note->setWordWrap(true);
    layout->addWidget(note);
    return card;
}

// Makes one history row of three lines: date, level flow and gain; then duration and power source;
// then the device. The deletion is attached to the row as an action.
QWidget* ChargeSessionView::makeRow(const BatteryChargeSessionPoint& session)
{
    auto* plate = new HistoryPlate(HistoryTint::plain, 0.06, 12);
    // The session's id as the object name ties the widget to its record, so a row can be found by
    // id.
    plate->setObjectName(session.id.toString(QUuid::WithoutBraces));
    auto* layout = row(plate, 12, 12);
    auto* bolt = new TintSymbol(QStringLiteral("bolt.circle.fill"), 18, HistoryTint::green, 28);
    layout->addWidget(bolt, 0, Qt::AlignVCenter);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(3);

    auto* first = new QHBoxLayout;
    first->addWidget(new TintLabel(figures::recordDateText(session.endDate), CardStyle::subheadline(QFont::DemiBold), HistoryTint::plain));
    first->addStretch();
    first->addWidget(new TintLabel(session.displayFlow(), CardStyle::subheadline(QFont::Black), HistoryTint::plain));
    first->addSpacing(6);
    first->addWidget(capsuleBadge(session.formattedDelta(), CardStyle::caption2(QFont::Bold), HistoryTint::onAccent, HistoryTint::green,
                                  1.0, 6, 2));
    lines->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(6);
    second->addWidget(new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Duration: %@"), {session.formattedDuration()}),
                                    CardStyle::caption(QFont::Medium), HistoryTint::secondary));
    second->addWidget(new TintLabel(middleDot, CardStyle::caption(), HistoryTint::tertiary));
    second->addWidget(new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "AC Power")), CardStyle::caption(), HistoryTint::secondary));
    second->addStretch();
    lines->addLayout(second);

    auto* third = new QHBoxLayout;
    third->setSpacing(4);
    // A session of this computer takes the model's icon for it; for another device the icon is
    // derived from the recorded model and name.
    const QString icon = m_deps.model.isThisDevice(session) ? m_deps.model.localDeviceIcon()
                                                            : figures::sessionDeviceIcon(session.deviceModel, session.deviceName);
    third->addWidget(new TintSymbol(icon, 9, HistoryTint::tertiary));
    // Takes the first that is neither missing nor empty: name, model, then the general word. An
    // empty name with the model "Tablet 5" shows "Tablet 5".
    QString device = session.deviceName && !session.deviceName->isEmpty()     ? *session.deviceName
                     : session.deviceModel && !session.deviceModel->isEmpty() ? *session.deviceModel
                                                                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device"));
    // The system version is added to whichever of the three was chosen, with the dot between them.
    if (session.osVersion)
        device += QStringLiteral(" ") + middleDot + QStringLiteral(" ") + *session.osVersion;
    third->addWidget(new TintLabel(device, QuorvelFont::system(9.5, QFont::Normal), HistoryTint::tertiary));
    third->addStretch();
    lines->addLayout(third);
    layout->addLayout(lines, 1);

    // The plate is the action's parent, so the action is destroyed together with its row.
    auto* remove = new QAction(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete Session")), plate);
    // Copied because `session` refers to an element of the list local to rebuild(), which is gone
    // by the time the user opens the menu.
    const QUuid id = session.id;
    connect(remove, &QAction::triggered, this, [this, id] {
        // Without a confirm callback the answer counts as yes. The test also keeps an empty
        // std::function from being called, which would throw.
        const bool yes = !m_deps.confirm
                         || m_deps.confirm(this, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete this charge session?")),
                                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "It is removed from this computer and from "
                                                                                "your other devices for good.")));
        // If the model reports its change from within this call, rebuild() replaces the rows, so
        // nothing after it should use the plate.
        if (yes)
            m_deps.model.deleteSession(id);
    });
    plate->addAction(remove);
    // With this policy Qt builds the context menu from the widget's own actions; under the default
    // policy the action added above would not be offered.
    plate->setContextMenuPolicy(Qt::ActionsContextMenu);
    return plate;
}

// Stands in for the list when no session gained charge, with wording that depends on the filter.
QWidget* ChargeSessionView::makeEmptyState()
{
    auto* plate = new HistoryPlate(HistoryTint::plain, 0.06, 14);
    plate->setObjectName(QStringLiteral("noChargeSessions"));
    auto* layout = column(plate, 12);
    // Replaces the even margin set by column() with wider sides.
    layout->setContentsMargins(24, 20, 24, 20);
    auto* symbol = new TintSymbol(QStringLiteral("bolt.badge.clock"), 38, HistoryTint::secondary);
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    auto* title = new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Charge Sessions Recorded Yet")),
                                QuorvelFont::system(13, QFont::DemiBold), HistoryTint::plain);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    const BatteryHistoryViewModel& model = m_deps.model;
    // The hint about connecting the charger fits only where this computer's sessions are shown;
    // under another device's filter the text names that filter instead.
    const QString text = model.isLocalOrAllFilter()
                             ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "When you connect and disconnect your charger, each session is "
                                                                    "automatically recorded here with percentages and duration."))
                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No charge sessions recorded for %@ yet."), {model.selectedFilter()});
    auto* message = new TintLabel(text, CardStyle::caption(), HistoryTint::secondary);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignHCenter);
    layout->addWidget(message);
    return plate;
}

} // namespace quorvel
