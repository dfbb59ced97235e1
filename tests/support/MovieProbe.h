#pragma once

// What ffprobe and ffmpeg read of a movie the program wrote, for the
// end-to-end runs. Header-only; each call waits for the tool to finish.
#include "tests/support/TraySession.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace quorvel::test {

// What ffprobe reads of a movie's first video stream's `entry`, or nothing.
inline QString videoStreamEntry(const QString& path, const QString& entry)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                 QStringLiteral("-show_entries"), QStringLiteral("stream=") + entry, QStringLiteral("-of"),
                 QStringLiteral("default=nw=1:nk=1"), path});
    if (!probe.waitForFinished(actionDeadlineMs) || probe.exitCode() != 0)
        return {};
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}

// What ffprobe reads of a movie: its first video stream's codec, or nothing.
inline QString videoCodec(const QString& path)
{
    return videoStreamEntry(path, QStringLiteral("codec_name"));
}

// What ffprobe reads of a movie's length in seconds, or 0.
inline double movieSeconds(const QString& path)
{
    QProcess probe;
    probe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
                 QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"), path});
    if (!probe.waitForFinished(actionDeadlineMs) || probe.exitCode() != 0)
        return 0;
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toDouble();
}

// How many pictures ffprobe decodes from the movie's video, start to end,
// without an error; -1 when decoding fails anywhere.
inline int decodedFrames(const QString& path)
{
    QProcess decode;
    decode.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                  QStringLiteral("v:0"), QStringLiteral("-count_frames"), QStringLiteral("-show_entries"),
                  QStringLiteral("stream=nb_read_frames"), QStringLiteral("-of"), QStringLiteral("default=nw=1:nk=1"), path});
    if (!decode.waitForFinished(actionDeadlineMs) || decode.exitCode() != 0
        || !decode.readAllStandardError().trimmed().isEmpty())
        return -1;
    bool number = false;
    const int frames = QString::fromUtf8(decode.readAllStandardOutput()).trimmed().toInt(&number);
    return number ? frames : -1;
}

} // namespace quorvel::test
