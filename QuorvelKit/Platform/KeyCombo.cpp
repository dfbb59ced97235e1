/*
 * Turns a key position and modifier mask into texts for the user, judges whether the pair may
 * become a global shortcut, and converts it to and from JSON. The compact and menu texts draw on
 * the tables here, while displayString and refusalAsGlobal ask physical_keys, so a key added on
 * one side stays unknown to the other. No method changes the combination.
 */
#include "QuorvelKit/Platform/KeyCombo.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/PhysicalKeyTable.h"

#include <QJsonDocument>

namespace quorvel {
namespace {

// The ten digit keys by position, as they are numbered (not in order).
constexpr struct {
    quint32 keyCode;
    char digit;
} digitKeys[] = {{18, '1'}, {19, '2'}, {20, '3'}, {21, '4'}, {23, '5'}, {22, '6'}, {26, '7'}, {28, '8'}, {25, '9'}, {29, '0'}};

// The twenty-six letter keys by position.
constexpr struct {
    quint32 keyCode;
    char letter;
} letterKeys[] = {{0, 'A'},  {1, 'S'},  {2, 'D'},  {3, 'F'},  {4, 'H'},  {5, 'G'},  {6, 'Z'},  {7, 'X'},  {8, 'C'},
                  {9, 'V'},  {11, 'B'}, {12, 'Q'}, {13, 'W'}, {14, 'E'}, {15, 'R'}, {16, 'Y'}, {17, 'T'}, {31, 'O'},
                  {32, 'U'}, {34, 'I'}, {35, 'P'}, {37, 'L'}, {38, 'J'}, {40, 'K'}, {45, 'N'}, {46, 'M'}};

// The codes follow no order (F1 is 122, F5 is 96), so keyName searches the rows instead of
// computing the number.
constexpr struct {
    quint32 keyCode;
    int number;
} functionKeys[] = {{122, 1}, {120, 2}, {99, 3},  {118, 4},  {96, 5},  {97, 6},
                    {98, 7},  {100, 8}, {101, 9}, {109, 10}, {103, 11}, {111, 12}};

// Code 0 finds A, so a default-constructed KeyCombo names a real key, not "no key".
std::optional<char> letterOf(quint32 keyCode)
{
    for (const auto& key : letterKeys)
        if (key.keyCode == keyCode)
            return key.letter;
    return std::nullopt;
}

std::optional<char> digitOf(quint32 keyCode)
{
    for (const auto& key : digitKeys)
        if (key.keyCode == keyCode)
            return key.digit;
    return std::nullopt;
}

} // namespace

QString KeyCombo::keyName(quint32 keyCode)
{
    if (const auto letter = letterOf(keyCode))
        return QString(QLatin1Char(*letter));
    if (const auto digit = digitOf(keyCode))
        return QString(QLatin1Char(*digit));
    switch (keyCode) {
    case 36: return QStringLiteral("\u23CE");
    case 49: return QStringLiteral("Space");
    case 123: return QStringLiteral("\u2190");
    case 124: return QStringLiteral("\u2192");
    case 125: return QStringLiteral("\u2193");
    case 126: return QStringLiteral("\u2191");
    default: break;
    }
    for (const auto& key : functionKeys)
        if (key.keyCode == keyCode)
            return QStringLiteral("F%1").arg(key.number);
    return QStringLiteral("Key %1").arg(keyCode);
}

QString KeyCombo::menuKeyEquivalent(quint32 keyCode)
{
    if (const auto letter = letterOf(keyCode))
        return QString(QLatin1Char(*letter)).toLower();
    if (const auto digit = digitOf(keyCode))
        return QString(QLatin1Char(*digit));
    return keyCode == 49 ? QStringLiteral(" ") : QString();
}

QString KeyCombo::glyphString() const
{
    QString text;
    // The glyph order is fixed here and differs from displayString's: mask 0x1900 with key 46
    // gives control, option, command, then M.
    if (hasControl())
        text += QStringLiteral("\u2303");
    if (hasOption())
        text += QStringLiteral("\u2325");
    if (hasShift())
        text += QStringLiteral("\u21E7");
    if (hasCommand())
        text += QStringLiteral("\u2318");
    return text + keyName(keyCode);
}

QString KeyCombo::displayString() const
{
    // Modifier names as Linux keyboards print them, in the order the
    // desktop's menus list them (Super first), so a field and a menu entry
    // read the same.
    QString text;
    if (hasCommand())
        text += QStringLiteral("Super+");
    if (hasControl())
        text += QStringLiteral("Ctrl+");
    if (hasOption())
        text += QStringLiteral("Alt+");
    if (hasShift())
        text += QStringLiteral("Shift+");
    const std::optional<PhysicalKey> key = physical_keys::byKeyCode(keyCode);
    return text + (key ? QString::fromLatin1(key->name) : QStringLiteral("Key %1").arg(keyCode));
}

// Compares the whole mask, so a caller must first strip bits outside modifierMasks, as
// refusalAsGlobal does. Super+Q (12, 0x100) is reserved; Super+Shift+Q (12, 0x300) is not.
bool KeyCombo::isReserved(quint32 keyCode, quint32 carbonModifiers)
{
    if (carbonModifiers == 0)
        return true;
    return carbonModifiers == commandMask && (keyCode == 12 || keyCode == 49);
}

std::optional<QString> KeyCombo::refusalAsGlobal(quint32 keyCode, quint32 carbonModifiers)
{
    const bool functionKey = physical_keys::isFunctionKey(keyCode);
    if (!physical_keys::byKeyCode(keyCode))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This key cannot be used for a shortcut"));
    // Must come before isReserved, which refuses every key without modifiers: F5 (96, 0) is
    // accepted here and would otherwise be called reserved.
    if (functionKey && (carbonModifiers & modifierMasks) == 0)
        return std::nullopt;
    // Masking keeps a stray bit from hiding a reserved combination: 0x10100 becomes 0x100, so Q is
    // still refused.
    if (isReserved(keyCode, carbonModifiers & modifierMasks))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reserved by the system"));
    // Shift+A (0, 0x200) gets past isReserved and is stopped here, while Shift+F5 is allowed
    // because function keys type no text.
    if (!functionKey && !(carbonModifiers & (controlMask | commandMask)))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add Ctrl or Super: Shift or Alt alone would take this key from your typing"));
    return std::nullopt;
}

QJsonObject KeyCombo::toJson() const
{
    return json::ObjectWriter().put("keyCode", keyCode).put("carbonModifiers", carbonModifiers);
}

KeyCombo KeyCombo::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    // The values fill the fields by position, so this order must match the declaration in
    // KeyCombo; both are quint32, and a swap would still compile.
    return {r.required<quint32>("keyCode"), r.required<quint32>("carbonModifiers")};
}

QByteArray KeyCombo::toData() const
{
    return json::toBytes(*this);
}

std::optional<KeyCombo> KeyCombo::fromData(const QByteArray& data)
{
    // Only DecodeError becomes an empty result; any other exception passes on to the caller.
    try {
        return json::fromBytes<KeyCombo>(data);
    } catch (const DecodeError&) {
        return std::nullopt;
    }
}

} // namespace quorvel
