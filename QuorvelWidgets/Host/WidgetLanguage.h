#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace quorvel {

class Settings;
class WidgetReloadWatcher;

// The widget program's interface language: the one the user chose in the
// application, read from the settings file both programs share. Applied when
// made, and read again each time the application asks for every widget to
// reload (which it does when the user picks another language): a new choice
// swaps the catalogue the kit and Qt translate with, and Qt then sends every
// open window its LanguageChange, so placed widgets, the gallery and the
// edit form show the new language at once. Main thread only.
class WidgetLanguage : public QObject {
    Q_OBJECT
public:
    static constexpr const char* languageKey = "quorvel.appLanguage";

    explicit WidgetLanguage(Settings& settings, QObject* parent = nullptr);
    ~WidgetLanguage() override;

    // Reads the choice again on each of `reloads`' requests to reload every widget.
    void follow(WidgetReloadWatcher& reloads);
    // Reads the stored choice from the file and applies it when it changed.
    void refresh();
    // The choice applied now ("system" when none is stored).
    const QString& choice() const { return m_choice; }

private:
    QString storedChoice() const;
    void apply(const QString& choice);

    Settings& m_settings;
    QString m_choice;
    // The catalogue installed in the application, kept alive while installed:
    // Qt takes it by a plain pointer.
    std::shared_ptr<const QTranslator> m_installed;
};

} // namespace quorvel
