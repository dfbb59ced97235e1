/*
 * Maps each keep-awake mode to a short translated title, and a value outside the enumerators to an
 * empty string.
 */
#include "QuorvelKit/Control/KeepAwakeMode.h"

namespace quorvel {

QString shortTitle(KeepAwakeMode mode)
{
    switch (mode) {
    case KeepAwakeMode::displayAndSystem: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Display + System"));
    case KeepAwakeMode::systemOnly: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Only"));
    }
    return {};
}

} // namespace quorvel
