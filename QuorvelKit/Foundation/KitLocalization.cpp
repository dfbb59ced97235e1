#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

#include <algorithm>
#include <limits>

namespace quorvel::kit {
namespace {

struct LanguageState {
    QMutex mutex;
    std::shared_ptr<const QTranslator> translator;
    QLocale locale = QLocale::system();
};

LanguageState& state()
{
    static auto* s = new LanguageState; // never destroyed: readers may run during exit
    return *s;
}

std::pair<std::shared_ptr<const QTranslator>, QLocale> snapshot()
{
    auto& s = state();
    QMutexLocker lock(&s.mutex);
    return {s.translator, s.locale};
}

// The English singular and plural forms of every counted text, compiled from
// translations/quorvel_en.ts (only counted texts: English is the source
// language). Loaded once; read-only afterwards.
const QTranslator* englishPlurals()
{
    static const QTranslator* plurals = [] {
        auto* t = new QTranslator; // never destroyed, like the state above
        if (!t->load(QStringLiteral(":/i18n/quorvel_en.qm")))
            qWarning("The English plural catalogue is missing from the program");
        return t;
    }();
    return plurals;
}

// Qt's plural rules take an int; a count beyond it reads like the largest int.
int pluralCount(qint64 count)
{
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

QString tr(const char* englishKey)
{
    const auto translator = snapshot().first;
    if (translator) {
        const QString translated = translator->translate("Quorvel", englishKey);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(englishKey);
}

QString substitute(QString pattern, std::initializer_list<QString> arguments)
{
    // "%@" takes the next argument; "%N$@" (N from 1 to 9) takes argument N,
    // so a catalogue can put the arguments in its own language's order. An
    // argument's own text is never read for placeholders.
    const QString* first = arguments.begin();
    const qsizetype count = static_cast<qsizetype>(arguments.size());
    QString out;
    out.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            if (pattern.at(i + 1) == QLatin1Char('@') && next < count) {
                out += first[next++];
                ++i;
                continue;
            }
            const QChar digit = pattern.at(i + 1);
            if (digit >= QLatin1Char('1') && digit <= QLatin1Char('9') && i + 3 < pattern.size()
                && pattern.at(i + 2) == QLatin1Char('$') && pattern.at(i + 3) == QLatin1Char('@')) {
                const qsizetype n = digit.unicode() - '1';
                if (n < count) {
                    out += first[n];
                    i += 3;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

QString tr(const char* englishKey, std::initializer_list<QString> arguments)
{
    return substitute(tr(englishKey), arguments);
}

QString trn(const char* englishKey, qint64 count, std::initializer_list<QString> arguments)
{
    const auto [translator, currentLocale] = snapshot();
    const int n = pluralCount(count);
    QString pattern;
    if (translator)
        pattern = translator->translate("Quorvel", englishKey, nullptr, n);
    if (pattern.isEmpty())
        pattern = englishPlurals()->translate("Quorvel", englishKey, nullptr, n);
    if (pattern.isEmpty())
        pattern = QString::fromUtf8(englishKey);
    // The count goes in before the arguments, so an argument's own "%n" stays as it is.
    const QString number = currentLocale.toString(count);
    pattern.replace(QLatin1String("%Ln"), number);
    pattern.replace(QLatin1String("%n"), number);
    return substitute(pattern, arguments);
}

QString trn(const char* englishKey, qint64 count)
{
    return trn(englishKey, count, {});
}

QLocale locale()
{
    return snapshot().second;
}

void setQuorvelLocalized(std::shared_ptr<const QTranslator> translator, const QLocale& newLocale)
{
    auto& s = state();
    QMutexLocker lock(&s.mutex);
    s.translator = std::move(translator);
    s.locale = newLocale;
}

} // namespace quorvel::kit
