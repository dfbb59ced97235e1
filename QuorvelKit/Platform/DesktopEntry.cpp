/*
 * Reads groups out of desktop-entry text and splits Exec lines into words. Escapes are undone in
 * two layers: keyFileGroup() handles the string escapes of each value, then
 * desktopEntryExecWords() handles quoting, so it expects a value that has already passed the first
 * layer. Four backslashes inside quotes in the file become two after the first layer and one after
 * the second.
 */
#include "QuorvelKit/Platform/DesktopEntry.h"

namespace quorvel {

namespace {

// A desktop entry's string escapes: \s, \n, \t, \r and \\. Any other
// backslash pair is left as written, for the layer that reads the value next
// (the quoting of Exec, the separators of lists).
QString unescapeDesktopEntryString(QByteArrayView raw)
{
    const QString value = QString::fromUtf8(raw);
    if (!value.contains(QLatin1Char('\\')))
        return value;
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash that ends the value has no partner and is kept.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            result += c;
            continue;
        }
        switch (value[i + 1].unicode()) {
        case 's': result += QLatin1Char(' '); break;
        case 'n': result += QLatin1Char('\n'); break;
        case 't': result += QLatin1Char('\t'); break;
        case 'r': result += QLatin1Char('\r'); break;
        case '\\': result += QLatin1Char('\\'); break;
        // Both characters stay: \" must reach desktopEntryExecWords() with its backslash, or the
        // quote would end the word.
        default: result += c; result += value[i + 1]; break;
        }
        ++i;
    }
    return result;
}

} // namespace

QHash<QString, QString> desktopEntryGroup(QByteArrayView content)
{
    return keyFileGroup(content, "Desktop Entry");
}

QHash<QString, QString> keyFileGroup(QByteArrayView content, QByteArrayView group)
{
    QHash<QString, QString> values;
    bool inGroup = false;
    for (qsizetype start = 0; start < content.size();) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        const QByteArrayView line = content.sliced(start, end - start).trimmed();
        // Moved on before any continue below, otherwise a skipped line would be read forever.
        start = end + 1;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // The size test comes first and keeps sliced() in range: "Desktop Entry" has 13
            // characters, so its header must have 15. Any other header ends the group.
            inGroup = line.size() == group.size() + 2 && line.endsWith(']') && line.sliced(1, group.size()) == group;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf('=');
        // Drops lines without '=' and lines with nothing before it.
        if (eq <= 0)
            continue;
        const QString key = QString::fromUtf8(line.first(eq).trimmed());
        if (!values.contains(key))
            values.insert(key, unescapeDesktopEntryString(line.sliced(eq + 1).trimmed()));
    }
    return values;
}

QStringList desktopEntryExecWords(const QString& exec)
{
    QStringList words;
    QString current;
    bool inQuotes = false;
    // Remembers that a quote was opened, so that "" yields an empty word instead of vanishing.
    bool hasWord = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current += exec[++i];
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('"')) {
            inQuotes = true;
            hasWord = true;
        } else if (c.isSpace()) {
            if (hasWord || !current.isEmpty())
                words.append(current);
            current.clear();
            hasWord = false;
        } else {
            current += c;
        }
    }
    // The last word has no space after it to end it; an unclosed quote also ends here.
    if (hasWord || !current.isEmpty())
        words.append(current);
    return words;
}

QString desktopEntryExecProgram(const QString& exec)
{
    const QStringList words = desktopEntryExecWords(exec);
    qsizetype i = 0;
    if (i < words.size() && (words[i] == QLatin1String("env") || words[i] == QLatin1String("/usr/bin/env"))) {
        ++i;
        // "env LANG=C app" gives "app". A word starting with '/' is taken as the program even if
        // its path contains '='.
        while (i < words.size() && words[i].contains(QLatin1Char('=')) && !words[i].startsWith(QLatin1Char('/')))
            ++i;
    }
    return i < words.size() ? words[i] : QString();
}

} // namespace quorvel
