#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace quorvel {

// What a remote command asks a Mac to do. The stored form (JSON, key-value
// entries, the pending-command file) is the raw value, the case name; any other
// text fails the record that holds it.
enum class RemoteCommandAction {
    toggleKeepAwake,
    lockScreen,
    purgeRAM,
    mediaPlayPause,
    mediaPrevious,
    mediaNext,
    volumeDown,
    volumeUp,
    toggleOutputMute,
    setVolume,
    displaySleep,
    sleepMac,
    toggleMicMute,
    setDisplayBrightness,
    setClipboard,
    pullClipboard,
    captureScreenPreview,
};

template <>
struct EnumTraits<RemoteCommandAction> {
    static constexpr std::array<EnumCase<RemoteCommandAction>, 17> cases{{
        {RemoteCommandAction::toggleKeepAwake, "toggleKeepAwake", QT_TRANSLATE_NOOP("Quorvel", "Keep Awake")},
        {RemoteCommandAction::lockScreen, "lockScreen", QT_TRANSLATE_NOOP("Quorvel", "Lock Computer")},
        {RemoteCommandAction::purgeRAM, "purgeRAM", QT_TRANSLATE_NOOP("Quorvel", "Purge RAM")},
        {RemoteCommandAction::mediaPlayPause, "mediaPlayPause", QT_TRANSLATE_NOOP("Quorvel", "Play / Pause")},
        {RemoteCommandAction::mediaPrevious, "mediaPrevious", QT_TRANSLATE_NOOP("Quorvel", "Previous")},
        {RemoteCommandAction::mediaNext, "mediaNext", QT_TRANSLATE_NOOP("Quorvel", "Next")},
        {RemoteCommandAction::volumeDown, "volumeDown", QT_TRANSLATE_NOOP("Quorvel", "Vol -")},
        {RemoteCommandAction::volumeUp, "volumeUp", QT_TRANSLATE_NOOP("Quorvel", "Vol +")},
        {RemoteCommandAction::toggleOutputMute, "toggleOutputMute", QT_TRANSLATE_NOOP("Quorvel", "Mute")},
        {RemoteCommandAction::setVolume, "setVolume", QT_TRANSLATE_NOOP("Quorvel", "Set Volume")},
        {RemoteCommandAction::displaySleep, "displaySleep", QT_TRANSLATE_NOOP("Quorvel", "Display Off")},
        {RemoteCommandAction::sleepMac, "sleepMac", QT_TRANSLATE_NOOP("Quorvel", "Put Computer to Sleep")},
        {RemoteCommandAction::toggleMicMute, "toggleMicMute", QT_TRANSLATE_NOOP("Quorvel", "Mic Mute")},
        {RemoteCommandAction::setDisplayBrightness, "setDisplayBrightness", QT_TRANSLATE_NOOP("Quorvel", "Brightness")},
        {RemoteCommandAction::setClipboard, "setClipboard", QT_TRANSLATE_NOOP("Quorvel", "Send Clipboard")},
        {RemoteCommandAction::pullClipboard, "pullClipboard", QT_TRANSLATE_NOOP("Quorvel", "Sync Clipboard")},
        {RemoteCommandAction::captureScreenPreview, "captureScreenPreview", QT_TRANSLATE_NOOP("Quorvel", "Screen Preview")},
    }};
};

// Localized button title (English text as the key).
inline QString title(RemoteCommandAction action) { return displayName(action); }

// Symbol name of the action's button.
QString systemImage(RemoteCommandAction action);

// Actions that make sense only right after they were issued (locking, sleeping,
// a screen preview): they are accepted for a shorter time.
bool requiresShortTTL(RemoteCommandAction action);

// Posted on the notification centre when a remote command asks to lock the
// screen; the application's tray hub locks it.
inline constexpr const char* remoteLockScreenRequestedNotification = "Quorvel.RemoteLockScreenRequested";

inline size_t qHash(RemoteCommandAction action, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(action), seed);
}

} // namespace quorvel
