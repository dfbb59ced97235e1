#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>

namespace quorvel {

// The one table between the key positions combinations are stored by (the
// virtual key numbering of the ANSI layout, as KeyCombo holds them), the
// kernel's evdev key codes of the same physical keys, the key symbol that
// position carries on a US layout (for X servers whose key codes are not
// evdev's) and the name a Linux user reads. Keys not in the table cannot be
// grabbed or recorded.
struct PhysicalKey {
    quint32 keyCode;   // virtual key position
    quint32 evdevCode; // linux/input-event-codes.h
    quint32 usKeysym;  // X key symbol on a US layout
    const char* name;  // "A", "Return", "Page Up", "F5"
};

namespace physical_keys {

// X servers that use the evdev key codes number each key 8 above its kernel code.
constexpr quint32 xKeycodeOffset = 8;

std::span<const PhysicalKey> all();
std::optional<PhysicalKey> byKeyCode(quint32 keyCode);
std::optional<PhysicalKey> byEvdevCode(quint32 evdevCode);
// The key an evdev-numbered X server reports as `xKeycode`; none for keys not in the table.
std::optional<quint32> keyCodeForXKeycode(quint32 xKeycode);
// F1 ... F20.
bool isFunctionKey(quint32 keyCode);

} // namespace physical_keys
} // namespace quorvel
