/*
 * Runs a sound server for a test and gives it one virtual input. start() must come first: it
 * stores the environment and runtime folder that socket() and pactl() rely on. It then brings up
 * PipeWire, the PulseAudio server and the input in that order, waiting for each before going on.
 */
#pragma once

#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <string>

namespace quorvel::test {

// PipeWire and its PulseAudio server in the session's runtime folder, with
// one null input; stopped with the test.
class PrivateSoundServer {
public:
    static constexpr const char* inputName = "quorvel_test_mic";

    // On failure returns false with the reason in why; on success why is left alone.
    bool start(const QProcessEnvironment& session, std::string& why)
    {
        m_env = session;
        m_runtime = session.value(QStringLiteral("XDG_RUNTIME_DIR"));
        m_env.insert(QStringLiteral("PIPEWIRE_RUNTIME_DIR"), m_runtime);
        m_env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        // A started process is not yet ready, so this waits for the socket file that clients
        // connect to.
        if (!m_pipewire.start(QStringLiteral("pipewire"), {}, m_env)
            || !waitUntil([&] { return QFileInfo::exists(m_runtime + QStringLiteral("/pipewire-0")); }, startDeadlineMs))
            return (why = "pipewire did not start: " + m_pipewire.output().toStdString()), false;
        // The server name appears only once pactl gets an answer, so this proves the server is
        // reachable.
        if (!m_pulse.start(QStringLiteral("pipewire-pulse"), {}, m_env)
            || !waitUntil([&] { return pactl({QStringLiteral("info")}).contains(QLatin1String("Server Name")); },
                          startDeadlineMs))
            return (why = "pipewire-pulse did not start: " + m_pulse.output().toStdString()), false;
        // The media class makes the null sink module create a source, which programs see as a
        // microphone.
        pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
               QStringLiteral("sink_name=%1").arg(QLatin1String(inputName)),
               QStringLiteral("media.class=Audio/Source/Virtual"), QStringLiteral("channel_map=mono")});
        if (!waitUntil([&] { return pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sources")})
                                   .contains(QLatin1String(inputName)); },
                       actionDeadlineMs))
            return (why = "the null input never appeared"), false;
        return true;
    }
    QString socket() const { return m_runtime + QStringLiteral("/pulse/native"); }
    // "yes" or "no".
    QString inputMuted()
    {
        // Takes what follows the colon: "Mute: yes" gives "yes". Without an answer the result is
        // empty.
        return pactl({QStringLiteral("get-source-mute"), QLatin1String(inputName)}).section(QLatin1Char(':'), 1).trimmed();
    }
    QString pactl(const QStringList& arguments)
    {
        // A tool that fails to start yields empty text, which the waits in start() treat as not
        // ready yet.
        QProcess tool;
        tool.setProcessEnvironment(m_env);
        tool.start(QStringLiteral("pactl"), arguments);
        tool.waitForFinished(20000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

private:
    QProcessEnvironment m_env;
    QString m_runtime;
    // Stopped in reverse: the PulseAudio server before the daemon it serves.
    SessionProcess m_pipewire;
    SessionProcess m_pulse;
};

} // namespace quorvel::test
