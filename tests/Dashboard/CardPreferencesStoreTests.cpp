// The cards' preferences and order: defaults, write-through, the stored order,
// and the mirror in the shared key-value store.
#include "tests/Dashboard/DashboardFixture.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QSignalSpy>

using namespace quorvel;
using namespace quorvel::test;

// A store with nothing saved has to answer from the defaults without saving them. The network card
// is the odd one out: it offers no styles, so its style is empty where the processor has the ring.
TEST(CardPreferencesStore, FreshInstallGivesEachKindItsDefaultsAndTheDeclaredOrder)
{
    DashboardFixture f;
    const CardPreferences network = f.store->preferences(MetricKind::network);
    EXPECT_EQ(network, CardPreferences::defaults(MetricKind::network));
    EXPECT_FALSE(network.graphStyle);
    EXPECT_EQ(network.threshold, ThresholdSetting::automatic);
    EXPECT_EQ(f.store->preferences(MetricKind::cpu).graphStyle, GraphStyle::ring);
    EXPECT_EQ(f.store->dashboardOrder(),
              (QList<MetricKind>{MetricKind::cpu, MetricKind::memory, MetricKind::disk, MetricKind::network, MetricKind::battery}));
    // Reading writes nothing.
    EXPECT_FALSE(f.settings->hasStoredValue(CardPreferencesStore::key(MetricKind::cpu)));
}

// The order is repaired on reading, so whatever was stored, each card appears exactly once. Known
// names keep their stored order, unknown ones are dropped, and missing cards follow in declared
// order: battery, cpu, toaster becomes battery, cpu, memory, disk, network.
TEST(CardPreferencesStore, StoredOrderKeepsKnownNamesAndAppendsTheRest)
{
    struct Case {
        const char* name;
        QVariant stored;
        QList<MetricKind> expected;
    };
    const auto all = allCases<MetricKind>();
    // A lone string counts as a list of one. Values that name no card, such as numbers, leave
    // nothing to keep and give the full declared order. A repeated name keeps its first place, so
    // disk, network, disk starts with disk.
    const Case cases[] = {
        {"absent", QVariant(), all},
        {"battery, cpu and a stranger", QStringList{"battery", "cpu", "toaster"},
         {MetricKind::battery, MetricKind::cpu, MetricKind::memory, MetricKind::disk, MetricKind::network}},
        {"a single name read back as text", QStringLiteral("network"),
         {MetricKind::network, MetricKind::cpu, MetricKind::memory, MetricKind::disk, MetricKind::battery}},
        {"not strings", QVariantList{1, 2}, all},
        {"a number", 7, all},
        {"a name twice is listed once", QStringList{"disk", "network", "disk"},
         {MetricKind::disk, MetricKind::network, MetricKind::cpu, MetricKind::memory, MetricKind::battery}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardPreferencesStore::normalizedOrder(c.stored), c.expected) << c.name;
}

// The settings are read directly after each change with no saving step between, and a second store
// opened afterwards must find the same values.
TEST(CardPreferencesStore, ChangesAreWrittenThroughAtOnceAndSurviveARestart)
{
    DashboardFixture f;
    QSignalSpy changed(f.store.get(), &CardPreferencesStore::preferencesChanged);
    f.setPreferences(MetricKind::disk, [](CardPreferences& p) {
        p.colorTheme = ColorTheme::forest;
        p.graphStyle = GraphStyle::liquidWave;
        p.isVisible = false;
    });
    // Three members changed in one edit are announced once, not once for each member.
    EXPECT_EQ(changed.count(), 1);
    const std::optional<QByteArray> stored = f.settings->data(CardPreferencesStore::key(MetricKind::disk));
    ASSERT_TRUE(stored);
    EXPECT_EQ(QJsonDocument::fromJson(*stored).object().value(QStringLiteral("graphStyle")).toString(), QStringLiteral("liquidWave"));

    // An unchanged value is written again.
    f.settings->remove(CardPreferencesStore::key(MetricKind::disk));
    // The settings entry was removed just before, but the store still holds the card in memory.
    // Handing the same value back must bring the entry back, so update may not skip the write
    // because nothing changed.
    f.store->update(f.store->preferences(MetricKind::disk), MetricKind::disk);
    EXPECT_TRUE(f.settings->data(CardPreferencesStore::key(MetricKind::disk)));

    QSignalSpy reordered(f.store.get(), &CardPreferencesStore::dashboardOrderChanged);
    const QList<MetricKind> order{MetricKind::battery, MetricKind::cpu, MetricKind::memory, MetricKind::disk, MetricKind::network};
    f.store->setDashboardOrder(order);
    f.store->setDashboardOrder(order);
    EXPECT_EQ(reordered.count(), 1);  // told only of a real change

    auto restarted = f.reopened();
    EXPECT_EQ(restarted.store->dashboardOrder(), order);
    EXPECT_EQ(restarted.store->preferences(MetricKind::disk).colorTheme, ColorTheme::forest);
    EXPECT_FALSE(restarted.store->preferences(MetricKind::disk).isVisible);
    // The order is stored as card names, not as positions. That is what lets an unknown name be
    // dropped when it is read.
    EXPECT_EQ(restarted.settings->stringList(CardPreferencesStore::dashboardOrderKey()),
              (QStringList{"battery", "cpu", "memory", "disk", "network"}));
}

// The text is valid JSON but incomplete. Such a record is rejected as a whole: the card gets all
// its defaults, and even the readable ocean theme is not taken over.
TEST(CardPreferencesStore, UnreadableStoredJsonFallsBackToDefaultsUntilTheNextWrite)
{
    DashboardFixture f;
    f.settings->setValue(CardPreferencesStore::key(MetricKind::memory), QByteArray("{\"colorTheme\":\"ocean\"}"));  // lacks required members
    auto restarted = f.reopened();
    EXPECT_EQ(restarted.store->preferences(MetricKind::memory), CardPreferences::defaults(MetricKind::memory));
    // Falling back happens in memory only. The stored bytes stay as they were, so merely opening
    // the store loses nothing.
    EXPECT_EQ(restarted.settings->data(CardPreferencesStore::key(MetricKind::memory)), QByteArray("{\"colorTheme\":\"ocean\"}"));
}

// This follows one store through sign-in, sharing, and copies from elsewhere. A copy is adopted
// only if both sides share: the incoming record must have sharing on, and so must the card here.
TEST(CardPreferencesStore, MirrorsSharedCardsAndTakesOverOtherMachinesCopies)
{
    DashboardFixture f;
    // Not signed in: nothing reaches the shared store.
    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) { p.colorTheme = ColorTheme::bloom; });
    EXPECT_FALSE(f.cloud.object(CardPreferencesStore::key(MetricKind::cpu)).isValid());
    EXPECT_FALSE(f.store->isCloudAvailable());
    EXPECT_FALSE(f.store->cloudUnavailableReason().isEmpty());

    // Signing in is an account change.
    QSignalSpy availability(f.store.get(), &CardPreferencesStore::cloudAvailabilityChanged);
    // The signed-in state must be set before the signal is sent, because the store looks at it
    // while handling the change.
    f.cloud.setSignedIn(true);
    emit f.cloud.externalChange(CloudKeyValueStore::ChangeReason::accountChange, {});
    EXPECT_TRUE(f.store->isCloudAvailable());
    EXPECT_EQ(availability.count(), 1);

    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) { p.colorTheme = ColorTheme::frost; });
    ASSERT_TRUE(f.cloud.data(CardPreferencesStore::key(MetricKind::cpu)));
    // Turning sharing off also removes the copy already there, so no outdated one is left for
    // other machines to pick up.
    f.setPreferences(MetricKind::cpu, [](CardPreferences& p) { p.cloudSyncEnabled = false; });
    EXPECT_FALSE(f.cloud.object(CardPreferencesStore::key(MetricKind::cpu)).isValid());

    // Another machine's copy: taken when it is shared, ignored when not; never pushed back.
    CardPreferences incoming = CardPreferences::defaults(MetricKind::disk);
    incoming.colorTheme = ColorTheme::ocean;
    // The record itself says it is not shared, so it is ignored and the disk card keeps the
    // default system theme.
    incoming.cloudSyncEnabled = false;
    const QString diskKey = CardPreferencesStore::key(MetricKind::disk);
    f.cloud.receiveExternalChange(diskKey, QJsonDocument(incoming.toJson()).toJson());
    EXPECT_EQ(f.store->preferences(MetricKind::disk).colorTheme, ColorTheme::system);
    incoming.cloudSyncEnabled = true;
    // The number of writes is noted before the copy arrives. If adopting it caused a write, two
    // machines could keep answering each other's changes.
    const int setsBefore = f.cloud.setCount();
    f.cloud.receiveExternalChange(diskKey, QJsonDocument(incoming.toJson()).toJson());
    EXPECT_EQ(f.store->preferences(MetricKind::disk).colorTheme, ColorTheme::ocean);
    EXPECT_EQ(f.cloud.setCount(), setsBefore);
    // The adopted copy must also be in the local settings, since the reopened store shows it.
    auto restarted = f.reopened();
    EXPECT_EQ(restarted.store->preferences(MetricKind::disk).colorTheme, ColorTheme::ocean);

    // A card that keeps its preferences to itself takes no other machine's copy.
    f.setPreferences(MetricKind::memory, [](CardPreferences& p) {
        p.colorTheme = ColorTheme::bloom;
        p.cloudSyncEnabled = false;
    });
    // Sharing is on by default, so this incoming record would be acceptable. It is refused only
    // because the memory card here has sharing off.
    CardPreferences sharedMemory = CardPreferences::defaults(MetricKind::memory);
    sharedMemory.colorTheme = ColorTheme::frost;
    f.cloud.receiveExternalChange(CardPreferencesStore::key(MetricKind::memory), QJsonDocument(sharedMemory.toJson()).toJson());
    EXPECT_EQ(f.store->preferences(MetricKind::memory).colorTheme, ColorTheme::bloom);
    EXPECT_FALSE(f.store->preferences(MetricKind::memory).cloudSyncEnabled);

    // Quick successive changes leave the last one in the mirror.
    for (ColorTheme theme : {ColorTheme::ocean, ColorTheme::forest, ColorTheme::frost})
        f.setPreferences(MetricKind::network, [theme](CardPreferences& p) { p.colorTheme = theme; });
    // The mirror is read at once after three changes in a row, with no waiting, and must already
    // hold the last one, frost.
    const std::optional<QByteArray> mirrored = f.cloud.data(CardPreferencesStore::key(MetricKind::network));
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(CardPreferences::fromJson(QJsonDocument::fromJson(*mirrored).object()).colorTheme, ColorTheme::frost);

    // Other keys, the order among them, change nothing.
    f.cloud.receiveExternalChange(CardPreferencesStore::dashboardOrderKey(), QStringList{"battery"});
    // Had the received list been used, battery would now come first. The processor still in front
    // shows that the order is kept on each machine separately.
    EXPECT_EQ(f.store->dashboardOrder().front(), MetricKind::cpu);
}

// A common value exists only while the cards agree, and is empty otherwise. The bulk calls leave
// alone each card that already has the value, so the number of signals equals the number of cards
// really changed.
TEST(CardPreferencesStore, BulkOperationsWriteOnlyTheCardsThatChange)
{
    DashboardFixture f;
    f.cloud.setSignedIn(true);
    emit f.cloud.externalChange(CloudKeyValueStore::ChangeReason::accountChange, {});
    EXPECT_EQ(f.store->commonColorTheme(), ColorTheme::system);
    // The network card has no style at all and still does not spoil the agreement: it is left out
    // of the comparison.
    EXPECT_EQ(f.store->commonGraphStyle(), GraphStyle::ring);
    EXPECT_TRUE(f.store->isCloudSyncEnabledForAllCards());

    QSignalSpy changed(f.store.get(), &CardPreferencesStore::preferencesChanged);
    f.setPreferences(MetricKind::disk, [](CardPreferences& p) { p.colorTheme = ColorTheme::ocean; });
    EXPECT_FALSE(f.store->commonColorTheme());
    // Cleared so that the single edit above is not counted with the bulk change.
    changed.clear();
    f.store->applyColorThemeToAllCards(ColorTheme::ocean);
    EXPECT_EQ(changed.count(), 4);  // the disk card had it already
    EXPECT_EQ(f.store->commonColorTheme(), ColorTheme::ocean);

    // Sharing off for all removes every mirror; on again writes them.
    f.store->setCloudSyncEnabledForAllCards(false);
    EXPECT_FALSE(f.store->isCloudSyncEnabledForAllCards());
    for (MetricKind kind : allCases<MetricKind>())
        EXPECT_FALSE(f.cloud.object(CardPreferencesStore::key(kind)).isValid()) << rawValue(kind).toStdString();
    f.store->setCloudSyncEnabledForAllCards(true);
    for (MetricKind kind : allCases<MetricKind>())
        EXPECT_TRUE(f.cloud.data(CardPreferencesStore::key(kind))) << rawValue(kind).toStdString();

    // A style goes only to the cards that offer it; a card without a style counts as its first.
    changed.clear();
    f.store->applyGraphStyleToAllCards(GraphStyle::batteryIcon);
    ASSERT_EQ(changed.count(), 1);
    // The signal's first argument is the kind of the card that changed, here the only one that
    // offers the battery icon.
    EXPECT_EQ(changed.front().front().value<MetricKind>(), MetricKind::battery);
    f.store->applyGraphStyleToAllCards(GraphStyle::batteryIcon);
    EXPECT_EQ(changed.count(), 1);  // already shown: nothing written
    // The battery now shows its icon and the others still the ring, so there is no common style.
    EXPECT_FALSE(f.store->commonGraphStyle());
    f.store->applyGraphStyleToAllCards(GraphStyle::bar);
    EXPECT_EQ(f.store->commonGraphStyle(), GraphStyle::bar);
    // The network card is skipped and does not store a style it could never draw.
    EXPECT_FALSE(f.store->preferences(MetricKind::network).graphStyle);
    auto restarted = f.reopened();
    EXPECT_EQ(restarted.store->commonGraphStyle(), GraphStyle::bar);
    EXPECT_EQ(restarted.store->commonColorTheme(), ColorTheme::ocean);

    using enum MetricKind;
    // For each style, the cards that offer styles but not this one. The network card offers none
    // and is therefore not listed anywhere, not even for the battery icon. The rows must agree
    // with what the bento gauge replaces by the ring, such as the liquid wave for the processor.
    const std::pair<GraphStyle, QList<MetricKind>> lacking[] = {
        {GraphStyle::bar, {}},
        {GraphStyle::ring, {}},
        {GraphStyle::gaugeArc, {}},
        {GraphStyle::radialSegments, {}},
        {GraphStyle::ledMatrix, {}},
        {GraphStyle::batteryIcon, {cpu, memory, disk}},
        {GraphStyle::dottedRing, {memory}},
        {GraphStyle::liquidWave, {cpu}},
        {GraphStyle::areaSpectrum, {disk, battery}},
    };
    for (const auto& [style, kinds] : lacking)
        EXPECT_EQ(CardPreferencesStore::metricKindsLacking(style), kinds) << rawValue(style).toStdString();
}
