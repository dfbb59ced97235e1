/*
 * Finds out when programs were last used from the XML list of recently opened files. read loads
 * the file within a size limit and hands it to parse, which takes a time from each application
 * element and passes it to note under two names. note keeps the newest time per name, and lastUse
 * looks several names up and returns the newest.
 */
#include "QuorvelKit/Platform/Linux/Desktop/RecentlyUsedApplications.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace quorvel {
namespace {

// The list grows with every file opened; a file this large is not one.
constexpr qint64 largestRecentListBytes = 64ll * 1024 * 1024;

// "2024-03-01T09:30:12.123456Z": Qt reads at most milliseconds.
std::optional<Date> recentIsoDate(QString text)
{
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        qsizetype end = dot + 1;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        // At most three digits stay after the dot. In "2024-03-01T09:30:12.123456Z" the dot is at
        // 19 and the digits end at 26, so three characters go from 23 and ".123Z" is left; for
        // ".5Z" the count is zero.
        text.remove(std::min(dot + 4, end), end - std::min(dot + 4, end));
    }
    const QDateTime when = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!when.isValid())
        return std::nullopt;
    return Date::fromDateTime(when);
}

// The program a command runs: "'gedit %u'" gives "gedit",
// "/usr/bin/kate -b %U" gives "kate".
QString recentProgramOf(QString exec)
{
    exec = exec.trimmed();
    // The length check keeps a lone quote character from being taken as a pair.
    if (exec.size() >= 2 && (exec.front() == QLatin1Char('\'') || exec.front() == QLatin1Char('"')) && exec.back() == exec.front())
        exec = exec.mid(1, exec.size() - 2).trimmed();
    const QString program = exec.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return QFileInfo(program).fileName();
}

} // namespace

RecentlyUsedApplications RecentlyUsedApplications::parse(const QByteArray& xbel)
{
    RecentlyUsedApplications list;
    QXmlStreamReader reader(xbel);
    while (!reader.atEnd()) {
        // The reader's name leaves out the namespace prefix, so "bookmark:application" matches as
        // well.
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("application"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        std::optional<Date> when = recentIsoDate(attributes.value(QLatin1String("modified")).toString());
        if (!when) {
            bool ok = false;
            const qint64 seconds = attributes.value(QLatin1String("timestamp")).toLongLong(&ok);
            // The timestamp is used only when `modified` is missing or unreadable; zero and
            // negative values count as no time.
            if (ok && seconds > 0)
                when = Date::fromUnixSeconds(double(seconds));
        }
        if (!when)
            continue;
        // The time is kept under the given name and under the command's file name, so a lookup by
        // either finds it; an empty one is dropped by note.
        list.note(attributes.value(QLatin1String("name")).toString(), *when);
        list.note(recentProgramOf(attributes.value(QLatin1String("exec")).toString()), *when);
    }
    // A file cut short keeps what was read before the fault.
    return list;
}

RecentlyUsedApplications RecentlyUsedApplications::read(const QString& file)
{
    QFile input(file);
    // The size is checked before anything is read, so an oversized file is not loaded into memory.
    if (file.isEmpty() || !input.open(QIODevice::ReadOnly) || input.size() > largestRecentListBytes)
        return {};
    return parse(input.readAll());
}

QString RecentlyUsedApplications::standardFile(const QString& home)
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    // The XDG base directory rules want an absolute path here, so a relative one is ignored like
    // an unset one.
    if (data.isEmpty() || !QFileInfo(data).isAbsolute())
        data = home + QStringLiteral("/.local/share");
    return data + QStringLiteral("/recently-used.xbel");
}

void RecentlyUsedApplications::note(const QString& name, Date when)
{
    // lastUse trims and lowers names in the same way; change both together or lookups will miss.
    const QString key = name.trimmed().toLower();
    if (key.isEmpty())
        return;
    const auto it = m_latest.find(key);
    if (it == m_latest.end())
        m_latest.insert(key, when);
    else if (when.secondsSince(*it) > 0)
        *it = when;
}

std::optional<Date> RecentlyUsedApplications::lastUse(const QStringList& names) const
{
    std::optional<Date> newest;
    for (const QString& name : names) {
        const auto it = m_latest.constFind(name.trimmed().toLower());
        if (it != m_latest.constEnd() && (!newest || it->secondsSince(*newest) > 0))
            newest = *it;
    }
    return newest;
}

} // namespace quorvel
