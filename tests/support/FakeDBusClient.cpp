/*
 * Answers D-Bus requests from two maps, object trees by service and handlers by full method name.
 * Both are keyed through serviceKey(), and a service counts as registered while it has a tree,
 * even an empty one. Each access to the maps holds m_mutex and results are handed out as copies,
 * but call() runs the handler after letting the mutex go. Timeouts are ignored.
 */
#include "tests/support/FakeDBusClient.h"

#include <QMutexLocker>

namespace quorvel {

// The bus is part of the key, so "system:a.b" and "session:a.b" are separate services.
QString FakeDBusClient::serviceKey(DBusBus bus, const QString& service)
{
    return (bus == DBusBus::system ? QStringLiteral("system:") : QStringLiteral("session:")) + service;
}

void FakeDBusClient::setObjectTree(DBusBus bus, const QString& service, const DBusObjectTree& tree)
{
    QMutexLocker lock(&m_mutex);
    // Replaces the whole tree, including what setProperties() added; handlers stay.
    m_trees.insert(serviceKey(bus, service), tree);
}

void FakeDBusClient::setProperties(DBusBus bus, const QString& service, const QString& path,
                                   const QString& interface, const QVariantMap& properties)
{
    QMutexLocker lock(&m_mutex);
    // Creates the service and object if needed, then replaces the interface's whole map instead of
    // merging into it.
    m_trees[serviceKey(bus, service)][path][interface] = properties;
}

void FakeDBusClient::setMethod(DBusBus bus, const QString& service, const QString& path, const QString& interface,
                               const QString& method, MethodHandler handler)
{
    QMutexLocker lock(&m_mutex);
    m_trees[serviceKey(bus, service)]; // the service exists once it has a method
    // A key reads like "system:a.b /c d.e.F"; call() must build it the same way to find the
    // handler.
    m_methods.insert(serviceKey(bus, service) + QLatin1Char(' ') + path + QLatin1Char(' ') + interface
                         + QLatin1Char('.') + method,
                     std::move(handler));
}

void FakeDBusClient::removeService(DBusBus bus, const QString& service)
{
    QMutexLocker lock(&m_mutex);
    m_trees.remove(serviceKey(bus, service));
    // The trailing space ends the service name, so removing "a.b" leaves the methods of "a.bc".
    const QString prefix = serviceKey(bus, service) + QLatin1Char(' ');
    for (auto it = m_methods.begin(); it != m_methods.end();)
        it = it.key().startsWith(prefix) ? m_methods.erase(it) : std::next(it);
}

QStringList FakeDBusClient::callLog() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

bool FakeDBusClient::isServiceRegistered(DBusBus bus, const QString& service, int)
{
    QMutexLocker lock(&m_mutex);
    return m_trees.contains(serviceKey(bus, service));
}

std::optional<QVariant> FakeDBusClient::property(DBusBus bus, const QString& service, const QString& path,
                                                 const QString& interface, const QString& name, int timeoutMs)
{
    // Takes no lock of its own: allProperties() locks m_mutex, which is not recursive, so holding
    // it here would deadlock.
    const auto all = allProperties(bus, service, path, interface, timeoutMs);
    if (!all || !all->contains(name))
        return std::nullopt;
    return all->value(name);
}

// A missing service, object or interface gives absent, while an interface set up without
// properties gives an empty map.
std::optional<QVariantMap> FakeDBusClient::allProperties(DBusBus bus, const QString& service, const QString& path,
                                                         const QString& interface, int)
{
    QMutexLocker lock(&m_mutex);
    const auto tree = m_trees.constFind(serviceKey(bus, service));
    if (tree == m_trees.cend())
        return std::nullopt;
    const auto object = tree->constFind(path);
    if (object == tree->cend())
        return std::nullopt;
    const auto iface = object->constFind(interface);
    if (iface == object->cend())
        return std::nullopt;
    return *iface;
}

std::optional<DBusObjectTree> FakeDBusClient::managedObjects(DBusBus bus, const QString& service, const QString& path,
                                                             int)
{
    QMutexLocker lock(&m_mutex);
    const auto tree = m_trees.constFind(serviceKey(bus, service));
    if (tree == m_trees.cend())
        return std::nullopt;
    DBusObjectTree out;
    // The slash keeps siblings out: "/a" becomes "/a/", which matches "/a/b" but not "/ab". The
    // root already ends in one.
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    // The object at `path` itself is left out.
    for (auto it = tree->cbegin(); it != tree->cend(); ++it)
        if (it.key() != path && (path == QLatin1String("/") || it.key().startsWith(prefix)))
            out.insert(it.key(), it.value());
    return out;
}

std::optional<QVariantList> FakeDBusClient::call(DBusBus bus, const QString& service, const QString& path,
                                                 const QString& interface, const QString& method,
                                                 const QVariantList& arguments, int)
{
    // Copied out under the lock and run after it, so a handler may use this client again without
    // deadlock.
    MethodHandler handler;
    {
        QMutexLocker lock(&m_mutex);
        const QString key = serviceKey(bus, service) + QLatin1Char(' ') + path + QLatin1Char(' ') + interface
            + QLatin1Char('.') + method;
        // Logged before the lookup, so calls without a handler show up too. The bus is not part of
        // the entry.
        m_calls.append(service + QLatin1Char(' ') + path + QLatin1Char(' ') + interface + QLatin1Char('.') + method);
        const auto it = m_methods.constFind(key);
        if (it == m_methods.cend())
            return std::nullopt;
        handler = *it;
    }
    return handler(arguments);
}

} // namespace quorvel
