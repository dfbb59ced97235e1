#pragma once

#include <QTranslator>

namespace quorvel {

// Names the key Qt calls "Meta" as Linux keyboards and desktops do, "Super",
// wherever Qt writes a shortcut out (the tray menu's shortcut column), so
// the menu and the recorder fields read alike. Everything else is left to
// the other catalogues.
class KeyNameTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace quorvel
