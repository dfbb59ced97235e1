/*
 * Both public functions share one pass that filters character by character, trims the result and
 * then cuts it.
 */
#include "QuorvelKit/Sync/RelayText.h"

namespace quorvel::relaytext {
namespace {

QString cleaned(const QString& text, bool keepLineBreaks, qsizetype maxLength)
{
    QString out;
    out.reserve(std::min(text.size(), maxLength + 1));
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') && keepLineBreaks) {
            out.append(c);
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')
                   || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            // Runs are not collapsed: CR LF gives two spaces, or a space and a line feed when line
            // breaks are kept.
            out.append(QLatin1Char(' '));
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                   || c.category() == QChar::Other_NotAssigned) {
            // Control characters and direction overrides could disguise the text.
            continue;
        } else {
            out.append(c);
        }
    }
    // Trimmed before measuring, so outer whitespace does not count towards the limit.
    out = out.trimmed();
    if (out.size() > maxLength) {
        // One place is left for the ellipsis: with a limit of 64, a longer text keeps at most 63
        // UTF-16 units.
        qsizetype cut = maxLength - 1;
        // Never split a surrogate pair.
        if (cut > 0 && out.at(cut - 1).isHighSurrogate())
            --cut;
        out = out.left(cut).trimmed() + QChar(0x2026);
    }
    return out;
}

} // namespace

QString singleLine(const QString& text, qsizetype maxLength)
{
    return cleaned(text, false, maxLength);
}

QString multiLine(const QString& text, qsizetype maxLength)
{
    return cleaned(text, true, maxLength);
}

} // namespace quorvel::relaytext
