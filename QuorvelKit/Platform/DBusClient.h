#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace quorvel {

enum class DBusBus { system, session };

// interface name -> property name -> value
using DBusInterfaceMap = QMap<QString, QVariantMap>;
// object path -> interfaces (the shape of org.freedesktop.DBus.ObjectManager)
using DBusObjectTree = QMap<QString, DBusInterfaceMap>;

// How a call ended, for callers that tell the user why something failed.
struct DBusCallResult {
    std::optional<QVariantList> arguments; // the reply's arguments; absent when the call failed
    QString errorName;    // "org.freedesktop.UDisks2.Error.DeviceBusy"; empty on success
    QString errorMessage; // the service's own words, when it gave any

    // The service did not answer before the deadline.
    bool timedOut() const;
    // Nobody owns the service's name (or there is no bus at all).
    bool serviceMissing() const;
};

// Synchronous, deadline-bound access to D-Bus services (NetworkManager, UPower,
// BlueZ, logind, UDisks2, ...). Every call gives up after its timeout and
// answers "absent" when the bus, the service, the object or the member is
// missing, or the call fails: callers treat absent as "unavailable".
//
// Values come back as plain Qt values: object paths and signatures as QString,
// byte arrays ("ay") as QByteArray, other arrays as QVariantList (string arrays
// as QStringList), dictionaries as QVariantMap with text keys, structures as
// QVariantList, variants unwrapped. Calls block the calling thread: never call
// from the main thread; use a SerialExecutor or a worker.
class DBusClient {
public:
    static constexpr int defaultTimeoutMs = 500;

    virtual ~DBusClient() = default;

    virtual bool isServiceRegistered(DBusBus bus, const QString& service, int timeoutMs = defaultTimeoutMs) = 0;
    virtual std::optional<QVariant> property(DBusBus bus, const QString& service, const QString& path,
                                             const QString& interface, const QString& name,
                                             int timeoutMs = defaultTimeoutMs) = 0;
    virtual std::optional<QVariantMap> allProperties(DBusBus bus, const QString& service, const QString& path,
                                                     const QString& interface, int timeoutMs = defaultTimeoutMs) = 0;
    virtual std::optional<DBusObjectTree> managedObjects(DBusBus bus, const QString& service, const QString& path,
                                                         int timeoutMs = defaultTimeoutMs) = 0;
    // The reply's arguments, each turned into a plain value.
    virtual std::optional<QVariantList> call(DBusBus bus, const QString& service, const QString& path,
                                             const QString& interface, const QString& method,
                                             const QVariantList& arguments = {}, int timeoutMs = defaultTimeoutMs) = 0;
    // The same call, with the error the service or the bus answered. The
    // default knows only success or failure (the error "Failed").
    virtual DBusCallResult callForResult(DBusBus bus, const QString& service, const QString& path,
                                         const QString& interface, const QString& method,
                                         const QVariantList& arguments = {}, int timeoutMs = defaultTimeoutMs);
    // The same call, letting the service have polkit ask the user for an
    // administrator's authorization while it waits. The default asks nothing.
    virtual DBusCallResult callAskingAuthorization(DBusBus bus, const QString& service, const QString& path,
                                                   const QString& interface, const QString& method,
                                                   const QVariantList& arguments = {}, int timeoutMs = defaultTimeoutMs);
};

// Turns what QtDBus hands back (QDBusArgument, QDBusVariant, QDBusObjectPath, ...)
// into the plain values described above.
QVariant plainDBusValue(const QVariant& value);

} // namespace quorvel
