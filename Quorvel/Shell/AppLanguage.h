#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>
#include <QStringList>

#include <array>

namespace quorvel {

// The interface languages the user can choose, "system" following the
// desktop's preferred languages. Every name but the first is the language's
// own name and is never translated.
enum class AppLanguage { system, en, tr, uk, ja, de, nl, fr, frCA, zhHans, zhHant, ptBR };

template <>
struct EnumTraits<AppLanguage> {
    static constexpr std::array<EnumCase<AppLanguage>, 12> cases{{
        {AppLanguage::system, "system", QT_TRANSLATE_NOOP("Quorvel", "System Default")},
        {AppLanguage::en, "en", "English"},
        {AppLanguage::tr, "tr", "Türkçe"},
        {AppLanguage::uk, "uk", "Українська"},
        {AppLanguage::ja, "ja", "日本語"},
        {AppLanguage::de, "de", "Deutsch"},
        {AppLanguage::nl, "nl", "Nederlands"},
        {AppLanguage::fr, "fr", "Français"},
        {AppLanguage::frCA, "fr-CA", "Français (Canada)"},
        {AppLanguage::zhHans, "zh-Hans", "简体中文"},
        {AppLanguage::zhHant, "zh-Hant", "繁體中文"},
        {AppLanguage::ptBR, "pt-BR", "Português (Brasil)"},
    }};
};

namespace AppLanguages {

// The eleven language codes the program is localized for, in this order.
QStringList supportedLocalizations();

// The language code a choice runs in: its own code, or for "system" the
// first of `preferredLanguages` (BCP 47 tags such as "de-AT", best first)
// that one of the supported codes serves, else "en".
QString localizationCode(AppLanguage language, const QStringList& preferredLanguages);

// The supported code that serves one preferred language: the same code, else
// the longest supported code it begins with ("zh-Hant-TW" takes "zh-Hant"),
// else a supported code of the same language alone ("de-AT" takes "de").
// Empty when none does.
QString supportedCodeFor(const QString& preferredLanguage);

// The name the language picker shows: "System Default" in the current
// language, every other language in its own.
QString displayName(AppLanguage language);

} // namespace AppLanguages

} // namespace quorvel
