#pragma once

#include "tests/support/PrivateBus.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// The environment of a user session in the private home `home`, without a
// display of its own (offscreen) and without the desktop's session bus.
// Copies started with one home share its runtime folder, and so its lock.
// Onboarding counts as completed there: no first-run window opens.
inline QProcessEnvironment privateSessionEnvironment(const QString& home)
{
    {
        QSettings settings(home + QStringLiteral("/config/quorvel/quorvel.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Quorvel.HasCompletedOnboarding"), true);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char* sub : {"config", "data", "cache", "state"})
        env.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(sub).toUpper()),
                   home + QLatin1Char('/') + QLatin1String(sub));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // No session bus: the program must not reach the desktop's notifications or keyring.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), noBusAddress(home + QStringLiteral("/runtime")));
    QDir().mkpath(home + QStringLiteral("/runtime"));
    QFile::setPermissions(home + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    // The start-up and termination sequences say when they are done.
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quorvel.app.debug=true;quorvel.instance.info=true"));
    return env;
}

// The answer of one run of a program: exit status (-1 when it did not end in
// two minutes and was killed), standard output trimmed, standard error.
struct ProgramAnswer {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs `program ARGUMENTS` in `env` from `folder`, `input` on its standard
// input, and waits for it to end.
inline ProgramAnswer runToEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
                              const QString& folder, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    ProgramAnswer result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// One run of the application program, its error output collected.
class ProgramRun {
public:
    // What the program says once its launch sequence has run, and once its
    // termination steps have.
    static constexpr const char* launched = "launched";
    static constexpr const char* terminated = "termination steps done";

    explicit ProgramRun(const QProcessEnvironment& env) { m_process.setProcessEnvironment(env); }
    ~ProgramRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    bool start()
    {
        m_process.start(QStringLiteral(QUORVEL_APP_PROGRAM), {});
        return m_process.waitForStarted(30000);
    }

    // Takes in what the program wrote meanwhile, waiting up to `waitMs` for more.
    void read(int waitMs = 0)
    {
        if (m_process.state() == QProcess::Running && waitMs > 0)
            m_process.waitForReadyRead(waitMs);
        m_errors += m_process.readAllStandardError();
        m_process.readAllStandardOutput();
    }

    bool said(const char* text)
    {
        read();
        return m_errors.contains(text);
    }

    // Waits until the program has written `text`; false when it ended or the
    // time ran out first.
    bool waitFor(const char* text, int timeoutMs = 120000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!said(text)) {
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
                return said(text);
            read(50);
        }
        return true;
    }

    bool waitForExit(int timeoutMs = 120000)
    {
        const bool ended = m_process.waitForFinished(timeoutMs);
        read();
        return ended;
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    QProcess& process() { return m_process; }
    const QByteArray& errors() const { return m_errors; }

private:
    QProcess m_process;
    QByteArray m_errors;
};

// `program --pairing-code` running in `env` from `folder`: it prints its
// one-time code, then runs until a computer joined through it, it expired or
// it is stopped.
class ShownPairingCode {
public:
    ShownPairingCode(const QString& program, const QProcessEnvironment& env, const QString& folder)
    {
        QProcessEnvironment quiet = env;
        quiet.remove(QStringLiteral("DISPLAY"));
        quiet.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(quiet);
        m_process.setWorkingDirectory(folder);
        m_process.start(program, {QStringLiteral("--pairing-code")});
        m_process.closeWriteChannel();
    }
    ~ShownPairingCode()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    ShownPairingCode(const ShownPairingCode&) = delete;
    ShownPairingCode& operator=(const ShownPairingCode&) = delete;

    // The code, once its line is printed; empty when the program ended or
    // printed none within `timeoutMs`.
    QString code(int timeoutMs = 120000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!m_output.contains('\n') && m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            m_process.waitForReadyRead(100);
            m_output += m_process.readAllStandardOutput();
        }
        m_output += m_process.readAllStandardOutput();
        const qsizetype end = m_output.indexOf('\n');
        return end < 0 ? QString() : QString::fromUtf8(m_output.left(end)).trimmed();
    }

    // Asks it to stop, as a terminal's Ctrl+C or a service manager does.
    void stop() { m_process.terminate(); }

    // Its end: exit status (-1 when it did not end in time), everything it
    // printed after the code, and its error output.
    ProgramAnswer waitForEnd(int timeoutMs = 120000)
    {
        ProgramAnswer answer;
        if (!m_process.waitForFinished(timeoutMs))
            return answer;
        m_output += m_process.readAllStandardOutput();
        answer.exitCode = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
        const qsizetype end = m_output.indexOf('\n');
        answer.output = QString::fromUtf8(end < 0 ? QByteArray() : m_output.mid(end + 1)).trimmed();
        answer.errors = QString::fromUtf8(m_process.readAllStandardError());
        return answer;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace quorvel::test
