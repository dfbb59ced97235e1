/*
 * Plays systemd's manager on a given bus, answering from lists and maps the test fills and
 * starting no real unit. Calls that would change something pass through take(), which logs them
 * and decides between success and an error. The two lookups, listing unit files and finding the
 * unit of a process, stay out of that log.
 */
#include "tests/Cleaner/FakeSystemdManager.h"

#include "dbus/SystemdManagerAdaptor.h"

namespace quorvel::test {

FakeSystemdManager::FakeSystemdManager(QDBusConnection bus) : m_bus(std::move(bus))
{
    // QtDBus can marshal these structures only once they are registered, so this comes before the
    // object is put on the bus.
    registerSystemdUnitFileEntryTypes();
    registerSystemdUnitFileChangeTypes();
    new SystemdManagerAdaptor(this);
    m_bus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), this, QDBusConnection::ExportAdaptors);
    m_bus.registerService(QStringLiteral("org.freedesktop.systemd1"));
}

FakeSystemdManager::~FakeSystemdManager()
{
    m_bus.unregisterService(QStringLiteral("org.freedesktop.systemd1"));
    m_bus.unregisterObject(QStringLiteral("/org/freedesktop/systemd1"));
}

// Logs the call even when it is to fail: StartUnit with a unit and a mode becomes "StartUnit
// foo.service,replace". After the error reply is sent, QtDBus ignores what the slot returns, so
// callers may still return an ordinary value.
bool FakeSystemdManager::take(const QString& method, const QStringList& arguments)
{
    calls.append(method + QLatin1Char(' ') + arguments.join(QLatin1Char(',')));
    if (!failing.contains(method))
        return true;
    sendErrorReply(QStringLiteral("org.freedesktop.systemd1.UnitFailed"), method + QStringLiteral(" refused"));
    return false;
}

SystemdUnitFileList FakeSystemdManager::ListUnitFilesByPatterns(const QStringList& states, const QStringList& patterns)
{
    // One list with the states first and the patterns after them, replaced on each call.
    listedPatterns = states + patterns;
    if (failing.contains(QStringLiteral("ListUnitFilesByPatterns")))
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("no list"));
    // The whole list goes back whatever patterns were asked for; the test chooses what it
    // contains.
    return unitFiles;
}

bool FakeSystemdManager::EnableUnitFiles(const QStringList& files, bool runtime, bool force,
                                         SystemdUnitFileChangeList& changes)
{
    // The flags are logged as words after the files, for example "EnableUnitFiles
    // foo.service,persistent,keep". On refusal `changes` stays as it came.
    if (take(QStringLiteral("EnableUnitFiles"),
             files + QStringList{runtime ? QStringLiteral("runtime") : QStringLiteral("persistent"),
                                 force ? QStringLiteral("force") : QStringLiteral("keep")})) {
        for (const QString& file : files)
            changes.append({QStringLiteral("symlink"), QStringLiteral("/home/me/.config/systemd/user/default.target.wants/") + file,
                            QStringLiteral("/usr/lib/systemd/user/") + file});
    }
    return true;
}

SystemdUnitFileChangeList FakeSystemdManager::DisableUnitFiles(const QStringList& files, bool runtime)
{
    SystemdUnitFileChangeList changes;
    if (take(QStringLiteral("DisableUnitFiles"),
             files + QStringList{runtime ? QStringLiteral("runtime") : QStringLiteral("persistent")})) {
        // A removed link has no target, so the third field is empty.
        for (const QString& file : files)
            changes.append({QStringLiteral("unlink"), QStringLiteral("/home/me/.config/systemd/user/default.target.wants/") + file, {}});
    }
    return changes;
}

QDBusObjectPath FakeSystemdManager::StartUnit(const QString& name, const QString& mode)
{
    // The result can be ignored, since a refusal has already been answered with an error and the
    // job path below is then not sent.
    take(QStringLiteral("StartUnit"), {name, mode});
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/1"));
}

QDBusObjectPath FakeSystemdManager::StopUnit(const QString& name, const QString& mode)
{
    take(QStringLiteral("StopUnit"), {name, mode});
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/2"));
}

void FakeSystemdManager::Reload()
{
    take(QStringLiteral("Reload"), {});
}

QDBusObjectPath FakeSystemdManager::GetUnitByPID(uint pid)
{
    const auto unit = unitOfPid.constFind(pid);
    if (unit == unitOfPid.constEnd()) {
        sendErrorReply(QStringLiteral("org.freedesktop.systemd1.NoUnitForPID"), QStringLiteral("PID %1 does not belong to any loaded unit.").arg(pid));
        return {};
    }
    // Letters and digits stay; every other byte becomes _ and two hex digits.
    QString label;
    // Works on UTF-8 bytes, not characters: "app-1.service" becomes "app_2d1_2eservice", and é
    // becomes "_c3_a9". The cast to uchar keeps bytes above 127 from turning into large numbers
    // where char is signed.
    for (const char c : unit->toUtf8()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            label.append(QLatin1Char(c));
        else
            label.append(QStringLiteral("_%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0')));
    }
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/unit/") + label);
}

QDBusObjectPath FakeSystemdManager::RestartUnit(const QString& name, const QString& mode)
{
    take(QStringLiteral("RestartUnit"), {name, mode});
    return QDBusObjectPath(QStringLiteral("/org/freedesktop/systemd1/job/3"));
}

} // namespace quorvel::test
