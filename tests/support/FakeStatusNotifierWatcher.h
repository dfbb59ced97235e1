#pragma once

#include <QDBusContext>
#include <QObject>
#include <QStringList>

namespace quorvel::test {

// The part of a StatusNotifierWatcher that items talk to, served through the
// adaptor generated from the description the program's proxy is generated
// from (register it with ExportAdaptors at /StatusNotifierWatcher under
// org.kde.StatusNotifierWatcher): it takes every registration, logging the
// service named and its sender, and says a host is there.
class FakeStatusNotifierWatcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredItems)
public:
    FakeStatusNotifierWatcher();

    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList registeredItems() const { return items; }

    QStringList items;
    QStringList senders;

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service);
    void RegisterStatusNotifierHost(const QString&) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
};

} // namespace quorvel::test
