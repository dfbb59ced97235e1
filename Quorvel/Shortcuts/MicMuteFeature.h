#pragma once

#include "Quorvel/Shortcuts/MicMuteBadgeWindow.h"

#include "QuorvelKit/Platform/KeyCombo.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

class GlobalHotKeyManager;
class MicMuteController;
class Settings;

// The application's side of the system-wide microphone mute: every control
// that mutes (the tray entry and "Quorvel.ToggleMicMute", the popover's
// header, the shortcut) goes through toggle(); the "Mic Muted" badge shows
// exactly while the mute engine reports the inputs as muted, whoever muted
// them (a remote command, the camera and microphone guard), from launch on.
// It owns the shortcut under hot-key identifier 1 ("micMuteHotKey", else
// Ctrl+Alt+M); the global shortcuts controller, made after it, binds the
// same identifier to the same toggle. The mute is PulseAudio's or
// PipeWire's software mute of every input: no hardware cut-off. Main thread.
class MicMuteFeature : public QObject {
    Q_OBJECT
public:
    static constexpr quint32 hotKeyID = 1;
    static constexpr const char* comboKey = "micMuteHotKey";
    static constexpr KeyCombo defaultCombo{46, KeyCombo::controlMask | KeyCombo::optionMask};

    struct Dependencies {
        MicMuteController* controller = nullptr;
        Settings* settings = nullptr;
        GlobalHotKeyManager* hotKeys = nullptr;
        // Why the sound server cannot be reached, none when it can.
        std::function<std::optional<QString>()> soundServerProblem;
    };

    explicit MicMuteFeature(Dependencies dependencies, QObject* parent = nullptr);
    ~MicMuteFeature() override;

    void toggle();
    void refreshBadge();
    // While the popover is up its header shows the mute, and the badge
    // (in the same corner of the screen as the tray) would cover it: it
    // steps aside until the popover goes.
    void setBadgeSuppressed(bool suppressed);
    // Adopts, saves and binds a new shortcut; the binding's refusal, none when bound.
    std::optional<QString> applyCombo(const KeyCombo& combo);
    void saveCombo();
    std::optional<KeyCombo> loadSavedCombo() const;
    // Brings up the "Microphone Mute" window, made once and kept.
    void showPreferences();
    // What the window's shortcut field is made by: the shortcuts
    // controller's field, so a recorded combination reaches every key and
    // the tray menu; set once the controller is made.
    void useShortcutField(std::function<QWidget*(QWidget* parent)> make) { m_shortcutField = std::move(make); }
    QWidget* preferencesWindow() const { return m_preferencesWindow; }

    const KeyCombo& combo() const { return m_combo; }
    bool isMuted() const;
    // "No sound server" when there is none to mute through, else none.
    std::optional<QString> unavailableReason() const;
    // The inputs the last mute could not silence.
    QStringList unmutableDeviceNames() const;
    MicMuteBadgeWindow& badge() { return m_badge; }

signals:
    // The mute state or the shortcut changed.
    void changed();

private:
    Dependencies m_deps;
    MicMuteBadgeWindow m_badge;
    KeyCombo m_combo;
    bool m_badgeSuppressed = false;
    std::function<QWidget*(QWidget* parent)> m_shortcutField;
    QPointer<QWidget> m_preferencesWindow;
};

} // namespace quorvel
