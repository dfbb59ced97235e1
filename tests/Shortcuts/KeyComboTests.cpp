// Key combinations: their texts, the physical key table both directions, the
// stored JSON and which combinations may become system-wide shortcuts.
#include "QuorvelKit/Platform/KeyCombo.h"
#include "QuorvelKit/Platform/PhysicalKeyTable.h"

#include <QSet>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// Table-driven checks of what a key code and a modifier mask mean together. The same key codes
// serve throughout: 0 is the letter A and 46 is M in the texts, in the physical key table and in
// the rules for system-wide shortcuts. Combinations are turned into two kinds of text, the table
// is walked from key code to evdev code and back, the JSON form is read and written, and the last
// test sorts combinations into accepted and refused. The tests share no state.
TEST(KeyCombo, TextsInTheCompactAndTheLinuxForm)
{
    const struct {
        KeyCombo combo;
        const char* glyphs;
        const char* linux;
    } cases[] = {
        {{46, 0x1800}, "⌃⌥M", "Ctrl+Alt+M"},
        {{49, 0x900}, "⌥⌘Space", "Super+Alt+Space"},
        {{36, 0x1800}, "⌃⌥⏎", "Ctrl+Alt+Return"},
        {{48, 0x1100}, "⌃⌘Key 48", "Super+Ctrl+Tab"},
        {{126, 0x1A00}, "⌃⌥⇧↑", "Ctrl+Alt+Shift+Up"},
        {{0, 0}, "A", "A"},
        {{53, 0}, "Key 53", "Escape"},
        {{96, 0x200}, "⇧F5", "Shift+F5"},
        {{200, 0x1000}, "⌃Key 200", "Ctrl+Key 200"},
        // Bits outside the four modifiers change no text.
        {{9, 0x300 | 0x10000}, "⇧⌘V", "Super+Shift+V"},
    };
    // The two texts order the modifiers differently: 0x900 is 0x800 plus 0x100, which puts ⌥
    // before ⌘ but Super before Alt. Their key names differ too, since key 48 falls back to its
    // number in the glyphs and is Tab in the Linux form.
    for (const auto& c : cases) {
        EXPECT_EQ(c.combo.glyphString(), QString::fromUtf8(c.glyphs)) << c.linux;
        EXPECT_EQ(c.combo.displayString(), QString::fromUtf8(c.linux));
    }
    EXPECT_EQ(KeyCombo::menuKeyEquivalent(36), QString());
    EXPECT_EQ(KeyCombo::menuKeyEquivalent(49), QStringLiteral(" "));
    EXPECT_EQ(KeyCombo::menuKeyEquivalent(46), QStringLiteral("m"));
    EXPECT_EQ(KeyCombo::menuKeyEquivalent(29), QStringLiteral("0"));
    EXPECT_EQ(KeyCombo::menuKeyEquivalent(122), QString());
}

TEST(PhysicalKeyTable, EveryKeyGoesToItsEvdevCodeAndBack)
{
    // The sets catch a duplicate in any of the three columns; two rows with one evdev code would
    // make the way back from an X keycode ambiguous.
    QSet<quint32> keyCodes, evdevCodes;
    QSet<QString> names;
    for (const PhysicalKey& key : physical_keys::all()) {
        EXPECT_FALSE(keyCodes.contains(key.keyCode)) << key.name;
        EXPECT_FALSE(evdevCodes.contains(key.evdevCode)) << key.name;
        EXPECT_FALSE(names.contains(QString::fromLatin1(key.name))) << key.name;
        keyCodes.insert(key.keyCode);
        evdevCodes.insert(key.evdevCode);
        names.insert(QString::fromLatin1(key.name));
        // X keycodes sit 8 above evdev codes, so A with evdev 30 arrives as 38 and has to come
        // back as key code 0.
        EXPECT_EQ(physical_keys::keyCodeForXKeycode(key.evdevCode + 8), key.keyCode) << key.name;
        EXPECT_EQ(physical_keys::byKeyCode(key.keyCode)->evdevCode, key.evdevCode) << key.name;
    }
    // A few positions as the kernel numbers them (and the X server 8 above).
    const struct {
        quint32 keyCode;
        quint32 evdev;
        quint32 usKeysym;
    } known[] = {{0, 30, 0x61}, {46, 50, 0x6d}, {36, 28, 0xff0d}, {49, 57, 0x20}, {123, 105, 0xff51},
                 {126, 103, 0xff52}, {122, 59, 0xffbe}, {111, 88, 0xffc9}, {12, 16, 0x71}, {29, 11, 0x30}};
    for (const auto& k : known) {
        // Fixed numbers are needed as well, since the round trip above would still pass with the
        // evdev codes of two rows swapped.
        EXPECT_EQ(physical_keys::byKeyCode(k.keyCode)->evdevCode, k.evdev) << k.keyCode;
        EXPECT_EQ(physical_keys::byKeyCode(k.keyCode)->usKeysym, k.usKeysym) << k.keyCode;
    }
    // Because 0 is a real key code, a lookup that finds nothing has to give an empty result, not
    // 0. Keycode 7 lies below the offset of 8, so no evdev code belongs to it.
    EXPECT_FALSE(physical_keys::keyCodeForXKeycode(7));
    EXPECT_FALSE(physical_keys::keyCodeForXKeycode(37)) << "Left Ctrl is a modifier, not a key";
    EXPECT_FALSE(physical_keys::byKeyCode(55)) << "Super itself";
    EXPECT_TRUE(physical_keys::isFunctionKey(122));
    EXPECT_TRUE(physical_keys::isFunctionKey(90));
    EXPECT_FALSE(physical_keys::isFunctionKey(0));
}

TEST(KeyCombo, StoredJsonDecodesOnlyTwoWholeNumbersInRange)
{
    const struct {
        const char* json;
        std::optional<KeyCombo> decoded;
    } cases[] = {
        {R"({"keyCode":46,"carbonModifiers":6144})", KeyCombo{46, 6144}},
        {R"({"keyCode":46})", std::nullopt},
        {R"({"carbonModifiers":6144})", std::nullopt},
        {R"({"keyCode":-1,"carbonModifiers":6144})", std::nullopt},
        {R"({"keyCode":4294967296,"carbonModifiers":0})", std::nullopt},
        {R"({"keyCode":4294967295,"carbonModifiers":4294967295})", KeyCombo{4294967295u, 4294967295u}},
        {R"({"keyCode":46.5,"carbonModifiers":6144})", std::nullopt},
        {R"({"keyCode":"46","carbonModifiers":6144})", std::nullopt},
        {R"({"keyCode":null,"carbonModifiers":6144})", std::nullopt},
        {R"({"keyCode":46,"carbonModifiers":6144,"label":"x"})", KeyCombo{46, 6144}},
        {R"([46,6144])", std::nullopt},
        {"not json", std::nullopt},
    };
    // The limit is that of an unsigned 32-bit number: 4294967295 is kept, and one more is refused
    // instead of wrapping to 0. An extra member is ignored, while a missing one or digits in a
    // string refuse the whole object.
    for (const auto& c : cases)
        EXPECT_EQ(KeyCombo::fromData(QByteArray(c.json)), c.decoded) << c.json;

    const KeyCombo combo{9, 0x300};
    // The bytes are compared exactly, so the compact layout and the alphabetical member order
    // count; 0x300 is written as decimal 768.
    EXPECT_EQ(combo.toData(), QByteArray(R"({"carbonModifiers":768,"keyCode":9})"));
    EXPECT_EQ(KeyCombo::fromData(combo.toData()), combo);
}

TEST(KeyCombo, GlobalShortcutsNeedCtrlOrSuperOrAFunctionKey)
{
    constexpr quint32 ctrl = KeyCombo::controlMask, alt = KeyCombo::optionMask, shift = KeyCombo::shiftMask,
                      super = KeyCombo::commandMask;
    const struct {
        KeyCombo combo;
        bool accepted;
    } cases[] = {
        {{0, shift}, false},            // Shift+A would take A from typing
        {{0, alt}, false},              // Alt+A too
        {{0, alt | shift}, false},
        {{0, 0}, false},                // a bare key (Caps Lock held counts as none)
        {{53, 0}, false},               // Escape
        {{51, 0}, false},               // Backspace
        {{0, ctrl}, true},
        {{0, super}, true},
        {{12, super}, false},           // Super+Q stays reserved
        {{49, super}, false},           // Super+Space too
        {{12, super | shift}, true},
        {{49, ctrl}, true},
        {{49, alt | super}, true},
        {{96, 0}, true},                // F5 alone
        {{96, shift}, true},
        {{122, alt}, true},
        {{46, ctrl | alt}, true},
        {{200, ctrl}, false},           // a key the table does not know
    };
    for (const auto& c : cases)
        EXPECT_EQ(!KeyCombo::refusalAsGlobal(c.combo.keyCode, c.combo.carbonModifiers), c.accepted)
            << c.combo.displayString().toStdString();
    // The reservation looks at the whole mask: 0x100 is Super alone, and adding Shift's 0x200
    // gives 0x300, which frees key 12 again. A key without modifiers, here 46, counts as reserved
    // too.
    EXPECT_TRUE(KeyCombo::isReserved(12, 0x100));
    EXPECT_FALSE(KeyCombo::isReserved(12, 0x300));
    EXPECT_TRUE(KeyCombo::isReserved(46, 0));
}

} // namespace
} // namespace quorvel
