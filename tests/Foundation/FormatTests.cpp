/*
 * Checks the texts shown for sizes, rates, percentages, durations, uptimes, boot dates, battery
 * state and memory pressure. Most tests are tables of input and exact text, with rows placed on
 * both sides of a unit or rounding limit and at values such as NaN, infinity and the largest
 * integers. Boot dates follow the kit locale, while percentages must ignore it. That locale is
 * shared by the whole process, so the tests that change it hold a guard that puts it back.
 */
#include "QuorvelKit/Foundation/BatterySampleDisplay.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/MemoryPressureDisplay.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <limits>

using namespace quorvel;

namespace {

// NaN compares false with everything, so a formatter that only tests for "less than zero" would
// let it through.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Puts the kit locale back when a test that changed it ends.
struct KitLocaleGuard {
    // Saved when the guard is built, so the guard must come before the first locale change in a
    // test. The destructor also runs when a failed assertion leaves the test early.
    QLocale saved = kit::locale();
    ~KitLocaleGuard() { kit::setQuorvelLocalized(nullptr, saved); }
};

} // namespace

TEST(Format, BytesUseBinaryUnits)
{
    // Each unit is 1024 times the one before. EiB is 2 to the power of 60, so the chain needs the
    // 64-bit type.
    constexpr quint64 KiB = 1024, MiB = KiB * 1024, GiB = MiB * 1024, TiB = GiB * 1024, PiB = TiB * 1024, EiB = PiB * 1024;
    // KiB are shown whole, MiB with at most one decimal and GiB with up to two, and trailing zeros
    // are dropped: 10 MiB and 50 KiB is about 10.05 MiB and reads "10 MiB", while one and a
    // quarter GiB keeps "1.25". Without the cap, the last row would read as 16 EiB.
    const struct { quint64 count; const char* text; } cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {2, "2 bytes"},
        {1023, "1023 bytes"},
        {1024, "1 KiB"},
        {1025, "1 KiB"},
        {1536, "2 KiB"},         // a tie rounds to even
        {2559, "2 KiB"},
        {MiB - 1, "1 MiB"},      // 1023.999 KiB would read "1024 KiB": moves up a unit
        {MiB, "1 MiB"},
        {MiB + MiB / 2, "1.5 MiB"},
        {10 * MiB + 50 * KiB, "10 MiB"},
        {GiB, "1 GiB"},
        {GiB + GiB / 4, "1.25 GiB"},
        {GiB + GiB / 5, "1.2 GiB"},
        {TiB * 3, "3 TiB"},
        {PiB * 5 / 2, "2.5 PiB"},
        {EiB, "1 EiB"},
        {static_cast<quint64>(std::numeric_limits<qint64>::max()), "8 EiB"},
        {std::numeric_limits<quint64>::max(), "8 EiB"}, // capped at the largest signed value
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::bytes(c.count), QString::fromLatin1(c.text)) << c.count;
}

TEST(Format, RatesPickTheFirstUnitReached)
{
    // The value is in bytes per second for both units. Bits multiply it by 8 and step by 1000, so
    // 124.9 gives 999.2 and reads "999 bps", while 125 gives 1000 and reads "1.0 Kbps". The unit
    // is picked before rounding, so 1048575 stays at "1024.0 KiB/s", where Format::bytes would
    // move up. GiB/s is not followed by a larger unit, and negative or NaN rates read as zero.
    const struct { double value; NetworkDisplayUnit unit; const char* text; } cases[] = {
        {0, NetworkDisplayUnit::bytes, "0 B/s"},
        {512, NetworkDisplayUnit::bytes, "512 B/s"},
        {1023.6, NetworkDisplayUnit::bytes, "1024 B/s"}, // below the KiB bound, rounds up in the whole-number form
        {1024, NetworkDisplayUnit::bytes, "1.0 KiB/s"},
        {1048575, NetworkDisplayUnit::bytes, "1024.0 KiB/s"},
        {1048576 * 1.5, NetworkDisplayUnit::bytes, "1.5 MiB/s"},
        {1073741824, NetworkDisplayUnit::bytes, "1.0 GiB/s"},
        {1073741824.0 * 2048, NetworkDisplayUnit::bytes, "2048.0 GiB/s"},
        {-5, NetworkDisplayUnit::bytes, "0 B/s"},
        {notANumber, NetworkDisplayUnit::bytes, "0 B/s"},
        {124.9, NetworkDisplayUnit::bits, "999 bps"},
        {125, NetworkDisplayUnit::bits, "1.0 Kbps"},
        {125000, NetworkDisplayUnit::bits, "1.0 Mbps"},
        {1500000, NetworkDisplayUnit::bits, "12.0 Mbps"},
        {125000000, NetworkDisplayUnit::bits, "1.0 Gbps"},
        {-1, NetworkDisplayUnit::bits, "0 bps"},
        {notANumber, NetworkDisplayUnit::bits, "0 bps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::rate(c.value, c.unit), QString::fromLatin1(c.text)) << c.value;
    EXPECT_EQ(Format::rate(2048), QStringLiteral("2.0 KiB/s"));
}

TEST(Format, PercentIsClampedAndIgnoresTheLocale)
{
    KitLocaleGuard guard;
    // German writes a decimal comma, so the point in "42.5%" shows that the locale is not used.
    kit::setQuorvelLocalized(nullptr, QLocale(QLocale::German, QLocale::Germany));
    // NaN ends at the upper limit here, "100%", and not at zero as it does for rates.
    const struct { double value; int decimals; const char* text; } cases[] = {
        {42.5, 1, "42.5%"},
        {87.4, 0, "87%"},
        {150, 0, "100%"},
        {-3, 1, "0.0%"},
        {notANumber, 0, "100%"},
        {std::numeric_limits<double>::infinity(), 1, "100.0%"},
        {-std::numeric_limits<double>::infinity(), 0, "0%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::percent(c.value, c.decimals), QString::fromLatin1(c.text)) << c.value;
}

TEST(Format, DurationsInMinutes)
{
    // Zero and negative minutes give no text at all. Zero minutes after full hours are left out,
    // and hours are never grouped into days: 1500 / 60 is "25h". The largest value checks that the
    // division does not overflow, and leaves a remainder of 7.
    const struct { std::optional<qint64> minutes; std::optional<QString> text; } cases[] = {
        {std::nullopt, std::nullopt},
        {0, std::nullopt},
        {-5, std::nullopt},
        {45, QStringLiteral("45m")},
        {59, QStringLiteral("59m")},
        {60, QStringLiteral("1h")},
        {61, QStringLiteral("1h 1m")},
        {65, QStringLiteral("1h 5m")},
        {1500, QStringLiteral("25h")},
        {std::numeric_limits<qint64>::max(), QStringLiteral("153722867280912930h 7m")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format::duration(c.minutes), c.text) << c.minutes.value_or(-999);
}

TEST(Format, UptimeCoarseAndPrecise)
{
    // Any value above zero gives a text, so half a second reads "0m" while 0 gives none. Fractions
    // are cut off, not rounded. The coarse form shows two units from an hour up and keeps a zero
    // in the second, "1h 0m", unlike Format::duration. For example, 273129 is 3 days (259200) plus
    // 13929 seconds, which is 3 hours, 52 minutes and 9 seconds.
    const struct { std::optional<double> seconds; std::optional<QString> coarse; std::optional<QString> precise; } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {0, std::nullopt, std::nullopt},
        {-10, std::nullopt, std::nullopt},
        {notANumber, std::nullopt, std::nullopt},
        {0.5, QStringLiteral("0m"), QStringLiteral("00:00:00")},
        {30, QStringLiteral("0m"), QStringLiteral("00:00:30")},
        {59, QStringLiteral("0m"), QStringLiteral("00:00:59")},
        {3600, QStringLiteral("1h 0m"), QStringLiteral("01:00:00")},
        {15129, QStringLiteral("4h 12m"), QStringLiteral("04:12:09")},
        {86399, QStringLiteral("23h 59m"), QStringLiteral("23:59:59")},
        {86400, QStringLiteral("1d 0h"), QStringLiteral("1d 00:00:00")},
        {90061.7, QStringLiteral("1d 1h"), QStringLiteral("1d 01:01:01")},
        {273129, QStringLiteral("3d 3h"), QStringLiteral("3d 03:52:09")},
        // Beyond any real uptime: saturates at the largest 64-bit second count.
        {std::numeric_limits<double>::infinity(), QStringLiteral("106751991167300d 15h"),
         QStringLiteral("106751991167300d 15:30:07")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format::uptime(c.seconds), c.coarse) << c.seconds.value_or(-999);
        EXPECT_EQ(Format::uptimePrecise(c.seconds), c.precise) << c.seconds.value_or(-999);
    }
}

TEST(Format, BootDateFollowsTheKitLocale)
{
    KitLocaleGuard guard;
    EXPECT_EQ(Format::bootDate(std::nullopt), std::nullopt);
    // A local wall-clock time, so the expected texts hold in any time zone.
    const Date boot = Date::fromDateTime(QDateTime(QDate(2024, 1, 5), QTime(15, 4), Qt::LocalTime));

    kit::setQuorvelLocalized(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
    // A missing text becomes an empty string, so the checks below fail cleanly instead of reading
    // an empty optional.
    const QString us = Format::bootDate(boot).value_or(QString());
    // Start and end are checked apart because the space before PM may be a plain or a narrow
    // no-break one, depending on the locale data.
    EXPECT_TRUE(us.startsWith(QStringLiteral("Jan 5, 2024 3:04"))) << us.toStdString();
    EXPECT_TRUE(us.endsWith(QStringLiteral("PM"))) << us.toStdString();

    kit::setQuorvelLocalized(nullptr, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Format::bootDate(boot), QStringLiteral("5. Jan. 2024 15:04"));

    kit::setQuorvelLocalized(nullptr, QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(Format::bootDate(boot), QStringLiteral("5 janv. 2024 15:04"));
}

TEST(Format, BatteryAndMemoryPressureTexts)
{
    // While charging or plugged in, the state alone picks the image, even at 5 percent. Otherwise
    // the level is first rounded to a whole percent and then matched to a step: 15 starts
    // "battery.25" and 40 starts "battery.50". That is why 0.146 shares its image with 0.15, while
    // 0.14 stays at "battery.0". Negative and NaN levels count as empty.
    const struct { PowerState state; double level; const char* image; const char* text; } cases[] = {
        {PowerState::charging, 0.05, "battery.100.bolt", "Charging"},
        {PowerState::acPowered, 0.5, "powerplug.fill", "Plugged In"},
        {PowerState::discharging, 0.14, "battery.0", "On Battery"},
        {PowerState::discharging, 0.146, "battery.25", "On Battery"}, // 14.6 rounds to 15
        {PowerState::discharging, 0.15, "battery.25", "On Battery"},
        {PowerState::discharging, 0.39, "battery.25", "On Battery"},
        {PowerState::discharging, 0.40, "battery.50", "On Battery"},
        {PowerState::discharging, 0.65, "battery.75", "On Battery"},
        {PowerState::unknown, 0.895, "battery.100", "Unknown"},
        {PowerState::unknown, -0.2, "battery.0", "Unknown"},
        {PowerState::unknown, notANumber, "battery.0", "Unknown"},
    };
    for (const auto& c : cases) {
        BatterySample sample;
        sample.state = c.state;
        sample.level = c.level;
        EXPECT_EQ(systemImage(sample), QString::fromLatin1(c.image)) << c.level;
        EXPECT_EQ(stateDescription(sample), QString::fromLatin1(c.text)) << c.level;
    }
    EXPECT_EQ(displayName(MemoryPressure::normal), QStringLiteral("Normal"));
    EXPECT_EQ(displayName(MemoryPressure::warning), QStringLiteral("Warning"));
    EXPECT_EQ(displayName(MemoryPressure::critical), QStringLiteral("Critical"));
}
