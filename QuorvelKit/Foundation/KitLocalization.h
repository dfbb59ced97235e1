#pragma once

#include <QLocale>
#include <QString>
#include <memory>

class QTranslator;

namespace quorvel::kit {

// The kit's language catalogue and locale. English text is the key: tr() looks
// the key up in the current catalogue (context "Quorvel") and gives the key
// itself when there is no translation. The catalogue and the locale are swapped
// together under one lock, so a reader on any thread sees either the old pair
// or the new one, never a mix.
QString tr(const char* englishKey);

// tr() with each "%@" replaced, in order, by the next argument, and each
// "%N$@" by argument N (a translation may reorder its arguments).
QString tr(const char* englishKey, std::initializer_list<QString> arguments);

// A text that shows a count, in the plural form the language's rules give for
// `count`. The key is the English text with "%n" for the count, marked with
// QT_TRANSLATE_N_NOOP("Quorvel", ...); "%n" becomes the count written with the
// kit locale's digits, and the arguments fill "%@" / "%N$@" as in tr(). English
// forms come from the built-in English plural catalogue, so "1 item" and
// "2 items" both read right without a catalogue of the chosen language.
QString trn(const char* englishKey, qint64 count);
QString trn(const char* englishKey, qint64 count, std::initializer_list<QString> arguments);

// Replaces each "%@" of `pattern`, in order, by the next argument, and each
// "%N$@" (N from 1 to 9) by argument N.
QString substitute(QString pattern, std::initializer_list<QString> arguments);

// The locale kit dates are formatted with.
QLocale locale();

// Swaps catalogue and locale together. A null translator means "English keys".
void setQuorvelLocalized(std::shared_ptr<const QTranslator> translator, const QLocale& locale);

} // namespace quorvel::kit
