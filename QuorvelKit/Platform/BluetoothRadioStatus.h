/*
 * Defines the radio's states and ties each to a stored word and a label for the user.
 */
#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <array>

namespace quorvel {

// State of the Bluetooth radio.
enum class BluetoothRadioStatus { on, off, notAuthorized, unsupported, unknown };

template <>
struct EnumTraits<BluetoothRadioStatus> {
    // A new state needs its own row here and a larger array size. QT_TRANSLATE_NOOP only marks the
    // label for translation; the table keeps the English text.
    static constexpr std::array<EnumCase<BluetoothRadioStatus>, 5> cases{{
        {BluetoothRadioStatus::on, "on", QT_TRANSLATE_NOOP("Quorvel", "On")},
        {BluetoothRadioStatus::off, "off", QT_TRANSLATE_NOOP("Quorvel", "Off")},
        {BluetoothRadioStatus::notAuthorized, "notAuthorized", QT_TRANSLATE_NOOP("Quorvel", "Not Authorized")},
        {BluetoothRadioStatus::unsupported, "unsupported", QT_TRANSLATE_NOOP("Quorvel", "Unsupported")},
        {BluetoothRadioStatus::unknown, "unknown", QT_TRANSLATE_NOOP("Quorvel", "Unknown")},
    }};
};

} // namespace quorvel
