#pragma once

// Runs a peer tool the benchmarks set beside our engines and times it: its
// standard output, or nothing when the tool is not installed or did not end
// well. Header-only, shared by the benchmark sources.
#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel::bench {

inline std::optional<QByteArray> runPeerTool(const QString& program, const QStringList& arguments, double& elapsedMs)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(path, arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    elapsedMs = double(timer.nsecsElapsed()) / 1e6;
    return process.readAllStandardOutput();
}

} // namespace quorvel::bench
