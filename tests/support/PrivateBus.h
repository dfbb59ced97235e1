#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>

namespace quorvel::test {

// A dbus-daemon of our own for the life of the object, so no test talks to the
// machine's buses. address() is empty when no daemon could be started.
class PrivateBus {
public:
    // Whether the bus starts the services installed on this machine when
    // they are asked for (none: only what the test puts on it answers).
    enum class Activation { installed, none };

    explicit PrivateBus(Activation activation = Activation::installed)
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty())
            return;
        QStringList arguments{QStringLiteral("--session")};
        if (activation == Activation::none) {
            // A session bus that any user may join and that names no service folder.
            if (!m_config.open())
                return;
            m_config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                           "<policy context=\"default\"><allow user=\"*\"/><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
            m_config.flush();
            arguments = {QStringLiteral("--config-file=") + m_config.fileName()};
        }
        m_process.start(daemon, arguments + QStringList{QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (m_process.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const QString& address() const { return m_address; }

private:
    QTemporaryFile m_config;
    QProcess m_process;
    QString m_address;
};

} // namespace quorvel::test
