#pragma once

#include "QuorvelKit/Platform/HotKeyBackend.h"

#include <QList>

namespace quorvel::test {

// Key grabs in memory: what is held, combinations other programs hold
// (refused), an unavailable window system, and each grab batch's size.
class FakeHotKeyBackend final : public HotKeyBackend {
public:
    QList<KeyCombo> held;
    QList<KeyCombo> heldElsewhere;
    std::optional<QString> unavailable;
    QList<qsizetype> grabBatches;

    std::optional<QString> unavailableReason() override { return unavailable; }
    QList<Grab> grab(const QList<KeyCombo>& combos) override
    {
        grabBatches.append(combos.size());
        QList<Grab> answers;
        for (const KeyCombo& combo : combos) {
            if (heldElsewhere.contains(combo)) {
                answers.append(Grab::refused);
                continue;
            }
            if (!held.contains(combo))
                held.append(combo);
            answers.append(Grab::grabbed);
        }
        return answers;
    }
    void release(const QList<KeyCombo>& combos) override
    {
        for (const KeyCombo& combo : combos)
            held.removeAll(combo);
    }
    // The user presses `combo`: reported only while held.
    bool press(const KeyCombo& combo)
    {
        if (!held.contains(combo))
            return false;
        emit pressed(combo);
        return true;
    }
    // Another program takes `combo` while the keyboard's map changes.
    void takeOnRemap(const KeyCombo& combo)
    {
        heldElsewhere.append(combo);
        held.removeAll(combo);
        emit regrabbed({combo});
    }
};

} // namespace quorvel::test
