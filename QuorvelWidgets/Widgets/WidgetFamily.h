#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QSize>

#include <array>

namespace quorvel {

// The sizes a desktop widget comes in. The stored string names the size in
// the placements file and never changes meaning once written.
enum class WidgetFamily { systemSmall, systemMedium, systemLarge };

template <>
struct EnumTraits<WidgetFamily> {
    static constexpr std::array<EnumCase<WidgetFamily>, 3> cases{{
        {WidgetFamily::systemSmall, "systemSmall", QT_TRANSLATE_NOOP("Quorvel", "Small")},
        {WidgetFamily::systemMedium, "systemMedium", QT_TRANSLATE_NOOP("Quorvel", "Medium")},
        {WidgetFamily::systemLarge, "systemLarge", QT_TRANSLATE_NOOP("Quorvel", "Large")},
    }};
};

// The widget's size in layout points: 170×170, 364×170 or 364×382.
constexpr QSize widgetSize(WidgetFamily family)
{
    switch (family) {
    case WidgetFamily::systemSmall:
        return {170, 170};
    case WidgetFamily::systemMedium:
        return {364, 170};
    case WidgetFamily::systemLarge:
        return {364, 382};
    }
    return {170, 170};
}

} // namespace quorvel
