#pragma once

// What a screen reader learns of a program on the session's own display: the
// desktop's accessibility bus (its launcher started in the session's
// environment, so its socket lives in the session's runtime folder), this
// test registered on it as a listener of focus changes, and each focus
// change the program announces read back with its name and role. A program
// built with Qt joins the bus when QT_LINUX_ACCESSIBILITY_ALWAYS_ON is set.
#include "tests/support/TestSupport.h"
#include "tests/support/XSession.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QObject>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUuid>

#include <optional>

namespace quorvel::test {

// One object of a program's accessible tree: its bus name and path.
struct AccessibleRef {
    QString service;
    QString path;
    bool operator==(const AccessibleRef&) const = default;
};

class AccessibilityBus : public QObject {
    Q_OBJECT
public:
    // The launcher's program; empty when the machine has none.
    static QString launcher()
    {
        return QStandardPaths::findExecutable(QStringLiteral("at-spi-bus-launcher"),
                                              {QStringLiteral("/usr/libexec"), QStringLiteral("/usr/lib/at-spi2-core"),
                                               QStringLiteral("/usr/lib/at-spi2")});
    }

    // Starts the launcher on the session bus of `env`; false with the reason.
    bool start(const QProcessEnvironment& env, std::string& why)
    {
        const QString program = launcher();
        if (program.isEmpty())
            return (why = "no at-spi-bus-launcher"), false;
        if (!m_launcher.start(program, {QStringLiteral("--launch-immediately")}, env))
            return (why = "the accessibility bus launcher did not start"), false;
        QDBusConnection session = QDBusConnection::connectToBus(env.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
                                                                QUuid::createUuid().toString());
        QString address;
        if (!waitUntil([&] {
                const QDBusMessage reply = session.call(QDBusMessage::createMethodCall(
                    QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                    QStringLiteral("GetAddress")));
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                    address = reply.arguments().first().toString();
                return !address.isEmpty();
            }, 90000))
            return (why = "the accessibility bus never gave its address: " + m_launcher.output().toStdString()), false;
        m_bus.emplace(QDBusConnection::connectToBus(address, QUuid::createUuid().toString()));
        if (!m_bus->isConnected())
            return (why = "the accessibility bus refused the test"), false;
        const QDBusMessage registered = m_bus->call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"))
                                                        << QStringLiteral("object:state-changed:focused"));
        if (registered.type() == QDBusMessage::ErrorMessage)
            return (why = "no focus events: " + registered.errorMessage().toStdString()), false;
        m_bus->call(QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                   QStringLiteral("/org/a11y/atspi/registry"),
                                                   QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"))
                    << QStringLiteral("object:property-change:accessible-name"));
        m_bus->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"),
                       this, SLOT(stateChanged(QDBusMessage)));
        m_bus->connect(QString(), QString(), QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"),
                       this, SLOT(propertyChanged(QDBusMessage)));
        return true;
    }

    // Every object that took the focus so far, oldest first.
    const QList<AccessibleRef>& focused() const { return m_focused; }
    // How many times a screen reader was told something new so far: a
    // focus change, or a new name of what has the focus.
    qsizetype announcements() const { return m_announcements; }

    QString name(const AccessibleRef& object) { return property(object, "Name").toString(); }
    QString roleName(const AccessibleRef& object) { return call(object, "GetRoleName").value(0).toString(); }
    // The AT-SPI state bits (two 32-bit words).
    quint64 states(const AccessibleRef& object)
    {
        const QVariant reply = call(object, "GetState").value(0);
        if (!reply.canConvert<QDBusArgument>())
            return 0;
        QList<uint> words;
        const QDBusArgument argument = reply.value<QDBusArgument>();
        argument >> words;
        return words.size() == 2 ? (quint64(words[1]) << 32) | words[0] : 0;
    }
    static constexpr quint64 focusable = 1ULL << 11;
    static constexpr quint64 sensitive = 1ULL << 24;
    static constexpr quint64 showing = 1ULL << 25;
    static constexpr quint64 visible = 1ULL << 30;

    QList<AccessibleRef> children(const AccessibleRef& object)
    {
        QList<AccessibleRef> found;
        const QVariant reply = call(object, "GetChildren").value(0);
        if (!reply.canConvert<QDBusArgument>())
            return found;
        const QDBusArgument argument = reply.value<QDBusArgument>();
        argument.beginArray();
        while (!argument.atEnd()) {
            AccessibleRef child;
            argument.beginStructure();
            QDBusObjectPath path;
            argument >> child.service >> path;
            argument.endStructure();
            child.path = path.path();
            found.append(child);
        }
        argument.endArray();
        return found;
    }
    std::optional<AccessibleRef> parent(const AccessibleRef& object)
    {
        const QVariant reply = property(object, "Parent");
        if (!reply.canConvert<QDBusArgument>())
            return std::nullopt;
        const QDBusArgument argument = reply.value<QDBusArgument>();
        AccessibleRef up;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> up.service >> path;
        argument.endStructure();
        up.path = path.path();
        if (up.path.isEmpty() || up.path == QLatin1String("/org/a11y/atspi/null"))
            return std::nullopt;
        return up;
    }
    // The window `object` is in: its top-most ancestor below the application.
    AccessibleRef windowOf(const AccessibleRef& object)
    {
        AccessibleRef at = object;
        for (int depth = 0; depth < 64; ++depth) {
            const std::optional<AccessibleRef> up = parent(at);
            if (!up || up->path == QLatin1String("/org/a11y/atspi/accessible/root"))
                return at;
            at = *up;
        }
        return at;
    }
    // Every object under `top` whose states hold all of `wanted`.
    QList<AccessibleRef> descendants(const AccessibleRef& top, quint64 wanted)
    {
        QList<AccessibleRef> found;
        QList<AccessibleRef> todo = children(top);
        while (!todo.isEmpty()) {
            const AccessibleRef next = todo.takeFirst();
            const quint64 bits = states(next);
            if (!(bits & showing))
                continue; // nothing under a hidden object shows either
            if ((bits & wanted) == wanted)
                found.append(next);
            todo.append(children(next));
        }
        return found;
    }

    // The first object under `top` that shows, with the role `role` and a
    // name that starts with `name`.
    std::optional<AccessibleRef> find(const AccessibleRef& top, const QString& role, const QString& name)
    {
        for (const AccessibleRef& object : descendants(top, visible))
            if (roleName(object) == role && this->name(object).startsWith(name))
                return object;
        return std::nullopt;
    }
    // Where the object is on the screen.
    QRect extents(const AccessibleRef& object)
    {
        const QList<QVariant> reply = call(object, "GetExtents", QStringLiteral("org.a11y.atspi.Component"), {0u});
        if (reply.isEmpty() || !reply.first().canConvert<QDBusArgument>())
            return {};
        const QDBusArgument argument = reply.first().value<QDBusArgument>();
        int x = 0, y = 0, width = 0, height = 0;
        argument.beginStructure();
        argument >> x >> y >> width >> height;
        argument.endStructure();
        return QRect(x, y, width, height);
    }
    // A scroll bar's or slider's value.
    double value(const AccessibleRef& object)
    {
        return property(object, "CurrentValue", QStringLiteral("org.a11y.atspi.Value")).toDouble();
    }
    // The programs on the bus, as the registry lists them.
    QList<AccessibleRef> applications()
    {
        return children({QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")});
    }
    // The objects of the application `service` at the top of its tree: its windows.
    QList<AccessibleRef> windows(const QString& service)
    {
        return children({service, QStringLiteral("/org/a11y/atspi/accessible/root")});
    }

private:
    QList<QVariant> call(const AccessibleRef& object, const char* method,
                         const QString& interface = QStringLiteral("org.a11y.atspi.Accessible"),
                         const QList<QVariant>& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path, interface, QString::fromLatin1(method));
        message.setArguments(arguments);
        const QDBusMessage reply = m_bus->call(message);
        return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments() : QList<QVariant>{};
    }
    QVariant property(const AccessibleRef& object, const char* name,
                      const QString& interface = QStringLiteral("org.a11y.atspi.Accessible"))
    {
        const QDBusMessage reply = m_bus->call(
            QDBusMessage::createMethodCall(object.service, object.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                           QStringLiteral("Get"))
            << interface << QString::fromLatin1(name));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        return reply.arguments().first().value<QDBusVariant>().variant();
    }

private slots:
    void stateChanged(const QDBusMessage& message)
    {
        const QList<QVariant> args = message.arguments();
        if (args.size() >= 2 && args[0].toString() == QLatin1String("focused") && args[1].toInt() == 1) {
            m_focused.append({message.service(), message.path()});
            ++m_announcements;
        }
    }
    void propertyChanged(const QDBusMessage& message)
    {
        const QList<QVariant> args = message.arguments();
        if (!args.isEmpty() && args[0].toString() == QLatin1String("accessible-name") && !m_focused.isEmpty()
            && m_focused.last() == AccessibleRef{message.service(), message.path()})
            ++m_announcements;
    }

private:
    SessionProcess m_launcher;
    std::optional<QDBusConnection> m_bus;
    QList<AccessibleRef> m_focused;
    qsizetype m_announcements = 0;
};

} // namespace quorvel::test
