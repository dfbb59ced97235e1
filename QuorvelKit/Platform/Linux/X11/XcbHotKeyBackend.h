#pragma once

#include "QuorvelKit/Platform/HotKeyBackend.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;

namespace quorvel {

// System-wide shortcuts on X11: passive key grabs on the root window, on a
// connection of our own (so every reply is waited for only until a deadline,
// and no other reader takes our key presses). Each combination is grabbed
// four times, plain and with Caps Lock, Num Lock and both, so the lock keys
// never change it; another client's grab answers BadAccess, which is a
// refusal. Keys are found by their physical position: on a server with
// evdev key codes (Xorg, Xvfb) the key code is the kernel's plus 8;
// otherwise through the US key symbol of that position in the server's
// keyboard map. Super and Alt are the modifiers the server's modifier map
// gives them. A new keyboard map grabs everything again. Main thread.
class XcbHotKeyBackend final : public HotKeyBackend {
    Q_OBJECT
public:
    static constexpr int replyTimeoutMs = 1500;

    // `waylandSession`: the desktop runs Wayland (XWayland only sees keys
    // while one of its windows has the focus), so nothing is grabbed.
    explicit XcbHotKeyBackend(bool waylandSession, QObject* parent = nullptr);
    ~XcbHotKeyBackend() override;

    std::optional<QString> unavailableReason() override;
    QList<Grab> grab(const QList<KeyCombo>& combos) override;
    void release(const QList<KeyCombo>& combos) override;

    // Whether the server numbers its keys as evdev does (read on connecting).
    bool usesEvdevKeycodes() const { return m_evdev; }

private:
    struct Held {
        KeyCombo combo;
        std::uint8_t keycode = 0;
        std::uint16_t modifiers = 0;
    };

    bool connect();
    // The keyboard map and the modifier map, read again after a change.
    bool readKeyboard();
    std::optional<std::uint8_t> keycodeFor(quint32 keyCode) const;
    std::optional<std::uint8_t> keycodeForKeysym(std::uint32_t keysym) const;
    std::uint16_t modifiersFor(const KeyCombo& combo) const;
    // The four lock variants of one modifier set.
    std::vector<std::uint16_t> lockVariants(std::uint16_t modifiers) const;
    void ungrabHeld(const Held& held);
    void readEvents();
    void regrabAll();

    const bool m_wayland;
    XcbDisplayConnection m_x;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QList<Held> m_held;
    bool m_regrabQueued = false;

    // The keyboard as last read.
    std::uint8_t m_minKeycode = 8;
    std::uint8_t m_maxKeycode = 255;
    int m_keysymsPerKeycode = 0;
    std::vector<std::uint32_t> m_keysyms;
    bool m_evdev = true;
    std::uint16_t m_numLockMask = 0x10; // Mod2
    std::uint16_t m_superMask = 0x40;   // Mod4
    std::uint16_t m_altMask = 0x08;     // Mod1
};

} // namespace quorvel
