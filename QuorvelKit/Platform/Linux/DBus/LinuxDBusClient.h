#pragma once

#include "QuorvelKit/Platform/DBusClient.h"

#include <QDBusConnection>

namespace quorvel {

// DBusClient over the machine's real system and session buses.
class LinuxDBusClient final : public DBusClient {
public:
    LinuxDBusClient();
    // For tests: both "buses" are the given connection (a private bus).
    explicit LinuxDBusClient(const QDBusConnection& both);
    LinuxDBusClient(const QDBusConnection& system, const QDBusConnection& session);

    // The instance the program's assembly installed; the program stops when
    // there is none.
    static LinuxDBusClient& shared();

    bool isServiceRegistered(DBusBus bus, const QString& service, int timeoutMs = defaultTimeoutMs) override;
    std::optional<QVariant> property(DBusBus bus, const QString& service, const QString& path,
                                     const QString& interface, const QString& name,
                                     int timeoutMs = defaultTimeoutMs) override;
    std::optional<QVariantMap> allProperties(DBusBus bus, const QString& service, const QString& path,
                                             const QString& interface, int timeoutMs = defaultTimeoutMs) override;
    std::optional<DBusObjectTree> managedObjects(DBusBus bus, const QString& service, const QString& path,
                                                 int timeoutMs = defaultTimeoutMs) override;
    std::optional<QVariantList> call(DBusBus bus, const QString& service, const QString& path,
                                     const QString& interface, const QString& method,
                                     const QVariantList& arguments = {}, int timeoutMs = defaultTimeoutMs) override;
    DBusCallResult callForResult(DBusBus bus, const QString& service, const QString& path, const QString& interface,
                                 const QString& method, const QVariantList& arguments = {},
                                 int timeoutMs = defaultTimeoutMs) override;
    DBusCallResult callAskingAuthorization(DBusBus bus, const QString& service, const QString& path,
                                           const QString& interface, const QString& method,
                                           const QVariantList& arguments = {}, int timeoutMs = defaultTimeoutMs) override;

    // The connection the typed service proxies are made on.
    QDBusConnection connection(DBusBus bus) const;

private:
    DBusCallResult send(DBusBus bus, const QString& service, const QString& path, const QString& interface,
                        const QString& method, const QVariantList& arguments, int timeoutMs, bool askAuthorization);

    QDBusConnection m_system;
    QDBusConnection m_session;
};

} // namespace quorvel
