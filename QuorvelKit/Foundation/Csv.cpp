/*
 * Builds CSV text in two separate steps: csvTextCell defuses formula prefixes, and csvLine quotes
 * each field through csvEscape and joins the results.
 */
#include "QuorvelKit/Foundation/Csv.h"

namespace quorvel {

QString csvEscape(const QString& field)
{
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"'))
        || field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvTextCell(const QString& text)
{
    // Only the first character matters. The result is not yet quoted: =1,2 becomes '=1,2 here and
    // "'=1,2" once csvLine has escaped it.
    if (!text.isEmpty()) {
        const QChar first = text.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
            || first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r'))
            return QLatin1Char('\'') + text;
    }
    return text;
}

QString csvLine(const QStringList& fields)
{
    QStringList escaped;
    escaped.reserve(fields.size());
    for (const QString& f : fields)
        escaped.append(csvEscape(f));
    return escaped.join(QLatin1Char(','));
}

QString csvNumber(double value, int decimals)
{
    // QString::number never uses the locale.
    return QString::number(value, 'f', decimals);
}

} // namespace quorvel
