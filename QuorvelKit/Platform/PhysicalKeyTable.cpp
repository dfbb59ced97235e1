/*
 * Translates between two numberings of the keys on a keyboard, with a US symbol and a name for
 * each key. One constant table holds a row per key, and the lookups scan it from the start and
 * return a copy of the row found, or nothing. X keycodes are first shifted to evdev codes and then
 * take the same path. Nothing here changes after start, so the functions need no lock and no order
 * of calls.
 */
#include "QuorvelKit/Platform/PhysicalKeyTable.h"

#include <algorithm>
#include <array>

namespace quorvel::physical_keys {
namespace {

// keyCode, evdev code, US key symbol, name.
constexpr std::array<PhysicalKey, 103> table{{
    {0, 30, 0x61, "A"},    {1, 31, 0x73, "S"},    {2, 32, 0x64, "D"},    {3, 33, 0x66, "F"},
    {4, 35, 0x68, "H"},    {5, 34, 0x67, "G"},    {6, 44, 0x7a, "Z"},    {7, 45, 0x78, "X"},
    {8, 46, 0x63, "C"},    {9, 47, 0x76, "V"},    {11, 48, 0x62, "B"},   {12, 16, 0x71, "Q"},
    {13, 17, 0x77, "W"},   {14, 18, 0x65, "E"},   {15, 19, 0x72, "R"},   {16, 21, 0x79, "Y"},
    {17, 20, 0x74, "T"},   {18, 2, 0x31, "1"},    {19, 3, 0x32, "2"},    {20, 4, 0x33, "3"},
    {21, 5, 0x34, "4"},    {22, 7, 0x36, "6"},    {23, 6, 0x35, "5"},    {24, 13, 0x3d, "="},
    {25, 10, 0x39, "9"},   {26, 8, 0x37, "7"},    {27, 12, 0x2d, "-"},   {28, 9, 0x38, "8"},
    {29, 11, 0x30, "0"},   {30, 27, 0x5d, "]"},   {31, 24, 0x6f, "O"},   {32, 22, 0x75, "U"},
    {33, 26, 0x5b, "["},   {34, 23, 0x69, "I"},   {35, 25, 0x70, "P"},   {36, 28, 0xff0d, "Return"},
    {37, 38, 0x6c, "L"},   {38, 36, 0x6a, "J"},   {39, 40, 0x27, "'"},   {40, 37, 0x6b, "K"},
    {41, 39, 0x3b, ";"},   {42, 43, 0x5c, "\\"},  {43, 51, 0x2c, ","},   {44, 53, 0x2f, "/"},
    {45, 49, 0x6e, "N"},   {46, 50, 0x6d, "M"},   {47, 52, 0x2e, "."},   {48, 15, 0xff09, "Tab"},
    {49, 57, 0x20, "Space"}, {50, 41, 0x60, "`"}, {51, 14, 0xff08, "Backspace"}, {53, 1, 0xff1b, "Escape"},
    {64, 187, 0xffce, "F17"}, {65, 83, 0xffae, "Keypad ."}, {67, 55, 0xffaa, "Keypad *"},
    {69, 78, 0xffab, "Keypad +"}, {71, 69, 0xff7f, "Num Lock"}, {72, 115, 0x1008ff13, "Volume Up"},
    {73, 114, 0x1008ff11, "Volume Down"}, {74, 113, 0x1008ff12, "Mute"}, {75, 98, 0xffaf, "Keypad /"},
    {76, 96, 0xff8d, "Keypad Enter"}, {78, 74, 0xffad, "Keypad -"}, {79, 188, 0xffcf, "F18"},
    {80, 189, 0xffd0, "F19"}, {81, 117, 0xffbd, "Keypad ="}, {82, 82, 0xffb0, "Keypad 0"},
    {83, 79, 0xffb1, "Keypad 1"}, {84, 80, 0xffb2, "Keypad 2"}, {85, 81, 0xffb3, "Keypad 3"},
    {86, 75, 0xffb4, "Keypad 4"}, {87, 76, 0xffb5, "Keypad 5"}, {88, 77, 0xffb6, "Keypad 6"},
    {89, 71, 0xffb7, "Keypad 7"}, {90, 190, 0xffd1, "F20"}, {91, 72, 0xffb8, "Keypad 8"},
    {92, 73, 0xffb9, "Keypad 9"}, {96, 63, 0xffc2, "F5"}, {97, 64, 0xffc3, "F6"}, {98, 65, 0xffc4, "F7"},
    {99, 61, 0xffc0, "F3"}, {100, 66, 0xffc5, "F8"}, {101, 67, 0xffc6, "F9"}, {103, 87, 0xffc8, "F11"},
    {105, 183, 0xffca, "F13"}, {106, 186, 0xffcd, "F16"}, {107, 184, 0xffcb, "F14"},
    {109, 68, 0xffc7, "F10"}, {111, 88, 0xffc9, "F12"}, {113, 185, 0xffcc, "F15"},
    {114, 110, 0xff63, "Insert"}, {115, 102, 0xff50, "Home"}, {116, 104, 0xff55, "Page Up"},
    {117, 111, 0xffff, "Delete"}, {118, 62, 0xffc1, "F4"}, {119, 107, 0xff57, "End"},
    {120, 60, 0xffbf, "F2"}, {121, 109, 0xff56, "Page Down"}, {122, 59, 0xffbe, "F1"},
    {123, 105, 0xff51, "Left"}, {124, 106, 0xff53, "Right"}, {125, 108, 0xff54, "Down"},
    {126, 103, 0xff52, "Up"},
}};

// Listed in order from F1 to F20, because the key codes are scattered: F1 is 122, F2 is 120 and F3
// is 99. A range test would not do, as Insert (114) and Home (115) lie between them. A function
// key added to the table has to be added here too.
constexpr bool functionKey(quint32 keyCode)
{
    switch (keyCode) {
    case 122: case 120: case 99: case 118: case 96: case 97: case 98: case 100: case 101: case 109:
    case 103: case 111: case 105: case 107: case 113: case 106: case 64: case 79: case 80: case 90:
        return true;
    default:
        return false;
    }
}

} // namespace

// The span points into the constant table, so it stays valid for the whole run and callers need
// not copy it.
std::span<const PhysicalKey> all()
{
    return table;
}

std::optional<PhysicalKey> byKeyCode(quint32 keyCode)
{
    // The key code can't serve as an index, since the numbers have gaps: there is no row for 10,
    // so B with key code 11 sits at index 10.
    const auto it = std::find_if(table.cbegin(), table.cend(), [keyCode](const PhysicalKey& k) { return k.keyCode == keyCode; });
    return it == table.cend() ? std::nullopt : std::optional<PhysicalKey>(*it);
}

// The same number means different keys in the two numberings: 30 is A here but "]" in byKeyCode(),
// so a caller must know which kind it holds.
std::optional<PhysicalKey> byEvdevCode(quint32 evdevCode)
{
    // The rows are sorted by key code, not by evdev code (G is 34 but follows H with 35), so a
    // binary search on this column would miss keys.
    const auto it =
        std::find_if(table.cbegin(), table.cend(), [evdevCode](const PhysicalKey& k) { return k.evdevCode == evdevCode; });
    return it == table.cend() ? std::nullopt : std::optional<PhysicalKey>(*it);
}

std::optional<quint32> keyCodeForXKeycode(quint32 xKeycode)
{
    // The subtraction below is unsigned, so a smaller keycode would wrap round to a huge number
    // instead of going negative.
    if (xKeycode < xKeycodeOffset)
        return std::nullopt;
    const std::optional<PhysicalKey> key = byEvdevCode(xKeycode - xKeycodeOffset);
    // Zero is a real answer: xKeycodeOffset + 30 leads to evdev code 30, the A key, whose key code
    // is 0. Callers must test whether the optional holds a value, not whether the number is
    // nonzero.
    return key ? std::optional<quint32>(key->keyCode) : std::nullopt;
}

// Decides by the number alone without consulting the table, so a key code that has no row simply
// gives false.
bool isFunctionKey(quint32 keyCode)
{
    return functionKey(keyCode);
}

} // namespace quorvel::physical_keys
