/*
 * Two stateless lookups over the same enum: one picks a button's symbol name, the other tells
 * whether a command goes stale quickly. Neither depends on the other, so a new action has to be
 * considered in both switches.
 */
#include "QuorvelKit/Foundation/RemoteCommandAction.h"

namespace quorvel {

QString systemImage(RemoteCommandAction action)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out an action added without a symbol.
    switch (action) {
    case RemoteCommandAction::toggleKeepAwake: return QStringLiteral("cup.and.saucer.fill");
    case RemoteCommandAction::lockScreen: return QStringLiteral("lock.fill");
    case RemoteCommandAction::purgeRAM: return QStringLiteral("memorychip.fill");
    case RemoteCommandAction::mediaPlayPause: return QStringLiteral("playpause.fill");
    case RemoteCommandAction::mediaPrevious: return QStringLiteral("backward.fill");
    case RemoteCommandAction::mediaNext: return QStringLiteral("forward.fill");
    case RemoteCommandAction::volumeDown: return QStringLiteral("speaker.wave.1.fill");
    case RemoteCommandAction::volumeUp: return QStringLiteral("speaker.wave.3.fill");
    case RemoteCommandAction::toggleOutputMute: return QStringLiteral("speaker.slash.fill");
    case RemoteCommandAction::setVolume: return QStringLiteral("speaker.wave.2.fill");
    case RemoteCommandAction::displaySleep: return QStringLiteral("display");
    case RemoteCommandAction::sleepMac: return QStringLiteral("moon.zzz.fill");
    case RemoteCommandAction::toggleMicMute: return QStringLiteral("mic.slash.fill");
    case RemoteCommandAction::setDisplayBrightness: return QStringLiteral("sun.max.fill");
    case RemoteCommandAction::setClipboard: return QStringLiteral("doc.on.clipboard.fill");
    case RemoteCommandAction::pullClipboard: return QStringLiteral("arrow.triangle.2.circlepath.doc.on.clipboard");
    case RemoteCommandAction::captureScreenPreview: return QStringLiteral("macwindow.on.rectangle");
    }
    // Reached only by a value that is no enumerator, such as 17 cast to the enum, whose cases run
    // from 0 to 16; the result is then a null string.
    return {};
}

bool requiresShortTTL(RemoteCommandAction action)
{
    switch (action) {
    case RemoteCommandAction::lockScreen:
    case RemoteCommandAction::displaySleep:
    case RemoteCommandAction::sleepMac:
    case RemoteCommandAction::captureScreenPreview:
        return true;
    // An action not listed above gets the ordinary lifetime: mediaNext, for example, gives false.
    default:
        return false;
    }
}

} // namespace quorvel
