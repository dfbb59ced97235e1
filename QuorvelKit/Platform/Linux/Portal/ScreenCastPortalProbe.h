#pragma once

#include <QDBusConnection>

namespace quorvel {

// Whether the desktop portal on `session` offers screen casting: its name has
// an owner and its object answers the ScreenCast interface's
// AvailableCursorModes, the property a screen cast asks for first. Blocks
// the calling thread, each call bounded by `timeoutMs`.
bool screenCastPortalOffered(const QDBusConnection& session, int timeoutMs);

} // namespace quorvel
