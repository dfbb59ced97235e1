#pragma once

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <type_traits>

namespace quorvel {

// One case of an enumeration with a stored (raw) value. `displayName` is the
// English localization key of its title, or nullptr when the case has none.
template <typename E>
struct EnumCase {
    E value;
    const char* raw;
    const char* displayName = nullptr;
};

// The same for an enumeration whose stored value is a whole number (written to
// JSON as a number, not as text).
template <typename E>
struct IntEnumCase {
    E value;
    int raw;
    const char* displayName = nullptr;
};

// Specialize for each enumeration with raw values, listing the cases in
// declaration order (which is also the iteration order):
//
//   template <> struct EnumTraits<MetricKind> {
//       static constexpr std::array<EnumCase<MetricKind>, 2> cases{{
//           {MetricKind::cpu, "cpu", QT_TRANSLATE_NOOP("Quorvel", "CPU")},
//           {MetricKind::memory, "memory", QT_TRANSLATE_NOOP("Quorvel", "Memory")},
//       }};
//   };
//
// Ordering never relies on the underlying integer: use allCases() or caseIndex().
//
// A table of IntEnumCase makes the stored value a number: rawValue() gives an
// int and fromRaw() takes one. A table may also declare
//     static constexpr bool localizedTitles = false;
// when its titles are fixed English texts that never follow the interface language.
template <typename E>
struct EnumTraits;

template <typename E>
concept RawEnum = requires { EnumTraits<E>::cases; };

template <typename E>
concept IntRawEnum = RawEnum<E> && std::is_integral_v<std::remove_cvref_t<decltype(EnumTraits<E>::cases[0].raw)>>;

template <typename E>
concept TextRawEnum = RawEnum<E> && !IntRawEnum<E>;

template <RawEnum E>
QList<E> allCases()
{
    QList<E> out;
    out.reserve(static_cast<qsizetype>(EnumTraits<E>::cases.size()));
    for (const auto& c : EnumTraits<E>::cases)
        out.append(c.value);
    return out;
}

// Position of the case in declaration order.
template <RawEnum E>
constexpr int caseIndex(E value)
{
    int i = 0;
    for (const auto& c : EnumTraits<E>::cases) {
        if (c.value == value)
            return i;
        ++i;
    }
    return -1;
}

template <TextRawEnum E>
QString rawValue(E value)
{
    for (const auto& c : EnumTraits<E>::cases)
        if (c.value == value)
            return QString::fromUtf8(c.raw);
    return {};
}

template <IntRawEnum E>
int rawValue(E value)
{
    for (const auto& c : EnumTraits<E>::cases)
        if (c.value == value)
            return c.raw;
    return 0;
}

// Exact match on the stored value; anything else is absent.
template <TextRawEnum E>
std::optional<E> fromRaw(QStringView raw)
{
    for (const auto& c : EnumTraits<E>::cases)
        if (raw == QString::fromUtf8(c.raw))
            return c.value;
    return std::nullopt;
}

template <IntRawEnum E>
std::optional<E> fromRaw(qint64 raw)
{
    for (const auto& c : EnumTraits<E>::cases)
        if (raw == c.raw)
            return c.value;
    return std::nullopt;
}

template <RawEnum E>
constexpr bool hasLocalizedTitles()
{
    if constexpr (requires { EnumTraits<E>::localizedTitles; })
        return EnumTraits<E>::localizedTitles;
    else
        return true;
}

// Title of the case: its English key looked up anew in the kit catalogue on
// every call, or the fixed English text for tables without localized titles.
// A case without a title shows its stored value.
template <RawEnum E>
QString displayName(E value)
{
    for (const auto& c : EnumTraits<E>::cases) {
        if (c.value != value)
            continue;
        if (!c.displayName) {
            if constexpr (IntRawEnum<E>)
                return QString::number(c.raw);
            else
                return QString::fromUtf8(c.raw);
        }
        return hasLocalizedTitles<E>() ? kit::tr(c.displayName) : QString::fromUtf8(c.displayName);
    }
    return {};
}

} // namespace quorvel
