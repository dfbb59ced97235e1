#pragma once

#include <QVariant>

namespace quorvel {

// Whether a stored value (a settings value, a decoded cloud or property-list
// value) holds a whole number of any C++ integer type; Booleans and texts do not.
inline bool variantHoldsInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Whether a stored value holds a floating-point number.
inline bool variantHoldsReal(const QVariant& value)
{
    return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

} // namespace quorvel
