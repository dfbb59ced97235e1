/*
 * Makes a readable name for an application: the installed name when it has a desktop entry,
 * otherwise one rewritten from the last part of its identifier.
 */
#include "QuorvelKit/Privacy/AppPermissionAudit.h"

#include <QStringList>

namespace quorvel {

QString AppPermissionAudit::guessedDisplayName() const
{
    if (appURL)
        return appName;
    const QStringList parts = bundleIdentifier.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return humanizeIdentifier(parts.isEmpty() ? bundleIdentifier : parts.last());
}

QString AppPermissionAudit::humanizeIdentifier(const QString& identifier)
{
    QString text = identifier;
    text.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    QString spaced;
    spaced.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A space goes in only where a capital follows a lower-case letter or a digit, so a run of
        // capitals stays whole: "myURLTool" becomes "my URLTool", then "My URLTool".
        if (i > 0 && c.isUpper()) {
            const QChar before = text.at(i - 1);
            if (before.isLower() || before.isNumber())
                spaced.append(QLatin1Char(' '));
        }
        spaced.append(c);
    }
    QStringList pieces = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& piece : pieces)
        piece[0] = piece.at(0).toUpper();
    return pieces.join(QLatin1Char(' '));
}

} // namespace quorvel
