// The security-alert relay: this computer's alerts published at most once a
// minute per kind, other machines' alerts shown once each as critical notices.
#include "../support/FakeUserNotifier.h"
#include "RelayTestSupport.h"

#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Sync/BatteryMilestoneTransport.h"
#include "QuorvelKit/Sync/EcosystemSecurityAlertRelay.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QTemporaryDir>

using namespace quorvel;
using AlertKind = EcosystemSecurityAlertKind;

namespace {

// A fixed present that is passed to the relay's calls, so the minute and age limits are tested
// without waiting.
const Date alertNow(700000000);

// The settings and the transport are declared before the relay that is built on them, and the
// relay, declared last, is destroyed first.
struct AlertRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    InMemoryMilestoneTransport transport;
    std::shared_ptr<FakeUserNotifier> notifier = std::make_shared<FakeUserNotifier>();
    std::unique_ptr<EcosystemSecurityAlertRelay> relay;

    AlertRig() { make(); }
    // Called again, this puts a new relay over the same settings, transport and notifier, which
    // stands for a restart: what the new relay knows must come from storage.
    void make()
    {
        relay = std::make_unique<EcosystemSecurityAlertRelay>(EcosystemSecurityAlertRelay::Dependencies{
            transport, settings, QStringLiteral("LOCAL-ID"), QStringLiteral("Laptop"), nullptr, notifier});
    }
    // Gives an empty string while nothing has been published, so two readings can be compared to
    // tell whether a call wrote.
    QString ownEntry() const { return transport.storage.value(QStringLiteral("security_alert_LOCAL-ID")); }
};

// The same JSON text form that a relay leaves in the transport, used to place another machine's
// alert there by hand.
QString jsonOf(const EcosystemSecurityAlertEvent& event)
{
    return QString::fromUtf8(QJsonDocument(event.toJson()).toJson());
}

} // namespace

TEST(SecurityAlertRelay, PublishingKeepsAMinuteBetweenAlertsOfOneKind)
{
    struct Case {
        const char* name;
        AlertKind second;
        double after; // seconds after the first
        bool published;
    };
    // The gap counts as enough from exactly 60 s. An alert dated 120 s earlier gives a gap of
    // -120, which is below 60 and is refused too; the kinds are timed separately, so another one
    // passes after half a second.
    const Case cases[] = {
        {"same kind 59 s later", AlertKind::cameraAccess, 59, false},
        {"same kind 60 s later", AlertKind::cameraAccess, 60, true},
        {"another kind at once", AlertKind::vpnDisconnected, 0.5, true},
        {"same kind dated before the first", AlertKind::cameraAccess, -120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlertRig rig;
        const auto first = rig.relay->publishLocalAlert(AlertKind::cameraAccess, QStringLiteral("Camera in use"),
                                                        QStringLiteral("zoom"), alertNow);
        ASSERT_TRUE(first);
        const QString entryAfterFirst = rig.ownEntry();
        // The first alert in this loop is a camera alert at alertNow, so c.after is the full
        // distance between the two.
        const auto second = rig.relay->publishLocalAlert(c.second, QStringLiteral("Second"), QStringLiteral("detail"),
                                                         alertNow.addingSeconds(c.after));
        EXPECT_EQ(second.has_value(), c.published);
        EXPECT_EQ(rig.ownEntry() != entryAfterFirst, c.published) << "a refused alert writes nothing";
        // After a refusal the last published alert must still be the first one, not the one that
        // was turned down.
        EXPECT_EQ(rig.relay->lastPublishedAlert(), c.published ? second : first);
    }

    AlertRig rig;
    const auto event = rig.relay->publishLocalAlert(AlertKind::highSwapUsage, QStringLiteral("Swap"), QStringLiteral("6 GB"), alertNow);
    ASSERT_TRUE(event);
    // Reading the stored text back must give an event equal to the returned one, so no field may
    // be lost in the JSON.
    EXPECT_EQ(EcosystemSecurityAlertEvent::fromJson(QJsonDocument::fromJson(rig.ownEntry().toUtf8()).object()), *event);
    EXPECT_EQ(event->sourceDeviceID, QStringLiteral("LOCAL-ID"));
    EXPECT_EQ(event->id, event->id.toUpper());
    // Publishing puts the id in the seen list, so ingest() would treat the alert as already
    // handled.
    EXPECT_EQ(rig.relay->seenEventIDs(), QStringList{event->id}) << "its own alert never comes back";
}

TEST(SecurityAlertRelay, SwitchedOffItNeitherPublishesNorTakesIn)
{
    AlertRig rig;
    rig.relay->setEnabled(false);
    EXPECT_FALSE(rig.relay->publishLocalAlert(AlertKind::cameraAccess, QStringLiteral("t"), QStringLiteral("d"), alertNow));
    const auto event = test::securityEvent("S1", "D2", "Desk", alertNow);
    EXPECT_FALSE(rig.relay->ingest(event, alertNow));
    // The event is placed in another machine's slot, where a relay that is switched on would find
    // it and take it in.
    rig.transport.storage.insert(QStringLiteral("security_alert_D2"), jsonOf(event));
    rig.relay->ingestRemoteEvents(alertNow);
    EXPECT_TRUE(rig.relay->seenEventIDs().isEmpty());
    EXPECT_TRUE(rig.notifier->delivered.isEmpty());
    // The one entry is the D2 alert inserted by hand, which shows that the refused publish wrote
    // nothing.
    EXPECT_TRUE(rig.transport.storage.size() == 1);

    // The switch is stored on every assignment; a fresh install reads as on.
    EXPECT_FALSE(rig.settings.boolValue(QStringLiteral("quorvel_ecosystem_security_alerts_enabled_v1")));
    rig.relay->setEnabled(true);
    // The repeated assignment does not change the value, and the stored setting must still read as
    // on afterwards.
    rig.relay->setEnabled(true);
    EXPECT_TRUE(rig.settings.boolValue(QStringLiteral("quorvel_ecosystem_security_alerts_enabled_v1")));
    AlertRig fresh;
    EXPECT_TRUE(fresh.relay->isEnabled());
}

TEST(SecurityAlertRelay, IngestFiltersByOwnIdSeenListAndAgeWindow)
{
    struct Case {
        const char* name;
        QString deviceID;
        QString deviceName;
        double ageSeconds;
        bool accepted;
    };
    // Age counts backwards from alertNow, so -299 means an event dated 299 s in the future. An age
    // of 900 s is still accepted and 901 s is not; ahead of time, 299 s passes and 301 s fails.
    // Identity is decided by the device id, so a shared name does not matter.
    const Case cases[] = {
        {"another machine", "D2", "Desk", 30, true},
        {"this machine's id", "LOCAL-ID", "Desk", 30, false},
        {"another machine with our name is heard", "D2", "Laptop", 30, true},
        {"900 s old", "D2", "Desk", 900, true},
        {"901 s old", "D2", "Desk", 901, false},
        {"299 s ahead", "D2", "Desk", -299, true},
        {"301 s ahead", "D2", "Desk", -301, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlertRig rig;
        // Subtracting the age turns 900 into a date 900 s before alertNow and -301 into one 301 s
        // after it.
        const auto event = test::securityEvent(QStringLiteral("S-") + QLatin1String(c.name), c.deviceID, c.deviceName,
                                               alertNow.addingSeconds(-c.ageSeconds));
        EXPECT_EQ(rig.relay->ingest(event, alertNow), c.accepted);
        EXPECT_EQ(rig.relay->lastReceivedAlert().has_value(), c.accepted);
        // Holds for both kinds of case: an accepted event is now in the seen list, and a refused
        // one still fails for its first reason.
        EXPECT_FALSE(rig.relay->ingest(event, alertNow)) << "a second delivery is refused";
        EXPECT_EQ(rig.notifier->delivered.size(), c.accepted ? 1 : 0);
    }
}

TEST(SecurityAlertRelay, TheSeenListKeepsTheNewest48)
{
    AlertRig rig;
    QStringList ids;
    // 49 ids, S0 to S48, are one more than the list holds, so S0 drops out and mid(1) is S1 to
    // S48. The events share one date, so it is the order of arrival that decides which id goes.
    for (int i = 0; i < 49; ++i) {
        ids.append(QStringLiteral("S%1").arg(i));
        ASSERT_TRUE(rig.relay->ingest(test::securityEvent(ids.last(), "D2", "Desk", alertNow), alertNow));
    }
    EXPECT_EQ(rig.relay->seenEventIDs(), ids.mid(1));
    EXPECT_EQ(rig.settings.stringList(QStringLiteral("quorvel_ecosystem_security_seen_ids_v1")), ids.mid(1));
    // The new relay has received nothing itself, so its list can come only from the settings.
    rig.make();
    EXPECT_EQ(rig.relay->seenEventIDs(), ids.mid(1));
}

TEST(SecurityAlertRelay, OneAlertByPushAndByStoreIsACriticalNoticeShownOnce)
{
    AlertRig rig;
    const auto event = test::securityEvent("S1", "D2", "Desk", alertNow);
    // This is the delivery by push. The same event is then put in the store, and its id in the
    // seen list keeps it from being shown again.
    EXPECT_TRUE(rig.relay->ingest(event, alertNow));
    rig.transport.storage.insert(QStringLiteral("security_alert_D2"), jsonOf(event));
    // Valid JSON that lacks the other fields of an alert; it must be passed over without stopping
    // the rest of the pass.
    rig.transport.storage.insert(QStringLiteral("security_alert_D3"), QStringLiteral("{\"id\": \"x\"}"));
    // Our own slot is skipped, even holding another machine's valid alert.
    rig.transport.storage.insert(QStringLiteral("security_alert_LOCAL-ID"), jsonOf(test::securityEvent("S2", "D4", "Other", alertNow)));
    rig.relay->ingestRemoteEvents(alertNow);
    ASSERT_EQ(rig.notifier->delivered.size(), 1);
    const UserNotificationRequest& shown = rig.notifier->delivered[0];
    // The identifier is built from the event id, the thread from the sending device's id, so
    // notices of one machine share a thread.
    EXPECT_EQ(shown.identifier, QStringLiteral("sec_alert_S1"));
    EXPECT_EQ(shown.title, QStringLiteral("Desk: Camera in use"));
    EXPECT_EQ(shown.body, QStringLiteral("zoom started using the camera."));
    EXPECT_TRUE(shown.critical);
    EXPECT_EQ(shown.categoryIdentifier, QStringLiteral("QUORVEL_SECURITY_ALERT"));
    EXPECT_EQ(shown.threadIdentifier, QStringLiteral("quorvel.security.D2"));
    EXPECT_TRUE(shown.playsDefaultSound);
}

TEST(SecurityAlertRelay, AnotherMachinesTextsAreShownAsShortPlainText)
{
    AlertRig rig;
    // Carriage return and line feed each become a space, which gives the two spaces expected after
    // Desk, and the direction mark U+200F is dropped. The markup stays as plain characters.
    EcosystemSecurityAlertEvent event = test::securityEvent("S1", "D2", QStringLiteral("Desk\r\n<i>PC</i>\u200F"), alertNow);
    event.title = QStringLiteral("Camera\tin use") + QString(300, QLatin1Char('!'));
    event.detail = QStringLiteral("line one\nline two\x07") + QString(1000, QLatin1Char('d'));
    ASSERT_TRUE(rig.relay->ingest(event, alertNow));
    const UserNotificationRequest& shown = rig.notifier->delivered.at(0);
    EXPECT_TRUE(shown.title.startsWith(QLatin1String("Desk  <i>PC</i>: Camera in use!!"))) << shown.title.toStdString();
    // At most 64 characters of device name, 2 for the colon and space, and 120 of title: 186 in
    // all.
    EXPECT_LE(shown.title.size(), 64 + 2 + 120);
    EXPECT_TRUE(shown.body.startsWith(QLatin1String("line one\nline two"))) << "line breaks stay in the detail";
    EXPECT_FALSE(shown.body.contains(QChar(0x07)));
    EXPECT_LE(shown.body.size(), 400);
    // The detail is over 1000 characters long, so it is cut, and the ellipsis that marks the cut
    // has to fit within the 400.
    EXPECT_TRUE(shown.body.endsWith(QChar(0x2026)));
}
