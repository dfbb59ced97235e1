#pragma once

#include "QuorvelKit/Platform/Linux/DBus/SystemdManagerTypes.h"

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

// systemd's manager as the startup cleaner uses it, registered on `bus` as
// org.freedesktop.systemd1 at /org/freedesktop/systemd1 and served through
// the adaptor generated from the description the program's proxy comes
// from. It lists `unitFiles`, names the unit of a process from `unitOfPid`
// (its path escaped as systemd escapes it), and records every other call as
// "Method arg,arg" in `calls`; a method named in `failing` answers an error
// instead.
class FakeSystemdManager : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    explicit FakeSystemdManager(QDBusConnection bus);
    ~FakeSystemdManager() override;

    SystemdUnitFileList unitFiles;
    QStringList listedPatterns;
    QStringList calls;
    QSet<QString> failing;
    // The unit each process runs in, for GetUnitByPID.
    QHash<uint, QString> unitOfPid;

public Q_SLOTS:
    SystemdUnitFileList ListUnitFilesByPatterns(const QStringList& states, const QStringList& patterns);
    bool EnableUnitFiles(const QStringList& files, bool runtime, bool force, SystemdUnitFileChangeList& changes);
    SystemdUnitFileChangeList DisableUnitFiles(const QStringList& files, bool runtime);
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
