/*
 * Tests the battery calibration that is kept in local settings and copied to a key-value mirror
 * shared with other writers. CalibrationFixture joins temporary settings, a fake mirror and a
 * private notification centre, and counts the updates that are posted. Writing is tested first:
 * clamping, what counts as a calibration, and when a system reading is worth storing. The tests
 * then turn to the way back, where the source, the origin, the date and the soundness of the
 * mirrored values decide whether they replace the local ones. The last tests cover getters, reset
 * and changes that arrive while the object is alive.
 */
#include "QuorvelKit/Care/BatteryHealthPreference.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUuid>

#include <memory>

using namespace quorvel;
using Origin = BatteryCalibrationOrigin;
using Pref = BatteryHealthPreference;

namespace {

// A fixed whole second, so dates compare exactly after passing through a date-time in the settings
// or a number of seconds in the mirror.
const Date calibrationNow = Date::fromUnixSeconds(1'700'000'000);

// Battery care over temporary settings, an in-memory mirror and a private
// notification centre that counts the update notifications.
struct CalibrationFixture {
    // The order of the members matters. The folder has to exist before the settings file is opened
    // in it, and the preference is built from the settings, mirror and notification centre above
    // it. Destruction runs the other way, so the preference goes first and the folder last.
    QTemporaryDir folder;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>(folder.filePath("quorvel.conf"));
    FakeCloudKeyValueStore mirror;
    NotificationCenter notifications;
    Pref preference{*settings, mirror, notifications, [] { return calibrationNow; }};
    int updates = 0;

    CalibrationFixture()
    {
        // The callback holds a pointer to this fixture, so the fixture has to stay where it was
        // built; the tests create it as a local and never copy or move it.
        notifications.observe(QString::fromLatin1(Pref::didUpdateNotification), &notifications,
                              [this](const QVariantMap& info) {
                                  // The notification carries no data, so a receiver has to ask the
                                  // preference for the new values.
                                  EXPECT_TRUE(info.isEmpty());
                                  ++updates;
                              });
    }

    // Stores a local calibration directly, as an earlier run left it.
    void storeLocal(Origin origin, double health, qint64 cycles, Date date)
    {
        // Writing past the preference posts no update and leaves the mirror alone, so the counters
        // of a test still start at zero.
        settings->setValue(Pref::healthKey, health);
        settings->setValue(Pref::cyclesKey, QVariant::fromValue<qlonglong>(cycles));
        settings->setValue(Pref::originKey, rawValue(origin));
        settings->setValue(Pref::dateKey, date.toDateTime());
    }
    // Fills the mirror as a writer of this installation would have.
    void storeMirror(Origin origin, const QVariant& health, const QVariant& cycles, double dateSeconds)
    {
        mirror.set(Pref::healthKey, health);
        mirror.set(Pref::cyclesKey, cycles);
        mirror.set(Pref::originKey, rawValue(origin));
        // The mirror keeps the date as Unix seconds, whereas the settings keep a date-time. The
        // fraction survives here, which the test of differences below a millisecond relies on.
        mirror.set(Pref::dateKey, dateSeconds);
        // Marks the values as this installation's own; under a foreign id they would be refused
        // before origin and date are looked at.
        mirror.set(Pref::sourceDeviceKey, Pref::batteryInstallID(*settings));
    }
};

} // namespace

TEST(BatteryHealthPreference, SaveClampsAndWritesBothStores)
{
    struct Case {
        double health;
        qint64 cycles;
        double storedHealth;
        qint64 storedCycles;
    };
    // Health is held between 1 and 100 and cycles between 0 and 10000: 0 and -5 are stored as 1
    // and 0, 150 and 20000 as 100 and 10000, and the last row passes unchanged. Each row gets a
    // new fixture, so the counts below belong to a single save.
    for (const Case& c : {Case{0, -5, 1, 0}, Case{150, 20'000, 100, 10'000}, Case{87.5, 312, 87.5, 312}}) {
        CalibrationFixture f;
        // The fifth argument marks an import from analytics and decides the origin that is stored.
        f.preference.save(c.health, c.cycles, 3100, 3500, true, calibrationNow);

        EXPECT_EQ(f.settings->doubleValue(Pref::healthKey), c.storedHealth);
        EXPECT_EQ(f.settings->integer(Pref::cyclesKey), c.storedCycles);
        EXPECT_EQ(f.mirror.object(Pref::healthKey), QVariant(c.storedHealth));
        EXPECT_EQ(f.mirror.object(Pref::cyclesKey), QVariant::fromValue<qlonglong>(c.storedCycles));
        EXPECT_EQ(f.mirror.object(Pref::nominalKey), QVariant::fromValue<qlonglong>(3100));
        EXPECT_EQ(f.mirror.object(Pref::designKey), QVariant::fromValue<qlonglong>(3500));
        EXPECT_EQ(f.settings->string(Pref::originKey), QStringLiteral("analytics"));
        EXPECT_EQ(f.settings->object(Pref::dateKey).toDateTime(), calibrationNow.toDateTime());
        EXPECT_EQ(f.mirror.string(Pref::originKey), QStringLiteral("analytics"));
        // Both stores hold the same moment in different forms, a date-time locally and seconds in
        // the mirror.
        EXPECT_EQ(f.mirror.number(Pref::dateKey), calibrationNow.unixSeconds());
        EXPECT_EQ(f.mirror.string(Pref::sourceDeviceKey), Pref::batteryInstallID(*f.settings));
        // However many keys one save writes, the mirror is synchronised once and one update is
        // posted.
        EXPECT_EQ(f.mirror.synchronizeCount(), 1);
        EXPECT_EQ(f.updates, 1);
        // The source device belongs to the mirror only; locally it would say nothing, since the
        // settings are this installation's own.
        EXPECT_FALSE(f.settings->hasStoredValue(Pref::sourceDeviceKey));
    }
}

TEST(BatteryHealthPreference, DesignCapacityAloneIsNoCalibration)
{
    CalibrationFixture f;
    // Left in the mirror by an earlier writer. It must still be there at the end, which shows that
    // this save did not count as a calibration.
    f.mirror.set(Pref::calibrationSourceProductKey, QStringLiteral("iPhone17,1"));
    // Only the design capacity holds a value here. It is stored in both places, but it says
    // nothing about the battery's present state, so no origin, date or source device is written
    // and no update is posted.
    f.preference.save(std::nullopt, std::nullopt, 0, 3500, false, calibrationNow);

    EXPECT_EQ(f.settings->integer(Pref::designKey), 3500);
    EXPECT_EQ(f.mirror.object(Pref::designKey), QVariant::fromValue<qlonglong>(3500));
    EXPECT_FALSE(f.settings->hasStoredValue(Pref::nominalKey)); // 0 counts as not given
    EXPECT_FALSE(f.settings->hasStoredValue(Pref::originKey));
    EXPECT_FALSE(f.settings->hasStoredValue(Pref::dateKey));
    EXPECT_FALSE(f.mirror.object(Pref::sourceDeviceKey).isValid());
    EXPECT_TRUE(f.mirror.string(Pref::calibrationSourceProductKey)); // only a real write drops it
    EXPECT_EQ(f.mirror.synchronizeCount(), 0);
    EXPECT_EQ(f.updates, 0);
}

TEST(BatteryHealthPreference, SystemReadingIsWrittenOnlyWhenItChanged)
{
    struct Case {
        const char* name;
        Origin storedOrigin;
        double health;
        bool writes;
    };
    // The stored figures are 90.0 percent and 300 cycles. The tolerance for health lies between
    // 0.04 and 0.06 points, so 90.04 counts as the same reading and 90.06 as a new one. Under a
    // manual or analytics origin the equal value 90.0 is written all the same, because the origin
    // has to become system.
    const QList<Case> cases{
        {"same system reading", Origin::system, 90.0, false},
        {"health 0.04 off", Origin::system, 90.04, false},
        {"health 0.06 off", Origin::system, 90.06, true},
        {"over a manual calibration", Origin::manual, 90.0, true},
        {"over an analytics import", Origin::analytics, 90.0, true},
    };
    for (const Case& c : cases) {
        CalibrationFixture f;
        f.storeLocal(c.storedOrigin, 90.0, 300, calibrationNow.addingSeconds(-100));
        // Matches the 3000 passed below, so health and origin are the only things that can make a
        // row count as changed.
        f.settings->setValue(Pref::nominalKey, QVariant::fromValue<qlonglong>(3000));
        // The writes are judged by the difference from this count, so it has to be taken before
        // the call.
        const int setsBefore = f.mirror.setCount();

        EXPECT_EQ(f.preference.saveSystemReadingIfChanged(c.health, 300, 3000, std::nullopt, *f.settings, true,
                                                          calibrationNow),
                  c.writes)
            << c.name;
        EXPECT_EQ(f.updates, c.writes ? 1 : 0) << c.name;
        EXPECT_EQ(f.mirror.setCount() > setsBefore, c.writes) << c.name;
        // A skipped reading must leave the stored origin as it was, and a written one replaces it
        // whatever it was before.
        EXPECT_EQ(f.settings->string(Pref::originKey), c.writes ? QStringLiteral("system") : rawValue(c.storedOrigin))
            << c.name;
        if (c.writes) {
            EXPECT_EQ(f.mirror.string(Pref::originKey), QStringLiteral("system")) << c.name;
            EXPECT_EQ(f.settings->object(Pref::dateKey).toDateTime(), calibrationNow.toDateTime()) << c.name;
        }
    }

    // A changed nominal capacity alone is a change; without mirroring the
    // settings change, the mirror stays untouched and the update is still posted.
    CalibrationFixture f;
    f.storeLocal(Origin::system, 90.0, 300, calibrationNow);
    // Health and cycles equal the stored ones, so the 2900 is the only difference. The argument
    // after the settings turns mirroring off.
    EXPECT_TRUE(f.preference.saveSystemReadingIfChanged(90.0, 300, 2900, std::nullopt, *f.settings, false,
                                                        calibrationNow));
    EXPECT_EQ(f.settings->integer(Pref::nominalKey), 2900);
    EXPECT_EQ(f.mirror.setCount(), 0);
    EXPECT_EQ(f.updates, 1);
    // A nominal capacity of 0 counts as not given, which leaves the design capacity, and that
    // alone is no reading. Nothing is written even with mirroring on.
    EXPECT_FALSE(f.preference.saveSystemReadingIfChanged(std::nullopt, std::nullopt, 0, 3000, *f.settings, true,
                                                         calibrationNow));
}

TEST(BatteryHealthPreference, MirrorOfAnotherInstallationIsNeverApplied)
{
    // The fixture has no local calibration in these rows, so origin and date cannot hold the
    // mirror back and only its source decides.
    struct Case {
        const char* name;
        std::optional<QString> sourceDevice; // "self": this installation's id
        std::optional<QString> sourceProduct;
        bool applied;
    };
    // A foreign device id blocks the mirror, but a missing id does not. The last row is the
    // exception to the block: with a source product named beside the foreign id, the values are
    // applied.
    const QList<Case> cases{
        {"other installation", QStringLiteral("OTHER-INSTALL"), std::nullopt, false},
        {"this installation", QStringLiteral("self"), std::nullopt, true},
        {"no source at all", std::nullopt, std::nullopt, true},
        {"source product", QStringLiteral("OTHER-INSTALL"), QStringLiteral("iPhone17,1"), true},
    };
    for (const Case& c : cases) {
        CalibrationFixture f;
        f.mirror.set(Pref::healthKey, 84.0);
        f.mirror.set(Pref::originKey, QStringLiteral("system"));
        f.mirror.set(Pref::dateKey, calibrationNow.unixSeconds());
        // The id belongs to the fixture's own settings, so the table can only hold a placeholder
        // that is replaced here.
        if (c.sourceDevice)
            f.mirror.set(Pref::sourceDeviceKey,
                         *c.sourceDevice == "self" ? Pref::batteryInstallID(*f.settings) : *c.sourceDevice);
        if (c.sourceProduct)
            f.mirror.set(Pref::calibrationSourceProductKey, *c.sourceProduct);

        // No sync is called before this. Asking for the health is enough to bring in the mirrored
        // values, and the update that is counted next comes from this getter.
        EXPECT_EQ(f.preference.calibratedHealth(), c.applied ? std::optional<double>(84.0) : std::nullopt) << c.name;
        EXPECT_EQ(f.updates, c.applied ? 1 : 0) << c.name;
        if (c.applied) {
            EXPECT_EQ(f.preference.origin(), Origin::system) << c.name;
            EXPECT_EQ(f.preference.calibrationDate()->toDateTime(), calibrationNow.toDateTime()) << c.name;
        }
    }
}

// Whether one side comes from the system is decided first, and the date matters only after that. A
// system reading replaces a manual one even when it is 60 seconds older, and a manual or analytics
// value does not replace a system reading even when it is newer. Between two manual values the
// later one wins.
TEST(BatteryHealthPreference, ApplyDecidesByOriginAndDate)
{
    const Date localDate = calibrationNow;
    struct Case {
        const char* name;
        std::optional<Origin> localOrigin; // absent: nothing stored locally
        Origin mirrorOrigin;
        double mirrorHealth;
        // Added to the local date in seconds. An offset of 0.0009 is nine tenths of a millisecond
        // and does not count as later, so a rounding difference between the two date forms cannot
        // trigger a copy.
        double mirrorDateOffset; // seconds after the local date
        bool applied;
    };
    const QList<Case> cases{
        {"newer manual over system", Origin::system, Origin::manual, 70, 60, false},
        {"newer system over manual", Origin::manual, Origin::system, 70, 60, true},
        {"newer manual over manual", Origin::manual, Origin::manual, 70, 60, true},
        {"older analytics over system", Origin::system, Origin::analytics, 70, -60, false},
        {"older system over manual", Origin::manual, Origin::system, 70, -60, true},
        {"older manual over manual", Origin::manual, Origin::manual, 70, -60, false},
        {"under a millisecond later", Origin::manual, Origin::manual, 70, 0.0009, false},
        {"same values, not newer", Origin::system, Origin::system, 90.005, 0, false},
        {"nothing stored locally", std::nullopt, Origin::manual, 70, -60, true},
    };
    for (const Case& c : cases) {
        CalibrationFixture f;
        if (c.localOrigin)
            f.storeLocal(*c.localOrigin, 90.0, 300, localDate);
        // The cycles equal the local 300 and the device id is this installation's own, so health,
        // origin and date are what separates the rows.
        f.storeMirror(c.mirrorOrigin, c.mirrorHealth, QVariant::fromValue<qlonglong>(300),
                      localDate.unixSeconds() + c.mirrorDateOffset);

        // The return value tells whether the mirror was applied, and it has to agree with the
        // posted update and the stored health.
        EXPECT_EQ(f.preference.syncFromCloudIfNeeded(), c.applied) << c.name;
        EXPECT_EQ(f.updates, c.applied ? 1 : 0) << c.name;
        // In the rows that are refused, the 90.0 written by storeLocal must still be there. The
        // row without local values is an applied one, so it does not reach that branch.
        EXPECT_EQ(f.settings->doubleValue(Pref::healthKey), c.applied ? c.mirrorHealth : 90.0) << c.name;
        if (c.applied) {
            EXPECT_EQ(f.settings->string(Pref::originKey), rawValue(c.mirrorOrigin)) << c.name;
        }
    }
}

TEST(BatteryHealthPreference, DamagedMirrorValuesNeverReachTheSettings)
{
    struct Case {
        const char* name;
        QVariant health;
        QVariant cycles;
        std::optional<double> health_;
        std::optional<qint64> cycles_;
    };
    // Each value is judged on its own, so a damaged health of 500 does not take the good 310
    // cycles with it. Unlike save, reading the mirror does not clamp: 500 is not turned into 100,
    // nor 99999 into 10000, and 12.5 cycles are not cut to 12. Such values come back as absent.
    const QList<Case> cases{
        {"health above 100", 500.0, QVariant::fromValue<qlonglong>(310), std::nullopt, 310},
        {"cycles as text", 80.0, QStringLiteral("abc"), 80.0, std::nullopt},
        {"cycles beyond range", 80.0, QVariant::fromValue<qlonglong>(99'999), 80.0, std::nullopt},
        {"negative cycles", 80.0, QVariant::fromValue<qlonglong>(-3), 80.0, std::nullopt},
        {"fractional cycles", 80.0, 12.5, 80.0, std::nullopt},
    };
    for (const Case& c : cases) {
        // The fixture lives only inside the lambda, and the snapshot is returned by value and
        // outlives it.
        const auto snapshot = [&] {
            CalibrationFixture f;
            f.storeMirror(Origin::system, c.health, c.cycles, calibrationNow.unixSeconds());
            return Pref::mirroredSnapshot(f.mirror);
        }();
        EXPECT_EQ(snapshot.health, c.health_) << c.name;
        EXPECT_EQ(snapshot.cycleCount, c.cycles_) << c.name;
    }

    // A newer mirror whose values are all damaged leaves a good local calibration alone.
    CalibrationFixture f;
    f.storeLocal(Origin::manual, 90.0, 300, calibrationNow);
    // By origin and by date this mirror would win, being a system reading 60 seconds later than a
    // manual one. Only the lack of a usable value keeps it out.
    f.storeMirror(Origin::system, 500.0, QStringLiteral("abc"), calibrationNow.unixSeconds() + 60);
    EXPECT_FALSE(f.preference.syncFromCloudIfNeeded());
    EXPECT_EQ(f.preference.calibratedHealth(), 90.0);
    EXPECT_EQ(f.preference.calibratedCycleCount(), 300);
    EXPECT_EQ(f.updates, 0);
}

TEST(BatteryHealthPreference, GettersAndReset)
{
    CalibrationFixture f;
    // With nothing stored the origin reads as manual, so it cannot tell whether a calibration
    // exists; isCalibrated does that.
    EXPECT_EQ(f.preference.origin(), Origin::manual);
    EXPECT_FALSE(f.preference.isFromAnalytics());
    EXPECT_FALSE(f.preference.isCalibrated());
    EXPECT_FALSE(f.preference.calibrationDate());

    f.preference.saveSystemReading(88.0, 120, 2800, 3200, calibrationNow);
    EXPECT_EQ(f.preference.origin(), Origin::system);
    // True for a system reading as well, not only for an imported analytics log.
    EXPECT_TRUE(f.preference.isFromAnalytics());
    EXPECT_TRUE(f.preference.isCalibrated());
    EXPECT_EQ(f.preference.calibratedHealth(), 88.0);
    EXPECT_EQ(f.preference.calibratedCycleCount(), 120);
    EXPECT_EQ(f.preference.storedNominalCapacity(), 2800);
    EXPECT_EQ(f.preference.storedDesignCapacity(), 3200);

    // Values read back from the file on disk (as text) read the same.
    f.settings = std::make_unique<Settings>(f.folder.filePath("quorvel.conf"));
    // Built on the reopened settings but on the same mirror and notification centre, so the
    // fixture goes on counting the updates it posts.
    Pref reread(*f.settings, f.mirror, f.notifications, [] { return calibrationNow; });
    EXPECT_EQ(reread.calibratedHealth(), 88.0);
    EXPECT_EQ(reread.calibratedCycleCount(), 120);
    EXPECT_EQ(reread.calibrationDate()->toDateTime(), calibrationNow.toDateTime());
    EXPECT_EQ(reread.origin(), Origin::system);

    const QString installID = Pref::batteryInstallID(*f.settings);
    // An upper-case UUID without braces survives this round trip unchanged. Text that is no UUID
    // would parse to the null UUID and come back different.
    EXPECT_EQ(QUuid::fromString(installID).toString(QUuid::WithoutBraces).toUpper(), installID);
    const int updatesBefore = f.updates;
    // Clears the calibration in both stores, together with the mirror's source device, and posts
    // one update. The installation id is kept, because the mirrored values are matched against it.
    reread.reset();
    EXPECT_EQ(f.updates, updatesBefore + 1);
    EXPECT_FALSE(reread.isCalibrated());
    EXPECT_FALSE(f.mirror.object(Pref::healthKey).isValid());
    EXPECT_FALSE(f.mirror.object(Pref::sourceDeviceKey).isValid());
    EXPECT_EQ(Pref::batteryInstallID(*f.settings), installID);

    // Health alone is enough for a calibration, so the mirror is marked with a source again, and
    // with the same id as before the reset.
    reread.save(75.0, std::nullopt, std::nullopt, std::nullopt, false, calibrationNow);
    EXPECT_EQ(f.mirror.string(Pref::sourceDeviceKey), installID);
}

TEST(BatteryHealthPreference, OtherWritersChangesArePulledInAsTheyArrive)
{
    CalibrationFixture f;
    f.storeLocal(Origin::manual, 90.0, 300, calibrationNow);
    // The other program of this installation mirrors a newer system reading.
    f.mirror.receiveExternalChange(Pref::sourceDeviceKey, Pref::batteryInstallID(*f.settings));
    // The keys arrive one at a time, with health last. By then the origin and the later date are
    // in place, so the 86.0 is judged as a newer system reading of this installation.
    f.mirror.receiveExternalChange(Pref::originKey, QStringLiteral("system"));
    f.mirror.receiveExternalChange(Pref::dateKey, calibrationNow.unixSeconds() + 30);
    f.mirror.receiveExternalChange(Pref::healthKey, 86.0);
    // Read straight from the settings, with no getter or sync called before, so the value can only
    // have come in through the mirror's change itself.
    EXPECT_EQ(f.settings->doubleValue(Pref::healthKey), 86.0);
    EXPECT_EQ(f.settings->string(Pref::originKey), QStringLiteral("system"));
    // How many of the arriving keys lead to an update of their own is left open; at least one has
    // to.
    EXPECT_GE(f.updates, 1);

    // Another installation's calibration arriving changes nothing here.
    const int updatesBefore = f.updates;
    // The foreign id has to arrive first. Until it does, the mirror still counts as this
    // installation's own and the 50.0 would be taken in.
    f.mirror.receiveExternalChange(Pref::sourceDeviceKey, QStringLiteral("OTHER-INSTALL"));
    f.mirror.receiveExternalChange(Pref::healthKey, 50.0);
    // The origin is still system and the date is now 60 seconds past the one applied before, so
    // the device id is the only reason left for refusing these values.
    f.mirror.receiveExternalChange(Pref::dateKey, calibrationNow.unixSeconds() + 90);
    EXPECT_EQ(f.settings->doubleValue(Pref::healthKey), 86.0);
    EXPECT_EQ(f.updates, updatesBefore);
}
