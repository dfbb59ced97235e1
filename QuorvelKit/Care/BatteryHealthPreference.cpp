/*
 * Keeps the battery calibration in the local settings, copies it to a cloud key-value mirror, and
 * takes mirrored values back when they outrank the local ones. Saving normalizes the figures,
 * writes them, stamps origin and date, then posts a change notification. The getters for stored
 * figures first run a sync from the mirror, so reading can itself write settings and notify.
 * Readings of bridged devices take a separate path: they live in one dictionary in the mirror,
 * keyed by device, and this object remembers the entries it wrote so that it can restore them
 * after another machine overwrites the dictionary.
 */
#include "QuorvelKit/Care/BatteryHealthPreference.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Foundation/VariantNumbers.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QDateTime>
#include <QMetaObject>
#include <QMutexLocker>
#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

// These strings are the stored names in both settings and mirror; changing one orphans the values
// already saved under it.
const QString BatteryHealthPreference::healthKey = QStringLiteral("user_calibrated_battery_health_v1");
const QString BatteryHealthPreference::cyclesKey = QStringLiteral("user_calibrated_battery_cycles_v1");
const QString BatteryHealthPreference::nominalKey = QStringLiteral("user_calibrated_battery_nominal_mah_v1");
const QString BatteryHealthPreference::designKey = QStringLiteral("user_calibrated_battery_design_mah_v1");
const QString BatteryHealthPreference::originKey = QStringLiteral("user_calibrated_battery_origin_v1");
const QString BatteryHealthPreference::dateKey = QStringLiteral("user_calibrated_battery_date_v1");
// Holds the install ID of the writer and is set only in the mirror, where a sync uses it to tell
// its own calibration from another installation's.
const QString BatteryHealthPreference::sourceDeviceKey = QStringLiteral("user_calibrated_battery_source_device_v1");
const QString BatteryHealthPreference::calibrationSourceProductKey =
    QStringLiteral("user_calibrated_battery_source_product_v1");
// Kept in the settings alone. It must not be mirrored, since a shared ID would make every
// installation look like the same one.
const QString BatteryHealthPreference::installIDKey = QStringLiteral("quorvel_battery_install_id_v1");
// Lives only in the mirror, as a single dictionary holding the entries of all bridged devices.
const QString BatteryHealthPreference::bridgedReadingsKey = QStringLiteral("quorvel_bridged_battery_readings_v2");

namespace {

// A number as stored; the settings file gives numbers back as text once it has
// been read from disk, so a text that is a whole number reads as that number.
std::optional<double> calibrationReal(const QVariant& value, bool acceptText)
{
    // Callers reading the settings accept text, callers reading the mirror do not; there a text
    // under a number key counts as absent.
    double number = 0;
    if (variantHoldsInteger(value) || variantHoldsReal(value)) {
        number = value.toDouble();
    } else if (acceptText && value.typeId() == QMetaType::QString) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Qt also parses texts such as "nan" and "inf" as doubles, so the check has to cover parsed
    // text as well as stored reals.
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

// A real or a text is taken only when it has no fraction: 512.0 gives 512, 512.5 gives nothing.
// The limit of 9.0e15 lies just under 2^53, the range in which a double holds each whole number
// exactly.
std::optional<qint64> calibrationInteger(const QVariant& value, bool acceptText)
{
    if (variantHoldsInteger(value)) {
        bool ok = false;
        const qint64 integer = value.toLongLong(&ok);
        return ok ? std::optional<qint64>(integer) : std::nullopt;
    }
    const auto real = calibrationReal(value, acceptText);
    if (!real || std::trunc(*real) != *real || std::abs(*real) > 9.0e15)
        return std::nullopt;
    return static_cast<qint64>(*real);
}

std::optional<double> localCalibrationDouble(const Settings& defaults, const QString& key)
{
    return calibrationReal(defaults.object(key), true);
}

std::optional<qint64> localCalibrationInteger(const Settings& defaults, const QString& key)
{
    return calibrationInteger(defaults.object(key), true);
}

// Text that names no known origin gives no origin, which the callers treat differently from a
// stored manual one.
std::optional<BatteryCalibrationOrigin> localCalibrationOrigin(const Settings& defaults)
{
    const QVariant value = defaults.object(BatteryHealthPreference::originKey);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return fromRaw<BatteryCalibrationOrigin>(value.toString());
}

// Only a valid date-time value counts; the mirror's form, plain seconds, is not read here.
std::optional<Date> localCalibrationDate(const Settings& defaults)
{
    const QVariant value = defaults.object(BatteryHealthPreference::dateKey);
    if (value.typeId() != QMetaType::QDateTime || !value.toDateTime().isValid())
        return std::nullopt;
    return Date::fromDateTime(value.toDateTime());
}

// Decides whether there is a local calibration to protect from the mirror. Any stored cycle count
// is enough, even 0, since a new battery has none; health and nominal capacity must be above 0. A
// design capacity alone does not count.
bool localCalibrationPresent(const Settings& defaults)
{
    if (localCalibrationDouble(defaults, BatteryHealthPreference::healthKey).value_or(0) > 0)
        return true;
    if (defaults.hasStoredValue(BatteryHealthPreference::cyclesKey))
        return true;
    return localCalibrationInteger(defaults, BatteryHealthPreference::nominalKey).value_or(0) > 0;
}

// One lock for every sync of the process, so two syncs never interleave their
// reads of the mirror with their writes to the settings.
QMutex& calibrationSyncLock()
{
    // The mutex is allocated once and never freed, so a sync that runs during program exit still
    // finds it alive.
    static QMutex* lock = new QMutex;
    return *lock;
}

} // namespace

// Figures that have passed through normalize: what is present here is finite and within its
// limits, so writers need no further checks.
struct BatteryHealthPreference::Normalized {
    std::optional<double> health;
    std::optional<qint64> cycleCount;
    std::optional<qint64> nominalCapacity;
    std::optional<qint64> designCapacity;

    bool hasCalibration() const { return health || cycleCount || nominalCapacity; }
};

// The keys cleared from the mirror when a new bridged reading makes a calibration stale. The
// source-device key is not among them.
QStringList BatteryHealthPreference::calibrationKeys()
{
    return {healthKey, cyclesKey, dateKey, originKey, nominalKey, designKey, calibrationSourceProductKey};
}

BatteryHealthPreference::BatteryHealthPreference(Settings& defaults, CloudKeyValueStore& mirror,
                                                 NotificationCenter& notifications, std::function<Date()> clock,
                                                 QObject* parent)
    : QObject(parent), m_defaults(defaults), m_mirror(mirror), m_notifications(notifications), m_clock(std::move(clock))
{
    // The reason for a change is ignored, and only the changed keys decide what is done. With this
    // object as context, the connection ends when it is destroyed.
    connect(&m_mirror, &CloudKeyValueStore::externalChange, this,
            [this](CloudKeyValueStore::ChangeReason, const QStringList& keys) { onExternalChange(keys); });
}

BatteryHealthPreference& BatteryHealthPreference::shared()
{
    return SharedInstance<BatteryHealthPreference>::get("BatteryHealthPreference::shared()");
}

// Health and cycles are pulled into range, while capacities below 1 are dropped. A health of 104
// becomes 100 and one of 0 becomes 1, but a nominal capacity of 0 becomes absent, so it cannot
// overwrite a stored one.
BatteryHealthPreference::Normalized BatteryHealthPreference::normalize(std::optional<double> health,
                                                                       std::optional<qint64> cycleCount,
                                                                       std::optional<qint64> nominalCapacity,
                                                                       std::optional<qint64> designCapacity)
{
    Normalized values;
    // A reading that is no number at all is no reading.
    if (health && std::isfinite(*health))
        values.health = std::max(std::min(*health, maxHealth), 1.0);
    if (cycleCount)
        values.cycleCount = std::clamp<qint64>(*cycleCount, 0, maxCycleCount);
    if (nominalCapacity && *nominalCapacity >= 1)
        values.nominalCapacity = nominalCapacity;
    if (designCapacity && *designCapacity >= 1)
        values.designCapacity = designCapacity;
    return values;
}

// An absent figure leaves its stored value alone, so a partial reading updates a calibration
// instead of replacing it: saving only a cycle count keeps the earlier health. Settings and mirror
// receive the same values, which the later comparisons rely on.
void BatteryHealthPreference::writeValues(const Normalized& values, Settings& defaults, bool mirrorToCloud)
{
    const auto put = [&](const QString& key, const QVariant& value) {
        defaults.setValue(key, value);
        if (mirrorToCloud)
            m_mirror.set(key, value);
    };
    if (values.health)
        put(healthKey, *values.health);
    if (values.cycleCount)
        put(cyclesKey, QVariant::fromValue<qlonglong>(*values.cycleCount));
    if (values.nominalCapacity)
        put(nominalKey, QVariant::fromValue<qlonglong>(*values.nominalCapacity));
    if (values.designCapacity)
        put(designKey, QVariant::fromValue<qlonglong>(*values.designCapacity));
}

// Marks the mirrored figures as this installation's own. The source product is removed because a
// sync that finds one skips the device check. Call it after the figures are written, so that the
// closing synchronize covers figures and stamp together.
void BatteryHealthPreference::writeMirrorStamp(BatteryCalibrationOrigin origin, Settings& defaults, Date now)
{
    m_mirror.remove(calibrationSourceProductKey);
    m_mirror.set(sourceDeviceKey, batteryInstallID(defaults));
    m_mirror.set(originKey, rawValue(origin));
    m_mirror.set(dateKey, now.unixSeconds());
    m_mirror.synchronize();
}

void BatteryHealthPreference::postDidUpdate()
{
    m_notifications.post(QString::fromLatin1(didUpdateNotification));
}

// Writes without comparing: saving the same figures again still renews the date and notifies
// listeners. Design capacity is stored even when nothing else is given, but then the method ends
// before the stamp and the notification.
void BatteryHealthPreference::save(std::optional<double> health, std::optional<qint64> cycleCount,
                                   std::optional<qint64> nominalCapacity, std::optional<qint64> designCapacity,
                                   bool fromAnalytics, Date now)
{
    const auto origin = fromAnalytics ? BatteryCalibrationOrigin::analytics : BatteryCalibrationOrigin::manual;
    const Normalized values = normalize(health, cycleCount, nominalCapacity, designCapacity);
    writeValues(values, m_defaults, true);
    // A design capacity alone is no calibration: it gets no origin and no date.
    if (!values.hasCalibration())
        return;
    m_defaults.setValue(originKey, rawValue(origin));
    // Settings and mirror get the same moment in two forms, a date-time here and seconds in the
    // mirror. A later sync compares the two to see whether the mirror is newer.
    m_defaults.setValue(dateKey, now.toDateTime());
    writeMirrorStamp(origin, m_defaults, now);
    postDidUpdate();
}

// Replaces whatever origin was stored, a manual one included, and writes without comparing the
// figures first.
void BatteryHealthPreference::saveSystemReading(std::optional<double> health, std::optional<qint64> cycleCount,
                                                std::optional<qint64> nominalCapacity,
                                                std::optional<qint64> designCapacity, Date now)
{
    const Normalized values = normalize(health, cycleCount, nominalCapacity, designCapacity);
    writeValues(values, m_defaults, true);
    if (!values.hasCalibration())
        return;
    m_defaults.setValue(originKey, rawValue(BatteryCalibrationOrigin::system));
    m_defaults.setValue(dateKey, now.toDateTime());
    writeMirrorStamp(BatteryCalibrationOrigin::system, m_defaults, now);
    postDidUpdate();
}

// The variant for repeated readings: it returns true only when it wrote, and it works on the
// settings passed in rather than the object's own. Figures missing from the reading never count as
// a change.
bool BatteryHealthPreference::saveSystemReadingIfChanged(std::optional<double> health,
                                                         std::optional<qint64> cycleCount,
                                                         std::optional<qint64> nominalCapacity,
                                                         std::optional<qint64> designCapacity, Settings& defaults,
                                                         bool mirrorToCloud, Date now)
{
    const Normalized values = normalize(health, cycleCount, nominalCapacity, designCapacity);
    if (!values.hasCalibration())
        return false;

    const auto storedOrigin = localCalibrationOrigin(defaults);
    const auto storedHealth = localCalibrationDouble(defaults, healthKey);
    const auto storedCycles = localCalibrationInteger(defaults, cyclesKey);
    // Zero can stand for a missing capacity here, because normalize lets through nothing below 1;
    // a first reading therefore differs from it.
    const qint64 storedNominal = localCalibrationInteger(defaults, nominalKey).value_or(0);
    const qint64 storedDesign = localCalibrationInteger(defaults, designKey).value_or(0);

    bool healthChanged = false;
    // Small drift in health is ignored: against a stored 91.20, a reading of 91.24 writes nothing,
    // while 91.27 does.
    if (values.health)
        healthChanged = !storedHealth || std::abs(*values.health - *storedHealth) >= 0.05;
    const bool cyclesChanged = values.cycleCount && (!storedCycles || *storedCycles != *values.cycleCount);
    const bool nominalSame = !values.nominalCapacity || *values.nominalCapacity == storedNominal;
    const bool designSame = !values.designCapacity || *values.designCapacity == storedDesign;
    // Only a stored system reading can make the write unnecessary: a system
    // reading replaces a user calibration even when the figures agree.
    if (storedOrigin == BatteryCalibrationOrigin::system && !healthChanged && !cyclesChanged && nominalSame
        && designSame)
        return false;

    writeValues(values, defaults, mirrorToCloud);
    defaults.setValue(originKey, rawValue(BatteryCalibrationOrigin::system));
    defaults.setValue(dateKey, now.toDateTime());
    // The stamp goes with the figures. Stamping the mirror without writing the figures would give
    // whatever it still holds a new date and origin.
    if (mirrorToCloud)
        writeMirrorStamp(BatteryCalibrationOrigin::system, defaults, now);
    postDidUpdate();
    return true;
}

// Both stores must be cleared, since a calibration left in the mirror would return with the next
// getter's sync. The install ID and the bridged readings stay.
void BatteryHealthPreference::reset()
{
    for (const QString& key : {healthKey, cyclesKey, dateKey, originKey, nominalKey, designKey,
                               calibrationSourceProductKey, sourceDeviceKey}) {
        m_defaults.remove(key);
        m_mirror.remove(key);
    }
    m_mirror.synchronize();
    postDidUpdate();
}

// The ID is created on first need and then reused, so this call can write to the settings. If it
// is lost, a new one is made, and a mirror stamped with the old ID then counts as another
// installation's.
QString BatteryHealthPreference::batteryInstallID(Settings& defaults)
{
    const auto stored = defaults.string(installIDKey);
    if (stored && !stored->isEmpty())
        return *stored;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    defaults.setValue(installIDKey, id);
    return id;
}

// Checks each mirrored figure on its own, so one damaged value drops out without taking the rest
// with it.
BatteryHealthPreference::CalibrationSnapshot BatteryHealthPreference::mirroredSnapshot(const CloudKeyValueStore& mirror)
{
    CalibrationSnapshot snapshot;
    // The writers store a health in 1 ... 100 and a cycle count in 0 ... 10000;
    // anything else in the mirror is damage and must not reach the settings.
    if (const auto health = calibrationReal(mirror.object(healthKey), false); health && *health > 0 && *health <= maxHealth)
        snapshot.health = health;
    if (const auto cycles = calibrationInteger(mirror.object(cyclesKey), false);
        cycles && *cycles >= 0 && *cycles <= maxCycleCount)
        snapshot.cycleCount = cycles;
    if (const auto nominal = calibrationInteger(mirror.object(nominalKey), false); nominal && *nominal >= 1)
        snapshot.nominalCapacity = nominal;
    if (const auto design = calibrationInteger(mirror.object(designKey), false); design && *design >= 1)
        snapshot.designCapacity = design;
    // An origin text that is not recognized counts as manual, the rank that cannot displace a
    // system-verified local calibration.
    if (const auto origin = mirror.string(originKey))
        snapshot.origin = fromRaw<BatteryCalibrationOrigin>(*origin).value_or(BatteryCalibrationOrigin::manual);
    // A missing date reads as 0, which is not newer than even an absent local date, whose stamp
    // comes out as 0.001.
    snapshot.dateSeconds = calibrationReal(mirror.object(dateKey), false).value_or(0);
    return snapshot;
}

// Decides whether a mirrored calibration may replace the local one, and returns true when it
// wrote. Origin ranks before date: system or analytics outranks manual, and the date decides
// between equals. The caller holds the sync lock and posts the notification.
bool BatteryHealthPreference::applyCalibrationSnapshot(const CalibrationSnapshot& snapshot, Settings& defaults, Date now)
{
    const bool snapshotHealth = snapshot.health && *snapshot.health > 0;
    const bool snapshotNominal = snapshot.nominalCapacity && *snapshot.nominalCapacity > 0;
    if (!snapshotHealth && !snapshot.cycleCount && !snapshotNominal)
        return false;

    // The settings keep dates to the millisecond; the mirror keeps them exactly.
    const auto localDate = localCalibrationDate(defaults);
    // The added millisecond absorbs the rounding. A calibration saved at 1000.1234 is kept locally
    // as 1000.123, giving a stamp of 1000.124, so its own mirror copy does not look newer.
    const double localStamp = (localDate ? localDate->unixSeconds() : 0) + 0.001;
    const bool newer = snapshot.dateSeconds > localStamp;
    const bool localPresent = localCalibrationPresent(defaults);
    const auto localOrigin = localCalibrationOrigin(defaults);
    const bool localVerified = localOrigin && isSystemVerified(*localOrigin);

    bool asNewer = false;
    // A verified snapshot wins when newer, and also when older if the local calibration is manual
    // or missing. It yields only to a verified local calibration that is at least as recent.
    if (isSystemVerified(snapshot.origin)) {
        if (newer)
            asNewer = true;
        else if (localPresent && localVerified)
            return false;
    } else if (newer) {
        // A newer manual snapshot is taken over a manual or origin-less local calibration, but
        // never over verified local figures.
        if (!localOrigin) {
            asNewer = true;
        } else {
            if (localVerified && localPresent)
                return false;
            asNewer = *localOrigin == BatteryCalibrationOrigin::manual;
        }
    } else if (localPresent) {
        // A manual snapshot that is not newer can only fill an empty place.
        return false;
    }

    const bool healthDiffers =
        snapshotHealth && std::abs(*snapshot.health - localCalibrationDouble(defaults, healthKey).value_or(-1)) >= 0.01;
    const bool cyclesSame =
        !snapshot.cycleCount || localCalibrationInteger(defaults, cyclesKey).value_or(0) == *snapshot.cycleCount;
    const bool nominalDiffers =
        snapshotNominal && localCalibrationInteger(defaults, nominalKey).value_or(0) != *snapshot.nominalCapacity;
    if (localOrigin == snapshot.origin && localPresent && !healthDiffers && cyclesSame && !nominalDiffers && !asNewer)
        return false;

    // Figures the snapshot lacks keep their local values, while origin and date below are replaced
    // in any case.
    if (snapshotHealth)
        defaults.setValue(healthKey, *snapshot.health);
    if (snapshot.cycleCount && *snapshot.cycleCount >= 0)
        defaults.setValue(cyclesKey, QVariant::fromValue<qlonglong>(*snapshot.cycleCount));
    if (snapshotNominal)
        defaults.setValue(nominalKey, QVariant::fromValue<qlonglong>(*snapshot.nominalCapacity));
    if (snapshot.designCapacity && *snapshot.designCapacity > 0)
        defaults.setValue(designKey, QVariant::fromValue<qlonglong>(*snapshot.designCapacity));
    defaults.setValue(originKey, rawValue(snapshot.origin));
    // The mirror's own date is kept, not the time of the sync, so the next sync finds the same
    // calibration no newer. The current time serves only when the mirror has no date.
    const Date date = snapshot.dateSeconds > 0 ? Date::fromUnixSeconds(snapshot.dateSeconds) : now;
    defaults.setValue(dateKey, date.toDateTime());
    return true;
}

// Returns true when the settings were changed. It runs from the getters as well as on external
// changes, so the usual case is to find nothing to do.
bool BatteryHealthPreference::syncFromCloudIfNeeded()
{
    bool wrote = false;
    {
        QMutexLocker lock(&calibrationSyncLock());
        // With a source product named, the figures belong to that product and not to the machine
        // that wrote them, so the check on the writing installation is skipped.
        const auto sourceProduct = m_mirror.string(calibrationSourceProductKey);
        if (!sourceProduct || sourceProduct->isEmpty()) {
            // A mirror written by another installation is that installation's calibration.
            const auto sourceDevice = m_mirror.string(sourceDeviceKey);
            // A mirror that names no device is accepted. The comparison may create this
            // installation's ID, which then cannot match the mirrored one.
            if (sourceDevice && !sourceDevice->isEmpty() && *sourceDevice != batteryInstallID(m_defaults))
                return false;
        }
        wrote = applyCalibrationSnapshot(mirroredSnapshot(m_mirror), m_defaults, m_clock());
    }
    // The notification is posted after the lock is released. The mutex is not recursive, so a
    // listener that called a getter from inside the lock would wait for itself.
    if (wrote)
        postDidUpdate();
    return wrote;
}

// Manual is also the answer when nothing is stored, so this value alone does not show that a
// calibration exists.
BatteryCalibrationOrigin BatteryHealthPreference::origin()
{
    syncFromCloudIfNeeded();
    return localCalibrationOrigin(m_defaults).value_or(BatteryCalibrationOrigin::manual);
}

std::optional<double> BatteryHealthPreference::calibratedHealth()
{
    syncFromCloudIfNeeded();
    const auto health = localCalibrationDouble(m_defaults, healthKey);
    return health && *health > 0 ? health : std::nullopt;
}

// Zero is a real cycle count and is returned, unlike a health of 0, which counts as absent.
std::optional<qint64> BatteryHealthPreference::calibratedCycleCount()
{
    syncFromCloudIfNeeded();
    const auto cycles = localCalibrationInteger(m_defaults, cyclesKey);
    return cycles && *cycles >= 0 ? cycles : std::nullopt;
}

std::optional<Date> BatteryHealthPreference::calibrationDate()
{
    syncFromCloudIfNeeded();
    return localCalibrationDate(m_defaults);
}

std::optional<qint64> BatteryHealthPreference::storedNominalCapacity()
{
    syncFromCloudIfNeeded();
    const auto nominal = localCalibrationInteger(m_defaults, nominalKey);
    return nominal && *nominal >= 1 ? nominal : std::nullopt;
}

std::optional<qint64> BatteryHealthPreference::storedDesignCapacity()
{
    syncFromCloudIfNeeded();
    const auto design = localCalibrationInteger(m_defaults, designKey);
    return design && *design >= 1 ? design : std::nullopt;
}

// True for system readings as well as for analytics; only a manual or missing origin gives false.
bool BatteryHealthPreference::isFromAnalytics()
{
    syncFromCloudIfNeeded();
    const auto stored = localCalibrationOrigin(m_defaults);
    return stored && isSystemVerified(*stored);
}

// A design capacity alone does not count, as in the saving methods. Each getter used here runs its
// own sync, so the mirror may be consulted up to three times.
bool BatteryHealthPreference::isCalibrated()
{
    if (calibratedHealth() || calibratedCycleCount())
        return true;
    return storedNominalCapacity().value_or(0) > 0;
}

// Returns a callable that may outlive this object; once the object is gone, calling it does
// nothing. The saving itself is queued, so the caller gets control back before the reading is
// stored and does not learn whether it was new.
std::function<void(const QString&, const BridgedBatteryReading&, Date)> BatteryHealthPreference::bridgedReadingSaver()
{
    return [self = QPointer<BatteryHealthPreference>(this)](const QString& deviceID,
                                                            const BridgedBatteryReading& reading, Date takenAt) {
        // The compare and the write run on this object's thread, in the order
        // the readings were taken.
        if (BatteryHealthPreference* target = self.data())
            QMetaObject::invokeMethod(
                target,
                [self, deviceID, reading, takenAt] {
                    // The object is checked again because it may be destroyed between queuing and
                    // running.
                    if (self)
                        self->saveBridgedReading(deviceID, reading.fingerprint, reading.health, reading.cycleCount,
                                                 reading.nominalCapacity, reading.designCapacity, reading.details,
                                                 takenAt);
                },
                Qt::QueuedConnection);
    };
}

// Stores one device's reading in the mirror only, leaving the local settings untouched. Returns
// false when the reading holds no health, cycle count or nominal capacity, or when the stored
// entry already is the same reading.
bool BatteryHealthPreference::saveBridgedReading(const QString& deviceID, const BatteryDeviceFingerprint& fingerprint,
                                                 std::optional<double> health, std::optional<qint64> cycleCount,
                                                 std::optional<qint64> nominalCapacity,
                                                 std::optional<qint64> designCapacity,
                                                 const BridgedDeviceDetails& details, Date now)
{
    const Normalized values = normalize(health, cycleCount, nominalCapacity, designCapacity);
    if (!values.hasCalibration())
        return false;
    const auto toInt = [](std::optional<qint64> value) -> std::optional<int> {
        if (!value)
            return std::nullopt;
        // Large values stop at the int maximum instead of wrapping: 3000000000 becomes 2147483647.
        return static_cast<int>(std::min<qint64>(*value, std::numeric_limits<int>::max()));
    };
    BridgedBatteryReading reading;
    reading.fingerprint = fingerprint;
    reading.details = details;
    reading.health = values.health;
    reading.cycleCount = toInt(values.cycleCount);
    reading.nominalCapacity = toInt(values.nominalCapacity);
    reading.designCapacity = toInt(values.designCapacity);
    reading.dateSeconds = now.unixSeconds();

    // The comparison comes before the write, so an unchanged reading causes no cloud traffic and
    // leaves the stored entry with its earlier date.
    const auto stored = m_mirror.dictionary(bridgedReadingsKey);
    if (stored && !stored->isEmpty()) {
        const QVariant entry = stored->value(deviceID);
        if (entry.typeId() == QMetaType::QVariantMap) {
            const auto old = BridgedBatteryReading::fromDictionary(entry.toMap());
            if (old && old->isSameReading(reading))
                return false;
        }
    }
    m_mirror.set(bridgedReadingsKey, upsertBridgedReading(reading, deviceID, stored, now));
    // Remembered in the same form as in the mirror, because onExternalChange compares the two
    // values directly.
    m_ownBridgedEntries.insert(deviceID, reading.dictionaryRepresentation());

    // A new reading of the product the stored calibration was taken from makes
    // that calibration stale; a calibration of another product stays.
    const auto sourceProduct = m_mirror.string(calibrationSourceProductKey);
    if (sourceProduct && *sourceProduct == fingerprint.productType) {
        for (const QString& key : calibrationKeys())
            m_mirror.remove(key);
    }
    m_mirror.synchronize();
    return true;
}

// Builds the whole new dictionary, since the mirror holds all devices under one key. Entries that
// cannot be read or have passed the retention time are dropped on the way; one dated exactly at
// the limit stays. The new reading goes in last and so replaces the device's earlier one.
QVariantMap BatteryHealthPreference::upsertBridgedReading(const BridgedBatteryReading& reading,
                                                          const QString& deviceID,
                                                          const std::optional<QVariantMap>& stored, Date now)
{
    const double oldest = now.unixSeconds() - bridgedReadingRetentionSeconds;
    QVariantMap result;
    if (stored) {
        for (auto it = stored->cbegin(); it != stored->cend(); ++it) {
            if (it.value().typeId() != QMetaType::QVariantMap)
                continue;
            const auto old = BridgedBatteryReading::fromDictionary(it.value().toMap());
            if (old && old->dateSeconds >= oldest)
                result.insert(it.key(), it.value());
        }
    }
    result.insert(deviceID, reading.dictionaryRepresentation());
    return result;
}

// Starts from the incoming dictionary, so devices known only to other machines are kept. Our entry
// goes in when theirs is missing, unreadable or strictly older: ours at 200 beats theirs at 150,
// but at equal dates theirs stays, which keeps two machines from overwriting each other in turn.
QVariantMap BatteryHealthPreference::mergeBridgedReadings(const QVariantMap& incoming, const QVariantMap& own)
{
    QVariantMap merged = incoming;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        const auto mine = BridgedBatteryReading::fromDictionary(it.value().toMap());
        if (!mine)
            continue;
        const QVariant theirsValue = incoming.value(it.key());
        const auto theirs = theirsValue.typeId() == QMetaType::QVariantMap
            ? BridgedBatteryReading::fromDictionary(theirsValue.toMap())
            : std::nullopt;
        if (!theirs || theirs->dateSeconds < mine->dateSeconds)
            merged.insert(it.key(), it.value());
    }
    return merged;
}

// Handles the two kinds of mirrored data separately, since one change may touch both. Calibration
// keys lead to a normal sync with its own ranking and notification; the bridged dictionary is
// repaired here.
void BatteryHealthPreference::onExternalChange(const QStringList& keys)
{
    static const QStringList mirroredCalibrationKeys{healthKey,  cyclesKey, nominalKey,      designKey,
                                                     originKey,  dateKey,   sourceDeviceKey, calibrationSourceProductKey};
    if (std::any_of(keys.cbegin(), keys.cend(), [](const QString& key) { return mirroredCalibrationKeys.contains(key); }))
        syncFromCloudIfNeeded();

    // With no entries of our own there is nothing to restore, and the incoming dictionary stands
    // as it is.
    if (!keys.contains(bridgedReadingsKey) || m_ownBridgedEntries.isEmpty())
        return;
    // Every machine writes the whole dictionary, so another machine's copy may
    // lack, or hold an older form of, a reading this program wrote: put ours back.
    const QVariantMap incoming = m_mirror.dictionary(bridgedReadingsKey).value_or(QVariantMap{});
    const QVariantMap merged = mergeBridgedReadings(incoming, m_ownBridgedEntries);
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) {
        // An entry that survived the merge and differs from ours has won. Ours must be forgotten,
        // or it could be put back later, once the winning entry has gone from the dictionary. With
        // ours dated 200 and theirs 250, ours is removed.
        if (merged.value(it.key()) == it.value() && m_ownBridgedEntries.value(it.key()) != it.value())
            m_ownBridgedEntries.remove(it.key()); // superseded by a later reading from elsewhere
    }
    // Writing only on a difference matters: an unconditional write would reach the other machines
    // as a new change and could set off an endless exchange.
    if (merged != incoming) {
        m_mirror.set(bridgedReadingsKey, merged);
        m_mirror.synchronize();
    }
}

} // namespace quorvel
