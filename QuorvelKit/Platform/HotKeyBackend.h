#pragma once

#include "QuorvelKit/Platform/KeyCombo.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace quorvel {

// The window system's system-wide key grabs: a grabbed combination is
// reported when pressed, whichever window has the keyboard, and no other
// program sees it. Lock keys (Caps Lock, Num Lock) never change what a
// combination is. Main thread; every call answers within a short deadline.
class HotKeyBackend : public QObject {
    Q_OBJECT
public:
    enum class Grab {
        grabbed,
        // Another program holds the combination.
        refused,
        // The key is not on this keyboard, or the grab was not answered in time.
        failed,
    };

    using QObject::QObject;
    ~HotKeyBackend() override = default;

    // Why no combination can be grabbed at all ("Unavailable on Wayland"), else none.
    virtual std::optional<QString> unavailableReason() = 0;

    // Grabs each combination, all sent at once and then answered; one answer
    // per combination, in order. A combination this backend already holds is
    // grabbed again (the answer says whether it still holds).
    virtual QList<Grab> grab(const QList<KeyCombo>& combos) = 0;
    // Releases each; a combination not held is no error.
    virtual void release(const QList<KeyCombo>& combos) = 0;

signals:
    // A held combination was pressed (key presses only, never releases).
    void pressed(const KeyCombo& combo);
    // The keyboard's layout changed and every held combination was grabbed
    // again; `lost` are those another program took meanwhile (no longer held).
    void regrabbed(const QList<KeyCombo>& lost);
};

} // namespace quorvel
