#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// One row of the manager's unit file list: (path, state).
struct FakeUnitFileRow {
    QString path;
    QString state;
};

QDBusArgument& operator<<(QDBusArgument& argument, const FakeUnitFileRow& row);
const QDBusArgument& operator>>(const QDBusArgument& argument, FakeUnitFileRow& row);

// systemd's manager as the startup cleaner uses it, registered on `bus` as
// org.freedesktop.systemd1 at /org/freedesktop/systemd1. It lists
// `unitFiles`, names the unit of a process from `unitOfPid` (its path
// escaped as systemd escapes it), and records every other call as "Method arg,arg" in `calls`;
// a method named in `failing` answers an error instead.
class FakeSystemdManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")
public:
    explicit FakeSystemdManager(QDBusConnection bus);
    ~FakeSystemdManager() override;

    QList<FakeUnitFileRow> unitFiles;
    QStringList listedPatterns;
    QStringList calls;
    QSet<QString> failing;
    // The unit each process runs in, for GetUnitByPID.
    QHash<uint, QString> unitOfPid;

public Q_SLOTS:
    QList<quorvel::test::FakeUnitFileRow> ListUnitFilesByPatterns(const QStringList& states, const QStringList& patterns);
    void EnableUnitFiles(const QStringList& files, bool runtime, bool force);
    void DisableUnitFiles(const QStringList& files, bool runtime);
    QDBusObjectPath StartUnit(const QString& name, const QString& mode);
    QDBusObjectPath StopUnit(const QString& name, const QString& mode);
    void Reload();
    QDBusObjectPath GetUnitByPID(uint pid);
    QDBusObjectPath RestartUnit(const QString& name, const QString& mode);

private:
    // Records the call; false (with an error sent) when it is to fail.
    bool take(const QString& method, const QStringList& arguments);

    QDBusConnection m_bus;
};

} // namespace quorvel::test

Q_DECLARE_METATYPE(quorvel::test::FakeUnitFileRow)
