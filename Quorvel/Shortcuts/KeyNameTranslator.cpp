/*
 * Answers "Super" for "Meta" in Qt's "QShortcut" context; the null string otherwise returned lets
 * Qt ask the next translator.
 */
#include "Quorvel/Shortcuts/KeyNameTranslator.h"

#include <cstring>

namespace quorvel {

QString KeyNameTranslator::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (context && sourceText && std::strcmp(context, "QShortcut") == 0 && std::strcmp(sourceText, "Meta") == 0)
        return QStringLiteral("Super");
    return {};
}

} // namespace quorvel
