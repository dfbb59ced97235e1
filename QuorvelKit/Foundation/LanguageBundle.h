#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace quorvel {

// The interface language the user chose, as the kit needs it: the program's
// catalogue for that language (a QTranslator, English text as the key) and a
// locale of the same language for dates. Catalogues are the compiled
// "quorvel_<code>.qm" files built into the program; English's holds only the
// singular and plural forms of texts that show a count.
struct LanguageBundle {
    // The stored choice that follows the desktop's preferred languages.
    static constexpr const char* systemChoice = "system";
    // Where the built-in catalogues live.
    static constexpr const char* builtInCatalogueFolder = ":/i18n";

    QString languageCode;                          // "de", "pt_BR", "en"
    std::shared_ptr<const QTranslator> translator; // null: the English keys themselves
    QLocale locale;

    // The bundle for a stored choice: a language code, or "system" for the best
    // match of `preferredLanguages` among the available catalogues ("en" when
    // none matches). A code without a catalogue gets the English texts with
    // that language's locale.
    static LanguageBundle forChoice(const QString& choice,
                                    const QString& catalogueFolder = QLatin1String(builtInCatalogueFolder),
                                    const QStringList& preferredLanguages = QLocale::system().uiLanguages());

    // Language codes whose catalogue in the folder holds translated texts, plus "en".
    static QStringList availableLanguages(const QString& catalogueFolder = QLatin1String(builtInCatalogueFolder));

    // First preferred language (exact, then by its language part) found among
    // `available`; "en" when none.
    static QString bestMatch(const QStringList& preferredLanguages, const QStringList& available);

    // Hands catalogue and locale to the kit together, so kit texts and dates
    // follow this language on every thread from now on.
    void makeCurrentForKit() const;
};

} // namespace quorvel
