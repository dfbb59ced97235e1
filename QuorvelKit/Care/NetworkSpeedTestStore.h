#pragma once

#include "QuorvelKit/Foundation/SpeedTestRecords.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace quorvel {

class Settings;

// The history of finished speed tests (newest first, at most 20 after each
// new result) and the live state the screens show while a test runs. The
// history is one JSON array kept under "quorvel_speed_test_history_v1" in the
// settings and read back at construction; a stored value that does not decode
// gives an empty history and stays stored until the next save replaces it.
// isRunning and currentStatusText are set by the screens and never stored.
//
// Main thread only. Each change signal is emitted only when the value really
// changed; recordResult(), deleteRecord() and clearAll() always emit.
class NetworkSpeedTestStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* storeKey = "quorvel_speed_test_history_v1";
    static constexpr qsizetype recordLimit = 20;

    NetworkSpeedTestStore(Settings& settings, std::function<Date()> clock, QObject* parent = nullptr);

    const QList<SpeedTestRecord>& records() const { return m_records; }
    bool isRunning() const { return m_isRunning; }
    void setRunning(bool running);
    const QString& currentStatusText() const { return m_currentStatusText; }
    void setCurrentStatusText(const QString& text);

    // Keeps the result with a new id and the current time, first in the list.
    // A non-finite rate is kept as 0 and a non-finite latency figure as absent,
    // so one bad value can never make the history unwritable.
    void recordResult(const NetworkSpeedTestResult& result);
    // Removes every record with this id, then saves even when none matched.
    void deleteRecord(const QUuid& id);
    // Empties the history and removes the stored value.
    void clearAll();

    std::optional<SpeedTestRecord> latestRecord() const;
    QList<SpeedTestRecord> lastFiveRecords() const;

    // The time of day of the record in the short time style of the display locale.
    static QString formattedDate(const SpeedTestRecord& record);
    // How long before `now` the record was made, in abbreviated units ("5 min. ago").
    static QString relativeTimeAgo(const SpeedTestRecord& record, Date now);
    QString relativeTimeAgo(const SpeedTestRecord& record) const;

signals:
    void recordsChanged();
    void isRunningChanged(bool running);
    void currentStatusTextChanged(const QString& text);

private:
    void load();
    void save();

    Settings& m_settings;
    std::function<Date()> m_clock;
    QList<SpeedTestRecord> m_records;
    bool m_isRunning = false;
    QString m_currentStatusText;
};

} // namespace quorvel
