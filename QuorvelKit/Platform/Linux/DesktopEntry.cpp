/*
 * Reads the [Desktop Entry] group in one pass over the lines and undoes the string escapes of the
 * values it keeps. A flag set by the last group header decides whether a line counts.
 */
#include "QuorvelKit/Platform/Linux/DesktopEntry.h"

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
        // A backslash at the very end has no partner and stays as it is.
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
        default: result += c; result += value[i + 1]; break;
        }
        // The pair is consumed together, so two backslashes followed by n give one backslash and
        // an n, not a line break.
        ++i;
    }
    return result;
}

} // namespace

QHash<QString, QString> desktopEntryGroup(QByteArrayView content)
{
    QHash<QString, QString> values;
    bool inGroup = false;
    for (qsizetype start = 0; start < content.size();) {
        qsizetype end = content.indexOf('\n', start);
        // The last line may lack its line break.
        if (end < 0)
            end = content.size();
        const QByteArrayView line = content.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // Any other header switches reading off again.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype eq = line.indexOf('=');
        // Lines without "=" or with nothing before it are skipped.
        if (eq <= 0)
            continue;
        const QString key = QString::fromUtf8(line.first(eq).trimmed());
        if (!values.contains(key))
            values.insert(key, unescapeDesktopEntryString(line.sliced(eq + 1).trimmed()));
    }
    return values;
}

} // namespace quorvel
