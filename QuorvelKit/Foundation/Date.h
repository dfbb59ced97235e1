#pragma once

#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

namespace quorvel {

// A point in time as seconds since 1 January 2001 00:00:00 UTC (the reference
// date of every stored and shared date). JSON writes it as that number.
class Date {
public:
    // Seconds between the Unix epoch and the reference date.
    static constexpr double referenceToUnixOffset = 978307200.0;

    constexpr Date() = default;
    constexpr explicit Date(double secondsSinceReferenceDate) : m_seconds(secondsSinceReferenceDate) {}

    static Date now();
    static constexpr Date distantPast() { return Date(-63114076800.0); }   // 0001-01-01T00:00:00Z
    static constexpr Date distantFuture() { return Date(63113904000.0); }  // 4001-01-01T00:00:00Z
    static constexpr Date fromUnixSeconds(double unixSeconds) { return Date(unixSeconds - referenceToUnixOffset); }
    static Date fromDateTime(const QDateTime& dateTime);
    // Parses ISO 8601 with or without fractional seconds and with a zone (Z or offset).
    static std::optional<Date> fromIso8601(const QString& text);

    constexpr double secondsSinceReferenceDate() const { return m_seconds; }
    constexpr double unixSeconds() const { return m_seconds + referenceToUnixOffset; }
    QDateTime toDateTime() const;  // UTC, millisecond precision
    // "2024-03-05T14:07:09Z" (UTC, whole seconds), the form of stored and exported dates.
    QString toIso8601() const;

    constexpr Date addingSeconds(double seconds) const { return Date(m_seconds + seconds); }
    constexpr double secondsSince(Date other) const { return m_seconds - other.m_seconds; }

    constexpr bool operator==(const Date&) const = default;
    constexpr auto operator<=>(const Date&) const = default;

private:
    double m_seconds = 0.0;
};

} // namespace quorvel
