/*
 * Fills two settings sections and keeps them in step with the services behind them. The
 * permissions section asks a probe, stores the result in m_states and paints both rows from it
 * through show(); a generation number ties an answer or a deadline to the refresh that started it.
 * The presentation section writes a flipped switch to the engine at once and redraws from the
 * engine's change signal, while its footer follows the shortcuts controller. The probe, deadline
 * and request callbacks hold a QPointer and test it first, since an answer may come after the
 * section is gone.
 */
#include "Quorvel/Settings/PreferencesPrivacySections.h"

#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesWindow.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include "QuorvelWidgets/Views/SwitchToggle.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include "Quorvel/Parts/PowerControls.h"

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

namespace {

// Makes the label without text or colour; show() and showRow() supply those once there is a state
// to paint.
QLabel* permissionStatusLabel(const QString& objectName)
{
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(QuorvelFont::system(11, QFont::DemiBold));
    return label;
}

// Names for the debug log, so they stay untranslated; statusText() has the words the user reads.
// The switch has no default, which lets a compiler warn when a new kind is added without a name
// here.
const char* permissionKindName(PermissionState::Kind kind)
{
    switch (kind) {
    case PermissionState::Kind::checking: return "checking";
    case PermissionState::Kind::granted: return "granted";
    case PermissionState::Kind::notGranted: return "notGranted";
    case PermissionState::Kind::unavailable: return "unavailable";
    case PermissionState::Kind::unknown: return "unknown";
    }
    return "";
}

} // namespace

// --- System permissions ---

PermissionsSection::PermissionsSection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::macPermissions,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::macPermissions)), Look::plate, parent),
      m_services(services)
{
    // The wizard's row exists only when the service is supplied, so the click handler below can
    // call it without testing again.
    if (m_services.showSetupWizard) {
        auto* wizardRow = new PreferencesRow(
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Run Setup & Permission Wizard…")),
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Walk through every permission and why it is needed.")), "sparkles",
            PreferencesTint::blue);
        wizardRow->setObjectName(QStringLiteral("setupWizardRow"));
        m_wizard = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open")));
        m_wizard->setObjectName(QStringLiteral("runSetupWizard"));
        wizardRow->setControl(m_wizard);
        addRow(wizardRow);
        // The settings window stays open beside it.
        connect(m_wizard, &CapsuleButton::clicked, this, [this] {
            qCDebug(lcSettings) << "setup wizard asked";
            m_services.showSetupWizard();
        });
    }
    // The subtitle starts empty because showRow() sets it with every state, choosing between the
    // purpose and the detail.
    m_accessibilityRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Accessibility (Snapping & Shortcuts)")),
                                            {}, "keyboard.fill", PreferencesTint::orange);
    m_accessibilityRow->setObjectName(QStringLiteral("accessibilityPermission"));
    m_accessibilityStatus = permissionStatusLabel(QStringLiteral("accessibilityStatus"));
    m_accessibilityRow->setControl(m_accessibilityStatus);
    addRow(m_accessibilityRow);

    m_screenRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen Recording (Preview & Capture)")), {},
                                     "record.circle.fill", PreferencesTint::orange);
    m_screenRow->setObjectName(QStringLiteral("screenRecordingPermission"));
    // The row is given one control, so the status and the request button share a wrapper widget.
    auto* screenEnd = new QWidget;
    auto* screenLayout = new QHBoxLayout(screenEnd);
    screenLayout->setContentsMargins(0, 0, 0, 0);
    screenLayout->setSpacing(8);
    m_screenStatus = permissionStatusLabel(QStringLiteral("screenRecordingStatus"));
    screenLayout->addWidget(m_screenStatus);
    m_request = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Request…")));
    m_request->setObjectName(QStringLiteral("requestScreenRecording"));
    // Hidden until show() meets a state in which asking could help.
    m_request->hide();
    screenLayout->addWidget(m_request);
    m_screenRow->setControl(screenEnd);
    addRow(m_screenRow);
    connect(m_request, &CapsuleButton::clicked, this, &PermissionsSection::requestScreenRecording);

    auto* refreshRow = new QWidget;
    auto* refreshLayout = new QHBoxLayout(refreshRow);
    refreshLayout->setContentsMargins(14, 4, 14, 8);
    m_refresh = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Refresh Permission Status")));
    m_refresh->setObjectName(QStringLiteral("refreshPermissions"));
    m_refresh->setFont(QuorvelFont::system(11, QFont::Normal));
    refreshLayout->addWidget(m_refresh);
    refreshLayout->addStretch(1);
    addRow(refreshRow);
    connect(m_refresh, &CapsuleButton::clicked, this, &PermissionsSection::refresh);
    // Must come last: refresh() paints at once through show(), which uses the rows, the labels and
    // the request button created above.
    refresh();
}

// Moves the event filter to the window the section now sits in. This waits for the show event
// because at construction the section may not be in its final window yet. Showing it again in the
// same window changes nothing, and after a move to another window the old one is let go first.
void PermissionsSection::showEvent(QShowEvent* event)
{
    PreferencesSection::showEvent(event);
    // Granted or withdrawn while the window was elsewhere: read again on every activation.
    if (QWidget* top = window(); top != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = top;
        top->installEventFilter(this);
    }
}

bool PermissionsSection::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden section starts no probe when its window is activated. The event is then handed to
    // the base class rather than swallowed, as the filter merely looks on.
    if (watched == m_watchedWindow && event->type() == QEvent::WindowActivate && isVisible())
        refresh();
    return PreferencesSection::eventFilter(watched, event);
}

// Starts a new round: both rows go back to "Checking…", then the probe's answer or the deadline
// fills them. It may be called while an earlier round is still open, as the counter makes that
// round's callbacks void.
void PermissionsSection::refresh()
{
    // Both callbacks below carry this number by value. If a second refresh moves the counter from
    // 4 to 5, an answer still carrying 4 no longer matches and is dropped, so it can't overwrite
    // the newer round.
    const quint64 generation = ++m_generation;
    // A default PermissionStates has both kinds at checking, which also hides the request button
    // until the answer is in.
    show({});
    // With no probe there is nothing to wait for, so both rows read "Unknown" at once and no
    // deadline is set.
    if (!m_services.probePermissions) {
        show({{PermissionState::Kind::unknown, {}}, {PermissionState::Kind::unknown, {}}});
        return;
    }
    QPointer<PermissionsSection> self(this);
    m_services.probePermissions(this, [self, generation](PermissionStates states) {
        // The pointer is tested before the generation, which is read through it.
        if (self && generation == self->m_generation)
            self->show(states);
    });
    // What has not answered by the deadline reads "Unknown"; a later answer still shows.
    m_services.after(this, probeDeadlineMs, [self, generation] {
        if (!self || generation != self->m_generation)
            return;
        // Starts from what is shown now and replaces only what is still open: with accessibility
        // granted and screen recording checking, the first stays and the second becomes unknown.
        // If both were answered in time, the same states are simply painted again.
        PermissionStates states = self->m_states;
        for (PermissionState* state : {&states.accessibility, &states.screenRecording})
            if (state->kind == PermissionState::Kind::checking)
                *state = {PermissionState::Kind::unknown, {}};
        self->show(states);
    });
}

void PermissionsSection::requestScreenRecording()
{
    if (!m_services.requestScreenRecording)
        return;
    qCDebug(lcSettings) << "screen recording requested";
    // Disabled until the answer arrives, so a second click can't start another request meanwhile.
    m_request->setEnabled(false);
    QPointer<PermissionsSection> self(this);
    m_services.requestScreenRecording(this, [self](bool granted) {
        if (!self)
            return;
        qCDebug(lcSettings) << "screen recording request answered:" << granted;
        // Enabled again whatever the answer was. The answer itself is only logged; the row's new
        // state comes from a fresh probe, so the tab shows what the session reports.
        self->m_request->setEnabled(true);
        self->refresh();
    });
}

// Reads m_states rather than taking a state, so it gives the right word only after show() has
// stored the new ones. True picks screen recording, false accessibility.
QString PermissionsSection::statusText(bool screenRecording) const
{
    const PermissionState& state = screenRecording ? m_states.screenRecording : m_states.accessibility;
    switch (state.kind) {
    case PermissionState::Kind::checking: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Checking…"));
    case PermissionState::Kind::granted: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Granted"));
    case PermissionState::Kind::notGranted: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not Granted"));
    case PermissionState::Kind::unavailable: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable"));
    case PermissionState::Kind::unknown: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown"));
    }
    return {};
}

// The one place that changes the stored states and repaints both rows, used for the start of a
// round, the answer and the deadline alike.
void PermissionsSection::show(const PermissionStates& states)
{
    // Stored first: statusText() below reads m_states, and would otherwise return the words of the
    // previous states.
    m_states = states;
    showRow(m_accessibilityRow, m_accessibilityStatus, states.accessibility,
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Needed for window snapping, global shortcuts and Keyboard Lock: an "
                                                 "X11 session with a standard window manager.")));
    m_accessibilityStatus->setText(statusText(false));
    showRow(m_screenRow, m_screenStatus, states.screenRecording,
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Required for Remote Screen Preview, OCR, and Screen Recording.")));
    m_screenStatus->setText(statusText(true));
    // Offered only for notGranted, where the user can still allow it, and only if there is a
    // service to ask. An unavailable or unknown state gets no button.
    m_request->setVisible(states.screenRecording.kind == PermissionState::Kind::notGranted
                          && m_services.requestScreenRecording);
    // Logged and announced once neither row is checking, so the interim paint at the start of a
    // round is passed over. Unknown counts as settled here.
    if (states.accessibility.kind != PermissionState::Kind::checking
        && states.screenRecording.kind != PermissionState::Kind::checking) {
        qCDebug(lcSettings).noquote() << "permissions shown: accessibility" << permissionKindName(states.accessibility.kind)
                                      << "screenRecording" << permissionKindName(states.screenRecording.kind);
        PreferencesWindow::announcePainted(this, QStringLiteral("permissions"));
    }
}

// Paints everything about a row that depends on its state except the status word, which show()
// sets. `subtitle` says what the permission is for and is used when the state has no detail.
void PermissionsSection::showRow(PreferencesRow* row, QLabel* status, const PermissionState& state,
                                 const QString& subtitle)
{
    // The window's scheme: the section may not be in the window yet.
    const ColorScheme scheme = m_services.colorScheme->colorScheme();
    const SystemColors colors = SystemColors::forScheme(scheme);
    const bool granted = state.kind == PermissionState::Kind::granted;
    // The tint knows two cases: green when granted, orange otherwise, so a row being checked is
    // orange too while its status text is in the secondary colour.
    row->setTint(granted ? PreferencesTint::green : PreferencesTint::orange);
    // What holds it back, when something does, in place of what it is for (two lines show).
    row->setSubtitle(state.detail.isEmpty() ? subtitle : state.detail);
    // The status hues in their text depth; "Checking…" in the window's secondary text colour.
    const QColor color = granted ? textHue(colors.green, scheme)
        : state.kind == PermissionState::Kind::checking ? colors.secondary
                                                          : textHue(colors.orange, scheme);
    // HexArgb keeps the colour's alpha in the style sheet; the default name format would drop it
    // and draw a translucent colour opaque.
    status->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
}

// --- Presentation privacy ---

PresentationPrivacySection::PresentationPrivacySection(const PreferencesServices& services, QWidget* parent)
    : PreferencesSection(PreferencesSectionID::presentationPrivacy,
                         kit::tr(preferencesSectionTitle(PreferencesSectionID::presentationPrivacy)), Look::plate,
                         parent),
      m_services(services), m_engine(*services.presentation)
{
    // One row of the table below. `name` becomes the switch's object name and, with "Row" added,
    // the row's: "pauseNotifications" and "pauseNotificationsRow". `field` points to the
    // preference the switch stands for, so one handler serves them all.
    struct Switch {
        const char* name;
        const char* title;
        const char* subtitle;
        const char* symbol;
        bool PresentationPrivacyPreferences::*field;
    };
    // The order is fixed: refresh() lists its values in the same order, and the last entry must
    // stay at index 3, where the loop picks out the row whose subtitle is filled in later. That
    // entry has no subtitle of its own, hence the nullptr.
    static const Switch switches[4] = {
        {"hideDesktopIcons", QT_TRANSLATE_NOOP("Quorvel", "Hide Desktop Icons & Folders"),
         QT_TRANSLATE_NOOP("Quorvel", "Temporarily clear screen clutter during screen shares."), "macwindow.badge.plus",
         &PresentationPrivacyPreferences::hideDesktopIcons},
        {"applyNeutralWallpaper", QT_TRANSLATE_NOOP("Quorvel", "Apply Neutral Studio Wallpaper"),
         QT_TRANSLATE_NOOP("Quorvel", "Replaces custom background with clean dark slate backdrop."), "photo.fill",
         &PresentationPrivacyPreferences::applyNeutralWallpaper},
        {"pauseNotifications", QT_TRANSLATE_NOOP("Quorvel", "Pause Incoming Notifications"),
         QT_TRANSLATE_NOOP("Quorvel", "Suppresses notifications and popups while presenting."), "bell.slash",
         &PresentationPrivacyPreferences::pauseNotifications},
        {"hideCommunicationApps", QT_TRANSLATE_NOOP("Quorvel", "Auto-Hide Communication Apps"), nullptr,
         "paperplane.fill", &PresentationPrivacyPreferences::hideCommunicationApps},
    };
    for (int i = 0; i < 4; ++i) {
        const Switch& s = switches[i];
        auto* row = new PreferencesRow(kit::tr(s.title), s.subtitle ? kit::tr(s.subtitle) : QString(), s.symbol,
                                       PreferencesTint::purple);
        row->setObjectName(QLatin1String(s.name) + QStringLiteral("Row"));
        auto* box = new SwitchToggle;
        box->setObjectName(QLatin1String(s.name));
        row->setControl(box);
        addRow(row);
        m_switches[i] = box;
        if (i == 3)
            m_applicationsRow = row;
        // Copied out so that the handler captures just the member pointer, not the loop's
        // variables.
        const auto field = s.field;
        connect(box, &SwitchToggle::toggled, this, [this, field](bool on) {
            // Read again, so what changed elsewhere meanwhile (the program list) stays.
            PresentationPrivacyPreferences preferences = m_engine.preferences();
            // Changes the one field in the copy just read, then hands the whole set back to the
            // engine.
            preferences.*field = on;
            m_engine.setPreferences(preferences);
        });
    }
    // The programs the mode hides, by the names this desktop gives the installed ones.
    QStringList names;
    // The built-in programs come first, then the user's own. An id without a name is left out, and
    // a name already listed isn't repeated: ids named "A", "", "A" and "B" give "A, B".
    QStringList ids = PresentationPrivacyEngine::defaultCommunicationBundleIDs();
    ids += m_engine.preferences().customCommunicationBundleIDs;
    for (const QString& id : ids) {
        const QString name = m_services.applicationName(id);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    m_applicationsRow->setSubtitle(
        names.isEmpty()
            ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hides Slack, Teams, Telegram, Signal and mail programs while "
                                                   "presenting; none is installed now."))
            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hides %@ while presenting."), {names.join(QStringLiteral(", "))}));

    // Answers the section's own writes as well as changes made elsewhere, so the switches end up
    // showing what the engine holds.
    connect(&m_engine, &PresentationPrivacyEngine::preferencesChanged, this, &PresentationPrivacySection::refresh);
    // The controller may be absent; the footer then keeps the default combination and has no
    // changes to follow. The engine, by contrast, is dereferenced in the initialisers and must be
    // there.
    if (m_services.shortcuts)
        connect(m_services.shortcuts, &GlobalShortcutsController::changed, this,
                &PresentationPrivacySection::refreshFooter);
    // The signals report later changes only, so the first state is drawn by hand.
    refresh();
    refreshFooter();
}

void PresentationPrivacySection::refresh()
{
    const PresentationPrivacyPreferences& preferences = m_engine.preferences();
    // Copied out before any switch is touched, in the order of the table in the constructor.
    const bool values[4] = {preferences.hideDesktopIcons, preferences.applyNeutralWallpaper,
                            preferences.pauseNotifications, preferences.hideCommunicationApps};
    for (int i = 0; i < 4; ++i) {
        // setChecked() would otherwise emit toggled, and the handler would write the preferences
        // back to the engine in the middle of this redraw.
        const QSignalBlocker quiet(m_switches[i]);
        m_switches[i]->setChecked(values[i]);
    }
}

void PresentationPrivacySection::refreshFooter()
{
    // Shows the combination now set, or the action's default when there is no controller to ask.
    const KeyCombo combo = m_services.shortcuts ? m_services.shortcuts->combo(HotKeyAction::presentationPrivacy)
                                                : hotkey_actions::defaultCombo(HotKeyAction::presentationPrivacy);
    setFooter(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trigger with %@ or from the Quick Toggles menu."),
                      {combo.displayString()}));
}

} // namespace quorvel
