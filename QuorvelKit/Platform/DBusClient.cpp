/*
 * Sorts failed D-Bus calls by error name and builds the two richer call variants on the plain
 * call(). By default callAskingAuthorization() goes through callForResult(), and that through
 * call(), so overriding callForResult() also changes what an authorization call answers.
 */
#include "QuorvelKit/Platform/DBusClient.h"

namespace quorvel {

bool DBusCallResult::timedOut() const
{
    // A successful result has an empty errorName, which matches none of these.
    return errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.Timeout")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.TimedOut");
}

bool DBusCallResult::serviceMissing() const
{
    return errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
}

DBusCallResult DBusClient::callAskingAuthorization(DBusBus bus, const QString& service, const QString& path,
                                                   const QString& interface, const QString& method,
                                                   const QVariantList& arguments, int timeoutMs)
{
    return callForResult(bus, service, path, interface, method, arguments, timeoutMs);
}

DBusCallResult DBusClient::callForResult(DBusBus bus, const QString& service, const QString& path,
                                         const QString& interface, const QString& method,
                                         const QVariantList& arguments, int timeoutMs)
{
    DBusCallResult result;
    result.arguments = call(bus, service, path, interface, method, arguments, timeoutMs);
    // Only absence is known here, so timedOut() and serviceMissing() both answer false for this
    // generic name, whatever stopped the call.
    if (!result.arguments)
        result.errorName = QStringLiteral("org.freedesktop.DBus.Error.Failed");
    return result;
}

} // namespace quorvel
