#pragma once

#include <QString>
#include <QTextBoundaryFinder>

namespace quorvel::graphemes {

// How many user-perceived characters (grapheme clusters) the text holds: an
// emoji with its modifiers or a letter with its accents counts once.
inline qint64 count(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 n = 0;
    while (finder.toNextBoundary() > 0)
        ++n;
    return n;
}

// The first `limit` user-perceived characters of the text (all of it when shorter).
inline QString leading(const QString& text, qint64 limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qint64 i = 0; i < limit; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.first(end);
}

} // namespace quorvel::graphemes
