/*
 * Keeps a bounded history of finished speed tests in memory and mirrors it to the settings, next
 * to a running flag and status text that live in memory only. The constructor loads the stored
 * list once; from then on the list in memory leads. A change to it goes to memory first, then to
 * the settings, then out as recordsChanged, so a slot already reads the new list. New records
 * enter at the front, and both the trimming and the latest-record reads rely on that order.
 */
#include "QuorvelKit/Care/NetworkSpeedTestStore.h"

#include "QuorvelKit/Care/CareLog.h"
#include "QuorvelKit/Foundation/FiniteJson.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"

#include <cmath>

namespace quorvel {

namespace {

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

std::optional<double> finiteOrAbsent(std::optional<double> value)
{
    // Absent rather than 0, because a latency or loss of 0 would read as a perfect measurement.
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace

NetworkSpeedTestStore::NetworkSpeedTestStore(Settings& settings, std::function<Date()> clock, QObject* parent)
    : QObject(parent), m_settings(settings), m_clock(std::move(clock))
{
    // Calling an empty std::function throws, so a default here lets recordResult() and
    // relativeTimeAgo() call the clock unchecked.
    if (!m_clock)
        m_clock = [] { return Date::now(); };
    load();
}

void NetworkSpeedTestStore::load()
{
    const std::optional<QByteArray> stored = m_settings.data(QString::fromLatin1(storeKey));
    if (!stored)
        return;
    try {
        m_records = json::fromBytes<QList<SpeedTestRecord>>(*stored);
    } catch (const DecodeError& error) {
        qCWarning(lcCare).noquote() << "the stored speed tests do not read, the list starts empty:" << error.description();
        m_records.clear();
    }
}

void NetworkSpeedTestStore::save()
{
    const std::optional<QByteArray> encoded = encodeFiniteJson(json::encode(m_records));
    // When the encoding gives nothing, the settings keep their previous value.
    if (encoded)
        m_settings.setValue(QString::fromLatin1(storeKey), *encoded);
}

void NetworkSpeedTestStore::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    // Stored before the signal, so a slot that sets the same value again stops at the check above.
    m_isRunning = running;
    emit isRunningChanged(running);
}

void NetworkSpeedTestStore::setCurrentStatusText(const QString& text)
{
    if (m_currentStatusText == text)
        return;
    m_currentStatusText = text;
    emit currentStatusTextChanged(text);
}

void NetworkSpeedTestStore::recordResult(const NetworkSpeedTestResult& result)
{
    SpeedTestRecord record = SpeedTestRecord::fromResult(QUuid::createUuid(), m_clock(), result);
    record.downloadMbps = finiteOrZero(record.downloadMbps);
    record.uploadMbps = finiteOrZero(record.uploadMbps);
    record.pingMillis = finiteOrAbsent(record.pingMillis);
    record.jitterMillis = finiteOrAbsent(record.jitterMillis);
    record.packetLossPercent = finiteOrAbsent(record.packetLossPercent);
    m_records.prepend(std::move(record));
    // A 21st record pushes out the last one, which is the oldest. A longer list read from the
    // settings is also cut only here.
    if (m_records.size() > recordLimit)
        m_records.resize(recordLimit);
    save();
    emit recordsChanged();
}

void NetworkSpeedTestStore::deleteRecord(const QUuid& id)
{
    m_records.removeIf([&id](const SpeedTestRecord& record) { return record.id == id; });
    save();
    emit recordsChanged();
}

void NetworkSpeedTestStore::clearAll()
{
    m_records.clear();
    m_settings.remove(QString::fromLatin1(storeKey));
    emit recordsChanged();
}

std::optional<SpeedTestRecord> NetworkSpeedTestStore::latestRecord() const
{
    if (m_records.isEmpty())
        return std::nullopt;
    return m_records.first();
}

QList<SpeedTestRecord> NetworkSpeedTestStore::lastFiveRecords() const
{
    // mid() stops at the end of the list: three records give three, none gives an empty list.
    return m_records.mid(0, 5);
}

QString NetworkSpeedTestStore::formattedDate(const SpeedTestRecord& record)
{
    // The change to local time must come before time(), which drops the date and the zone.
    return kit::locale().toString(record.timestamp.toDateTime().toLocalTime().time(), QLocale::ShortFormat);
}

QString NetworkSpeedTestStore::relativeTimeAgo(const SpeedTestRecord& record) const
{
    return relativeTimeAgo(record, m_clock());
}

QString NetworkSpeedTestStore::relativeTimeAgo(const SpeedTestRecord& record, Date now)
{
    return Format::relativeTimeAgo(record.timestamp, now);
}

} // namespace quorvel
