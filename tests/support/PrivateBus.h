#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::test {

// An address no bus answers at (a socket in `folder` that nobody made): a
// program given it has no session or system bus at all. With the variable
// unset instead, the bus library starts a session bus of the machine's own
// (X11 autolaunch when DISPLAY is set), whose services are the machine's.
inline QString noBusAddress(const QString& folder)
{
    return QStringLiteral("unix:path=") + folder + QStringLiteral("/no-bus-here");
}

// A dbus-daemon of our own for the life of the object, so no test talks to the
// machine's buses. address() is empty when no daemon could be started.
//
// It reads a configuration of its own, never the machine's session.conf: that
// one names the standard service folders (/usr/share/dbus-1/services and the
// others of XDG_DATA_DIRS), so whatever the machine has installed (a
// notification server, the desktop portal, a keyring) would be started on
// the bus the moment a test or the program asks for its name, and take the
// name a test's stand-in means to own. The only service folder is the bus's
// own (serviceFolder(), empty unless a test puts a service file there).
//
// Any user may connect (a test run as root starts programs as another user),
// and any connection may own any name.
//
// The daemon ends with the test program, however that ends: a program that
// crashed never runs the destructor, and a daemon left alive would hold on to
// the bus and, through its output, to the pipe of whoever ran the test (so
// the run would wait on it). The kernel kills it when the thread that started
// it ends, so a bus is made on the main thread or one that lives as long as
// its test. Its errors, and those of the services it starts, go to a file of
// its own, shown when the bus goes.
class PrivateBus {
public:
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !m_folder.isValid() || !QDir().mkpath(serviceFolder()))
            return;
        ::chmod(QFile::encodeName(m_folder.path()).constData(), 0755);
        const QString config = m_folder.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig>\n"
                   "  <type>session</type>\n"
                   "  <listen>unix:dir=" + m_folder.path().toUtf8().toPercentEncoding("/") + "</listen>\n"
                   "  <auth>EXTERNAL</auth>\n"
                   "  <servicedir>" + serviceFolder().toHtmlEscaped().toUtf8() + "</servicedir>\n"
                   "  <policy context=\"default\">\n"
                   "    <allow user=\"*\"/>\n"
                   "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                   "    <allow eavesdrop=\"true\"/>\n"
                   "    <allow own=\"*\"/>\n"
                   "  </policy>\n"
                   "</busconfig>\n");
        file.close();
        m_process.setStandardErrorFile(logFile());
        const pid_t parent = ::getpid();
        m_process.setChildProcessModifier([parent] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The parent may have gone before the signal was asked for.
            if (::getppid() != parent)
                ::_exit(1);
        });
        m_process.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                 QStringLiteral("--print-address")});
        // The address comes once the daemon listens; a loaded machine may take a while to start it.
        while (m_process.waitForReadyRead(60000) && !m_process.canReadLine()) {
        }
        if (m_process.canReadLine())
            m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
        QFile log(logFile());
        if (log.open(QIODevice::ReadOnly)) {
            const QByteArray said = log.readAll();
            if (!said.isEmpty())
                std::fwrite(said.constData(), 1, static_cast<std::size_t>(said.size()), stderr);
        }
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const QString& address() const { return m_address; }
    qint64 daemonProcessId() const { return m_process.processId(); }
    // The one folder this bus starts services from (NAME.service files).
    QString serviceFolder() const { return m_folder.filePath(QStringLiteral("services")); }

    // Makes `name` a service the bus starts when asked for it, by running
    // `exec` (a command line); true once the bus has read it (it reads the
    // folder again at once, so even the list of what it could start names it).
    bool addService(const QString& name, const QString& exec)
    {
        QFile file(serviceFolder() + QLatin1Char('/') + name + QStringLiteral(".service"));
        if (m_address.isEmpty() || !file.open(QIODevice::WriteOnly))
            return false;
        file.write(QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n").arg(name, exec).toUtf8());
        file.close();
        QProcess reload;
        reload.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reload.start(QStringLiteral("dbus-send"), {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                                                   QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                   QStringLiteral("org.freedesktop.DBus.ReloadConfig")});
        return reload.waitForFinished(60000) && reload.exitStatus() == QProcess::NormalExit && reload.exitCode() == 0;
    }

private:
    QString logFile() const { return m_folder.filePath(QStringLiteral("bus.log")); }

    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_address;
};

} // namespace quorvel::test
