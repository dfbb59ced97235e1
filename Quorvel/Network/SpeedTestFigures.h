#pragma once

#include "QuorvelKit/Foundation/SpeedTestRecords.h"
#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"
#include "QuorvelKit/Telemetry/WiFiRadioDetails.h"

#include <QList>
#include <QString>
#include <QTimeZone>
#include <QUrl>

#include <optional>

namespace quorvel::speedTestFigures {

// The texts of the network screen's speed test panel, the speed test window
// and the result sheet, as pure functions of a record. Figures are written
// with a decimal point whatever the locale; a latency figure that was not
// measured reads "—".

// The card's header: "Testing…" while a test runs, else "One-Click Test"
// without a result, else the newest download ("87.3 Mbps").
QString cardStatus(bool running, const std::optional<SpeedTestRecord>& latest);
// "Start Speed Test" without a result, else "Run New Test".
QString startTitle(bool hasLatest);
// What the panel shows while a test runs: the store's status, or "Testing
// bandwidth & latency…" when that is empty.
QString runningText(const QString& status);

// Who runs the tests: "Cloudflare Edge CDN" for the default service, else
// the service's host.
QString serverName(const QUrl& service);
// The speed test window's line before a first run, naming that service.
QString windowIntro(const QUrl& service);

// A record made over a Wi-Fi link ("Wi-Fi", "wifi" in its type, in any case).
bool isWiFi(const SpeedTestRecord& record);
// "wifi" for a Wi-Fi record, else "network".
QString recordSymbol(const SpeedTestRecord& record);

// "%.1f Mbps", "%.0f ms", "%.0f%%" (rounded), or "—".
QString mbpsText(double mbps);
QString millisText(const std::optional<double>& millis);
QString lossText(const std::optional<double>& percent);

enum class Hue { blue, teal, green, orange, purple };
struct MetricColumn {
    QString label;
    QString value;
    Hue hue;
    bool operator==(const MetricColumn&) const = default;
};
// Down, Up, Ping, Jitter and Loss of the latest result block.
QList<MetricColumn> metricColumns(const SpeedTestRecord& record);

// The detail text of a record: its own detail, else for a Wi-Fi record the
// current radio's summary, else none.
std::optional<QString> connectionDetailText(const SpeedTestRecord& record, const WiFiRadioDetails& radio);
// "Ch 36 (5 GHz) · -52 dBm" when the radio has a channel, else none; the
// signal part is left out when the radio reports none.
std::optional<QString> radioLine(const WiFiRadioDetails& radio);

// The chip of a recent row without a detail: "Jitter: 3ms", then "· Loss:
// 12%" (the loss cut to a whole number) when there was loss.
QString jitterChipText(const SpeedTestRecord& record);
std::optional<QString> rowLossText(const SpeedTestRecord& record);
// "↓87.3M", "↑12.0M", "14ms" (or "—ms") of a recent row.
QString rowDownload(const SpeedTestRecord& record);
QString rowUpload(const SpeedTestRecord& record);
QString rowPing(const SpeedTestRecord& record);

// The six rows of the speed test window: Connection, Download, Upload, Ping,
// Jitter, Packet Loss.
QList<std::pair<QString, QString>> windowRows(const NetworkSpeedTestResult& result);

// The result sheet.
QString connectionDisplayName(const SpeedTestHistoryRecord& record);
// "Excellent", "Good", "Fair" or "Poor"; an unmeasured latency never rates
// above "Fair".
QString ratingText(const std::optional<double>& latencyMs, double downloadMbps);
// "antenna.radiowaves.left.and.right" for a cellular name, "cable.connector"
// for a wired one, else "wifi" (whole words decide).
QString connectionSymbolName(const QString& displayName);
// "%@ ms Ping Latency", or "— ms Ping Latency".
QString latencyLine(const std::optional<double>& latencyMs);
// The plain-text summary a user copies or mails: six lines; the date in the
// interface language's short date and time, in `zone`.
QString shareText(const SpeedTestHistoryRecord& record, const QTimeZone& zone);
// "Speed Test Result" and "Tested on <name> with Quorvel".
QString shareSubject();
QString shareMessage(const SpeedTestHistoryRecord& record);
// The Timestamp row: long date and short time in the interface language, in `zone`.
QString timestampText(Date timestamp, const QTimeZone& zone);

// "Delete 3 speed test results?": the question "Clear" asks.
QString clearQuestion(qsizetype count);

} // namespace quorvel::speedTestFigures
