/*
 * Keeps inhibits and releases in one ordered log, without matching a released cookie to an earlier
 * inhibit.
 */
#include "tests/support/FakeScreenSaver.h"

#include "dbus/ScreenSaverAdaptor.h"

namespace quorvel::test {

FakeScreenSaver::FakeScreenSaver()
{
    new ScreenSaverAdaptor(this);
}

uint FakeScreenSaver::Inhibit(const QString& application, const QString& reason)
{
    calls.append(QStringLiteral("Inhibit ") + application + QLatin1Char('|') + reason);
    if (refuse)
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("no"));
    // After sendErrorReply QtDBus ignores the return value, so a refused caller gets only the
    // error.
    return 77;
}

void FakeScreenSaver::UnInhibit(uint cookie)
{
    calls.append(QStringLiteral("UnInhibit %1").arg(cookie));
}

} // namespace quorvel::test
