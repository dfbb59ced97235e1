#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QMetaMethod>
#include <QObject>
#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

namespace quorvel {

// Hands a service's signal, sent from any of its object paths, to a
// function; owned by the object it was made for (it stops with it).
class EveryPathSignalRelay final : public QObject {
    Q_OBJECT
public:
    EveryPathSignalRelay(QObject& owner, std::function<void(const QDBusMessage&)> handler);
    ~EveryPathSignalRelay() override;

    // False when the bus would not deliver the signal.
    bool listen(QDBusConnection bus, const QString& service, const QString& interface, const QString& member,
                const QString& signature);

private slots:
    void busSignal(const QDBusMessage& message);

private:
    std::function<void(const QDBusMessage&)> m_handler;
    QDBusConnection m_bus{QString()};
    QString m_service;
    QString m_interface;
    QString m_member;
    QString m_signature;
    bool m_listening = false;
};

namespace everyPathSignal {

template <typename... Args>
QString signatureOf()
{
    QString signature;
    ((signature += QString::fromLatin1(QDBusMetaType::typeToSignature(QMetaType::fromType<std::decay_t<Args>>()))), ...);
    return signature;
}

template <typename... Args, typename Handler, std::size_t... I>
void deliver(const Handler& handler, const QVariantList& arguments, std::index_sequence<I...>)
{
    handler(qdbus_cast<std::decay_t<Args>>(arguments.at(I))...);
}

} // namespace everyPathSignal

// Follows `signal` of a generated proxy on every object path of `service`,
// where a proxy follows one path: the interface is the proxy's, the member
// and its argument types are the proxy's signal's, so a signal the
// description lacks fails to build, and a message of other argument types is
// not delivered. `handler` takes the signal's arguments and runs on `owner`'s
// thread while `owner` lives. The structured types among the arguments must
// be known to QtDBus first. False when the bus would not deliver the signal.
template <typename Proxy, typename... Args, typename Handler>
bool followOnEveryPath(const QDBusConnection& bus, const QString& service, void (Proxy::*signal)(Args...), QObject& owner,
                       Handler handler)
{
    static_assert(std::is_invocable_v<Handler, std::decay_t<Args>...>, "the handler takes other arguments");
    auto* relay = new EveryPathSignalRelay(owner, [handler = std::move(handler)](const QDBusMessage& message) {
        const QVariantList arguments = message.arguments();
        if (arguments.size() != qsizetype(sizeof...(Args)))
            return;
        everyPathSignal::deliver<Args...>(handler, arguments, std::index_sequence_for<Args...>{});
    });
    return relay->listen(bus, service, QString::fromLatin1(Proxy::staticInterfaceName()),
                         QString::fromLatin1(QMetaMethod::fromSignal(signal).name()),
                         everyPathSignal::signatureOf<Args...>());
}

} // namespace quorvel
