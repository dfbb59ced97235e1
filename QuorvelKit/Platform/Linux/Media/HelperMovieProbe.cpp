/*
 * Carries what a helper program found out about a movie across a process boundary as one line of
 * text. read() runs the helper, waits for it to end and hands its standard output to fromLine();
 * line() is the writing side of the same format. Both sides rely on one fixed order of eleven
 * fields split by single spaces, so a change to one needs the matching change to the other.
 */
#include "QuorvelKit/Platform/Linux/Media/HelperMovieProbe.h"

#include <QProcess>

namespace quorvel {

namespace {

// The helper is done within this, however loaded the machine: it reads the
// movie's headers and decodes one picture.
constexpr int answerDeadlineMs = 60000;

} // namespace

QByteArray HelperMovieProbe::line() const
{
    if (!probe)
        return QByteArrayLiteral("none");
    const MovieProbe& p = *probe;
    // A movie without a natural size is written as -1 by -1, and fromLine() leaves the size absent
    // when either side is negative.
    const QSizeF size = p.naturalSize.value_or(QSizeF(-1, -1));
    // Seventeen significant digits are enough for a double to read back as the same value.
    return QByteArray("movie ") + QByteArray::number(p.videoTrackCount) + ' ' + QByteArray::number(p.audioTrackCount)
        + ' ' + QByteArray::number(p.durationSeconds, 'g', 17) + ' ' + QByteArray::number(size.width(), 'g', 17) + ' '
        + QByteArray::number(size.height(), 'g', 17) + ' ' + QByteArray::number(p.nominalFrameRate, 'g', 17) + ' '
        + QByteArray::number(p.estimatedDataRate, 'g', 17) + ' ' + QByteArray::number(p.videoFormatTag) + ' '
        + QByteArray::number(int(p.videoIsHevc)) + ' ' + QByteArray::number(int(playable));
}

std::optional<HelperMovieProbe> HelperMovieProbe::fromLine(const QByteArray& line)
{
    const QList<QByteArray> fields = line.trimmed().split(' ');
    // "none" is a valid answer that holds no probe, unlike the absent result for a line that
    // cannot be read.
    if (fields == QList<QByteArray>{QByteArrayLiteral("none")})
        return HelperMovieProbe{};
    if (fields.size() != 11 || fields[0] != "movie")
        return std::nullopt;
    bool ok = true;
    const auto number = [&](int i) {
        bool fine = false;
        const double value = fields[i].toDouble(&fine);
        ok = ok && fine;
        return value;
    };
    MovieProbe p;
    p.videoTrackCount = int(number(1));
    p.audioTrackCount = int(number(2));
    p.durationSeconds = number(3);
    const double width = number(4);
    const double height = number(5);
    if (width >= 0 && height >= 0)
        p.naturalSize = QSizeF(width, height);
    p.nominalFrameRate = number(6);
    p.estimatedDataRate = number(7);
    p.videoFormatTag = quint32(fields[8].toUInt(&ok));
    p.videoIsHevc = number(9) != 0;
    const bool playable = number(10) != 0;
    if (!ok)
        return std::nullopt;
    return HelperMovieProbe{p, playable};
}

std::optional<HelperMovieProbe> HelperMovieProbe::read(const QString& helper, const QString& path)
{
    QProcess process;
    // The helper's messages go to this process's standard error, so they cannot mix with the
    // answer on standard output.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(helper, {QStringLiteral("--probe"), path});
    // A helper that could not be started ends here too, since waitForFinished() is also false
    // then.
    if (!process.waitForFinished(answerDeadlineMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return fromLine(process.readAllStandardOutput());
}

} // namespace quorvel
