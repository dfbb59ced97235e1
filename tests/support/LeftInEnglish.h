#pragma once

// Finding texts a screen still shows in English after the interface language
// was switched: a text counts as left in English when the screen shows it
// exactly as its English source although the language's catalogue holds a
// different translation, so the lookup did not happen. Header-only.

#include "tests/support/DrawnTexts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/LanguageBundle.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace quorvel::test {

// The interface languages whose catalogues are complete.
inline QStringList finishedLanguages()
{
    return {QStringLiteral("tr"), QStringLiteral("uk"),      QStringLiteral("ja"),      QStringLiteral("de"),
            QStringLiteral("nl"), QStringLiteral("fr"),      QStringLiteral("fr_CA"),   QStringLiteral("zh_Hans"),
            QStringLiteral("zh_Hant"), QStringLiteral("pt_BR")};
}

// Switches the kit's and the application's texts to a language for its
// lifetime, and back to English after.
class InterfaceLanguage {
public:
    explicit InterfaceLanguage(const QString& code) : m_bundle(LanguageBundle::forChoice(code))
    {
        m_bundle.makeCurrentForKit();
        if (m_bundle.translator)
            QCoreApplication::installTranslator(const_cast<QTranslator*>(m_bundle.translator.get()));
    }
    ~InterfaceLanguage()
    {
        if (m_bundle.translator)
            QCoreApplication::removeTranslator(const_cast<QTranslator*>(m_bundle.translator.get()));
        kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English));
    }
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // The catalogue's text for an English source, empty when it has none.
    QString translation(const char* english) const
    {
        return m_bundle.translator ? m_bundle.translator->translate("Quorvel", english) : QString();
    }

private:
    LanguageBundle m_bundle;
};

// Every text the screen shows: the texts of its labels, buttons, group boxes,
// pickers and empty fields, and every run of text its widgets paint.
inline QSet<QString> shownTexts(QWidget* screen)
{
    QSet<QString> shown;
    QList<QWidget*> widgets = screen->findChildren<QWidget*>();
    widgets.prepend(screen);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(screen) && w != screen)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            shown.insert(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown.insert(button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w))
            shown.insert(box->title());
        if (auto* field = qobject_cast<QLineEdit*>(w))
            shown.insert(field->placeholderText());
        if (auto* picker = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < picker->count(); ++i)
                shown.insert(picker->itemText(i));
    }
    DrawnTexts drawn(screen->size());
    screen->render(&drawn);
    for (const QString& text : drawn.texts())
        shown.insert(text);
    shown.remove(QString());
    return shown;
}

// The English sources of `table` that the screen shows untranslated in
// `language`, and those the language's catalogue does not hold at all.
template <std::size_t N>
QStringList leftInEnglish(QWidget* screen, const char* const (&table)[N], const InterfaceLanguage& language)
{
    // Card titles show in capitals: the English capitals count as English too.
    const QSet<QString> shown = shownTexts(screen);
    const QLocale english(QLocale::English);
    QStringList left;
    for (const char* source : table) {
        const QString text = QString::fromUtf8(source);
        const QString translated = language.translation(source);
        if (translated.isEmpty())
            left.append(QStringLiteral("no catalogue entry: ") + text); // never looked up in any language
        else if (translated != text && (shown.contains(text) || shown.contains(english.toUpper(text))))
            left.append(text);
    }
    return left;
}

// The English sources of `table` that the screen does not show in English:
// a table that names texts the screen never shows would find nothing.
template <std::size_t N>
QStringList notShown(QWidget* screen, const char* const (&table)[N])
{
    const QSet<QString> shown = shownTexts(screen);
    const QLocale english(QLocale::English);
    QStringList missing;
    for (const char* source : table) {
        const QString text = QString::fromUtf8(source);
        if (!shown.contains(text) && !shown.contains(english.toUpper(text)))
            missing.append(text);
    }
    return missing;
}

// What keeps the screen `make` builds (a fresh one each time) from reading in
// every language: the texts of `table` it does not show in English, then
// those it leaves in English in each finished language, named by the
// language's code. Empty when the screen is translated everywhere.
template <typename Make, std::size_t N>
QStringList untranslatedAnywhere(const Make& make, const char* const (&table)[N])
{
    QStringList findings;
    for (const QString& text : notShown(make().get(), table))
        findings.append(QStringLiteral("not shown in English: ") + text);
    for (const QString& code : finishedLanguages()) {
        const InterfaceLanguage language(code);
        for (const QString& text : leftInEnglish(make().get(), table, language))
            findings.append(code + QStringLiteral(": ") + text);
    }
    return findings;
}

// The one-line labels and buttons of the screen whose text is wider than the
// room they were given, so a part of it is cut off without an ellipsis.
inline QStringList clippedTexts(QWidget* screen)
{
    QStringList clipped;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(screen) || w->width() <= 0)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->text().contains(QLatin1Char('<')) || label->text().contains(QLatin1Char('\n')))
                continue;
            const int room = label->contentsRect().width() - 2 * label->margin() - label->indent();
            if (label->fontMetrics().horizontalAdvance(label->text()) > room + 1)
                clipped.append(label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // Buttons that paint themselves (cards, chips) fit their own text; a plain
            // text button must have the room for it.
            if (button->text().isEmpty() || button->width() >= button->sizeHint().width() || button->sizeHint().width() <= 0)
                continue;
            if (button->fontMetrics().horizontalAdvance(button->text()) > button->width())
                clipped.append(button->text());
        }
    }
    return clipped;
}

} // namespace quorvel::test
