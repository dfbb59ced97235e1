#include "tests/Cleaner/FakeSystemdManager.h"

#include <QDBusMetaType>

namespace quorvel::test {

QDBusArgument& operator<<(QDBusArgument& argument, const FakeUnitFileRow& row)
{
    argument.beginStructure();
    argument << row.path << row.state;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, FakeUnitFileRow& row)
{
    argument.beginStructure();
    argument >> row.path >> row.state;
    argument.endStructure();
    return argument;
}

FakeSystemdManager::FakeSystemdManager(QDBusConnection bus) : m_bus(std::move(bus))
{
    qDBusRegisterMetaType<FakeUnitFileRow>();
    qDBusRegisterMetaType<QList<FakeUnitFileRow>>();
    m_bus.registerObject(QStringLiteral("/org/freedesktop/systemd1"), this, QDBusConnection::ExportAllSlots);
    m_bus.registerService(QStringLiteral("org.freedesktop.systemd1"));
}

FakeSystemdManager::~FakeSystemdManager()
{
    m_bus.unregisterService(QStringLiteral("org.freedesktop.systemd1"));
    m_bus.unregisterObject(QStringLiteral("/org/freedesktop/systemd1"));
}

bool FakeSystemdManager::take(const QString& method, const QStringList& arguments)
{
    calls.append(method + QLatin1Char(' ') + arguments.join(QLatin1Char(',')));
    if (!failing.contains(method))
        return true;
    sendErrorReply(QStringLiteral("org.freedesktop.systemd1.UnitFailed"), method + QStringLiteral(" refused"));
    return false;
}

QList<FakeUnitFileRow> FakeSystemdManager::ListUnitFilesByPatterns(const QStringList& states, const QStringList& patterns)
{
    listedPatterns = states + patterns;
    if (failing.contains(QStringLiteral("ListUnitFilesByPatterns")))
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("no list"));
    return unitFiles;
}

void FakeSystemdManager::EnableUnitFiles(const QStringList& files, bool runtime, bool force)
{
    take(QStringLiteral("EnableUnitFiles"),
         files + QStringList{runtime ? QStringLiteral("runtime") : QStringLiteral("persistent"),
                             force ? QStringLiteral("force") : QStringLiteral("keep")});
}

void FakeSystemdManager::DisableUnitFiles(const QStringList& files, bool runtime)
{
    take(QStringLiteral("DisableUnitFiles"),
         files + QStringList{runtime ? QStringLiteral("runtime") : QStringLiteral("persistent")});
}

QDBusObjectPath FakeSystemdManager::StartUnit(const QString& name, const QString& mode)
{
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

} // namespace quorvel::test
