#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// One key combination as stored and exchanged: a key by its physical
// position (the virtual key numbering of the ANSI layout, A = 0, Return = 36,
// Space = 49, arrows 123-126) and a modifier mask (command 0x100, shift
// 0x200, option 0x800, control 0x1000; other bits are carried unchanged and
// ignored by the texts). On this computer command is the Super key and
// option is Alt. Stored as the JSON object {"keyCode", "carbonModifiers"}.
struct KeyCombo {
    static constexpr quint32 commandMask = 0x100;
    static constexpr quint32 shiftMask = 0x200;
    static constexpr quint32 optionMask = 0x800;
    static constexpr quint32 controlMask = 0x1000;
    static constexpr quint32 modifierMasks = commandMask | shiftMask | optionMask | controlMask;

    quint32 keyCode = 0;
    quint32 carbonModifiers = 0;

    bool operator==(const KeyCombo&) const = default;

    bool hasControl() const { return carbonModifiers & controlMask; }
    bool hasOption() const { return carbonModifiers & optionMask; }
    bool hasShift() const { return carbonModifiers & shiftMask; }
    bool hasCommand() const { return carbonModifiers & commandMask; }

    // The text a user reads: "Ctrl+Alt+M", "Super+Alt+Space", "Ctrl+Alt+Return".
    QString displayString() const;
    // The compact form with modifier glyphs and no separator: "⌃⌥M", "⌥⌘Space", "⌃⌥⏎".
    QString glyphString() const;
    // The name of one key in the compact form: the letter, digit, "⏎",
    // "Space", an arrow, F1-F12, else "Key " and the number.
    static QString keyName(quint32 keyCode);
    // The character a menu entry shows for the key: the lower-case letter,
    // the digit, a space for Space; empty for every other key.
    static QString menuKeyEquivalent(quint32 keyCode);

    // The Part of the rules every recorder keeps: no modifier at all, or
    // Super+Q and Super+Space alone, are never global shortcuts.
    static bool isReserved(quint32 keyCode, quint32 carbonModifiers);
    // Why this combination cannot become a global shortcut, none when it can:
    // it needs Ctrl or Super, or is a function key (alone or with modifiers),
    // since Shift or Alt with a letter would take that key from every
    // program's typing; the reserved ones stay refused.
    static std::optional<QString> refusalAsGlobal(quint32 keyCode, quint32 carbonModifiers);

    QJsonObject toJson() const;
    // Throws DecodeError when a key is missing or not a whole number 0 ... 2^32 - 1.
    static KeyCombo fromJson(const QJsonValue& value, const QString& path = {});
    QByteArray toData() const;
    // None when the bytes are not such an object.
    static std::optional<KeyCombo> fromData(const QByteArray& data);
};

} // namespace quorvel
