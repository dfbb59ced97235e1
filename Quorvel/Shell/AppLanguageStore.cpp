/*
 * Holds the chosen language and keeps the settings, the kit and the application's translator in
 * line with it. The constructor reads the stored choice and applies it, and later changes come in
 * through setSelectedLanguage, which passes them to persist and apply. The launch language stays
 * as first read, which is what lets needsRelaunch notice a change.
 */
#include "Quorvel/Shell/AppLanguageStore.h"

#include "QuorvelKit/Platform/Settings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTranslator>

namespace quorvel {

// The selected language copies the launch language, so the launch language has to stay declared
// first in the class: members are initialised in that order.
AppLanguageStore::AppLanguageStore(Settings& settings, Options options, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_options(std::move(options)),
      m_launchLanguage(storedLanguage(settings)),
      m_selectedLanguage(m_launchLanguage)
{
    apply(m_launchLanguage);
}

AppLanguageStore::~AppLanguageStore()
{
    // The catalogue is shared, so releasing m_installed need not destroy it; it is taken out of
    // the application explicitly.
    if (m_installed)
        QCoreApplication::removeTranslator(const_cast<QTranslator*>(m_installed.get()));
}

AppLanguage AppLanguageStore::storedLanguage(const Settings& settings)
{
    const std::optional<QString> stored = settings.string(QLatin1String(languageKey));
    if (!stored)
        return AppLanguage::system;
    return fromRaw<AppLanguage>(*stored).value_or(AppLanguage::system);
}

void AppLanguageStore::bootstrap()
{
    persist(m_launchLanguage);
}

void AppLanguageStore::setSelectedLanguage(AppLanguage language)
{
    if (language == m_selectedLanguage)
        return;
    m_selectedLanguage = language;
    emit selectedLanguageChanged(language);
    persist(language);
    apply(language);
}

QString AppLanguageStore::localizationCode() const
{
    // The desktop's list is asked for on each call, so with system selected the answer can change
    // while the program runs.
    return AppLanguages::localizationCode(m_selectedLanguage, m_options.preferredLanguages());
}

QLocale AppLanguageStore::locale() const
{
    return QLocale(localizationCode());
}

QString AppLanguageStore::localized(const char* englishKey) const
{
    // Asks this catalogue directly, so other translators installed in the application have no say.
    if (m_installed) {
        const QString translated = m_installed->translate("Quorvel", englishKey);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(englishKey);
}

void AppLanguageStore::persist(AppLanguage language)
{
    m_settings.setValue(QLatin1String(languageKey), rawValue(language));
    if (language != AppLanguage::system) {
        m_settings.setValue(QLatin1String(appleLanguagesKey), QStringList{rawValue(language)});
        // Marks the list as written here. After "de", going back to system removes the list and
        // clears the mark; storing system once more then leaves the list alone.
        m_settings.setValue(QLatin1String(overridesAppleLanguagesKey), true);
    } else if (m_settings.boolValue(QLatin1String(overridesAppleLanguagesKey))) {
        // Only a list this program wrote goes; one set by other means stays.
        m_settings.remove(QLatin1String(appleLanguagesKey));
        m_settings.setValue(QLatin1String(overridesAppleLanguagesKey), false);
    }
    m_settings.synchronize();
}

void AppLanguageStore::apply(AppLanguage language)
{
    const QString code = AppLanguages::localizationCode(language, m_options.preferredLanguages());
    const LanguageBundle bundle = LanguageBundle::forChoice(code, m_options.catalogueFolder);

    // The kit and the application switch together: the kit's pair under its
    // lock, then the application's translator, whose installation tells every
    // widget to retranslate.
    bundle.makeCurrentForKit();
    // The old translator is removed before m_installed is overwritten, while the pointer to it is
    // still held. If the bundle has no translator, none is installed afterwards and localized()
    // returns its English key.
    if (m_installed)
        QCoreApplication::removeTranslator(const_cast<QTranslator*>(m_installed.get()));
    m_installed = bundle.translator;
    // Installing does not change a catalogue; Qt only takes it by a plain pointer.
    if (m_installed)
        QCoreApplication::installTranslator(const_cast<QTranslator*>(m_installed.get()));
}

void AppLanguageStore::relaunch()
{
    // Without a startNewCopy option the same executable is started, with no command-line arguments
    // passed on.
    const bool started = m_options.startNewCopy
        ? m_options.startNewCopy()
        : QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    Q_UNUSED(started); // this copy quits either way
    if (m_options.quit)
        m_options.quit();
    else
        QCoreApplication::quit();
}

} // namespace quorvel
