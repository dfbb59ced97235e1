/*
 * Splits an AppImage file name into name and version using two patterns, the second tried only
 * when the first finds no version.
 */
#include "QuorvelKit/Platform/AppImageName.h"

#include <QRegularExpression>

namespace quorvel {

std::pair<QString, QString> appImageNameAndVersion(const QString& fileName)
{
    QString stem = fileName;
    if (stem.endsWith(QLatin1String(".appimage"), Qt::CaseInsensitive))
        stem.chop(9);
    // The version needs a dot, so "Tool-2" stays whole, while "My-Tool-v1.4_beta" gives "My-Tool"
    // and "1.4".
    static const QRegularExpression withVersion(QStringLiteral("^(.+?)[-_ ]v?(\\d+(?:\\.\\d+)+[0-9A-Za-z.+~]*)(?:[-_].*)?$"));
    const auto match = withVersion.match(stem);
    if (match.hasMatch())
        return {match.captured(1), match.captured(2)};
    static const QRegularExpression archSuffix(QStringLiteral("[-_](x86_64|amd64|aarch64|arm64|i386|i686|armhf)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    stem.remove(archSuffix);
    return {stem, QString()};
}

} // namespace quorvel
