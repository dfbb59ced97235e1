#pragma once

#include <QDBusContext>
#include <QHash>
#include <QObject>
#include <QString>

namespace quorvel::test {

// firewalld's zone interface, served through the adaptor generated from the
// description the program's proxy is generated from (register it with
// ExportAdaptors at /org/fedoraproject/FirewallD1). `zones` holds each
// interface's runtime zone; one in none is in `defaultZone`. With `refuse`,
// changes are answered with firewalld's authorization error.
// `askedInteractively` tells whether the last change let polkit ask the user.
class FakeFirewalld : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    FakeFirewalld();

    QHash<QString, QString> zones;
    QString defaultZone = QStringLiteral("public");
    bool refuse = false;
    bool askedInteractively = false;

public Q_SLOTS:
    QString getZoneOfInterface(const QString& interface);
    QString changeZoneOfInterface(const QString& zone, const QString& interface);
};

} // namespace quorvel::test
