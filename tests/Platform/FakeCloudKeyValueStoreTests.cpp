/*
 * Checks that stores sharing one fake cloud keep their writes to themselves until the test
 * delivers them, one at a time and in the order they were made.
 */
#include "tests/support/FakeCloudKeyValueStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using quorvel::CloudKeyValueStore;
using quorvel::FakeCloudKeyValueStore;

TEST(FakeCloudKeyValueStore, OtherDevicesSeeWritesOnlyWhenTheyAreDelivered)
{
    // Declared before the stores so that it outlives them.
    FakeCloudKeyValueStore::Cloud cloud;
    FakeCloudKeyValueStore mac(cloud), phone(cloud), other(cloud);
    QSignalSpy macSpy(&mac, &CloudKeyValueStore::externalChange);
    QSignalSpy phoneSpy(&phone, &CloudKeyValueStore::externalChange);

    mac.set(QStringLiteral("a"), 1);
    mac.set(QStringLiteral("b"), QStringLiteral("x"));
    phone.set(QStringLiteral("a"), 2);
    // The int comes back as a 64-bit number, hence the qlonglong.
    EXPECT_EQ(mac.object(QStringLiteral("a")), QVariant(qlonglong(1)));
    EXPECT_FALSE(phone.object(QStringLiteral("b")).isValid());
    EXPECT_EQ(cloud.pendingCount(), 3);

    ASSERT_TRUE(cloud.deliverNext()); // mac's a=1 reaches the phone, overwriting its own
    EXPECT_EQ(phone.object(QStringLiteral("a")), QVariant(qlonglong(1)));
    cloud.deliverAll();               // then b, then the phone's a=2 reaches the mac
    EXPECT_EQ(mac.object(QStringLiteral("a")), QVariant(qlonglong(2)));
    // This store wrote nothing; its a went from 1 to 2 as the deliveries came in.
    EXPECT_EQ(other.dictionaryRepresentation(), (QVariantMap{{QStringLiteral("a"), qlonglong(2)}, {QStringLiteral("b"), QStringLiteral("x")}}));

    // One signal for a and one for b; the phone's own write is not announced to it.
    ASSERT_EQ(phoneSpy.size(), 2);
    EXPECT_EQ(phoneSpy.at(1).at(1).toStringList(), QStringList{QStringLiteral("b")});
    ASSERT_EQ(macSpy.size(), 1);
    EXPECT_EQ(macSpy.at(0).at(1).toStringList(), QStringList{QStringLiteral("a")});
    EXPECT_FALSE(cloud.deliverNext());

    mac.setSignedIn(false);
    EXPECT_FALSE(mac.set(QStringLiteral("c"), 1));
}
