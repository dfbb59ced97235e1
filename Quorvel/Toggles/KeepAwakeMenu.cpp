/*
 * Fills a menu with the controls of a keep-awake controller: on and off, mode, timed sessions,
 * sessions bound to an application, and automatic triggers. fill() reads the controller once for
 * captions and ticks, so they show the state at that moment and a later change needs another
 * fill(). Each item's action calls back into the controller, which is held by reference and must
 * outlive the menu. chooseApplication() serves the item that picks a desktop file and can also be
 * called directly.
 */
#include "Quorvel/Toggles/KeepAwakeMenu.h"

#include "Quorvel/Toggles/MenuItems.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

#include <QFileDialog>
#include <QMenu>

namespace quorvel {

using toggles::addDestructive;
using toggles::addItem;
using toggles::addNote;
using toggles::addTicked;
using toggles::menuText;

namespace {

bool isTargetTicked(const KeepAwakeController& keepAwake, const KeepAwakeAppTarget& target)
{
    // Targets are matched by bundle identifier, so a differing display name does not lose the
    // tick. A bound target without an active session stays unticked.
    const std::optional<KeepAwakeAppTarget> bound = keepAwake.untilAppTarget();
    return keepAwake.isActive() && bound && bound->bundleIdentifier == target.bundleIdentifier;
}

void addApplications(QMenu& menu, KeepAwakeController& keepAwake, const QList<KeepAwakeAppTarget>& targets)
{
    // The action runs long after this loop, so it holds its own copy of the target.
    for (const KeepAwakeAppTarget& target : targets)
        addTicked(menu, menuText(target.name), isTargetTicked(keepAwake, target),
                  [&keepAwake, target] { keepAwake.enableWhileAppRuns(target); });
}

void addApplicationsMenu(QMenu& menu, KeepAwakeController& keepAwake, const KeepAwakeMenu::Dependencies& dependencies)
{
    QMenu* apps = menu.addMenu(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake While App Runs")));
    const QList<KeepAwakeAppTarget> running = keepAwake.availableRunningApps();
    if (running.isEmpty())
        addNote(*apps, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No running apps detected")));
    addApplications(*apps, keepAwake, running);
    apps->addSeparator();
    // Every installed application can make a long list: it is made when its
    // submenu opens, afresh each time.
    QMenu* installed = apps->addMenu(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Installed / Manual Apps")));
    // The submenu is also the connection's context, so the connection ends with it. Without
    // clear(), a second opening would list each application twice.
    QObject::connect(installed, &QMenu::aboutToShow, installed, [installed, &keepAwake] {
        installed->clear();
        const QList<KeepAwakeAppTarget> all = keepAwake.discoverAvailableApps(true);
        if (all.isEmpty())
            addNote(*installed, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No apps discovered")));
        addApplications(*installed, keepAwake, all);
    });
    // The dependencies are copied into the action because the caller's reference may be gone by
    // the time the item is chosen.
    addItem(*apps, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose Application…")),
            [&keepAwake, dependencies] { KeepAwakeMenu::chooseApplication(keepAwake, dependencies); });
}

void addTriggersMenu(QMenu& menu, KeepAwakeController& keepAwake, const KeepAwakeMenu::Dependencies& dependencies)
{
    QMenu* triggers = menu.addMenu(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Smart Triggers (Wi-Fi / Download)")));
    const bool anyWiFi = keepAwake.wifiTriggerMode() == KeepAwakeWiFiTriggerMode::anyWiFi;
    // Choosing the ticked item turns the trigger off. From any other mode, specificSSIDs included,
    // the item is unticked and choosing it switches to anyWiFi.
    addTicked(*triggers, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "While on Any Wi-Fi")), anyWiFi, [&keepAwake, anyWiFi] {
        keepAwake.setWifiTriggerMode(anyWiFi ? KeepAwakeWiFiTriggerMode::off : KeepAwakeWiFiTriggerMode::anyWiFi);
    });
    const std::optional<QString> network = dependencies.currentWiFiName ? dependencies.currentWiFiName() : std::nullopt;
    // Without a name source, or with a name of nothing but spaces, the item is left out. Trimming
    // serves this test alone: the name is shown and watched exactly as reported.
    if (network && !network->trimmed().isEmpty()) {
        addItem(*triggers, menuText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep Awake on Wi-Fi \"%@\""), {*network})),
                [&keepAwake, name = *network] {
                    // The name goes in before the mode changes, so the controller already knows
                    // this network when it starts to look for specific ones.
                    keepAwake.addWatchedWiFiSSID(name);
                    keepAwake.setWifiTriggerMode(KeepAwakeWiFiTriggerMode::specificSSIDs);
                });
    }
    const bool downloads = keepAwake.networkTriggerEnabled();
    // The threshold is shown with one decimal and a point in every locale: 2 reads "2.0".
    addTicked(*triggers,
              kit::tr(QT_TRANSLATE_NOOP("Quorvel", "While Download ≥ %@ MB/s"),
                      {QString::asprintf("%.1f", keepAwake.networkTriggerThresholdMBps())}),
              downloads, [&keepAwake, downloads] { keepAwake.setNetworkTriggerEnabled(!downloads); });
    const KeepAwakeSchedule schedule = keepAwake.schedule();
    addTicked(*triggers, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Weekly Schedule (%@)"), {schedule.summaryText()}),
              schedule.isEnabled, [&keepAwake, schedule] {
                  // The captured schedule is const inside the action, so the flip is made on a
                  // second copy; everything but isEnabled goes back as it was read.
                  KeepAwakeSchedule flipped = schedule;
                  flipped.isEnabled = !schedule.isEnabled;
                  keepAwake.setSchedule(flipped);
              });
}

} // namespace

void KeepAwakeMenu::fill(QMenu& menu, KeepAwakeController& keepAwake, const Dependencies& dependencies)
{
    // Emptying first lets the same menu be filled again without doubled items.
    menu.clear();
    const bool active = keepAwake.isActive();
    const QString preferred = shortTitle(keepAwake.preferredMode());

    // Both captions lead to the same toggle() call; the state read above decides only the wording.
    addItem(menu,
            active ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Turn Off"))
                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Toggle Now (%@)"), {preferred}),
            [&keepAwake] { keepAwake.toggle(KeepAwakeDuration::indefinite); });
    menu.addSeparator();

    QMenu* modes = menu.addMenu(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mode: %@"), {preferred}));
    for (KeepAwakeMode mode : allCases<KeepAwakeMode>())
        addTicked(*modes, title(mode), mode == keepAwake.preferredMode(), [&keepAwake, mode] { keepAwake.setActiveMode(mode); });

    QMenu* timed = menu.addMenu(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Timed Session")));
    // A duration is ticked only for a session the user started. One begun by a trigger leaves all
    // of them unticked, even if its current duration equals one in the list.
    const bool manual = active && keepAwake.sessionSource() == KeepAwakeSessionSource::manual;
    for (KeepAwakeDuration duration : allCases<KeepAwakeDuration>())
        addTicked(*timed, displayName(duration), manual && keepAwake.currentDuration() == duration,
                  [&keepAwake, duration] { keepAwake.enable(duration); });

    addApplicationsMenu(menu, keepAwake, dependencies);
    addTriggersMenu(menu, keepAwake, dependencies);

    if (const std::optional<QString> reason = keepAwake.lastAutoStopReason()) {
        menu.addSeparator();
        addNote(menu, menuText(*reason));
    }
    if (active) {
        menu.addSeparator();
        // Unlike the first item, this never counts as the user switching an
        // automatic session off.
        addDestructive(menu, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Turn Off")), QStringLiteral("power"),
                       [&keepAwake] { keepAwake.disable(); });
    }
}

void KeepAwakeMenu::chooseApplication(KeepAwakeController& keepAwake, const Dependencies& dependencies)
{
    // A picker handed in replaces the file dialog. A cancelled dialog returns an empty string,
    // which becomes "no file" here.
    const auto pick = [&dependencies]() -> std::optional<QString> {
        if (dependencies.pickDesktopFile)
            return dependencies.pickDesktopFile();
        const QString file = QFileDialog::getOpenFileName(
            nullptr, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Select Application for Keep Awake")),
            QStringLiteral("/usr/share/applications"),
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Applications")) + QStringLiteral(" (*.desktop)"));
        if (file.isEmpty())
            return std::nullopt;
        return file;
    };
    // With a guard, the picker runs inside whileModal(), which passes its result on; without one
    // it runs directly.
    const std::optional<QString> file = dependencies.dismissGuard ? dependencies.dismissGuard->whileModal(pick) : pick();
    // A picker that was handed in may return an empty path instead of no value, so both count as
    // cancelled.
    if (!file || file->isEmpty())
        return;
    // If the controller yields no target for the file, no session starts.
    if (const std::optional<KeepAwakeAppTarget> target = keepAwake.addManualApp(*file, false))
        keepAwake.enableWhileAppRuns(*target);
}

} // namespace quorvel
