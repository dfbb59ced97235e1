#pragma once

#include "Quorvel/Settings/PreferencesSection.h"
#include "Quorvel/Settings/PreferencesServices.h"

#include "QuorvelKit/Platform/AccountPairing.h"
#include "QuorvelKit/Sync/CrossDeviceSyncInterval.h"

namespace quorvel { class SwitchToggle; }
class QComboBox;
class QLabel;
namespace quorvel { class CapsuleButton; }

namespace quorvel {

class PreferencesRow;
class SyncStateLine;

// The sections of the Remote & Sync tab: this computer as the target of
// remote control, card settings through the sync folder, how often this
// computer publishes its figures and history sync. Main thread only.

// "Remote Control Host": whether a paired device may fetch a snapshot of the
// screen, the LAN channel's state (its port, "Not listening", or paused while
// the network shield is up), followed as the server changes, and the clipboard
// filter, which is always on.
class RemoteHostSection : public PreferencesSection {
    Q_OBJECT
public:
    // `services` hold the screen preview and, when made, the LAN server.
    explicit RemoteHostSection(const PreferencesServices& services, QWidget* parent = nullptr);

    SwitchToggle* previewSwitch() const { return m_preview; }
    QLabel* serviceStatus() const { return m_status; }
    QLabel* filterStatus() const { return m_filter; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    PreferencesServices m_services;
    SwitchToggle* m_preview;
    QLabel* m_status;
    QLabel* m_filter;
};

// "This computer's account": the sync folder in use with sync's state (and
// why it does not work, when it does not) and a button to choose another
// (checked writable first), a one-time pairing code made on request
// (selectable, with a copy button, put away again when the section hides; it
// works until used or expired, which the status line then says), joining
// another computer's account with its code (looked up off the main thread),
// and making a new key so the other computers must join again. Each step that
// changes the key asks first; every outcome is said in the status line under
// the rows.
class CloudAccountSection : public PreferencesSection {
    Q_OBJECT
public:
    // `services` hold the settings, the cloud account, sync's status and the pairing.
    explicit CloudAccountSection(const PreferencesServices& services, QWidget* parent = nullptr);

    PreferencesRow* folderRow() const { return m_folderRow; }
    SyncStateLine* syncState() const { return m_syncState; }
    CapsuleButton* chooseFolderButton() const { return m_chooseFolder; }
    CapsuleButton* showCodeButton() const { return m_showCode; }
    QLabel* codeField() const { return m_code; }
    CapsuleButton* copyCodeButton() const { return m_copy; }
    CapsuleButton* joinButton() const { return m_join; }
    CapsuleButton* removeOthersButton() const { return m_removeOthers; }
    QLabel* statusLine() const { return m_status; }

    // Why `folder` cannot be the sync folder (localized); none when it can.
    static std::optional<QString> folderProblem(const QString& folder);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void chooseFolder();
    void showCode();
    void codeShown(const QString& code);
    void hideCode();
    void join();
    void finishJoin(const AccountPairing::Entered& found);
    void removeOthers();
    void say(const QString& text, bool problem);
    void refresh();

    PreferencesServices m_services;
    PreferencesRow* m_folderRow;
    SyncStateLine* m_syncState;
    CapsuleButton* m_chooseFolder;
    PreferencesRow* m_codeRow;
    CapsuleButton* m_showCode;
    QWidget* m_codeLine;
    QLabel* m_code;
    QString m_shownCode;
    bool m_askedForCode = false;
    CapsuleButton* m_copy;
    CapsuleButton* m_join;
    CapsuleButton* m_removeOthers;
    QLabel* m_status;
};

// The sync folder's switch for the card settings: on while every card shares
// its settings, and it sets all five at once. It can be used while this
// computer holds the account key and the folder can be used; otherwise it is
// disabled and says why ("Pair this computer to enable sync." without a key).
class CardSyncSection : public PreferencesSection {
    Q_OBJECT
public:
    // `services` hold the card store and the cloud account.
    explicit CardSyncSection(const PreferencesServices& services, QWidget* parent = nullptr);

    SwitchToggle* syncSwitch() const { return m_switch; }
    PreferencesRow* syncRow() const { return m_row; }

private:
    void refresh();

    PreferencesServices m_services;
    PreferencesRow* m_row;
    SwitchToggle* m_switch;
};

// "Other Devices' Usage Data": how often this computer publishes its figures
// and looks for the others'. Shows the stored interval as the window found it
// (an unknown number as one hour, nothing written) and writes only what the
// user picks.
class CrossDeviceSection : public PreferencesSection {
    Q_OBJECT
public:
    explicit CrossDeviceSection(Settings& settings, QWidget* parent = nullptr);

    QComboBox* intervalPicker() const { return m_picker; }
    CrossDeviceSyncInterval shownInterval() const { return m_interval; }

private:
    Settings& m_settings;
    CrossDeviceSyncInterval m_interval;
    QComboBox* m_picker;
};

// History sync's switch: the choice as the window found it, written at once
// on every flip, so the stored value always ends equal to the switch.
class HistorySyncSection : public PreferencesSection {
    Q_OBJECT
public:
    explicit HistorySyncSection(Settings& settings, QWidget* parent = nullptr);

    SwitchToggle* syncSwitch() const { return m_switch; }

private:
    Settings& m_settings;
    SwitchToggle* m_switch;
};

} // namespace quorvel
