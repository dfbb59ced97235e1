#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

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
    qsizetype from = 0;
    for (const QString& argument : arguments) {
        const qsizetype at = pattern.indexOf(QLatin1String("%@"), from);
        if (at < 0)
            break;
        pattern.replace(at, 2, argument);
        from = at + argument.size();
    }
    return pattern;
}

QString tr(const char* englishKey, std::initializer_list<QString> arguments)
{
    return substitute(tr(englishKey), arguments);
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
