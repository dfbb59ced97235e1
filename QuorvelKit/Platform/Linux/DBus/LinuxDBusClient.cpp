/*
 * Keeps one connection to each bus and hands out copies that share it. The constructor taking a
 * single connection stores it under both names, so a proxy made for either bus then talks to the
 * same one.
 */
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

namespace quorvel {

LinuxDBusClient::LinuxDBusClient() : LinuxDBusClient(QDBusConnection::systemBus(), QDBusConnection::sessionBus())
{
}

LinuxDBusClient::LinuxDBusClient(const QDBusConnection& both) : LinuxDBusClient(both, both)
{
}

LinuxDBusClient::LinuxDBusClient(const QDBusConnection& system, const QDBusConnection& session)
    : m_system(system), m_session(session)
{
}

LinuxDBusClient& LinuxDBusClient::shared()
{
    return SharedInstance<LinuxDBusClient>::get("LinuxDBusClient::shared()");
}

QDBusConnection LinuxDBusClient::connection(DBusBus bus) const
{
    return bus == DBusBus::system ? m_system : m_session;
}

} // namespace quorvel
