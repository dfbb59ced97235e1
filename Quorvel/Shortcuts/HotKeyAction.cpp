/*
 * Keeps one constant table that ties each shortcut action to its stored name, title, symbol and
 * default combination, and answers the lookups on it. Lookups by action use the enum value as the
 * row index, so the rows must stand in the order of the enum. The lookup by stored name scans the
 * table, and the one by identifier subtracts one and indexes. Nothing here changes at run time:
 * the combinations a user picks live elsewhere, under the key that settingsKey() builds.
 */
#include "Quorvel/Shortcuts/HotKeyAction.h"

#include <QCoreApplication>

#include <array>

namespace quorvel::hotkey_actions {
namespace {

// One action's fixed data. The raw text becomes part of a settings key, so changing it cuts the
// action off from a combination already stored. The title is only marked for translation here.
struct Row {
    HotKeyAction action;
    const char* raw;
    const char* title;
    const char* symbol;
    KeyCombo combo;
};

constexpr quint32 optCmd = KeyCombo::optionMask | KeyCombo::commandMask;
constexpr quint32 ctrlOpt = KeyCombo::controlMask | KeyCombo::optionMask;
constexpr quint32 ctrlOptCmd = ctrlOpt | KeyCombo::commandMask;
constexpr quint32 shiftCmd = KeyCombo::shiftMask | KeyCombo::commandMask;

// Titles name the keys as this computer's keyboards print them.
const std::array<Row, 19> rows{{
    {HotKeyAction::micMute, "micMute", QT_TRANSLATE_NOOP("Quorvel", "Mute Microphone"), "mic.slash", {46, ctrlOpt}},
    {HotKeyAction::lockScreen, "lockScreen", QT_TRANSLATE_NOOP("Quorvel", "Lock Screen"), "lock.display", {37, optCmd}},
    {HotKeyAction::takeScreenshot, "takeScreenshot", QT_TRANSLATE_NOOP("Quorvel", "Take Screenshot"), "camera.viewfinder",
     {1, optCmd}},
    {HotKeyAction::extractTextOCR, "extractTextOCR", QT_TRANSLATE_NOOP("Quorvel", "Extract Text (OCR)"), "text.viewfinder",
     {31, optCmd}},
    {HotKeyAction::recordScreen, "recordScreen", QT_TRANSLATE_NOOP("Quorvel", "Record Screen"), "record.circle",
     {15, optCmd}},
    {HotKeyAction::screenshotStudio, "screenshotStudio", QT_TRANSLATE_NOOP("Quorvel", "Screenshot Studio (Pin & Redact)"),
     "photo.on.rectangle.angled", {35, optCmd}},
    {HotKeyAction::presentationPrivacy, "presentationPrivacy",
     QT_TRANSLATE_NOOP("Quorvel", "Presentation Mode"), "theatermasks", {35, ctrlOptCmd}},
    {HotKeyAction::pin, "pin", QT_TRANSLATE_NOOP("Quorvel", "Instant Floating Pin (F3 / Super+Alt+T)"), "pin.fill",
     {17, optCmd}},
    {HotKeyAction::cameraMicGuard, "cameraMicGuard", QT_TRANSLATE_NOOP("Quorvel", "Arm/Disarm Camera & Mic Guard"),
     "eye.trianglebadge.exclamationmark.fill", {5, ctrlOptCmd}},
    {HotKeyAction::snapLeftHalf, "snapLeftHalf", QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Left Half"),
     "rectangle.lefthalf.filled", {123, ctrlOpt}},
    {HotKeyAction::snapRightHalf, "snapRightHalf", QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Right Half"),
     "rectangle.righthalf.filled", {124, ctrlOpt}},
    {HotKeyAction::snapTopHalf, "snapTopHalf", QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Top Half"),
     "rectangle.tophalf.filled", {126, ctrlOpt}},
    {HotKeyAction::snapBottomHalf, "snapBottomHalf", QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Bottom Half"),
     "rectangle.bottomhalf.filled", {125, ctrlOpt}},
    {HotKeyAction::snapTopLeftQuarter, "snapTopLeftQuarter", QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Top-Left Quarter"),
     "square.grid.2x2", {32, ctrlOpt}},
    {HotKeyAction::snapTopRightQuarter, "snapTopRightQuarter",
     QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Top-Right Quarter"), "square.grid.2x2", {34, ctrlOpt}},
    {HotKeyAction::snapBottomLeftQuarter, "snapBottomLeftQuarter",
     QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Bottom-Left Quarter"), "square.grid.2x2", {38, ctrlOpt}},
    {HotKeyAction::snapBottomRightQuarter, "snapBottomRightQuarter",
     QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Bottom-Right Quarter"), "square.grid.2x2", {40, ctrlOpt}},
    {HotKeyAction::snapMaximize, "snapMaximize", QT_TRANSLATE_NOOP("Quorvel", "Snap Window: Maximize"),
     "rectangle.expand.vertical", {36, ctrlOpt}},
    {HotKeyAction::clipboardVault, "clipboardVault", QT_TRANSLATE_NOOP("Quorvel", "Clipboard Vault (Smart History)"),
     "doc.on.clipboard.fill", {9, shiftCmd}},
}};

// Indexes without searching: lockScreen has the value 1 and so reads the second row. A new action
// needs its row at the same position as its enumerator, and the array size raised with it.
const Row& row(HotKeyAction action)
{
    return rows[static_cast<std::size_t>(action)];
}

} // namespace

const QList<HotKeyAction>& all()
{
    // Built from the table on the first call and kept, so the returned reference stays valid and
    // the list follows the order of the rows.
    static const QList<HotKeyAction> actions = [] {
        QList<HotKeyAction> list;
        for (const Row& r : rows)
            list.append(r.action);
        return list;
    }();
    return actions;
}

QString rawValue(HotKeyAction action)
{
    return QString::fromLatin1(row(action).raw);
}

// The match is exact and case-sensitive; a name that no row carries gives none.
std::optional<HotKeyAction> fromRaw(const QString& raw)
{
    for (const Row& r : rows)
        if (raw == QLatin1String(r.raw))
            return r.action;
    return std::nullopt;
}

// Identifiers start at 1, so 0 stands for no action: micMute is 1 and clipboardVault, the last, is
// 19.
quint32 hotKeyID(HotKeyAction action)
{
    return static_cast<quint32>(action) + 1;
}

std::optional<HotKeyAction> fromHotKeyID(quint32 id)
{
    // The range is checked before the subtraction because the identifier is unsigned, and 0 - 1
    // would wrap to a huge index. With nineteen rows, 0 and 20 both give none.
    if (id < 1 || id > rows.size())
        return std::nullopt;
    return rows[id - 1].action;
}

// Returns the untranslated source text; a caller that shows it has to translate it in the
// "Quorvel" context.
const char* title(HotKeyAction action)
{
    return row(action).title;
}

QString systemImage(HotKeyAction action)
{
    return QString::fromLatin1(row(action).symbol);
}

KeyCombo defaultCombo(HotKeyAction action)
{
    return row(action).combo;
}

// Compares enum positions, so the snap actions must stay contiguous, from snapLeftHalf (9) to
// snapMaximize (17). An enumerator inserted between them would count as a snap action too.
bool isSnapAction(HotKeyAction action)
{
    return action >= HotKeyAction::snapLeftHalf && action <= HotKeyAction::snapMaximize;
}

QString settingsKey(HotKeyAction action)
{
    return QStringLiteral("quorvel.hotkey.") + rawValue(action);
}

} // namespace quorvel::hotkey_actions
