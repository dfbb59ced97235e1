#pragma once

#include <QDBusAbstractInterface>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <QVariant>

#include <type_traits>

namespace quorvel {

// Sends a method of a generated proxy letting the service have polkit ask the
// user for an administrator's authorization while it waits. The proxies of
// this Qt cannot carry that flag, so the message is made here from the
// proxy's own service, path and interface, within the proxy's timeout. The
// method is named through the proxy's member (see QUORVEL_CALL_ALLOWING_INTERACTION),
// so a method the description lacks, or arguments of other types, fail to
// build; the answer has the member's reply type.
template <typename Proxy, typename Reply, typename... Params, typename... Args>
Reply callAllowingInteraction(Proxy& proxy, Reply (Proxy::*)(Params...), const QString& method, Args&&... arguments)
{
    static_assert(sizeof...(Params) == sizeof...(Args), "the method takes other arguments");
    QDBusMessage message = QDBusMessage::createMethodCall(proxy.service(), proxy.path(),
                                                          static_cast<QDBusAbstractInterface&>(proxy).interface(), method);
    message.setArguments({QVariant::fromValue(std::decay_t<Params>(std::forward<Args>(arguments)))...});
    message.setInteractiveAuthorizationAllowed(true);
    return Reply(proxy.connection().asyncCall(message, proxy.timeout()));
}

} // namespace quorvel

#define QUORVEL_CALL_ALLOWING_INTERACTION(proxy, method, ...)                                                            \
    ::quorvel::callAllowingInteraction(proxy, &std::remove_reference_t<decltype(proxy)>::method,                         \
                                       QStringLiteral(#method) __VA_OPT__(, ) __VA_ARGS__)
