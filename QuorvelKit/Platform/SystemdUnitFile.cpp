/*
 * Reads a unit file in one pass into lists of values by section and key, which the accessors then
 * look up. parse() joins continued lines in `pending` and hands each whole line to takeLine, which
 * files it under the section met last. A section or key that comes again adds to its earlier
 * values, and an absent one reads as empty.
 */
#include "QuorvelKit/Platform/SystemdUnitFile.h"

#include "QuorvelKit/Platform/DesktopEntry.h"

namespace quorvel {

SystemdUnitFile SystemdUnitFile::parse(QByteArrayView content)
{
    SystemdUnitFile file;
    // Points into m_sections and is set anew at each header, the only place that inserts there, so
    // a rehash cannot leave it dangling.
    QHash<QString, QStringList>* section = nullptr;
    QString pending;
    const auto takeLine = [&](const QString& line) {
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            // "[Service]" has its bracket at 8 and gives the 7 characters between; "[]" has it at
            // 1 and gives null, which drops the lines up to the next header.
            section = close > 1 ? &file.m_sections[line.mid(1, close - 1)] : nullptr;
            return;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!section || eq <= 0)
            return;
        const QString key = line.first(eq).trimmed();
        // Only the first "=" splits, so "Environment=A=b" keeps "A=b" as its value.
        const QString value = line.sliced(eq + 1).trimmed();
        QStringList& values = (*section)[key];
        if (value.isEmpty())
            values.clear();
        else
            values.append(value);
    };
    // With <=, content ending in a newline yields one last empty line, which also closes a
    // continuation still pending.
    for (qsizetype start = 0; start <= content.size();) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        const QString line = QString::fromUtf8(content.sliced(start, end - start)).trimmed();
        start = end + 1;
        if (pending.isEmpty() && (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))))
            continue;
        if (!pending.isEmpty() && (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))))
            continue; // comments inside a continued line are skipped
        if (line.endsWith(QLatin1Char('\\'))) {
            pending += line.chopped(1) + QLatin1Char(' ');
            continue;
        }
        takeLine(pending + line);
        pending.clear();
    }
    // Reached when the content ends in a backslash with no newline after it.
    if (!pending.isEmpty())
        takeLine(pending.trimmed());
    return file;
}

QStringList SystemdUnitFile::values(const QString& section, const QString& key) const
{
    return m_sections.value(section).value(key);
}

QString SystemdUnitFile::value(const QString& section, const QString& key) const
{
    const QStringList all = values(section, key);
    return all.isEmpty() ? QString() : all.last();
}

QStringList SystemdUnitFile::words(const QString& section, const QString& key) const
{
    QStringList result;
    for (const QString& value : values(section, key))
        result += value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return result;
}

QString SystemdUnitFile::execProgram(const QString& execLine)
{
    QString line = execLine.trimmed();
    // Prefixes may be combined in any order: "-@/bin/a" becomes "/bin/a".
    while (!line.isEmpty() && QStringLiteral("-@:+!").contains(line.front()))
        line.remove(0, 1);
    // Unit files quote like desktop entries for what matters here: a first
    // word in double quotes may hold spaces.
    const QStringList words = desktopEntryExecWords(line);
    return words.isEmpty() ? QString() : words.first();
}

} // namespace quorvel
