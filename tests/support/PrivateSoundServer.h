#pragma once

#include "tests/support/TraySession.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

namespace quorvel::test {

// PipeWire and its PulseAudio server in the session's runtime folder, with
// one null input; stopped with the test. With `linksStreams`, WirePlumber
// (over the session's bus) links recording streams to that input, which it
// makes the default.
class PrivateSoundServer {
public:
    explicit PrivateSoundServer(QString inputName, bool linksStreams = false)
        : m_input(std::move(inputName)), m_linksStreams(linksStreams)
    {
    }

    bool start(const QProcessEnvironment& session, std::string& why)
    {
        m_env = session;
        m_runtime = session.value(QStringLiteral("XDG_RUNTIME_DIR"));
        m_env.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), m_runtime);
        m_env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        if (!m_pipewire.start(QStringLiteral("pipewire"), {}, m_env)
            || !waitUntil([&] { return QFileInfo::exists(m_runtime + QStringLiteral("/pipewire-0")); },
                                startDeadlineMs))
            return (why = "pipewire did not start: " + m_pipewire.output().toStdString()), false;
        if (m_linksStreams && !m_sessionManager.start(QStringLiteral("wireplumber"), {}, m_env))
            return (why = "wireplumber did not start"), false;
        if (!m_pulse.start(QStringLiteral("pipewire-pulse"), {}, m_env)
            || !waitUntil([&] { return pactl({QStringLiteral("info")}).contains(QLatin1String("Server Name")); },
                                startDeadlineMs))
            return (why = "pipewire-pulse did not start: " + m_pulse.output().toStdString()), false;
        pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
               QStringLiteral("sink_name=%1").arg(m_input),
               QStringLiteral("media.class=Audio/Source/Virtual"), QStringLiteral("channel_map=mono")});
        if (!waitUntil([&] { return pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")})
                                              .contains(m_input); },
                             actionDeadlineMs))
            return (why = "the null input never appeared"), false;
        return true;
    }
    // The environment of a program that uses this server.
    const QProcessEnvironment& environment() const { return m_env; }
    QString socket() const { return m_runtime + QStringLiteral("/pulse/native"); }
    // "yes" or "no".
    QString inputMuted()
    {
        return pactl({QStringLiteral("get-source-mute"), m_input}).section(QLatin1Char(':'), 1).trimmed();
    }
    QString pactl(const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessEnvironment(m_env);
        tool.start(QStringLiteral("pactl"), arguments);
        tool.waitForFinished(20000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

private:
    QString m_input;
    bool m_linksStreams;
    QProcessEnvironment m_env;
    QString m_runtime;
    // Stopped in reverse: the PulseAudio server and the session manager before the daemon they serve.
    SessionProcess m_pipewire;
    SessionProcess m_sessionManager;
    SessionProcess m_pulse;
};

} // namespace quorvel::test
