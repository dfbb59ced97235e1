#pragma once

#include "Quorvel/Settings/PreferencesSection.h"
#include "Quorvel/Settings/PreferencesServices.h"

#include <QPointer>

namespace quorvel { class SwitchToggle; }
class QLabel;
namespace quorvel { class CapsuleButton; }

namespace quorvel {

class PreferencesRow;
class PresentationPrivacyEngine;

// The sections of the Privacy tab. Main thread only.

// "System Permissions": what this session allows the desktop features,
// Accessibility (window snapping, global shortcuts, the keyboard lock) and
// Screen Recording, each row "Checking…" until the probe answers and
// "Unknown" past its deadline. The states are read again by "Refresh
// Permission Status" and whenever the window becomes active. On Wayland
// "Request…" opens the desktop's screen-sharing dialogue, whose grant is
// remembered. The first row opens the first-run wizard, which walks through
// them all.
class PermissionsSection : public PreferencesSection {
    Q_OBJECT
public:
    static constexpr int probeDeadlineMs = 10000;

    explicit PermissionsSection(const PreferencesServices& services, QWidget* parent = nullptr);

    // Asks the probe again; the rows read "Checking…" meanwhile.
    void refresh();
    void requestScreenRecording();

    const PermissionStates& states() const { return m_states; }
    // The status a row shows: "Granted", "Checking…", "Unknown", …
    QString statusText(bool screenRecording) const;
    // "Run Setup & Permission Wizard…", none without a wizard to open.
    CapsuleButton* wizardButton() const { return m_wizard; }
    PreferencesRow* accessibilityRow() const { return m_accessibilityRow; }
    PreferencesRow* screenRecordingRow() const { return m_screenRow; }
    CapsuleButton* requestButton() const { return m_request; }
    CapsuleButton* refreshButton() const { return m_refresh; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void show(const PermissionStates& states);
    void showRow(PreferencesRow* row, QLabel* status, const PermissionState& state, const QString& subtitle);

    PreferencesServices m_services;
    PermissionStates m_states;
    quint64 m_generation = 0;
    QPointer<QWidget> m_watchedWindow;
    CapsuleButton* m_wizard = nullptr;
    PreferencesRow* m_accessibilityRow;
    QLabel* m_accessibilityStatus;
    PreferencesRow* m_screenRow;
    QLabel* m_screenStatus;
    CapsuleButton* m_request;
    CapsuleButton* m_refresh;
};

// "Presentation Mode": which steps presentation mode takes.
// Each switch changes only its own field of the engine's preferences (read
// again at that moment, so the user's own program list stays); the footer
// names the shortcut that starts the mode now.
class PresentationPrivacySection : public PreferencesSection {
    Q_OBJECT
public:
    explicit PresentationPrivacySection(const PreferencesServices& services, QWidget* parent = nullptr);

    SwitchToggle* hideIconsSwitch() const { return m_switches[0]; }
    SwitchToggle* wallpaperSwitch() const { return m_switches[1]; }
    SwitchToggle* notificationsSwitch() const { return m_switches[2]; }
    SwitchToggle* applicationsSwitch() const { return m_switches[3]; }
    PreferencesRow* applicationsRow() const { return m_applicationsRow; }

private:
    void refresh();
    void refreshFooter();

    PreferencesServices m_services;
    PresentationPrivacyEngine& m_engine;
    SwitchToggle* m_switches[4] = {};
    PreferencesRow* m_applicationsRow = nullptr;
};

} // namespace quorvel
