/*
 * Plays a media player on D-Bus that logs each command and can refuse it with an error.
 */
#include "tests/Control/FakeMprisPlayer.h"

#include "dbus/MprisPlayerAdaptor.h"
#include "dbus/MprisRootAdaptor.h"

namespace quorvel::test {

FakeMprisPlayer::FakeMprisPlayer()
{
    // As children, the adaptors are owned by this object and found by Qt D-Bus when it is
    // exported.
    new MprisRootAdaptor(this);
    new MprisPlayerAdaptor(this);
}

void FakeMprisPlayer::take(const QString& command)
{
    calls.append(command);
    // Logged first, so refused commands are in `calls` too.
    if (!answers)
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("not now"));
}

void FakeMprisPlayer::Next()
{
    take(QStringLiteral("Next"));
}

void FakeMprisPlayer::Previous()
{
    take(QStringLiteral("Previous"));
}

void FakeMprisPlayer::PlayPause()
{
    take(QStringLiteral("PlayPause"));
}

} // namespace quorvel::test
