#pragma once

#include "Quorvel/Settings/PreferencesPermissions.h"
#include "Quorvel/Settings/PreferencesSearch.h"

#include <QList>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QObject;
class QUrl;
class QWidget;

namespace quorvel {

class AccountPairing;
class AlertRulesController;
class AppLanguageStore;
class BatteryMilestonePushBridge;
class BatteryMilestoneRelay;
class BluetoothStatusItemController;
class CardPreferencesStore;
class ChargeLimitController;
class CloudAccount;
class ColorSchemeSource;
class DiskAlertController;
class FeatureVisibilityStore;
class GlobalShortcutsController;
class LANRemoteServer;
class LaunchAtLoginPreference;
class MediaCompressionPreferencesStore;
class MenuBarOverflowController;
class MenuBarPreferences;
class PresentationPrivacyEngine;
class ScreenPreviewCapture;
class ScreenshotService;
class Settings;
class SyncStatus;
class TrashSentinelMonitor;
class UpdaterController;

// What the settings window and its sections work with. The application
// fills it in (PreferencesAssembly); tests hand in their own. A missing
// function takes the default written beside it. A section whose engine is
// missing is not served (serves()): the window leaves it out, and the
// window's controller refuses to make a window with such a section, so a
// wiring mistake stops the program at start-up instead of showing a user a
// section that cannot work.
struct PreferencesServices {
    Settings* settings = nullptr;                // the debug identifier; required
    UpdaterController* updater = nullptr;        // none: the updates section only names the version
    ColorSchemeSource* colorScheme = nullptr;    // required
    // The program's version and build number.
    std::optional<QString> shortVersion;
    std::optional<QString> buildVersion;
    // Opens a link; false when nothing could take it. Default: the desktop's handler.
    std::function<bool(const QUrl&)> openUrl;
    // Whether a mail program is set up to take "mailto" links. Default: assumed.
    std::function<bool()> hasMailProgram;
    // Puts a plain text on the clipboard, and reads it back. Default: the desktop's clipboard.
    std::function<void(const QString&)> copyText;
    // Puts a secret on the clipboard marked as concealed, so clipboard
    // histories (ours and the desktop's) leave it out. Default: the desktop's clipboard.
    std::function<void(const QString&)> copySecretText;
    std::function<QString()> clipboardText;
    // Runs `run` once after `ms`, unless `context` is gone by then. Default: a Qt timer.
    std::function<void(QObject* context, int ms, std::function<void()> run)> after;
    // Looks an English key up in the interface language, for the search. Default: kit::tr.
    std::function<QString(const char*)> translate;

    // The engines the General and Media & Keys sections edit.
    LaunchAtLoginPreference* launchAtLogin = nullptr;
    QString autostartFolder;                     // named when the autostart entry cannot be written
    AppLanguageStore* language = nullptr;
    // The language codes that have a catalogue of their own. Default: the built-in ones.
    std::function<QStringList()> translatedLanguages;
    MenuBarPreferences* menuBar = nullptr;
    // Both absent where the desktop has no tray: their rows are then disabled.
    BluetoothStatusItemController* bluetoothItem = nullptr;
    MenuBarOverflowController* overflow = nullptr;
    FeatureVisibilityStore* visibility = nullptr;
    // Why window snapping cannot work in this session (a Wayland session, a
    // window manager without the standard requests), asked when the modules
    // are shown; none: it can. Absent: nothing to say.
    std::function<std::optional<QString>()> windowSnapUnavailable;
    CardPreferencesStore* cards = nullptr;
    ScreenshotService* screenshots = nullptr;
    // Asks for a folder, starting in `start`; none when the user cancels.
    // Default: the desktop's folder dialog.
    std::function<std::optional<QString>(QWidget* parent, const QString& start)> chooseFolder;

    // The engines the Privacy and Media & Keys sections edit.
    PresentationPrivacyEngine* presentation = nullptr;
    GlobalShortcutsController* shortcuts = nullptr;
    MediaCompressionPreferencesStore* compression = nullptr;
    // Which package to install to re-encode pictures, told in place of the
    // formats while the module that writes them is not installed; empty once it is.
    QString picturesNotInstalled;
    // The installed program's name for a desktop id, empty when none is installed.
    // Default: nothing is installed.
    std::function<QString(const QString& desktopID)> applicationName;
    // Reads what this session allows, away from the main thread; `done` runs
    // on the main thread unless `context` is gone. Absent: the rows read "Unknown".
    std::function<void(QObject* context, std::function<void(PermissionStates)> done)> probePermissions;
    // Opens the desktop's screen-sharing dialogue; `done` says whether the
    // screen was granted. Absent: nothing to ask.
    std::function<void(QObject* context, std::function<void(bool granted)> done)> requestScreenRecording;
    // Opens the first-run wizard (or brings it forward); none: the Privacy tab has no wizard row.
    std::function<void()> showSetupWizard;
    // Asks a yes-or-no question with `yes` as the button that goes ahead; true
    // when the user took it. Default: a message box whose Cancel is the default.
    std::function<bool(QWidget* parent, const QString& question, const QString& detail, const QString& yes)> confirm;
    // The owners the Alerts and Remote & Sync sections edit. The alert
    // section needs the three alert controllers and the Trash sentinel; the
    // cross-device section needs the relay; the remote host section the
    // preview capture.
    DiskAlertController* diskAlert = nullptr;
    ChargeLimitController* chargeLimit = nullptr;
    AlertRulesController* alertRules = nullptr;
    TrashSentinelMonitor* trashSentinel = nullptr;
    // Opens the desktop's notification settings; none: the blocked notice has no button.
    std::function<bool()> openNotificationSettings;
    BatteryMilestoneRelay* milestoneRelay = nullptr;
    BatteryMilestonePushBridge* pushBridge = nullptr; // none: no delivery error is ever shown
    ScreenPreviewCapture* screenPreview = nullptr;
    LANRemoteServer* lanServer = nullptr;             // none: "Not listening"
    // The account key the sync folder is sealed with (card sync uses `cards`).
    CloudAccount* cloudAccount = nullptr;
    // Whether sync works; the account section needs it with the account.
    SyncStatus* syncStatus = nullptr;
    // The pairing codes this computer shows and takes; none: the account
    // section's code and join buttons say the key is not available.
    AccountPairing* pairing = nullptr;
    // Asks for the sync folder, starting in `start`; none when the user
    // cancels. Default: the desktop's folder dialog.
    std::function<std::optional<QString>(QWidget* parent, const QString& start)> chooseSyncFolder;
    // Asks for a line of text under `label`; none when the user cancels.
    // Default: an input dialog.
    std::function<std::optional<QString>(QWidget* parent, const QString& title, const QString& label)> enterText;

    // The defaults filled in where nothing was given.
    PreferencesServices completed() const;

    // Whether the engines section `id` edits are here (the sections that
    // edit only the settings store always are).
    bool serves(PreferencesSectionID id) const;
    // The sections of the window's tabs that are not served, in the window's order.
    QList<PreferencesSectionID> unservedSections() const;
    // Throws an Error naming the first section that is not served.
    void requireEverySection() const;
};

} // namespace quorvel
