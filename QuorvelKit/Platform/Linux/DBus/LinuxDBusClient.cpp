#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"

#include "QuorvelKit/Foundation/SharedInstance.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusVariant>

namespace quorvel {
namespace {

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString objectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");

QVariant demarshal(const QDBusArgument& argument);

QVariant plainElement(const QDBusArgument& argument)
{
    if (argument.currentType() == QDBusArgument::BasicType || argument.currentType() == QDBusArgument::VariantType)
        return plainDBusValue(argument.asVariant());
    return demarshal(argument);
}

QVariant demarshal(const QDBusArgument& argument)
{
    switch (argument.currentType()) {
    case QDBusArgument::BasicType:
    case QDBusArgument::VariantType:
        return plainDBusValue(argument.asVariant());
    case QDBusArgument::ArrayType: {
        if (argument.currentSignature() == QLatin1String("ay")) {
            QByteArray bytes;
            argument >> bytes;
            return bytes;
        }
        const bool strings = argument.currentSignature() == QLatin1String("as");
        QVariantList list;
        argument.beginArray();
        while (!argument.atEnd())
            list.append(plainElement(argument));
        argument.endArray();
        if (strings) {
            QStringList out;
            for (const QVariant& v : list)
                out.append(v.toString());
            return out;
        }
        return list;
    }
    case QDBusArgument::MapType: {
        QVariantMap map;
        argument.beginMap();
        while (!argument.atEnd()) {
            argument.beginMapEntry();
            const QVariant key = plainElement(argument);
            const QVariant value = plainElement(argument);
            argument.endMapEntry();
            map.insert(key.toString(), value);
        }
        argument.endMap();
        return map;
    }
    case QDBusArgument::StructureType: {
        QVariantList fields;
        argument.beginStructure();
        while (!argument.atEnd())
            fields.append(plainElement(argument));
        argument.endStructure();
        return fields;
    }
    default:
        return {};
    }
}

} // namespace

QVariant plainDBusValue(const QVariant& value)
{
    const int type = value.userType();
    if (type == qMetaTypeId<QDBusArgument>())
        return demarshal(value.value<QDBusArgument>());
    if (type == qMetaTypeId<QDBusVariant>())
        return plainDBusValue(value.value<QDBusVariant>().variant());
    if (type == qMetaTypeId<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    if (type == qMetaTypeId<QDBusSignature>())
        return value.value<QDBusSignature>().signature();
    return value;
}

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

bool LinuxDBusClient::isServiceRegistered(DBusBus bus, const QString& service, int timeoutMs)
{
    const auto reply = call(bus, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"), {service}, timeoutMs);
    return reply && !reply->isEmpty() && reply->first().toBool();
}

std::optional<QVariantList> LinuxDBusClient::call(DBusBus bus, const QString& service, const QString& path,
                                                  const QString& interface, const QString& method,
                                                  const QVariantList& arguments, int timeoutMs)
{
    return callForResult(bus, service, path, interface, method, arguments, timeoutMs).arguments;
}

DBusCallResult LinuxDBusClient::callForResult(DBusBus bus, const QString& service, const QString& path,
                                              const QString& interface, const QString& method,
                                              const QVariantList& arguments, int timeoutMs)
{
    return send(bus, service, path, interface, method, arguments, timeoutMs, false);
}

DBusCallResult LinuxDBusClient::callAskingAuthorization(DBusBus bus, const QString& service, const QString& path,
                                                        const QString& interface, const QString& method,
                                                        const QVariantList& arguments, int timeoutMs)
{
    return send(bus, service, path, interface, method, arguments, timeoutMs, true);
}

DBusCallResult LinuxDBusClient::send(DBusBus bus, const QString& service, const QString& path, const QString& interface,
                                     const QString& method, const QVariantList& arguments, int timeoutMs,
                                     bool askAuthorization)
{
    DBusCallResult result;
    QDBusConnection conn = connection(bus);
    if (!conn.isConnected()) {
        result.errorName = QStringLiteral("org.freedesktop.DBus.Error.Disconnected");
        return result;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    message.setInteractiveAuthorizationAllowed(askAuthorization);
    const QDBusMessage reply = conn.call(message, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        result.errorName = reply.errorName().isEmpty() ? QStringLiteral("org.freedesktop.DBus.Error.Failed") : reply.errorName();
        result.errorMessage = reply.errorMessage();
        return result;
    }
    QVariantList out;
    for (const QVariant& v : reply.arguments())
        out.append(plainDBusValue(v));
    result.arguments = std::move(out);
    return result;
}

std::optional<QVariant> LinuxDBusClient::property(DBusBus bus, const QString& service, const QString& path,
                                                  const QString& interface, const QString& name, int timeoutMs)
{
    const auto reply = call(bus, service, path, propertiesInterface, QStringLiteral("Get"), {interface, name}, timeoutMs);
    if (!reply || reply->isEmpty())
        return std::nullopt;
    return reply->first();
}

std::optional<QVariantMap> LinuxDBusClient::allProperties(DBusBus bus, const QString& service, const QString& path,
                                                          const QString& interface, int timeoutMs)
{
    const auto reply = call(bus, service, path, propertiesInterface, QStringLiteral("GetAll"), {interface}, timeoutMs);
    if (!reply || reply->isEmpty())
        return std::nullopt;
    return reply->first().toMap();
}

std::optional<DBusObjectTree> LinuxDBusClient::managedObjects(DBusBus bus, const QString& service, const QString& path,
                                                              int timeoutMs)
{
    const auto reply = call(bus, service, path, objectManagerInterface, QStringLiteral("GetManagedObjects"), {}, timeoutMs);
    if (!reply || reply->isEmpty())
        return std::nullopt;
    DBusObjectTree tree;
    const QVariantMap objects = reply->first().toMap();
    for (auto object = objects.cbegin(); object != objects.cend(); ++object) {
        DBusInterfaceMap interfaces;
        const QVariantMap ifaces = object.value().toMap();
        for (auto iface = ifaces.cbegin(); iface != ifaces.cend(); ++iface)
            interfaces.insert(iface.key(), iface.value().toMap());
        tree.insert(object.key(), interfaces);
    }
    return tree;
}

} // namespace quorvel
