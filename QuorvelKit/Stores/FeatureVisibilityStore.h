#pragma once

#include <QObject>
#include <QString>

#include <array>

namespace quorvel {

class Settings;

// The user's switches for the optional modules the application shows, and
// whether the first-run onboarding was completed. Values are read from the
// settings once, when the store is made; every write goes straight back to the
// settings, so the choice survives restarts. A module is shown until the user
// switches it off. Lives on the main thread; switchChanged is emitted only when
// a value really changes.
class FeatureVisibilityStore : public QObject {
    Q_OBJECT
public:
    // In declaration order.
    enum class Switch {
        hasCompletedOnboarding,
        showQuickTogglesTab,
        showCleanerTab,
        showScreenRecorder,
        showQuickMirror,
        showScreenshotStudio,
        showClipboardVault,
        showWindowSnap,
        showPrivacyShields,
        showDualAudioShare,
    };
    Q_ENUM(Switch)

    static constexpr std::array<Switch, 10> allSwitches{
        Switch::hasCompletedOnboarding, Switch::showQuickTogglesTab, Switch::showCleanerTab,
        Switch::showScreenRecorder,     Switch::showQuickMirror,     Switch::showScreenshotStudio,
        Switch::showClipboardVault,     Switch::showWindowSnap,      Switch::showPrivacyShields,
        Switch::showDualAudioShare,
    };

    explicit FeatureVisibilityStore(Settings& settings, QObject* parent = nullptr);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static FeatureVisibilityStore& shared();

    // The settings key of a switch ("Quorvel.Module.ShowCleanerTab").
    static QString key(Switch which);

    bool value(Switch which) const;
    // Stores the value under the switch's key in every case; tells observers
    // only when it differs from the current one.
    void setValue(Switch which, bool on);

    bool hasCompletedOnboarding() const { return value(Switch::hasCompletedOnboarding); }
    bool showQuickTogglesTab() const { return value(Switch::showQuickTogglesTab); }
    bool showCleanerTab() const { return value(Switch::showCleanerTab); }
    bool showScreenRecorder() const { return value(Switch::showScreenRecorder); }
    bool showQuickMirror() const { return value(Switch::showQuickMirror); }
    bool showScreenshotStudio() const { return value(Switch::showScreenshotStudio); }
    bool showClipboardVault() const { return value(Switch::showClipboardVault); }
    bool showWindowSnap() const { return value(Switch::showWindowSnap); }
    bool showPrivacyShields() const { return value(Switch::showPrivacyShields); }
    bool showDualAudioShare() const { return value(Switch::showDualAudioShare); }

    void setHasCompletedOnboarding(bool on) { setValue(Switch::hasCompletedOnboarding, on); }
    void setShowQuickTogglesTab(bool on) { setValue(Switch::showQuickTogglesTab, on); }
    void setShowCleanerTab(bool on) { setValue(Switch::showCleanerTab, on); }
    void setShowScreenRecorder(bool on) { setValue(Switch::showScreenRecorder, on); }
    void setShowQuickMirror(bool on) { setValue(Switch::showQuickMirror, on); }
    void setShowScreenshotStudio(bool on) { setValue(Switch::showScreenshotStudio, on); }
    void setShowClipboardVault(bool on) { setValue(Switch::showClipboardVault, on); }
    void setShowWindowSnap(bool on) { setValue(Switch::showWindowSnap, on); }
    void setShowPrivacyShields(bool on) { setValue(Switch::showPrivacyShields, on); }
    void setShowDualAudioShare(bool on) { setValue(Switch::showDualAudioShare, on); }

    // Every module on; onboarding untouched.
    void enableAllModules();
    // Quick toggles, cleaner and privacy shields on, every other module off;
    // onboarding untouched.
    void applyCorePreset();

signals:
    void switchChanged(quorvel::FeatureVisibilityStore::Switch which, bool on);

private:
    Settings& m_settings;
    std::array<bool, allSwitches.size()> m_values{};
};

} // namespace quorvel
