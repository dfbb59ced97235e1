/*
 * Turns a stored language choice into a language code, a loaded translator and a locale.
 * forChoice() either matches the desktop's languages against the catalogues in a folder or takes
 * the choice as given, then loads the one catalogue it settled on. The file name carries the
 * language: listing strips a prefix and suffix to get a code, and loading puts them back around
 * it. The kit's texts stay as they were until makeCurrentForKit() is called on the finished
 * bundle.
 */
#include "QuorvelKit/Foundation/LanguageBundle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QDir>
#include <QFile>
#include <QTranslator>

namespace quorvel {
namespace {

const QString cataloguePrefix = QStringLiteral("quorvel_");
const QString catalogueSuffix = QStringLiteral(".qm");

// "pt-BR" and "pt_BR" name the same language.
QString normalized(QString code)
{
    return code.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// "pt_BR" gives "pt"; a code without an underscore comes back whole, in lower case.
QString languagePart(const QString& code)
{
    return code.section(QLatin1Char('_'), 0, 0).toLower();
}

// A catalogue whose entries are all still untranslated compiles to one that
// holds no text: its language is offered but not translated yet.
std::shared_ptr<QTranslator> loadTranslated(const QString& catalogue)
{
    if (!QFile::exists(catalogue))
        return nullptr;
    auto translator = std::make_shared<QTranslator>();
    // A failed load and an empty catalogue both give null, which the kit takes as English keys.
    if (!translator->load(catalogue) || translator->isEmpty())
        return nullptr;
    return translator;
}

} // namespace

QStringList LanguageBundle::availableLanguages(const QString& catalogueFolder)
{
    QStringList codes{QStringLiteral("en")};
    const QStringList files = QDir(catalogueFolder).entryList({cataloguePrefix + QLatin1Char('*') + catalogueSuffix}, QDir::Files);
    for (const QString& file : files) {
        // "quorvel_pt_BR.qm" has 16 characters; less 8 for the prefix and 3 for the suffix, 5
        // remain: "pt_BR".
        const QString code = file.mid(cataloguePrefix.size(), file.size() - cataloguePrefix.size() - catalogueSuffix.size());
        // "en" is in the list from the start, so an English catalogue is neither loaded here nor
        // listed twice.
        if (!code.isEmpty() && !codes.contains(code) && loadTranslated(QDir(catalogueFolder).filePath(file)))
            codes.append(code);
    }
    return codes;
}

QString LanguageBundle::bestMatch(const QStringList& preferredLanguages, const QStringList& available)
{
    // Both passes run for one preferred language before the next is tried: "de-AT", "fr" against
    // "en", "fr", "de" gives "de", although "fr" would match exactly.
    for (const QString& preferred : preferredLanguages) {
        const QString wanted = normalized(preferred);
        for (const QString& code : available)
            if (code.compare(wanted, Qt::CaseInsensitive) == 0)
                return code;
        for (const QString& code : available)
            if (languagePart(code) == languagePart(wanted))
                return code;
    }
    return QStringLiteral("en");
}

LanguageBundle LanguageBundle::forChoice(const QString& choice, const QString& catalogueFolder,
                                         const QStringList& preferredLanguages)
{
    const QString code = (choice.isEmpty() || choice == QLatin1String(systemChoice))
        ? bestMatch(preferredLanguages, availableLanguages(catalogueFolder))
        : normalized(choice);

    const QString catalogue = catalogueFolder + QLatin1Char('/') + cataloguePrefix + code + catalogueSuffix;
    return {code, loadTranslated(catalogue), QLocale(code)};
}

void LanguageBundle::makeCurrentForKit() const
{
    kit::setQuorvelLocalized(translator, locale);
}

} // namespace quorvel
