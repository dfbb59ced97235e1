#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// Stand-in services from python3-dbusmock on a private bus (see PrivateBus).
// The Debian package installs dbusmock for the system's Python only.
inline const QString dbusMockPython = QStringLiteral("/usr/bin/python3");

inline bool hasDBusMock()
{
    if (!QFileInfo(dbusMockPython).isExecutable())
        return false;
    QProcess probe;
    probe.start(dbusMockPython, {QStringLiteral("-c"), QStringLiteral("import dbusmock")});
    return probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

// This process's environment with both buses at `address`.
inline QProcessEnvironment dbusMockEnvironment(const QString& address)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address);
    return env;
}

// A dbusmock service on the bus at `address` for the guard's life;
// `arguments` follow `python3 -m dbusmock --session`.
class DBusMockService {
public:
    DBusMockService(const QString& address, const QStringList& arguments)
    {
        m_process.setProcessEnvironment(dbusMockEnvironment(address));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(dbusMockPython,
                        QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--session")} + arguments);
    }
    ~DBusMockService()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    DBusMockService(const DBusMockService&) = delete;
    DBusMockService& operator=(const DBusMockService&) = delete;

private:
    QProcess m_process;
};

// Runs a Python snippet against the bus at `address` (`bus` is connected,
// `dbus` imported); true when it succeeded.
inline bool runPythonOnBus(const QString& address, const QString& script)
{
    QProcess python;
    python.setProcessEnvironment(dbusMockEnvironment(address));
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    python.start(dbusMockPython, {QStringLiteral("-c"),
                                  QStringLiteral("import dbus, os\n"
                                                 "bus = dbus.bus.BusConnection(os.environ['DBUS_SESSION_BUS_ADDRESS'])\n")
                                      + script});
    return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace quorvel::test
