#pragma once

#include "Quorvel/Shell/AppLanguage.h"

#include "QuorvelKit/Foundation/LanguageBundle.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;

namespace quorvel {

class Settings;

// The interface language: the user's stored choice, the language this launch
// runs in, and the catalogue both the application's texts and the kit's come
// from. A change is stored and applied at once: texts built from then on, and
// widgets that retranslate on the language-change event, use the new
// language; the rest follows at the next launch.
//
// Applying installs one catalogue as the application's translator and hands
// the same catalogue with its locale to the kit, so the two never disagree.
// Languages without a catalogue of their own show the English texts with
// their own locale.
//
// Main thread only.
class AppLanguageStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* languageKey = "quorvel.appLanguage";
    // Kept beside the choice as the program has always written them; nothing
    // on this system reads them.
    static constexpr const char* appleLanguagesKey = "AppleLanguages";
    static constexpr const char* overridesAppleLanguagesKey = "quorvel.appLanguageOverridesAppleLanguages";

    struct Options {
        // Where the compiled catalogues are.
        QString catalogueFolder = QLatin1String(LanguageBundle::builtInCatalogueFolder);
        // The desktop's preferred languages, best first.
        std::function<QStringList()> preferredLanguages = [] { return QLocale::system().uiLanguages(); };
        // Starts the new copy of a relaunch.
        std::function<bool()> startNewCopy;
        // Ends this copy after a relaunch started the new one.
        std::function<void()> quit;
    };

    // Reads the stored choice (an unknown one is "system") and applies it;
    // stores nothing.
    AppLanguageStore(Settings& settings, Options options, QObject* parent = nullptr);
    ~AppLanguageStore() override;

    // The start-up step, before any text is built: the choice read at creation
    // is stored back (an unknown value is so rewritten as "system") and applied.
    void bootstrap();

    // The stored choice, "system" when missing or unknown.
    static AppLanguage storedLanguage(const Settings& settings);

    AppLanguage launchLanguage() const { return m_launchLanguage; }
    AppLanguage selectedLanguage() const { return m_selectedLanguage; }
    // A different language is stored, announced and applied; the same one
    // changes nothing.
    void setSelectedLanguage(AppLanguage language);

    bool needsRelaunch() const { return m_selectedLanguage != m_launchLanguage; }
    QString localizationCode() const;
    QLocale locale() const;
    // A text of the application in the selected language; the English key
    // when the catalogue has none.
    QString localized(const char* englishKey) const;

    // Starts a new copy of the program and quits this one; the new copy waits
    // for this one to go (the single-instance lock). A copy that cannot be
    // started still lets this one quit.
    void relaunch();

signals:
    void selectedLanguageChanged(AppLanguage language);

private:
    void persist(AppLanguage language);
    void apply(AppLanguage language);

    Settings& m_settings;
    Options m_options;
    AppLanguage m_launchLanguage;
    AppLanguage m_selectedLanguage;
    // The catalogue installed in the application, kept alive while installed.
    std::shared_ptr<const QTranslator> m_installed;
};

} // namespace quorvel
