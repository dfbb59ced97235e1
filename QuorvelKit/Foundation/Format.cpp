/*
 * Turns byte counts, rates, shares, time spans and dates into display text. Most methods first
 * bring odd input into range or answer nothing, then pick a unit from a table or by thresholds,
 * and leave the digits to fixed() or QString::number. Rounding happens in fixed(), so bytes() has
 * to look at the rounded text before it settles on a unit. Words and the boot date's pattern come
 * from the kit's catalogue and locale, fetched on each call, so a change of language shows in the
 * next text.
 */
#include "QuorvelKit/Foundation/Format.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

// Rows stand largest first in both tables, because rate() takes the first bound the value reaches.
struct RateUnit {
    double bound; // also the divisor
    const char* label;
};

constexpr std::array<RateUnit, 3> byteRateUnits{{
    {1073741824.0, "GiB/s"},
    {1048576.0, "MiB/s"},
    {1024.0, "KiB/s"},
}};

constexpr std::array<RateUnit, 3> bitRateUnits{{
    {1000000000.0, "Gbps"},
    {1000000.0, "Mbps"},
    {1000.0, "Kbps"},
}};

// Fixed-point text of a double in the C locale, rounded as printf's "%.Nf"
// rounds (the exact binary value, halves to even). std::to_chars never looks
// at the process locale, unlike printf after setlocale().
QString fixed(double value, int decimals)
{
    // Enough for the widest double in fixed notation (309 digits) plus decimals.
    std::array<char, 400> buffer{};
    // The widest call has 309 digits, a point and the 17 decimals percent() allows, which fits in
    // the 400 characters.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return QString::number(value, 'f', decimals);
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString dropTrailingZeros(QString text)
{
    // Without a decimal point the zeros are part of the number: "100" would shrink to "1".
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString twoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// The locale's long date without the weekday, with an abbreviated month, then
// the locale's short time (which carries the AM/PM marker where the locale uses one).
QString bootDatePattern(const QLocale& locale)
{
    // The lookarounds match only whole runs of three or four, so the weekday "dddd" goes while the
    // day of the month, "d" or "dd", stays.
    static const QRegularExpression weekday(QStringLiteral("(?<!d)d{3,4}(?!d)"));
    static const QRegularExpression fullMonth(QStringLiteral("(?<!M)M{4}(?!M)"));
    static const QRegularExpression edgeSeparators(QStringLiteral("^[\\s,]+|[\\s,]+$"));
    QString date = locale.dateFormat(QLocale::LongFormat);
    date.remove(weekday);
    date.replace(fullMonth, QStringLiteral("MMM"));
    // Runs last, since removing the weekday leaves its separator behind: "dddd, MMMM d, yyyy"
    // becomes ", MMM d, yyyy" and then "MMM d, yyyy".
    date.remove(edgeSeparators);
    return date + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat);
}

} // namespace

QString Format::bytes(quint64 count)
{
    constexpr quint64 cap = static_cast<quint64>(std::numeric_limits<qint64>::max());
    // The cap is just under 8 EiB, so the last unit never reaches 1024 and needs no successor.
    const quint64 n = std::min(count, cap);
    if (n == 1)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1 byte"));
    // The count is passed as a number to choose the plural form and as text to be shown.
    if (n < 1024)
        // Written like the sizes in units: plain digits, no group separators.
        return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%@ bytes"), qint64(n), {QString::number(n)});

    static constexpr std::array<const char*, 6> labels{"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    static constexpr std::array<int, 6> decimals{0, 1, 2, 2, 2, 2};
    std::size_t unit = 0;
    double divisor = 1024.0;
    // For 1572864 the first pass reaches 1048576 and moves to MiB, the second falls short of 2^30
    // and stops; 1572864 / 1048576 gives "1.5".
    while (unit + 1 < labels.size() && static_cast<double>(n) >= divisor * 1024.0) {
        divisor *= 1024.0;
        ++unit;
    }
    QString number = fixed(static_cast<double>(n) / divisor, decimals[unit]);
    // 1023.96 KB rounds to 1024: show it as 1 of the next unit instead.
    if (number.toDouble() >= 1024.0 && unit + 1 < labels.size()) {
        // 1048575 bytes read "1024" in KiB without decimals; divided again they give "1.0" in MiB,
        // shown as "1 MiB".
        divisor *= 1024.0;
        ++unit;
        number = fixed(static_cast<double>(n) / divisor, decimals[unit]);
    }
    return dropTrailingZeros(number) + QLatin1Char(' ') + QLatin1String(labels[unit]);
}

QString Format::rate(double bytesPerSecond)
{
    return rate(bytesPerSecond, NetworkDisplayUnit::bytes);
}

QString Format::rate(double bytesPerSecond, NetworkDisplayUnit unit)
{
    double value = (std::isnan(bytesPerSecond) || bytesPerSecond < 0) ? 0.0 : bytesPerSecond;
    const bool bits = unit == NetworkDisplayUnit::bits;
    // Converted before the table is searched, as the bounds count bits: 1500000 bytes per second
    // become 12000000 bits and read "12.0 Mbps".
    if (bits)
        value *= 8.0;
    for (const RateUnit& row : bits ? bitRateUnits : byteRateUnits) {
        if (row.bound <= value)
            return fixed(value / row.bound, 1) + QLatin1Char(' ') + QLatin1String(row.label);
    }
    return fixed(value, 0) + (bits ? QLatin1String(" bps") : QLatin1String(" B/s"));
}

QString Format::percent(double value, int decimals)
{
    // Capped first, raised second: NaN fails both comparisons below and so
    // takes the cap.
    double clamped = (value <= 100.0) ? value : 100.0;
    clamped = (clamped >= 0.0) ? clamped : 0.0;
    // The limit on decimals keeps the text within the buffer of fixed() and rules out a negative
    // precision.
    return fixed(clamped, std::clamp(decimals, 0, 17)) + QLatin1Char('%');
}

std::optional<QString> Format::duration(std::optional<qint64> minutes)
{
    if (!minutes || *minutes <= 0)
        return std::nullopt;
    const qint64 m = *minutes;
    if (m < 60)
        return QString::number(m) + QLatin1Char('m');
    // 65 minutes split into 1 and 5, "1h 5m"; hours are not carried into days, so 1500 minutes
    // read "25h".
    const qint64 hours = m / 60;
    const qint64 rest = m % 60;
    if (rest == 0)
        return QString::number(hours) + QLatin1Char('h');
    return QString::number(hours) + QStringLiteral("h ") + QString::number(rest) + QLatin1Char('m');
}

std::optional<QString> Format::uptime(std::optional<double> seconds)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is absent too.
    if (!seconds || !(*seconds > 0.0))
        return std::nullopt;
    // A plain cast of a double beyond the qint64 range would be undefined.
    const qint64 s = saturatingCast<qint64>(*seconds);
    // From one day on minutes are dropped: 273600 seconds are 3 days and 14400 seconds over, "3d
    // 4h".
    if (s >= 86400)
        return QString::number(s / 86400) + QStringLiteral("d ") + QString::number((s % 86400) / 3600) + QLatin1Char('h');
    if (s < 3600)
        return QString::number(s / 60) + QLatin1Char('m');
    return QString::number(s / 3600) + QStringLiteral("h ") + QString::number((s % 3600) / 60) + QLatin1Char('m');
}

std::optional<QString> Format::uptimePrecise(std::optional<double> seconds)
{
    if (!seconds || !(*seconds > 0.0))
        return std::nullopt;
    const qint64 s = saturatingCast<qint64>(*seconds);
    // Each part is the remainder of the next larger unit: 15129 seconds give 4 hours, 12 minutes
    // and 9 seconds, "04:12:09". Whole days are left out and put in front below.
    const QString clock = twoDigits((s % 86400) / 3600) + QLatin1Char(':') + twoDigits((s % 3600) / 60)
        + QLatin1Char(':') + twoDigits(s % 60);
    if (s < 86400)
        return clock;
    return QString::number(s / 86400) + QStringLiteral("d ") + clock;
}

std::optional<QString> Format::bootDate(std::optional<Date> date)
{
    if (!date)
        return std::nullopt;
    const QLocale locale = kit::locale(); // copied under the kit's lock, formatted outside it
    // The pattern is built from the same locale copy that formats the date, so month names and
    // field order cannot come from two languages.
    return locale.toString(date->toDateTime().toLocalTime(), bootDatePattern(locale));
}

QString Format::relativeTimeAgo(Date then, Date now)
{
    // Abbreviated units read the same for every count; whole words ("days")
    // take the language's plural form for the count.
    struct Unit {
        double seconds;
        const char* past;
        const char* future;
        bool pluralForms;
    };
    // Longest first, as the search below stops at the first unit that fits. Months and years are
    // fixed at 30 and 365 days, not taken from the calendar.
    static constexpr Unit units[] = {
        {365.0 * 86400.0, QT_TRANSLATE_NOOP("Quorvel", "%@ yr. ago"), QT_TRANSLATE_NOOP("Quorvel", "in %@ yr."), false},
        {30.0 * 86400.0, QT_TRANSLATE_NOOP("Quorvel", "%@ mo. ago"), QT_TRANSLATE_NOOP("Quorvel", "in %@ mo."), false},
        {7.0 * 86400.0, QT_TRANSLATE_NOOP("Quorvel", "%@ wk. ago"), QT_TRANSLATE_NOOP("Quorvel", "in %@ wk."), false},
        {86400.0, QT_TRANSLATE_N_NOOP("Quorvel", "%n days ago"), QT_TRANSLATE_N_NOOP("Quorvel", "in %n days"), true},
        {3600.0, QT_TRANSLATE_NOOP("Quorvel", "%@ hr. ago"), QT_TRANSLATE_NOOP("Quorvel", "in %@ hr."), false},
        {60.0, QT_TRANSLATE_NOOP("Quorvel", "%@ min. ago"), QT_TRANSLATE_NOOP("Quorvel", "in %@ min."), false},
        {1.0, QT_TRANSLATE_NOOP("Quorvel", "%@ sec. ago"), QT_TRANSLATE_NOOP("Quorvel", "in %@ sec."), false},
    };
    const double offset = now.secondsSince(then);
    const bool future = offset < 0.0;
    // An offset that is not finite counts as zero, which keeps the conversion to qint64 below
    // defined.
    const double magnitude = std::isfinite(offset) ? std::fabs(offset) : 0.0;
    // Seconds are the fallback for offsets under one second, which reach no row and come out as 0.
    const Unit* chosen = &units[std::size(units) - 1];
    for (const Unit& unit : units) {
        if (magnitude >= unit.seconds) {
            chosen = &unit;
            break;
        }
    }
    // Rounded down, so a unit counts only when complete: 119 seconds are 1 minute and 45 days are
    // 1 month.
    const qint64 count = qint64(std::floor(magnitude / chosen->seconds));
    const char* pattern = future ? chosen->future : chosen->past;
    if (chosen->pluralForms)
        return kit::trn(pattern, count);
    // Unlike the byte sizes, this count is written in the kit locale's own number style.
    return kit::tr(pattern, {kit::locale().toString(count)});
}

} // namespace quorvel
