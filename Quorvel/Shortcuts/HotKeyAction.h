#pragma once

#include "QuorvelKit/Platform/KeyCombo.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// The nineteen actions a system-wide shortcut can run, in their order; each
// is bound under its hotKeyID (its position plus one). The nine snap actions
// (10-18) move the focused window; the other ten are the plain actions.
enum class HotKeyAction {
    micMute,
    lockScreen,
    takeScreenshot,
    extractTextOCR,
    recordScreen,
    screenshotStudio,
    presentationPrivacy,
    pin,
    cameraMicGuard,
    snapLeftHalf,
    snapRightHalf,
    snapTopHalf,
    snapBottomHalf,
    snapTopLeftQuarter,
    snapTopRightQuarter,
    snapBottomLeftQuarter,
    snapBottomRightQuarter,
    snapMaximize,
    clipboardVault,
};

namespace hotkey_actions {

const QList<HotKeyAction>& all();
// The stored name ("micMute"), which never changes meaning.
QString rawValue(HotKeyAction action);
std::optional<HotKeyAction> fromRaw(const QString& raw);
quint32 hotKeyID(HotKeyAction action);
std::optional<HotKeyAction> fromHotKeyID(quint32 id);
// The title a user reads (English key) and its symbol.
const char* title(HotKeyAction action);
QString systemImage(HotKeyAction action);
KeyCombo defaultCombo(HotKeyAction action);
bool isSnapAction(HotKeyAction action);
// The settings key of the action's combination: "quorvel.hotkey." + raw value.
QString settingsKey(HotKeyAction action);

} // namespace hotkey_actions
} // namespace quorvel
