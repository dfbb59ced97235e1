/*
 * Builds the settings sections for remote control, card sync, the account, the update frequency
 * and history sync. Each constructor makes its rows and ties the controls to an engine or the
 * settings store. The first three have a refresh() that rereads the engines, run at construction
 * and on change signals; the last two read the store once and write on each choice. Engines that
 * PreferencesServices::serves() asks for are mostly used unchecked, so a section should be made
 * only when it is served. In the account section, showing a code and joining finish later, through
 * signals and callbacks.
 */
#include "Quorvel/Settings/PreferencesSyncSections.h"

#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesWindow.h"
#include "Quorvel/Settings/SyncStateLine.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Control/ScreenPreviewCapture.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/AccountPairing.h"
#include "QuorvelKit/Platform/CloudAccount.h"
#include "QuorvelKit/Platform/PairingCode.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Platform/SyncFolder.h"
#include "QuorvelKit/Stores/HistorySyncPreference.h"
#include "QuorvelKit/Sync/LANRemoteServer.h"

#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QComboBox>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMouseEvent>
#include "Quorvel/Parts/PowerControls.h"
#include <QResizeEvent>
#include <QTemporaryFile>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

namespace {

// The account's action buttons side by side where the row is wide enough
// for both, else one above the other, so a longer translation never makes
// the form wider than its window.
class AccountActions final : public QWidget {
public:
    explicit AccountActions(QList<QWidget*> buttons) : m_buttons(std::move(buttons))
    {
        m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        // The layout must not impose a minimum size of its own: side by side, the buttons would
        // ask for more width than minimumSizeHint() reports, and the row could never become narrow
        // enough to stack them.
        m_layout->setSizeConstraint(QLayout::SetNoConstraint);
        m_layout->setContentsMargins(14, 8, 14, 8);
        // Adding a button makes this widget its parent, so m_buttons only refers to the buttons
        // and does not own them.
        for (QWidget* button : m_buttons)
            m_layout->addWidget(button, 0, Qt::AlignLeft);
        m_layout->addStretch(1);
    }

    QSize minimumSizeHint() const override
    {
        const QMargins margins = m_layout->contentsMargins();
        // The least width is that of the stacked form, whichever form is in use. Buttons 150 and
        // 180 wide need 180 plus the two margins of 14, so 208. The height comes from the base
        // class and follows the current direction.
        int widest = 0;
        for (const QWidget* button : m_buttons)
            widest = std::max(widest, button->sizeHint().width());
        return {widest + margins.left() + margins.right(), QWidget::minimumSizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const QMargins margins = m_layout->contentsMargins();
        // The width both buttons need in one line. With a spacing of 6 and buttons 150 and 180
        // wide that is 28 + 6 + 330 = 364: at 364 they stand side by side, at 363 one above the
        // other.
        int sideBySide = margins.left() + margins.right() + m_layout->spacing() * int(m_buttons.size() - 1);
        for (const QWidget* button : m_buttons)
            sideBySide += button->sizeHint().width();
        const auto direction = width() >= sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // Acts only on a real change. updateGeometry() tells the form that the row's height is now
        // different, which may bring another resize; that one finds the direction already right
        // and stops here.
        if (m_layout->direction() != direction) {
            m_layout->setDirection(direction);
            updateGeometry();
        }
        QWidget::resizeEvent(event);
    }

private:
    QList<QWidget*> m_buttons;
    QBoxLayout* m_layout;
};

SwitchToggle* syncSwitchFor(PreferencesRow* row, const QString& name)
{
    auto* box = new SwitchToggle;
    box->setObjectName(name);
    // The row's name follows from the switch's: "cardSync" gives "cardSyncRow". The caller still
    // has to add the row to its section and connect the switch.
    row->setObjectName(name + QStringLiteral("Row"));
    row->setControl(box);
    return box;
}

// A status at a row's trailing end: caption size, semibold.
QLabel* syncStatusLabel(const QString& name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(QuorvelFont::system(11, QFont::DemiBold));
    return label;
}

// A release on a row's title flips the row's switch.
class SyncTitleClicks final : public QObject {
public:
    // The parent is meant to be the watched title, so that the filter goes away with it. The
    // switch is only referred to and has to outlive the title's clicks.
    SyncTitleClicks(SwitchToggle* box, QObject* parent) : QObject(parent), m_box(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // Going through click() makes this the same as a click on the switch itself, so the
            // handler connected to the switch stores the new value. Returning true ends the event
            // here; other events, and other mouse buttons, pass on to the label.
            m_box->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    SwitchToggle* m_box;
};

void syncColor(QLabel* label, const QColor& color)
{
    // Starts from the label's own palette so that only the text colour changes. The colour is
    // fixed for the scheme of the moment, so it has to be set again after a change of scheme;
    // RemoteHostSection::refresh() does so on each run.
    QPalette palette = label->palette();
    // The status hue deep enough (bright enough on dark) to read on the row.
    palette.setColor(QPalette::WindowText, textHue(color, ViewEnvironment::colorScheme(label)));
    label->setPalette(palette);
}

} // namespace

// --- Remote control host ---

RemoteHostSection::RemoteHostSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::remoteHost, kit::tr(preferencesSectionTitle(PreferencesSectionID::remoteHost)),
                         Look::plate, parent),
      m_services(services)
{
    auto* previewRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Allow Remote Screen Preview")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Lets your paired phone request a compressed snapshot of this computer's "
                                             "screen.")),
        "macwindow.on.rectangle", PreferencesTint::indigo);
    m_preview = syncSwitchFor(previewRow, QStringLiteral("remoteScreenPreview"));
    addRow(previewRow);
    // Writes first, then lets refresh() read the value back, so the switch ends up showing what
    // the engine holds even if that is not what was clicked.
    connect(m_preview, &SwitchToggle::toggled, this, [this](bool on) {
        m_services.screenPreview->setRemoteScreenPreviewEnabled(on);
        qCDebug(lcSettings) << "remote screen preview:" << m_services.screenPreview->isRemoteScreenPreviewEnabled();
        refresh();
    });

    auto* serviceRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "LAN Instant Service (_quorvel._tcp)")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sub-second command delivery from your paired devices on the local "
                                             "network.")),
        "bolt.horizontal.circle.fill", PreferencesTint::green);
    serviceRow->setObjectName(QStringLiteral("lanServiceRow"));
    m_status = syncStatusLabel(QStringLiteral("lanServiceStatus"));
    serviceRow->addTrailing(m_status);
    addRow(serviceRow);

    auto* filterRow = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clipboard Secret Filter")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Blocks password managers, API keys & cards from syncing.")),
        "checkmark.shield.fill", PreferencesTint::teal);
    filterRow->setObjectName(QStringLiteral("clipboardFilterRow"));
    m_filter = syncStatusLabel(QStringLiteral("clipboardFilterStatus"));
    // The remote channel's clipboard filter has no setting: it is always in force.
    m_filter->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active")));
    filterRow->addTrailing(m_filter);
    addRow(filterRow);

    // The server is optional. Without one there is nothing to listen to, and refresh() settles on
    // "Not listening".
    if (LANRemoteServer* server = m_services.lanServer) {
        connect(server, &LANRemoteServer::listeningPortChanged, this, &RemoteHostSection::refresh);
        connect(server, &LANRemoteServer::pausedChanged, this, &RemoteHostSection::refresh);
    }
    refresh();
}

void RemoteHostSection::showEvent(QShowEvent* event)
{
    PreferencesSection::showEvent(event);
    // No signal is connected for the preview setting, so a change made elsewhere while the section
    // was hidden is picked up here, when it is shown again.
    refresh();
}

void RemoteHostSection::refresh()
{
    {
        // Without the blocker, a changed value would emit toggled, whose handler writes the
        // setting back and calls refresh() again. The block ends with the braces, so later clicks
        // are heard as usual.
        const QSignalBlocker quiet(m_preview);
        m_preview->setChecked(m_services.screenPreview->isRemoteScreenPreviewEnabled());
    }
    const SystemColors colors = ViewEnvironment::colors(this);
    const LANRemoteServer* server = m_services.lanServer;
    const std::optional<quint16> port = server ? server->listeningPort() : std::nullopt;
    // Paused is tested before the port, so a server that still has a port while paused reads as
    // paused. Not paused and listening on 40000, it reads "Port 40000"; without a server or a
    // port, "Not listening".
    if (server && server->isPaused()) {
        m_status->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Paused while the network shield is up")));
        syncColor(m_status, colors.orange);
    } else if (port) {
        m_status->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Port %@"), {QString::number(*port)}));
        syncColor(m_status, colors.green);
    } else {
        m_status->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not listening")));
        syncColor(m_status, palette().color(QPalette::PlaceholderText));
    }
    syncColor(m_filter, colors.teal);
    qCDebug(lcSettings).noquote() << "remote host service:" << m_status->text();
    PreferencesWindow::announcePainted(this, QStringLiteral("remote host"));
}

// --- Card settings through the sync folder ---

CardSyncSection::CardSyncSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::iCloudSync, {}, Look::plate, parent), m_services(services)
{
    m_row = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync Folder")), {}, "icloud.fill",
                               PreferencesTint::cyan);
    m_switch = syncSwitchFor(m_row, QStringLiteral("cardSync"));
    addRow(m_row);
    // Dereferenced without a check: serves() counts this section as served only when the card
    // store is there.
    CardPreferencesStore& cards = *m_services.cards;
    // As with the remote preview, the stored value is read back after the write, so the switch
    // follows the store and not the click.
    connect(m_switch, &SwitchToggle::toggled, this, [this](bool on) {
        m_services.cards->setCloudSyncEnabledForAllCards(on);
        qCDebug(lcSettings) << "card sync:" << m_services.cards->isCloudSyncEnabledForAllCards();
        refresh();
    });
    connect(&cards, &CardPreferencesStore::cloudAvailabilityChanged, this, &CardSyncSection::refresh);
    connect(&cards, &CardPreferencesStore::preferencesChanged, this, &CardSyncSection::refresh);
    // Needed beside the store's own signals because the subtitle depends on whether the account
    // has a key.
    if (CloudAccount* account = m_services.cloudAccount)
        connect(account, &CloudAccount::keyChanged, this, &CardSyncSection::refresh);
    refresh();
}

void CardSyncSection::refresh()
{
    CardPreferencesStore& cards = *m_services.cards;
    const bool available = cards.isCloudAvailable();
    {
        // Keeps this programmatic change from running the toggled handler, which would write to
        // the store and come back into refresh().
        const QSignalBlocker quiet(m_switch);
        m_switch->setChecked(cards.isCloudSyncEnabledForAllCards());
    }
    // The whole row greys out, as rows do that cannot be used here; its subtitle says why.
    m_row->setEnabled(available);
    // Tried in order: available, no account key, any other reason. A user without a key is thus
    // told to pair the computer, whatever else the store might name as the cause.
    QString subtitle;
    if (available)
        subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync card settings across your devices."));
    else if (!m_services.cloudAccount || !m_services.cloudAccount->hasKey())
        subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pair this computer to enable sync."));
    else
        subtitle = cards.cloudUnavailableReason();
    m_row->setSubtitle(subtitle);
    qCDebug(lcSettings) << "card sync available:" << available;
    PreferencesWindow::announcePainted(this, QStringLiteral("card sync"));
}

// --- This computer's account ---

namespace {

// chooseFolder() writes the picked folder under this name, while the display in refresh() goes
// through SyncFolder::configuredRoot().
constexpr char cloudFolderKey[] = "quorvel.cloudFolder";

// Takes the English key, not a translated text: callers mark it with QT_TRANSLATE_NOOP so the
// translation tools find it, and the look-up happens here.
CapsuleButton* accountButton(const char* text, const QString& name)
{
    auto* button = new CapsuleButton(kit::tr(text));
    button->setObjectName(name);
    return button;
}

} // namespace

CloudAccountSection::CloudAccountSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::cloudAccount,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::cloudAccount)), Look::plate, parent),
      m_services(services)
{
    m_folderRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync Folder in Use")), {}, "folder.fill",
                                     PreferencesTint::cyan);
    m_folderRow->setObjectName(QStringLiteral("syncFolderRow"));
    m_chooseFolder = accountButton(QT_TRANSLATE_NOOP("Quorvel", "Choose…"), QStringLiteral("chooseSyncFolder"));
    m_folderRow->setControl(m_chooseFolder);
    addRow(m_folderRow);
    connect(m_chooseFolder, &CapsuleButton::clicked, this, &CloudAccountSection::chooseFolder);
    // Both references must be valid: the sync status is one of the two engines serves() asks for,
    // and the folder row was made just above.
    m_syncState = new SyncStateLine(*m_services.syncStatus, *m_folderRow);
    addRow(m_syncState);

    m_codeRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pairing Code")),
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A one-time code to enter on your other "
                                                                        "computer, within 10 minutes, to join it to "
                                                                        "this account.")),
                                   "key.fill", PreferencesTint::orange);
    m_codeRow->setObjectName(QStringLiteral("pairingCodeRow"));
    m_showCode = accountButton(QT_TRANSLATE_NOOP("Quorvel", "Show Pairing Code"), QStringLiteral("showPairingCode"));
    m_codeRow->setControl(m_showCode);
    addRow(m_codeRow);
    connect(m_showCode, &CapsuleButton::clicked, this, &CloudAccountSection::showCode);

    // The code itself, once asked for: selectable, never editable.
    m_codeLine = new QWidget;
    m_codeLine->setObjectName(QStringLiteral("pairingCodeLine"));
    auto* codeLayout = new QHBoxLayout(m_codeLine);
    codeLayout->setContentsMargins(14, 6, 14, 8);
    m_code = new QLabel;
    m_code->setObjectName(QStringLiteral("pairingCode"));
    m_code->setTextFormat(Qt::PlainText);
    m_code->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Fifteen letters to read off and type on the other computer: fixed-width, larger than the rows' text.
    QFont codeFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    codeFont.setPointSizeF(codeFont.pointSizeF() * 1.5);
    codeFont.setBold(true);
    m_code->setFont(codeFont);
    codeLayout->addWidget(m_code, 1);
    m_copy = accountButton(QT_TRANSLATE_NOOP("Quorvel", "Copy"), QStringLiteral("copyPairingCode"));
    codeLayout->addWidget(m_copy);
    addRow(m_codeLine);
    // Hidden once it is a row, so that the section's event filter takes its hairline away too. The
    // line comes back in codeShown() and goes again in hideCode().
    m_codeLine->setVisible(false);
    // Copies m_shownCode, which hideCode() empties together with the label. It goes through
    // copySecretText rather than copyText, so that clipboard histories can leave it out.
    connect(m_copy, &CapsuleButton::clicked, this, [this] {
        m_services.copySecretText(m_shownCode);
        say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The pairing code is on the clipboard.")), false);
    });

    m_join = accountButton(QT_TRANSLATE_NOOP("Quorvel", "Join Another Computer…"), QStringLiteral("joinAccount"));
    m_removeOthers =
        accountButton(QT_TRANSLATE_NOOP("Quorvel", "Remove Other Computers…"), QStringLiteral("removeOtherComputers"));
    auto* actions = new AccountActions({m_join, m_removeOthers});
    actions->setObjectName(QStringLiteral("accountActions"));
    addRow(actions);
    connect(m_join, &CapsuleButton::clicked, this, &CloudAccountSection::join);
    connect(m_removeOthers, &CapsuleButton::clicked, this, &CloudAccountSection::removeOthers);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("accountStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setContentsMargins(14, 0, 14, 10);
    m_status->setFont(QuorvelFont::system(11, QFont::Normal));
    m_status->setVisible(false);
    addRow(m_status);

    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Your computers share one account key and one sync folder (a folder "
                                                   "that a sync program copies between them, or a shared network "
                                                   "folder). Everything Quorvel puts there is sealed with the key; "
                                                   "files sealed with another key are ignored.")));
    // After a change of key, a code still on screen belongs to the time before, so it is put away
    // before the rest is brought up to date.
    if (CloudAccount* account = m_services.cloudAccount)
        connect(account, &CloudAccount::keyChanged, this, [this] {
            hideCode();
            refresh();
        });
    if (AccountPairing* pairing = m_services.pairing) {
        connect(pairing, &AccountPairing::codeShown, this, &CloudAccountSection::codeShown);
        // A failure is reported only if this section is waiting for a code. If it was hidden in
        // the meantime, hideEvent() has cleared the flag and the late answer is dropped.
        connect(pairing, &AccountPairing::showFailed, this, [this](const QString& reason) {
            if (!m_askedForCode)
                return;
            m_askedForCode = false;
            m_showCode->setEnabled(true);
            say(reason, true);
        });
        // Unlike the two answers above, this and the expiry below are told without a check of
        // m_askedForCode: a code keeps working after the section was hidden, and its end is still
        // news. hideCode() then finds the line already hidden and changes nothing visible.
        connect(pairing, &AccountPairing::codeUsed, this, [this] {
            hideCode();
            say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "A computer joined the account through the code. The code works "
                                                     "no more.")),
                false);
        });
        connect(pairing, &AccountPairing::codeExpired, this, [this] {
            hideCode();
            say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The pairing code expired unused and works no more.")), false);
        });
    }
    refresh();
}

std::optional<QString> CloudAccountSection::folderProblem(const QString& folder)
{
    // Tests run from the general to the particular, so the message names the first thing wrong:
    // missing, then not a folder, then not writable. No value means the folder can be used.
    const QFileInfo info(folder);
    if (!info.exists())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ does not exist."), {folder});
    if (!info.isDir())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is not a folder."), {folder});
    // Asking for the permission bits is not enough (a read-only mount keeps
    // them): a file is really made and removed.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quorvel-write-check-XXXXXX")));
    // Opening creates the file, with the X's replaced by characters that make the name unique.
    // QTemporaryFile removes it again when `probe` goes out of scope, on either return.
    if (!probe.open())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel cannot write in %@."), {folder});
    return std::nullopt;
}

void CloudAccountSection::chooseFolder()
{
    Settings& settings = *m_services.settings;
    // The whole window is the dialog's parent, not just this section. The dialog starts in the
    // folder now configured; a cancel or an empty answer changes nothing and says nothing.
    const std::optional<QString> chosen = m_services.chooseSyncFolder(window(), SyncFolder::configuredRoot(settings));
    if (!chosen || chosen->isEmpty())
        return;
    // Cleaned before it is checked and stored, so both see the same spelling: "/data/./sync/"
    // becomes "/data/sync".
    const QString folder = QDir::cleanPath(*chosen);
    // The check comes before the write, so a folder that fails it leaves the old setting in place,
    // as the message says.
    if (const std::optional<QString> problem = folderProblem(folder)) {
        say(*problem + QLatin1Char(' ') + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The sync folder stays as it was.")), true);
        return;
    }
    // Only the setting is written here, and refresh() shows the result in the row. The sync
    // already running is not switched over, hence the message about the next start.
    settings.setValue(QString::fromLatin1(cloudFolderKey), folder);
    qCDebug(lcSettings) << "sync folder chosen:" << folder;
    refresh();
    say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel uses the new sync folder from its next start.")), false);
}

void CloudAccountSection::showCode()
{
    AccountPairing* pairing = m_services.pairing;
    CloudAccount* account = m_services.cloudAccount;
    if (!pairing || !account || !account->hasKey()) {
        // The account's own reason is preferred when it has one. A missing account, a missing
        // pairing or an account without a stated reason gets the general message.
        say(account && !account->unavailableReason().isEmpty()
                ? account->unavailableReason()
                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The cloud account key is not available.")),
            true);
        return;
    }
    // A new code each time: the one shown before stops working.
    m_askedForCode = true;
    // Flag and button are set before the request, so an answer that arrives during the call itself
    // is accepted. The button comes back through showFailed or hideCode(); when a code arrives it
    // stays off as long as the code is on screen.
    m_showCode->setEnabled(false);
    pairing->showCode();
}

void CloudAccountSection::codeShown(const QString& code)
{
    // Nobody is waiting: either the section was hidden since the request, or the code was asked
    // for elsewhere. Showing it would put a secret on screen unasked.
    if (!m_askedForCode)
        return;
    m_askedForCode = false;
    // Kept apart from the label for the Copy button. hideCode() clears both, so they stay equal.
    m_shownCode = code;
    m_code->setText(code);
    m_codeLine->setVisible(true);
    m_showCode->setEnabled(false);
    say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Enter it on the other computer within 10 minutes. It works once.")), false);
}

void CloudAccountSection::hideCode()
{
    // Clears the display only: the code itself is not withdrawn, and a copy already on the
    // clipboard stays there. m_askedForCode is left alone, so hideEvent() clears it separately.
    m_code->clear();
    m_shownCode.clear();
    m_codeLine->setVisible(false);
    m_showCode->setEnabled(true);
}

void CloudAccountSection::hideEvent(QHideEvent* event)
{
    // Closing the window (or leaving the tab) puts the code away again; it
    // keeps working until used or expired, as the other computer may be
    // being typed on. A code still being made is not shown when it comes.
    m_askedForCode = false;
    hideCode();
    PreferencesSection::hideEvent(event);
}

void CloudAccountSection::join()
{
    AccountPairing* pairing = m_services.pairing;
    // The disabled button doubles as the mark of a look-up in progress, so a call that does not
    // come from a click cannot start a second one either.
    if (!pairing || !m_join->isEnabled())
        return;
    const std::optional<QString> entered =
        m_services.enterText(window(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Join Another Computer")),
                             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The pairing code shown on the other computer:")));
    if (!entered || entered->trimmed().isEmpty())
        return;
    // A typo is told at once; the look-up reads the folder off this thread.
    try {
        // The normalized form is thrown away; the call is made for its exception alone, and the
        // look-up gets the text as typed.
        PairingCode::normalized(*entered);
    } catch (const PairingCodeError& error) {
        say(error.description(), true);
        return;
    }
    // Stays off until finishJoin() turns it on again, which is the one place that does so.
    m_join->setEnabled(false);
    say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Looking for the other computer's offer in the sync folder…")), false);
    // The first function takes the final result. The second only reports that no offer is there
    // yet: the wait goes on, so it leaves the button disabled.
    pairing->lookUpLater(
        *entered, this, [this](AccountPairing::Entered found) { finishJoin(found); },
        [this] {
            say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No offer for this pairing code is in the sync folder yet: "
                                                     "waiting up to a minute for the other computer's to arrive…")),
                false);
        });
}

void CloudAccountSection::finishJoin(const AccountPairing::Entered& found)
{
    using Outcome = AccountPairing::Entered::Outcome;
    // Comes first so that every way out below, a refusal or a failure included, leaves the button
    // usable for another try.
    m_join->setEnabled(true);
    // Any outcome but these two ends here with its own message, shown as a problem. The two that
    // go on must carry an offer, which is dereferenced below.
    if (found.outcome != Outcome::ready && found.outcome != Outcome::alreadyInAccount) {
        say(found.message, true);
        return;
    }
    // The first half of the condition keeps the question away from a computer that is already in
    // the account: its key would not change, so there is nothing to warn about.
    if (found.outcome == Outcome::ready
        && !m_services.confirm(window(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Join the other computer's account?")),
                               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Files this computer sealed with its current key stop "
                                                                    "opening: its card settings, figures and commands in "
                                                                    "the sync folder are no longer read. Computers that "
                                                                    "joined this one must join again.")),
                               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Join")))) {
        // An empty text hides the status line, which would otherwise go on saying that the offer
        // is being looked for.
        say({}, false);
        return;
    }
    try {
        // Already in the account, the code is spent all the same: it works once.
        m_services.pairing->join(*found.offer);
    } catch (const Error& error) {
        say(error.description(), true);
        return;
    }
    // Checked only after the join, so the code has been spent by now; the message is a plain one,
    // not a problem.
    if (found.outcome == Outcome::alreadyInAccount) {
        say(found.message, false);
        return;
    }
    qCInfo(lcSettings) << "joined another computer's account";
    say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer joined the account. The other computers appear after "
                                             "the next sync.")),
        false);
}

void CloudAccountSection::removeOthers()
{
    CloudAccount* account = m_services.cloudAccount;
    if (!account)
        return;
    // No list of computers is edited: replacing the key is what shuts the others out. A refusal
    // returns without a message and leaves the status line as it was.
    if (!m_services.confirm(window(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remove the other computers?")),
                            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer makes a new account key. The other "
                                                                 "computers stop syncing with it until each joins again "
                                                                 "with its new pairing code.")),
                            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Make a New Key")))) {
        return;
    }
    try {
        // On an exception the reason is shown and the success message below is skipped, so the
        // user is never told of a new key that was not made.
        account->createNewKey();
    } catch (const Error& error) {
        say(error.description(), true);
        return;
    }
    qCInfo(lcSettings) << "made a new account key";
    say(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This computer has a new account key. Join your other computers with "
                                             "its pairing code.")),
        false);
}

void CloudAccountSection::say(const QString& text, bool problem)
{
    m_status->setText(text);
    // A problem reads in the warning red of the alerts; any other outcome in the plain text colour.
    QPalette palette;
    // The palette is a fresh one on each call, so the red of an earlier problem does not stay on
    // the next message.
    if (problem)
        palette.setColor(QPalette::WindowText, QColor(0xC6, 0x28, 0x28));
    m_status->setPalette(palette);
    // The label is a row of the section, so showing or hiding it also moves the hairline before
    // it, through the section's event filter.
    m_status->setVisible(!text.isEmpty());
}

// Brings the folder row and the code button up to date and leaves the status line alone, so
// chooseFolder() can call it before its message. The button follows the code line: isVisibleTo()
// tells whether that line is meant to show in this section, even while the window itself is
// closed.
void CloudAccountSection::refresh()
{
    const Settings& settings = *m_services.settings;
    QString subtitle = SyncFolder::configuredRoot(settings);
    // True for a variable that is unset as well as for one set to nothing, so the extra line
    // appears only when a value is given.
    if (!qEnvironmentVariableIsEmpty("QUORVEL_CLOUD_DIR"))
        subtitle += QLatin1Char('\n') + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Set by QUORVEL_CLOUD_DIR for this session."));
    m_folderRow->setSubtitle(subtitle);
    // Without a key yet the code button stays pressable: it says why there is none.
    m_showCode->setEnabled(!m_codeLine->isVisibleTo(this));
    PreferencesWindow::announcePainted(this, QStringLiteral("account"));
}

// --- How often this computer publishes ---

CrossDeviceSection::CrossDeviceSection(Settings& settings, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::crossDevice, kit::tr(preferencesSectionTitle(PreferencesSectionID::crossDevice)),
                         Look::plate, parent),
      m_settings(settings), m_interval(CrossDeviceSyncPreference::interval(settings))
{
    m_picker = new QComboBox;
    m_picker->setObjectName(QStringLiteral("updateFrequency"));
    // Entries go in by the order of allCases(), and both caseIndex() here and value(index) in the
    // handler count on it: entry 2 of the picker has to be case 2. Sorting or filtering the
    // entries would store the wrong interval.
    for (CrossDeviceSyncInterval interval : allCases<CrossDeviceSyncInterval>())
        m_picker->addItem(displayName(interval), QVariant::fromValue(rawValue(interval)));
    m_picker->setCurrentIndex(caseIndex(m_interval));
    auto* row = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Update Frequency")), {},
                                   "clock.arrow.circlepath", PreferencesTint::blue);
    row->setObjectName(QStringLiteral("updateFrequencyRow"));
    row->setControl(m_picker);
    addRow(row);
    // activated comes from the user's choice and not from setCurrentIndex(), so setting the index
    // above writes nothing. Picking the current entry again just stores the same value once more.
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        m_interval = allCases<CrossDeviceSyncInterval>().value(index);
        CrossDeviceSyncPreference::setInterval(m_settings, m_interval);
        qCDebug(lcSettings) << "update frequency:" << rawValue(m_interval);
    });
    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "How often this computer publishes its CPU, memory, disk, network "
                                                   "and battery numbers through the sync folder for your other Quorvel "
                                                   "devices to show on their Dashboard tab — and how often it checks "
                                                   "for theirs. Both devices need to be paired with the same sync "
                                                   "folder; changes can take a little while to reach the other "
                                                   "device, as the folder's copies travel.")));
}

// --- History sync ---

HistorySyncSection::HistorySyncSection(Settings& settings, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::historySync, {}, Look::plate, parent), m_settings(settings)
{
    // A plain title, the switch at the row's end; a click on the title flips it too.
    m_switch = new SwitchToggle;
    m_switch->setObjectName(QStringLiteral("historySync"));
    // Set before the signal is connected, so showing the stored choice does not write it back.
    m_switch->setChecked(HistorySyncPreference::isEnabled(settings));
    auto* title = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sync History to the Sync Folder")));
    title->setTextFormat(Qt::PlainText);
    title->setBuddy(m_switch);
    // A buddy only gives the switch the title's keyboard shortcut; the mouse click needs the
    // filter. Its parent is the title, so it is deleted along with it.
    title->installEventFilter(new SyncTitleClicks(m_switch, title));
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("historySyncRow"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 10, 12, 10);
    // The stretch gives the title all the width the switch leaves, so the clickable area reaches
    // across the row.
    layout->addWidget(title, 1);
    layout->addWidget(m_switch, 0, Qt::AlignVCenter);
    addRow(row);
    // Written at once, in the order of the flips: the stored value is always the switch's.
    connect(m_switch, &SwitchToggle::toggled, this, [this](bool on) {
        HistorySyncPreference::setEnabled(m_settings, on);
        qCDebug(lcSettings) << "history sync:" << on;
    });
    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Your choice for mirroring battery health and network usage history "
                                                   "through the sync folder — separate from Sync Folder above, which "
                                                   "only covers card display settings. The history stores on this "
                                                   "computer do not mirror yet: the histories stay here, and the "
                                                   "choice waits for them.")));
}

} // namespace quorvel
