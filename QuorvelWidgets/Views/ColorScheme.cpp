#include "QuorvelWidgets/Views/ColorScheme.h"

#include <QDBusArgument>
#include <QDBusVariant>

namespace quorvel {

std::optional<ColorScheme> colorSchemeFromPortalValue(const QVariant& value)
{
    QVariant v = value;
    // Older portals answer Read with a variant inside a variant; unwrap all layers.
    for (int depth = 0; depth < 4 && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = qvariant_cast<QDBusVariant>(v).variant();
    bool ok = false;
    const uint scheme = v.toUInt(&ok);
    if (!ok)
        return std::nullopt;
    switch (scheme) {
    case 1:
        return ColorScheme::dark;
    case 2:
        return ColorScheme::light;
    default:
        return std::nullopt;
    }
}

ColorScheme colorSchemeFromPalette(const QPalette& palette)
{
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5 ? ColorScheme::dark : ColorScheme::light;
}

} // namespace quorvel
