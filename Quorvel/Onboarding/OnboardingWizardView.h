#pragma once

#include "Quorvel/Onboarding/OnboardingPages.h"
#include "Quorvel/Onboarding/PermissionMonitor.h"

#include "QuorvelWidgets/Views/SpringAnimator.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;

namespace quorvel {

class FeatureVisibilityStore;
class MotionPreference;
class NotificationCenter;
class OnboardingBackButton;
class OnboardingPrimaryButton;
class OnboardingTextButton;
class ProgressCapsules;

// The first-run wizard, a fixed 560 × 620 dark view on the brand's backdrop:
// three steps (welcome, permissions, workspace) under a top bar with the
// progress capsules and "Skip" (on the first step only), above a footer with
// the back button (from the second step on) and the primary button, which
// Return presses too. Pages slide in the direction of travel and their blocks
// reveal one after another; with reduced motion pages cross-fade and every
// block shows at once.
//
// The first step's footer asks whether to start at login (on by default, a
// switch beside Continue); Skip and "Start Using Quorvel" both apply that
// answer.
//
// Ending it: "Skip" marks onboarding completed and leaves the module switches
// as they are; "Start Using Quorvel" writes the chosen preset's module
// switches first and the completed flag last. Either runs `onFinish` (the
// window closes) and says ended(). Removed any other way, the wizard writes
// nothing, so it comes back. Its state (step, preset, what the permissions
// probe found) lives as long as the view.
//
// While the permissions page is on screen the probe runs once a second; a
// row's button posts "Quorvel.OnboardingOpensSystemSettings" (the window
// steps aside) and then opens the desktop's settings page.
class OnboardingWizardView final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize fixedSize{560, 620};
    static constexpr int lastStep = 2;
    static constexpr const char* opensSystemSettings = "Quorvel.OnboardingOpensSystemSettings";

    struct Dependencies {
        FeatureVisibilityStore* visibility = nullptr;
        const MotionPreference* motion = nullptr;
        NotificationCenter* notifications = nullptr;
        PermissionMonitor::Dependencies permissions;
        // Whether this desktop has a settings page (with its program) for a pane; none: no page anywhere.
        std::function<bool(OnboardingSettingsPane)> hasPane;
        // Opens it; false when it could not be started.
        std::function<bool(OnboardingSettingsPane)> openPane;
        // Whether a phone holds this computer's LAN pairing; none: never.
        std::function<bool()> phonePaired;
        // Whether this computer has a battery of its own (the welcome page names battery health only then).
        bool hasBattery = false;
        // Whether the program starts at login, as the first step's switch
        // shows it at first; none: the wizard does not ask.
        std::optional<bool> launchAtLogin;
        // Given the switch's state when the wizard is finished or skipped
        // (never when it is closed otherwise).
        std::function<void(bool on)> applyLaunchAtLogin;
        // Run when the wizard ends (absent allowed).
        std::function<void()> onFinish;
    };

    explicit OnboardingWizardView(Dependencies dependencies, QWidget* parent = nullptr);
    ~OnboardingWizardView() override;

    int step() const { return m_step; }
    bool movingForward() const { return m_movingForward; }
    bool revealed() const { return m_revealed; }
    OnboardingModulePreset selectedPreset() const { return m_preset; }
    QSet<OnboardingPermission> granted() const { return m_monitor->granted(); }
    PermissionMonitor& permissions() const { return *m_monitor; }
    bool hasEnded() const { return m_ended; }
    // What the launch-at-login switch is set to now; none where the wizard does not ask.
    std::optional<bool> launchAtLogin() const { return m_launchAtLogin; }
    // The switch, in the footer of the first step; none where the wizard does not ask.
    QAbstractButton* launchAtLoginSwitch() const { return m_loginSwitch; }

    // To another step, sliding its page in (the back and Continue buttons).
    void go(int step);
    // Ends without applying a preset (Skip).
    void skip();
    // Applies the chosen preset and ends ("Start Using Quorvel").
    void finish();
    void selectPreset(OnboardingModulePreset preset);
    // What the primary button (and Return) does on this step.
    void primaryAction();

    // The parts, as a person sees them.
    OnboardingPage* page() const { return m_page; }
    OnboardingPrimaryButton* primaryButton() const { return m_primary; }
    OnboardingBackButton* backButton() const { return m_back; }
    QAbstractButton* skipButton() const;
    ProgressCapsules* progress() const { return m_progress; }
    // Whether a page is still sliding or fading in.
    bool isTransitioning() const { return m_leaving != nullptr; }
    // Ends every movement in its end state (revealed pages stay revealed).
    void settleAnimations();

signals:
    void stepChanged(int step);
    void presetChanged(OnboardingModulePreset preset);
    // Skip or "Start Using Quorvel" ran; the host removes the view.
    void ended();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    OnboardingPage* makePage(int step);
    void retranslate();
    void placeFrame();
    void placePages();
    void endTransition();
    void revealPage();
    void updateChrome(bool animated);
    void followPermissions();
    void openPane(OnboardingSettingsPane pane);
    void end();

    Dependencies m_deps;
    const MotionPreference& m_motion;
    int m_step = 0;
    bool m_movingForward = true;
    bool m_revealed = false;
    bool m_ended = false;
    bool m_shownOnce = false;
    OnboardingModulePreset m_preset = OnboardingModulePreset::all;
    std::optional<bool> m_launchAtLogin;
    PermissionMonitor* m_monitor;

    QWidget* m_backdrop;
    QWidget* m_topBar;
    ProgressCapsules* m_progress;
    OnboardingTextButton* m_skip;
    QWidget* m_stepArea;
    QWidget* m_footer;
    OnboardingBackButton* m_back;
    OnboardingPrimaryButton* m_primary;
    QWidget* m_login = nullptr;
    QAbstractButton* m_loginSwitch = nullptr;

    QPointer<OnboardingPage> m_page;
    QPointer<OnboardingPage> m_leaving;
    // 0 → 1 while the page of the last step change comes in.
    SpringAnimator m_slide;
    bool m_sliding = false;
    QTimer m_revealWait;
};

} // namespace quorvel
