/*
 * Collects what the settings window reads and does into one PreferencesServices value and hands it
 * to the window's controller. Whatever exists at construction is set at once, as pointers or as
 * functions that ask when called. What the launch makes later is filled in by a second function,
 * run when the window is made. Dialogs run under the screens' dismiss guard, and the permission
 * probe works on the thread pool and answers through a future watcher. Finally the screens get a
 * function that shows the window, which the destructor takes back.
 */
#include "Quorvel/App/PreferencesAssembly.h"

#include "Quorvel/Shell/AppLanguageStore.h"
#include "Quorvel/App/CaptureAssembly.h"
#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/App/KitGraph.h"
#include "Quorvel/App/LanAssembly.h"
#include "Quorvel/App/PrivacyAssembly.h"
#include "Quorvel/App/QuorvelVersion.h"
#include "Quorvel/App/ScreenCommons.h"
#include "Quorvel/App/ScreenFactory.h"
#include "Quorvel/App/ShortcutsAssembly.h"
#include "Quorvel/App/SyncAssembly.h"
#include "Quorvel/Media/ModuleUses.h"
#include "Quorvel/Media/ProgramModule.h"
#include "Quorvel/Settings/SessionPermissionProbe.h"
#include "Quorvel/Settings/PreferencesWindowController.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"

#include "QuorvelKit/Care/AlertRulesController.h"
#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "QuorvelKit/Platform/AccountPairing.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopNotificationSettings.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalScreenCast.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgAutostartLoginItem.h"
#include "QuorvelKit/Platform/Linux/Desktop/XdgDefaultApplication.h"
#include "QuorvelKit/Platform/Linux/X11/X11UserActivitySource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbWindowPlacement.h"
#include "QuorvelKit/Stores/FeatureVisibilityStore.h"
#include "QuorvelKit/Stores/LaunchAtLoginPreference.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFileDialog>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <QProcessEnvironment>

namespace quorvel {

PreferencesAssembly::PreferencesAssembly(const KitGraph& kit, Parts parts, AppLanguageStore& language)
    : m_screens(parts.screens), m_notificationSettings(std::make_unique<DesktopNotificationSettings>())
{
    ScreenFactory& screens = parts.screens;
    PreferencesServices services;
    services.settings = kit.settings;
    services.updater = &screens.updater();
    services.colorScheme = &DesktopColorScheme::shared();
    // The package carries one version; it has no separate build number.
    services.shortVersion = QStringLiteral(QUORVEL_VERSION);
    // "mailto" links go to the program the desktop set up for them (xdg-email asks the same table).
    services.hasMailProgram = [] {
        return XdgDefaultApplication::idFor(QStringLiteral("x-scheme-handler/mailto")).has_value();
    };
    services.launchAtLogin = &LaunchAtLoginPreference::shared();
    services.autostartFolder = XdgAutostartLoginItem::defaultAutostartFolder();
    services.language = &language;
    services.menuBar = &screens.menuBarPreferences();
    services.visibility = &FeatureVisibilityStore::shared();
    // Asked of the window manager when the modules are shown, on a connection of its own.
    services.windowSnapUnavailable = [placement = std::make_shared<XcbWindowPlacement>(
                                          X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment()))] {
        // The shared pointer keeps one placement object, and with it one connection, alive through
        // copies of this function and repeated questions.
        return placement->unavailableReason();
    };
    services.cards = &screens.cardPreferences();
    // The folder dialog holds the popover open while it asks, as every dialog of ours does.
    services.chooseFolder = [&screens](QWidget* parent, const QString& start) -> std::optional<QString> {
        const QString chosen = screens.dismissGuard().whileModal([&] {
            return QFileDialog::getExistingDirectory(
                parent, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose where Quorvel saves screenshots.")), start);
        });
        // Qt returns an empty string for a cancelled dialog. It becomes no value here, so that the
        // caller cannot store an empty path as the chosen folder.
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
    // The alerts and what they are sent through.
    services.diskAlert = kit.diskAlerts.get();
    // This and the other pointers taken with get() stay owned by the kit, which must therefore
    // outlive the settings window. A part the kit does not have arrives as null.
    services.chargeLimit = kit.chargeLimit.get();
    services.alertRules = kit.alertRules.get();
    services.trashSentinel = &screens.trashSentinel();
    // Left unset when the desktop has no such settings. The opener is a bare pointer to a member
    // of this object, which is why it is made in the initialiser list, before the services that
    // use it.
    if (m_notificationSettings->isAvailable())
        services.openNotificationSettings = [opener = m_notificationSettings.get()] { return opener->open(); };
    services.cloudAccount = kit.cloudAccount.get();
    services.syncStatus = &parts.sync.status();
    services.pairing = kit.pairing.get();
    services.applicationName = [](const QString& id) {
        // The id may belong to a program that is no longer installed; the lookup then gives null
        // and the name comes back empty.
        const DesktopApplication* application = DesktopApplicationIndex::shared()->byId(id);
        return application ? application->name : QString();
    };
    // Asked on the thread pool: the window manager on a connection of its
    // own, the portal over the session bus; the token is read here first.
    const bool wayland = X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment());
    services.probePermissions = [wayland, settings = kit.settings](QObject* context,
                                                                   std::function<void(PermissionStates)> done) {
        // The settings are read here, on the caller's thread, so the pool's job works from its own
        // copy and never touches them. A token that is present but empty counts as none.
        SessionFacts facts;
        facts.wayland = wayland;
        const auto token = settings->string(QString::fromLatin1(PortalScreenCast::restoreTokenKey));
        facts.hasRestoreToken = token && !token->isEmpty();
        // The watcher lives with the section: gone with it, nothing is delivered.
        auto* watcher = new QFutureWatcher<PermissionStates>(context);
        // Connected before setFuture below, so that a probe finishing very quickly cannot end
        // before anyone listens.
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [watcher, done = std::move(done)] {
            done(watcher->result());
            // Each request makes its own watcher, so without this they would pile up under a
            // section that stays open. The deletion waits for the event loop because the watcher
            // is still delivering its signal here.
            watcher->deleteLater();
        });
        watcher->setFuture(QtConcurrent::run([facts] {
            // The captured facts are const inside this function, so a copy takes the two questions
            // that may block.
            SessionFacts asked = facts;
            // The temporary opens and closes its connection within this one call on the pool's
            // thread, and so shares nothing with the placement object used for
            // windowSnapUnavailable. It is given false for the Wayland flag in every session; the
            // real value travels in the facts.
            asked.windowManagerProblem = [] { return XcbWindowPlacement(false).unavailableReason(); };
            asked.hasScreenCastPortal = [] { return PortalScreenCast::isOffered(QDBusConnection::sessionBus()); };
            return probeSessionPermissions(asked);
        }));
    };
    // The account section's dialogs hold the popover open as the folder dialog does.
    services.chooseSyncFolder = [&screens](QWidget* parent, const QString& start) -> std::optional<QString> {
        const QString chosen = screens.dismissGuard().whileModal([&] {
            return QFileDialog::getExistingDirectory(parent, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose the sync folder.")),
                                                     start);
        });
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
    // The fallback is the standard dialog, taken from a blank set of services once completed. It
    // is wrapped rather than replaced, so that the dialog stays the same and just gains the guard
    // around it. The text prompt below is done the same way.
    services.confirm = [&screens, fallback = PreferencesServices{}.completed().confirm](
                           QWidget* parent, const QString& question, const QString& detail, const QString& action) {
        return screens.dismissGuard().whileModal([&] { return fallback(parent, question, detail, action); });
    };
    services.enterText = [&screens, fallback = PreferencesServices{}.completed().enterText](
                             QWidget* parent, const QString& title, const QString& label) {
        return screens.dismissGuard().whileModal([&] { return fallback(parent, title, label); });
    };
    // Made later in the launch than this: taken when the window is made.
    m_controller = std::make_unique<PreferencesWindowController>(
        std::move(services), [this, parts](PreferencesServices& late) {
            // Copied at this moment: a setup action stored in m_showSetup after the window is made
            // does not reach it.
            late.showSetupWizard = m_showSetup;
            late.screenshots = parts.capture.screenshots();
            late.overflow = parts.screens.overflowWithTray();
            late.bluetoothItem = parts.screens.bluetoothItemWithTray();
            late.milestoneRelay = parts.sync.milestoneRelay();
            late.pushBridge = parts.sync.pushBridge();
            late.screenPreview = parts.control.preview();
            late.lanServer = parts.lan.server();
            late.presentation = parts.privacy.presentation();
            late.shortcuts = parts.shortcuts.shortcuts();
            late.compression = &parts.capture.compressionPreferences();
            // No value means that nothing is missing, and the window gets that as an empty string.
            late.picturesNotInstalled =
                moduleNotInstalled(programModules::media, moduleUses::savePictures).value_or(QString());
            // On Wayland "Request…" opens the portal's dialogue; the choice it
            // remembers is what the row reads. The screen it hands over is let go at once.
            if (PortalScreenCast* cast = parts.capture.screenCast())
                late.requestScreenRecording = [cast = QPointer<PortalScreenCast>(cast)](
                                                  QObject*, std::function<void(bool)> done) {
                    // The row keeps this function for as long as the window lives, and the screen
                    // cast may go before it. The weak pointer shows that, and the answer is then
                    // false, so the caller is not left waiting.
                    if (!cast) {
                        done(false);
                        return;
                    }
                    cast->request({}, [cast, done](ScreenCaptureConsent::Answer answer, const QString&) {
                        // Checked again because the user may take a while to answer, and the
                        // screen cast can be gone by then. The answer is still reported in that
                        // case.
                        if (cast) {
                            cast->takeGrant();
                            cast->release();
                        }
                        // Anything but a grant, a refusal or a failure alike, is reported as
                        // false.
                        done(answer == ScreenCaptureConsent::Answer::granted);
                    });
                };
        },
        &giveBackAfterClosing);
    // The screens keep a bare pointer to the controller, valid until the destructor replaces this
    // function.
    screens.useSettingsWindow([controller = m_controller.get()] { controller->show(); });
}

void PreferencesAssembly::requireEverySection()
{
    // A failed check ends the program through qFatal, with the error's description as its last
    // message. Exceptions of types other than Error are not caught here and go on to the caller.
    try {
        m_controller->requireEverySection();
    } catch (const Error& error) {
        qFatal("%s", qPrintable(error.description()));
    }
}

PreferencesAssembly::~PreferencesAssembly()
{
    // The destructor's body runs before the members are destroyed, so the screens lose their way
    // to the controller while it still exists.
    m_screens.useSettingsWindow({});
}

} // namespace quorvel
