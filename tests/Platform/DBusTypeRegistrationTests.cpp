// A D-Bus type registered the first time on several threads at once keeps one
// signature that every thread can read: QtDBus works a signature out on first
// asking and stores it, and a second thread storing its own at the same time
// freed the first thread's copy while it still read it (AddressSanitizer sees
// the read of freed memory; without it, the text read may be garbage).
#include "QuorvelKit/Platform/Linux/DBus/DBusManagedObjects.h"
#include "QuorvelKit/Platform/Linux/DBus/DBusTypeRegistration.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <atomic>
#include <latch>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// One fresh type per round, since a signature is only ever worked out once.
template <int N>
struct RaceEntry {
    QString name;
    QMap<QString, QVariantMap> values;
};

template <int N>
QDBusArgument& operator<<(QDBusArgument& argument, const RaceEntry<N>& entry)
{
    argument.beginStructure();
    argument << entry.name << entry.values;
    argument.endStructure();
    return argument;
}

template <int N>
const QDBusArgument& operator>>(const QDBusArgument& argument, RaceEntry<N>& entry)
{
    argument.beginStructure();
    argument >> entry.name >> entry.values;
    argument.endStructure();
    return argument;
}

constexpr int racingThreads = 8;

struct ExpectedSignature {
    QMetaType type;
    QByteArray signature;
};

// Lets `racingThreads` threads call `registerTypes` and read the signatures
// of `expected` at once; the number of signatures read as another text.
template <typename Register>
int race(Register registerTypes, const std::vector<ExpectedSignature>& expected)
{
    std::latch start(racingThreads);
    std::atomic_int wrong = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < racingThreads; ++i) {
        threads.emplace_back([&] {
            start.arrive_and_wait();
            registerTypes();
            for (const ExpectedSignature& each : expected) {
                if (QByteArray(QDBusMetaType::typeToSignature(each.type)) != each.signature)
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    return wrong.load();
}

template <int... N>
int raceOnEntries(std::integer_sequence<int, N...>)
{
    return (race(registerDBusType<RaceEntry<N>>, {{QMetaType::fromType<RaceEntry<N>>(), "(sa{sa{sv}})"}}) + ...);
}

TEST(DBusTypeRegistration, ATypeRegisteredOnManyThreadsAtOnceHasOneSignatureForAll)
{
    // Many rounds, each on a type never seen, to give the race many chances.
    EXPECT_EQ(raceOnEntries(std::make_integer_sequence<int, 48>()), 0);

    // The object manager's answer, through its own registration, the map inside it included.
    EXPECT_EQ(race(registerDBusManagedObjectsType,
                   {{QMetaType::fromType<DBusManagedObjects>(), "a{oa{sa{sv}}}"},
                    {QMetaType::fromType<QMap<QString, QVariantMap>>(), "a{sa{sv}}"}}),
              0);
    // A list type of Qt's own, registered by QtDBus but worked out on first use as well.
    EXPECT_EQ(race(registerDBusType<QList<QDBusObjectPath>>, {{QMetaType::fromType<QList<QDBusObjectPath>>(), "ao"}}), 0);
}

} // namespace
} // namespace quorvel
