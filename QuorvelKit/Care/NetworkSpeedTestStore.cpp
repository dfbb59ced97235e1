#include "QuorvelKit/Care/NetworkSpeedTestStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/FiniteJson.h"

#include <cmath>

namespace quorvel {

namespace {

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

std::optional<double> finiteOrAbsent(std::optional<double> value)
{
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace

NetworkSpeedTestStore::NetworkSpeedTestStore(Settings& settings, std::function<Date()> clock, QObject* parent)
    : QObject(parent), m_settings(settings), m_clock(std::move(clock))
{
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
    } catch (const DecodeError&) {
        m_records.clear();
    }
}

void NetworkSpeedTestStore::save()
{
    const std::optional<QByteArray> encoded = encodeFiniteJson(json::encode(m_records));
    if (encoded)
        m_settings.setValue(QString::fromLatin1(storeKey), *encoded);
}

void NetworkSpeedTestStore::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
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
    return m_records.mid(0, 5);
}

QString NetworkSpeedTestStore::formattedDate(const SpeedTestRecord& record)
{
    return kit::locale().toString(record.timestamp.toDateTime().toLocalTime().time(), QLocale::ShortFormat);
}

QString NetworkSpeedTestStore::relativeTimeAgo(const SpeedTestRecord& record) const
{
    return relativeTimeAgo(record, m_clock());
}

QString NetworkSpeedTestStore::relativeTimeAgo(const SpeedTestRecord& record, Date now)
{
    struct Unit {
        double seconds;
        const char* past;
        const char* pastPlural;
        const char* future;
        const char* futurePlural;
    };
    static constexpr Unit units[] = {
        {365.0 * 86400.0, QT_TRANSLATE_NOOP("Quorvel", "%@ yr. ago"), QT_TRANSLATE_NOOP("Quorvel", "%@ yr. ago"),
         QT_TRANSLATE_NOOP("Quorvel", "in %@ yr."), QT_TRANSLATE_NOOP("Quorvel", "in %@ yr.")},
        {30.0 * 86400.0, QT_TRANSLATE_NOOP("Quorvel", "%@ mo. ago"), QT_TRANSLATE_NOOP("Quorvel", "%@ mo. ago"),
         QT_TRANSLATE_NOOP("Quorvel", "in %@ mo."), QT_TRANSLATE_NOOP("Quorvel", "in %@ mo.")},
        {7.0 * 86400.0, QT_TRANSLATE_NOOP("Quorvel", "%@ wk. ago"), QT_TRANSLATE_NOOP("Quorvel", "%@ wk. ago"),
         QT_TRANSLATE_NOOP("Quorvel", "in %@ wk."), QT_TRANSLATE_NOOP("Quorvel", "in %@ wk.")},
        {86400.0, QT_TRANSLATE_NOOP("Quorvel", "%@ day ago"), QT_TRANSLATE_NOOP("Quorvel", "%@ days ago"),
         QT_TRANSLATE_NOOP("Quorvel", "in %@ day"), QT_TRANSLATE_NOOP("Quorvel", "in %@ days")},
        {3600.0, QT_TRANSLATE_NOOP("Quorvel", "%@ hr. ago"), QT_TRANSLATE_NOOP("Quorvel", "%@ hr. ago"),
         QT_TRANSLATE_NOOP("Quorvel", "in %@ hr."), QT_TRANSLATE_NOOP("Quorvel", "in %@ hr.")},
        {60.0, QT_TRANSLATE_NOOP("Quorvel", "%@ min. ago"), QT_TRANSLATE_NOOP("Quorvel", "%@ min. ago"),
         QT_TRANSLATE_NOOP("Quorvel", "in %@ min."), QT_TRANSLATE_NOOP("Quorvel", "in %@ min.")},
        {1.0, QT_TRANSLATE_NOOP("Quorvel", "%@ sec. ago"), QT_TRANSLATE_NOOP("Quorvel", "%@ sec. ago"),
         QT_TRANSLATE_NOOP("Quorvel", "in %@ sec."), QT_TRANSLATE_NOOP("Quorvel", "in %@ sec.")},
    };
    const double offset = now.secondsSince(record.timestamp);
    const bool future = offset < 0.0;
    const double magnitude = std::isfinite(offset) ? std::fabs(offset) : 0.0;
    const Unit* chosen = &units[std::size(units) - 1];
    for (const Unit& unit : units) {
        if (magnitude >= unit.seconds) {
            chosen = &unit;
            break;
        }
    }
    const qint64 count = qint64(std::floor(magnitude / chosen->seconds));
    const char* pattern = future ? (count == 1 ? chosen->future : chosen->futurePlural)
                                 : (count == 1 ? chosen->past : chosen->pastPlural);
    return kit::tr(pattern, {kit::locale().toString(count)});
}

} // namespace quorvel
