/*
 * Matches language tags against the codes in the EnumTraits table, so a row added there joins the
 * matching without a change here. A choice other than system gives its raw code at once, while
 * system tries the preferred tags in order through supportedCodeFor. Comparison uses a canonical
 * form, but the code returned keeps the table's spelling.
 */
#include "Quorvel/Shell/AppLanguage.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel::AppLanguages {
namespace {

// "pt_BR", "PT-br" and "pt-BR" name one language.
QString canonical(QString code)
{
    return code.replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

} // namespace

QStringList supportedLocalizations()
{
    QStringList codes;
    for (const auto& c : EnumTraits<AppLanguage>::cases)
        if (c.value != AppLanguage::system)
            codes.append(QString::fromLatin1(c.raw));
    return codes;
}

QString supportedCodeFor(const QString& preferredLanguage)
{
    const QString wanted = canonical(preferredLanguage);
    if (wanted.isEmpty())
        return {};
    const QStringList supported = supportedLocalizations();
    QString best;
    for (const QString& code : supported) {
        const QString candidate = canonical(code);
        if (candidate == wanted)
            return code;
        // The hyphen keeps the match to whole subtags. For "fr-CA-x-a" both "fr" (2 characters)
        // and "fr-CA" (5) match, and the longer one wins.
        if (wanted.startsWith(candidate + QLatin1Char('-')) && candidate.size() > canonical(best).size())
            best = code;
    }
    if (!best.isEmpty())
        return best;
    // Only the language part is left to match: the plain language code,
    // else the first regional one ("zh" alone takes "zh-Hans").
    const QString language = wanted.section(QLatin1Char('-'), 0, 0);
    for (const QString& code : supported)
        if (canonical(code) == language)
            return code;
    // "pt-PT" gets here: no "pt" is in the table, so it takes "pt-BR".
    for (const QString& code : supported)
        if (canonical(code).section(QLatin1Char('-'), 0, 0) == language)
            return code;
    return {};
}

QString localizationCode(AppLanguage language, const QStringList& preferredLanguages)
{
    if (language != AppLanguage::system)
        return rawValue(language);
    for (const QString& preferred : preferredLanguages)
        if (const QString code = supportedCodeFor(preferred); !code.isEmpty())
            return code;
    // An empty preference list ends here too.
    return QStringLiteral("en");
}

QString displayName(AppLanguage language)
{
    if (language == AppLanguage::system)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Default"));
    return QString::fromUtf8(EnumTraits<AppLanguage>::cases[static_cast<size_t>(caseIndex(language))].displayName);
}

} // namespace quorvel::AppLanguages
