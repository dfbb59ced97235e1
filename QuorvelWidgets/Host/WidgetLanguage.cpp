#include "QuorvelWidgets/Host/WidgetLanguage.h"

#include "QuorvelWidgets/Host/WidgetReloadWatcher.h"

#include "QuorvelKit/Foundation/LanguageBundle.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

namespace quorvel {

WidgetLanguage::WidgetLanguage(Settings& settings, QObject* parent) : QObject(parent), m_settings(settings)
{
    apply(storedChoice());
}

WidgetLanguage::~WidgetLanguage()
{
    if (m_installed)
        QCoreApplication::removeTranslator(const_cast<QTranslator*>(m_installed.get()));
}

void WidgetLanguage::follow(WidgetReloadWatcher& reloads)
{
    connect(&reloads, &WidgetReloadWatcher::reloadAllRequested, this, &WidgetLanguage::refresh);
}

void WidgetLanguage::refresh()
{
    // The application writes the choice to the file; this copy of the
    // settings sees it once it reads the file again.
    m_settings.synchronize();
    const QString choice = storedChoice();
    if (choice != m_choice)
        apply(choice);
}

QString WidgetLanguage::storedChoice() const
{
    return m_settings.string(QString::fromLatin1(languageKey)).value_or(QLatin1String(LanguageBundle::systemChoice));
}

void WidgetLanguage::apply(const QString& choice)
{
    m_choice = choice;
    const LanguageBundle bundle = LanguageBundle::forChoice(choice);
    // The kit's catalogue and locale first, then the application's
    // translator, whose change tells every window to retranslate.
    bundle.makeCurrentForKit();
    const bool hadOne = m_installed != nullptr;
    if (m_installed)
        QCoreApplication::removeTranslator(const_cast<QTranslator*>(m_installed.get()));
    m_installed = bundle.translator;
    if (m_installed)
        QCoreApplication::installTranslator(const_cast<QTranslator*>(m_installed.get()));
    // From one language without a catalogue to another (English to English
    // with other dates) no translator changed, and Qt says nothing: the
    // windows are told all the same.
    if (!hadOne && !m_installed && QCoreApplication::instance())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::LanguageChange));
}

} // namespace quorvel
