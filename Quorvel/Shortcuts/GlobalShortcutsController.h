#pragma once

#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/HotKeyAction.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quorvel {

class HotKeyRecorderField;
class MicMuteFeature;
class Settings;

// Why a registration left its combination unbound, for the recorder field:
// "In use by another application", "Already used by “Lock Screen”",
// "Unavailable on Wayland"; none when it is bound.
std::optional<QString> registrationProblem(const GlobalHotKeyManager::Registration& registration,
                                           const GlobalHotKeyManager& manager);

// The combination of every shortcut action: loaded from the settings at
// start ("quorvel.hotkey." + the action's name; for micMute "micMuteHotKey"
// first), each bound under its identifier, every change stored, and the
// action run when its shortcut is pressed. A new combination is bound
// before it is stored: a refused one leaves the old combination bound and
// stored, and the caller gets the reason. Observable (changed()). Main thread.
class GlobalShortcutsController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* closePopoverNotification = "Quorvel.ClosePopover";

    // Every one is required: the constructor throws std::logic_error when
    // one is missing, so a wiring mistake fails at start-up.
    struct Dependencies {
        Settings* settings = nullptr;
        GlobalHotKeyManager* hotKeys = nullptr;
        // The micMute action toggles through it; made before this controller.
        // None: `handlers` must hold micMute too.
        MicMuteFeature* micMute = nullptr;
        // What each action runs: one for every action (micMute's through the feature).
        QMap<HotKeyAction, std::function<void()>> handlers;
    };

    explicit GlobalShortcutsController(Dependencies dependencies, QObject* parent = nullptr);
    ~GlobalShortcutsController() override;

    // The instance the program's assembly installed.
    static GlobalShortcutsController& shared();

    KeyCombo combo(HotKeyAction action) const;
    // Binds, then stores; the reason when the combination was refused (nothing changes then).
    std::optional<QString> setCombo(const KeyCombo& combo, HotKeyAction action);
    void resetAllToDefaults();
    // Binds all nineteen, in order, in one batch; run by the constructor.
    void registerAll();
    std::optional<KeyCombo> loadStoredCombo(HotKeyAction action) const;
    void saveCombo(const KeyCombo& combo, HotKeyAction action);
    // Why the action's combination is not bound now, none when it is.
    std::optional<QString> problem(HotKeyAction action) const;

    void perform(HotKeyAction action);

    // A recorder field that edits the action's combination: it shows the
    // combination or why it is not bound, lets every shortcut go while it
    // records, and stores what it records through setCombo().
    HotKeyRecorderField* makeRecorderField(HotKeyAction action, QWidget* parent = nullptr);

signals:
    // A combination or its binding's state changed.
    void changed();

private:
    GlobalHotKeyManager::Handler performHandler(HotKeyAction action);
    void bindingLost(quint32 id);

    Dependencies m_deps;
    QMap<HotKeyAction, KeyCombo> m_combos;
    QMap<HotKeyAction, QString> m_problems;
};

} // namespace quorvel
