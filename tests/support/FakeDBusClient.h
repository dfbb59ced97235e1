/*
 * Lets a test script services with the setters and hand the object to code that expects a
 * DBusClient, which reads the script back through the overrides. Both sides meet in maps guarded
 * by one mutex, so they may run on different threads.
 */
#pragma once

#include "QuorvelKit/Platform/DBusClient.h"

#include <QMutex>

#include <functional>

namespace quorvel {

// An in-memory DBusClient for tests: services are object trees (path ->
// interface -> properties) and methods are handlers. Anything not set up answers
// absent, as a missing service would.
class FakeDBusClient final : public DBusClient {
public:
    using MethodHandler = std::function<std::optional<QVariantList>(const QVariantList& arguments)>;

    // Replaces any tree the service had.
    void setObjectTree(DBusBus bus, const QString& service, const DBusObjectTree& tree);
    void setProperties(DBusBus bus, const QString& service, const QString& path, const QString& interface,
                       const QVariantMap& properties);
    // Also makes the service count as registered, even with no properties set.
    void setMethod(DBusBus bus, const QString& service, const QString& path, const QString& interface,
                   const QString& method, MethodHandler handler);
    // Drops the service's tree and its handlers; the call log keeps its entries.
    void removeService(DBusBus bus, const QString& service);
    // Calls made so far, as "service path interface.method".
    QStringList callLog() const;

    bool isServiceRegistered(DBusBus bus, const QString& service, int timeoutMs = defaultTimeoutMs) override;
    std::optional<QVariant> property(DBusBus bus, const QString& service, const QString& path,
                                     const QString& interface, const QString& name,
                                     int timeoutMs = defaultTimeoutMs) override;
    std::optional<QVariantMap> allProperties(DBusBus bus, const QString& service, const QString& path,
                                             const QString& interface, int timeoutMs = defaultTimeoutMs) override;
    // Gives the objects below `path`, without the one at it; empty if the service exists but has
    // none there.
    std::optional<DBusObjectTree> managedObjects(DBusBus bus, const QString& service, const QString& path,
                                                 int timeoutMs = defaultTimeoutMs) override;
    // Absent means either no handler or a handler that answered absent.
    std::optional<QVariantList> call(DBusBus bus, const QString& service, const QString& path,
                                     const QString& interface, const QString& method,
                                     const QVariantList& arguments = {}, int timeoutMs = defaultTimeoutMs) override;

private:
    static QString serviceKey(DBusBus bus, const QString& service);

    // Mutable so that the const callLog() can lock it.
    mutable QMutex m_mutex;
    QMap<QString, DBusObjectTree> m_trees;
    // Keyed by bus, service, path, interface and method in one string.
    QMap<QString, MethodHandler> m_methods;
    QStringList m_calls;
};

} // namespace quorvel
