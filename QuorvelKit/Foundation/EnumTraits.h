#pragma once

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace quorvel {

// One case of an enumeration with a stored (raw) value. `displayName` is the
// English localization key of its title, or nullptr when the case has none.
template <typename E>
struct EnumCase {
    E value;
    const char* raw;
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
template <typename E>
struct EnumTraits;

template <typename E>
concept RawEnum = requires { EnumTraits<E>::cases; };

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

template <RawEnum E>
QString rawValue(E value)
{
    for (const auto& c : EnumTraits<E>::cases)
        if (c.value == value)
            return QString::fromLatin1(c.raw);
    return {};
}

// Exact match on the stored value; anything else is absent.
template <RawEnum E>
std::optional<E> fromRaw(QStringView raw)
{
    for (const auto& c : EnumTraits<E>::cases)
        if (raw == QLatin1String(c.raw))
            return c.value;
    return std::nullopt;
}

// Localized title of the case (its English key looked up in the kit catalogue).
template <RawEnum E>
QString displayName(E value)
{
    for (const auto& c : EnumTraits<E>::cases)
        if (c.value == value)
            return c.displayName ? kit::tr(c.displayName) : QString::fromLatin1(c.raw);
    return {};
}

} // namespace quorvel
