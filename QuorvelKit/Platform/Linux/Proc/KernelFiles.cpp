/*
 * Reads small kernel files, folders and links with direct system calls and turns their text into
 * numbers or key and value pairs. The readers build on each other: readText uses readTrimmed,
 * which uses read, and the integer readers pass read's bytes to the parsers. A failure at one
 * layer comes out of the next as an absent value, while entries and parseKeyValueLines give an
 * empty result instead. Nothing is kept between calls.
 */
#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QFile>
#include <QHash>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::kernelfs {

QString path(const QString& root, const QString& relative)
{
    // A root of "/tmp/x/" and a relative path of "/sys/class" give "/tmp/x/sys/class", with one
    // slash at the seam; an empty root counts as "/".
    if (root.isEmpty() || root == QLatin1String("/"))
        return relative;
    if (root.endsWith(QLatin1Char('/')))
        return root.chopped(1) + relative;
    return root + relative;
}

std::optional<QByteArray> read(const QString& filePath, qsizetype maxBytes)
{
    // Plain POSIX calls: QFile's buffering and error machinery cost more than
    // the read itself for the one-line files of /sys.
    const QByteArray native = QFile::encodeName(filePath);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray out;
    char buffer[4096];
    bool failed = false;
    // Reads on to the end of the file or to maxBytes, as a kernel file may hand out its content in
    // pieces. Longer content is cut there without notice, but an error part way drops what was
    // read, so a caller never takes half a file for a whole one.
    while (out.size() < maxBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failed = true;
            break;
        }
        if (n == 0)
            break;
        out.append(buffer, qMin<qsizetype>(n, maxBytes - out.size()));
    }
    ::close(fd);
    if (failed)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> readTrimmed(const QString& filePath)
{
    auto bytes = read(filePath);
    if (!bytes)
        return std::nullopt;
    QByteArray trimmed = bytes->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

std::optional<QString> readText(const QString& filePath)
{
    const auto bytes = readTrimmed(filePath);
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

std::optional<qint64> parseInt64(QByteArrayView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == '-') {
        negative = true;
        text = text.sliced(1);
    }
    const auto magnitude = parseUInt64(text);
    if (!magnitude)
        return std::nullopt;
    // The lowest qint64 has a magnitude one above the highest, 9223372036854775808, so a negative
    // number may reach limit + 1. Negating while still unsigned wraps to the right bits, where
    // negating that value as a qint64 would overflow.
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    if (negative)
        return *magnitude > limit + 1 ? std::nullopt : std::optional<qint64>(qint64(0 - *magnitude));
    return *magnitude > limit ? std::nullopt : std::optional<qint64>(qint64(*magnitude));
}

std::optional<quint64> parseUInt64(QByteArrayView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const quint64 digit = quint64(c - '0');
        // Tested before multiplying, so nothing wraps: after 1844674407370955161 a digit 5 still
        // fits and gives the maximum, while a 6 is refused, as (max - 6) / 10 is
        // 1844674407370955160.
        if (value > (std::numeric_limits<quint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::optional<qint64> readInt64(const QString& filePath)
{
    // A 64-bit number takes at most 20 characters, so 128 bytes leave ample room for it and its
    // line break.
    const auto bytes = read(filePath, 128);
    return bytes ? parseInt64(*bytes) : std::nullopt;
}

std::optional<quint64> readUInt64(const QString& filePath)
{
    const auto bytes = read(filePath, 128);
    return bytes ? parseUInt64(*bytes) : std::nullopt;
}

QStringList entries(const QString& folder)
{
    // readdir alone: a directory listing of Qt's stats every entry, which the
    // folders of /sys read each second (interfaces, power supplies) make the
    // larger part of their reading. Hidden names stay out, as Qt's would.
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    // readdir promises no order; sorting gives callers a steady one.
    names.sort();
    return names;
}

bool exists(const QString& filePath)
{
    struct stat st {};
    return ::stat(QFile::encodeName(filePath).constData(), &st) == 0;
}

bool entryExists(const QString& filePath)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(filePath).constData(), &st) == 0;
}

std::optional<QString> linkTarget(const QString& filePath)
{
    char buffer[4096];
    // readlink writes no terminating zero, so n alone marks the end of the target. It fails on a
    // path that is no link, which gives absent.
    const ssize_t n = ::readlink(QFile::encodeName(filePath).constData(), buffer, sizeof buffer - 1);
    if (n <= 0)
        return std::nullopt;
    return QFile::decodeName(QByteArray(buffer, n));
}

std::optional<QString> linkBaseName(const QString& filePath)
{
    auto target = linkTarget(filePath);
    if (!target)
        return std::nullopt;
    // With a slash left at the end, the last section would be empty. A target made only of slashes
    // ends as absent.
    while (target->endsWith(QLatin1Char('/')))
        target->chop(1);
    const QString base = target->section(QLatin1Char('/'), -1);
    if (base.isEmpty())
        return std::nullopt;
    return base;
}

QHash<QByteArray, QByteArray> parseKeyValueLines(QByteArrayView text, char separator)
{
    QHash<QByteArray, QByteArray> out;
    forEachLine(text, [&out, separator](QByteArrayView line) {
        const qsizetype eq = line.indexOf(separator);
        // A line without a separator, or with nothing before it, is skipped. Only the first
        // separator splits, so "A=b=c" gives "A" the value "b=c"; a repeated key keeps its last
        // value.
        if (eq > 0)
            out.insert(line.first(eq).trimmed().toByteArray(), line.sliced(eq + 1).trimmed().toByteArray());
    });
    return out;
}

} // namespace quorvel::kernelfs
