/*
 * Turns speed-test records and results into the wording, symbols and grades the screens show. The
 * functions keep no state between calls: each works from its arguments, the translations and the
 * kit locale. Measured numbers mostly pass through fixed, which gives them one look and puts a
 * dash where a value is not finite, and the callers use the same dash for a missing one. Two
 * record types are served: SpeedTestRecord for the card and its rows, SpeedTestHistoryRecord for
 * the details and the shared text.
 */
#include "Quorvel/Network/SpeedTestFigures.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Stores/NetworkNameClass.h"

#include <QStringList>

#include <cmath>

namespace quorvel::speedTestFigures {
namespace {

// Stands for a value that is missing or not finite, so that neither reads as a measured zero.
const QString dash = QStringLiteral("—");

// printf-style fixed decimals with a decimal point whatever the locale.
QString fixed(double value, int decimals)
{
    // NaN and infinity would otherwise print as words in the middle of a figure.
    if (!std::isfinite(value))
        return dash;
    // Rounds half away from zero, as printf does for exact halves near them.
    QString text = QString::number(value, 'f', decimals);
    // A small negative such as -0.04 can round to "-0.0"; dropping the sign gives "0.0". Only the
    // forms with no decimal or one are caught, which are the precisions used here; a call with two
    // decimals would need "-0.00" as well.
    if (text == QLatin1String("-0") || text == QLatin1String("-0.0"))
        text.remove(0, 1);
    return text;
}

} // namespace

// A running test wins over an earlier result, so the old speed is not shown while a new one is
// being measured.
QString cardStatus(bool running, const std::optional<SpeedTestRecord>& latest)
{
    if (running)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Testing…"));
    if (!latest)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "One-Click Test"));
    return mbpsText(latest->downloadMbps);
}

QString startTitle(bool hasLatest)
{
    return hasLatest ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Run New Test"))
                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Start Speed Test"));
}

QString runningText(const QString& status)
{
    return status.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Testing bandwidth & latency…")) : status;
}

namespace {

// Compares hosts only and ignores case, so a different path or port on the same host still counts
// as the default service.
bool isDefaultService(const QUrl& service)
{
    return service.host().compare(QUrl(QString::fromLatin1(NetworkSpeedTester::defaultServiceURL)).host(),
                                  Qt::CaseInsensitive) == 0;
}

} // namespace

QString serverName(const QUrl& service)
{
    if (isDefaultService(service))
        return QStringLiteral("Cloudflare Edge CDN");
    return service.host().isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Speed-test server")) : service.host();
}

QString windowIntro(const QUrl& service)
{
    // Without a host there is nothing to fill the placeholder of the other sentence, so that case
    // takes the default wording too.
    if (isDefaultService(service) || service.host().isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel",
                                         "Measure download and upload speed, plus ping, to Cloudflare's public test servers."));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Measure download and upload speed, plus ping, to %@."), {service.host()});
}

// Looks for either spelling anywhere in the lower-cased type, so "Wi-Fi 6" and "WiFi" both match.
bool isWiFi(const SpeedTestRecord& record)
{
    const QString type = kit::locale().toLower(record.connectionType);
    return type.contains(QLatin1String("wi-fi")) || type.contains(QLatin1String("wifi"));
}

QString recordSymbol(const SpeedTestRecord& record)
{
    return isWiFi(record) ? QStringLiteral("wifi") : QStringLiteral("network");
}

QString mbpsText(double mbps)
{
    return fixed(mbps, 1) + QStringLiteral(" Mbps");
}

// The unit stays when the value is missing: 23.4 reads "23 ms", no value reads "— ms".
QString millisText(const std::optional<double>& millis)
{
    return (millis ? fixed(*millis, 0) : dash) + QStringLiteral(" ms");
}

// Unlike millisText, a missing value gives the bare dash without its unit.
QString lossText(const std::optional<double>& percent)
{
    return percent ? fixed(*percent, 0) + QLatin1Char('%') : dash;
}

// The list has the same five columns in the same order for every record; a missing measurement
// shows a dash instead of dropping its column.
QList<MetricColumn> metricColumns(const SpeedTestRecord& record)
{
    return {
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Down")), mbpsText(record.downloadMbps), Hue::blue},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Up")), mbpsText(record.uploadMbps), Hue::teal},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ping")), millisText(record.pingMillis), Hue::green},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Jitter")), millisText(record.jitterMillis), Hue::orange},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Loss")), lossText(record.packetLossPercent), Hue::purple},
    };
}

// The detail stored with the record comes first, and an empty one counts as absent. The radio
// passed in is asked only for a Wi-Fi record, since it says nothing about a wired or cellular
// test.
std::optional<QString> connectionDetailText(const SpeedTestRecord& record, const WiFiRadioDetails& radio)
{
    if (record.connectionDetail && !record.connectionDetail->isEmpty())
        return record.connectionDetail;
    if (isWiFi(record)) {
        const QString summary = radio.summaryText();
        if (!summary.isEmpty())
            return summary;
    }
    return std::nullopt;
}

std::optional<QString> radioLine(const WiFiRadioDetails& radio)
{
    // No positive channel means there is nothing to name, so the whole line is left out. With
    // channel 36, band "5 GHz" and a reading of -52 it becomes "Ch 36 (5 GHz) · -52 dBm".
    if (radio.channel <= 0)
        return std::nullopt;
    // Without a signal reading (no nl80211 station data) the line names the
    // channel and band only, never "0 dBm".
    if (radio.rssi == 0)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ch %@ (%@)"), {QString::number(radio.channel), radio.band});
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ch %@ (%@) · %@ dBm"),
                   {QString::number(radio.channel), radio.band, QString::number(radio.rssi)});
}

QString jitterChipText(const SpeedTestRecord& record)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Jitter: %@ms"),
                   {record.jitterMillis ? fixed(*record.jitterMillis, 0) : dash});
}

std::optional<QString> rowLossText(const SpeedTestRecord& record)
{
    // Written as a negated comparison so that NaN is left out along with zero and negative values.
    // Infinity does pass, which is why the conversion below goes through saturatingCast: a plain
    // cast of an out-of-range double is undefined.
    if (!record.packetLossPercent || !(*record.packetLossPercent > 0))
        return std::nullopt;
    // Cut, not rounded: 12.9 % reads 12 here.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "· Loss: %@%"),
                   {QString::number(saturatingCast<qint64>(std::trunc(*record.packetLossPercent)))});
}

// Short form for a narrow row: 93.46 reads "↓93.5M", where mbpsText would give "93.5 Mbps".
QString rowDownload(const SpeedTestRecord& record)
{
    return QStringLiteral("↓") + fixed(record.downloadMbps, 1) + QLatin1Char('M');
}

QString rowUpload(const SpeedTestRecord& record)
{
    return QStringLiteral("↑") + fixed(record.uploadMbps, 1) + QLatin1Char('M');
}

QString rowPing(const SpeedTestRecord& record)
{
    return (record.pingMillis ? fixed(*record.pingMillis, 0) : dash) + QStringLiteral("ms");
}

QList<std::pair<QString, QString>> windowRows(const NetworkSpeedTestResult& result)
{
    // Ping and jitter keep one decimal here: 12.34 reads "12.3 ms", while millisText would cut it
    // down to "12 ms".
    const auto oneDecimalMillis = [](const std::optional<double>& millis) {
        return (millis ? fixed(*millis, 1) : dash) + QStringLiteral(" ms");
    };
    return {
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Connection")), result.connectionName},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Download")), mbpsText(result.downloadMbps)},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Upload")), mbpsText(result.uploadMbps)},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ping")), oneDecimalMillis(result.pingMillis)},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Jitter")), oneDecimalMillis(result.jitterMillis)},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Packet Loss")), lossText(result.packetLossPercent)},
    };
}

// The share text, the mail intro and the details view all take the name from here, so they agree
// on it; the interface type steps in when no name was stored.
QString connectionDisplayName(const SpeedTestHistoryRecord& record)
{
    return record.connectionName ? *record.connectionName : record.interfaceType;
}

QString ratingText(const std::optional<double>& latencyMs, double downloadMbps)
{
    // Comparisons with NaN are false, so an unknown latency falls through.
    const double latency = latencyMs.value_or(std::nan(""));
    // The strictest grade is tested first and each needs both limits. 45 ms with 80 Mbps misses 30
    // ms and is Good; 200 ms with 80 Mbps misses both latency limits and is Fair, because that
    // grade looks at download alone.
    if (latency < 30 && downloadMbps >= 50)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Excellent"));
    if (latency < 60 && downloadMbps >= 20)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Good"));
    if (downloadMbps >= 10)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Fair"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Poor"));
}

// Cellular is tested before wired, and a name that is neither gets the Wi-Fi symbol, including one
// that is not recognised.
QString connectionSymbolName(const QString& displayName)
{
    const NetworkNameClass kind = NetworkNameClass::of(displayName);
    if (kind.cellular)
        return QStringLiteral("antenna.radiowaves.left.and.right");
    if (kind.wired)
        return QStringLiteral("cable.connector");
    return QStringLiteral("wifi");
}

QString latencyLine(const std::optional<double>& latencyMs)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ ms Ping Latency"), {latencyMs ? fixed(*latencyMs, 0) : dash});
}

QString shareText(const SpeedTestHistoryRecord& record, const QTimeZone& zone)
{
    // Converted to the zone before the date is taken, because the day can change: 23:30 UTC is
    // 00:30 the next day at UTC+1.
    const QDateTime when = record.timestamp.toDateTime().toTimeZone(zone);
    const QString date = kit::locale().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                         + kit::locale().toString(when.time(), QLocale::ShortFormat);
    // One line per entry, joined without a trailing newline. The labels are fixed English, while
    // the date follows the kit locale.
    return QStringList{
        QStringLiteral("Quorvel Speed Test:"),
        QStringLiteral("↓ Download: ") + fixed(record.downloadMbps, 1) + QStringLiteral(" Mbps"),
        QStringLiteral("↑ Upload: ") + fixed(record.uploadMbps, 1) + QStringLiteral(" Mbps"),
        QStringLiteral("Ping: ") + (record.latencyMs ? fixed(*record.latencyMs, 0) : dash) + QStringLiteral(" ms"),
        QStringLiteral("Network: ") + connectionDisplayName(record),
        QStringLiteral("Date: ") + date,
    }
        .join(QLatin1Char('\n'));
}

QString shareSubject()
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Speed Test Result"));
}

QString shareMessage(const SpeedTestHistoryRecord& record)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Tested on %@ with Quorvel"), {connectionDisplayName(record)});
}

// Uses the long date form, where shareText uses the short one; the time is short in both.
QString timestampText(Date timestamp, const QTimeZone& zone)
{
    const QDateTime when = timestamp.toDateTime().toTimeZone(zone);
    return kit::locale().toString(when.date(), QLocale::LongFormat) + QLatin1Char(' ')
           + kit::locale().toString(when.time(), QLocale::ShortFormat);
}

// The count goes to trn rather than tr, because the wording can depend on the number.
QString clearQuestion(qsizetype count)
{
    return kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Delete %n speed test results?"), count);
}

} // namespace quorvel::speedTestFigures
