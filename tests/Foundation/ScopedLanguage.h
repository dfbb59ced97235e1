#pragma once

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QTranslator>

#include <memory>

namespace quorvel::test {

// A catalogue that "translates" every key by putting a marker in front of it,
// so a test can tell a looked-up title from a fixed English one.
class MarkingTranslator : public QTranslator {
public:
    static QString marked(const QString& english) { return QStringLiteral("[xx] ") + english; }
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return marked(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

// Switches the kit to the marking catalogue for the life of the guard, then
// back to the English keys.
class ScopedMarkedLanguage {
public:
    ScopedMarkedLanguage() { kit::setQuorvelLocalized(std::make_shared<MarkingTranslator>(), QLocale(QLocale::French)); }
    ~ScopedMarkedLanguage() { kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English)); }
    ScopedMarkedLanguage(const ScopedMarkedLanguage&) = delete;
    ScopedMarkedLanguage& operator=(const ScopedMarkedLanguage&) = delete;
};

} // namespace quorvel::test
