#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/NetworkDisplayUnit.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// Text formatting of the figures every screen, widget and status item shows.
// Pure functions, callable from any thread. Numbers are written without a
// locale (digits, a full stop, no grouping); only the boot date follows the
// kit locale, and the few words of the byte texts follow the kit catalogue.
class Format {
public:
    Format() = delete;

    // Byte count in binary units, labelled as such (a KiB is 1024 bytes, a GiB
    // 2^30), so the figure never passes for a decimal gigabyte. The sizes of
    // every screen, widget and answer go through here. Our own fixed rules:
    //  - 1 is "1 byte"; 0 and 2 to 1023 are "<n> bytes" (an empty total reads
    //    "0 bytes", a plain count like any other);
    //  - from 1024 on, the largest unit of KiB, MiB, GiB, TiB, PiB, EiB that the
    //    count reaches, with 0 decimals for KiB, 1 for MiB and 2 from GiB on,
    //    trailing zeros dropped ("1 MiB", "1.5 MiB", "1.25 GiB"); a value that
    //    rounds up to 1024 of a unit moves to the next unit ("1 MiB", not "1024 KiB");
    //  - counts above the largest signed 64-bit value are capped to it first.
    static QString bytes(quint64 count);

    // Rate in binary byte units, labelled as such: "1.5 MiB/s", "512 B/s".
    static QString rate(double bytesPerSecond);
    // Rate in the chosen unit; bits step by 1000 ("12.0 Mbps", "999 bps").
    // Negative and NaN rates count as zero.
    static QString rate(double bytesPerSecond, NetworkDisplayUnit unit);

    // "42.5%" (1 decimal) or "87%" (0). The value is capped at 100, then raised
    // to 0; NaN comes out as 100.
    static QString percent(double value, int decimals);

    // "45m", "1h 5m", "2h", "25h"; nothing for absent, zero or negative minutes.
    static std::optional<QString> duration(std::optional<qint64> minutes);

    // Coarse uptime: "12m", "4h 12m", "3d 4h"; nothing for absent or non-positive seconds.
    static std::optional<QString> uptime(std::optional<double> seconds);

    // Precise uptime: "04:12:09", "3d 04:12:09"; nothing for absent or non-positive seconds.
    static std::optional<QString> uptimePrecise(std::optional<double> seconds);

    // Day, abbreviated month, year, hour and minute in the kit locale, in the
    // locale's order and with its separators, in local time.
    static std::optional<QString> bootDate(std::optional<Date> date);

    // How long before `now` `then` was, in abbreviated units of the kit
    // catalogue ("5 min. ago", "in 2 hr." for a time still to come).
    static QString relativeTimeAgo(Date then, Date now);
};

} // namespace quorvel
