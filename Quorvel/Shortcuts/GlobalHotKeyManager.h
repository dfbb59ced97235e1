#pragma once

#include "QuorvelKit/Platform/HotKeyBackend.h"
#include "QuorvelKit/Platform/KeyCombo.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// The application's one registry of system-wide shortcuts: binds a key
// combination under an identifier (1-19: the shortcut actions) and runs the
// identifier's handler, on the main thread, when the combination is pressed.
//
// A new combination is grabbed before the old one of the same identifier is
// let go: when the window system refuses it, the old binding stays and the
// caller learns why. One combination belongs to one identifier: asking for a
// combination another identifier holds is refused, naming that identifier.
// While paused (a recorder field records), every grab is let go so the keys
// reach the field; resuming grabs them again. Main thread only.
class GlobalHotKeyManager : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    struct Registration {
        enum class Outcome {
            bound,
            // Another program holds the combination.
            inUseElsewhere,
            // Another identifier of ours holds it (`holder`).
            heldByOther,
            // The window system cannot grab keys here (Wayland, no display).
            unavailable,
            // The key is not on this keyboard, or the window system did not answer.
            failed,
        };
        Outcome outcome = Outcome::failed;
        quint32 holder = 0;
        bool isBound() const { return outcome == Outcome::bound; }
    };
    struct Request {
        quint32 id = 0;
        KeyCombo combo;
        Handler handler;
    };

    explicit GlobalHotKeyManager(HotKeyBackend& backend, QObject* parent = nullptr);
    ~GlobalHotKeyManager() override;

    // The instance the program's assembly installed.
    static GlobalHotKeyManager& shared();

    Registration registerHotKey(quint32 id, const KeyCombo& combo, Handler handler);
    // Several at once, in order, with all their grabs answered in one round trip.
    QList<Registration> registerHotKeys(const QList<Request>& requests);
    // An identifier that is not bound is no error.
    void unregister(quint32 id);
    void unregisterAll();

    std::optional<KeyCombo> combo(quint32 id) const;
    // The identifier holding `combo`, none when free.
    std::optional<quint32> holder(const KeyCombo& combo) const;
    // Why nothing can be bound here, none when shortcuts work.
    std::optional<QString> unavailableReason() const;

    // Lets every grab go until as many resume() calls follow; bindings made
    // meanwhile are grabbed on the last resume().
    void pause();
    void resume();
    bool isPaused() const { return m_pauses > 0; }

signals:
    // A binding was lost: another program took its combination while paused
    // or when the keyboard changed.
    void lost(quint32 id);

private:
    void dispatch(const KeyCombo& combo);
    void backendRegrabbed(const QList<KeyCombo>& lost);

    struct Binding {
        KeyCombo combo;
        Handler handler;
    };

    HotKeyBackend& m_backend;
    QMap<quint32, Binding> m_bindings;
    int m_pauses = 0;
};

} // namespace quorvel
