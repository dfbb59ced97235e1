/*
 * Builds a complete dashboard environment for tests without a network or an account. Preferences
 * go through a real store into a settings file in a temporary folder, while the cloud, the clock
 * and the two lookups are replaced by parts the test controls. A view under test receives the
 * bundled services; each lookup it makes queues a promise, and nothing arrives until the test
 * answers it by index. Time likewise moves only when the test advances it.
 */
#pragma once

#include "Quorvel/Parts/CardPreferencesStore.h"
#include "Quorvel/Dashboard/DashboardServices.h"
#include "Quorvel/Dashboard/OverlaySheetPresenter.h"

#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "tests/support/FakeCloudKeyValueStore.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Stores/MetricHistoryStore.h"

#include <QFuture>
#include <QPromise>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace quorvel::test {

// Replies a test completes by hand, in any order.
template <typename T>
class PendingReplies {
public:
    QFuture<T> next()
    {
        auto promise = std::make_shared<QPromise<T>>();
        // Marks the future as running, so that it counts as started and stays pending until it is
        // answered.
        promise->start();
        m_promises.append(promise);
        return promise->future();
    }
    int count() const { return int(m_promises.size()); }
    // The index follows the order in which next() was called, from 0, and must be below count().
    // Answering 1 before 0 imitates replies that overtake each other.
    void answer(int index, const T& value)
    {
        m_promises[index]->addResult(value);
        m_promises[index]->finish();
    }
    ~PendingReplies()
    {
        // Ends what was left unanswered, so nobody waits on it forever. Those futures finish
        // without a result; for answered ones this changes nothing.
        for (auto& p : m_promises)
            p->finish();
    }

private:
    QList<std::shared_ptr<QPromise<T>>> m_promises;
};

// Everything the dashboard draws on, in memory and a temporary settings file;
// the clock stands still until a test moves it.
struct DashboardFixture {
    // Members are destroyed in reverse order, so the folder outlives the settings file in it, and
    // the services go before the store, history and presenter they refer to.
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings;
    FakeCloudKeyValueStore cloud;
    std::unique_ptr<CardPreferencesStore> store;
    MetricHistoryStore history;
    PopoverDismissGuard guard;
    OverlaySheetPresenter sheets{guard};
    Date now = Date(800'000'000);
    PendingReplies<QList<DailyNetworkUsagePoint>> usage;
    PendingReplies<std::optional<QString>> addresses;
    std::unique_ptr<DashboardServices> services;

    explicit DashboardFixture(bool withOtherSheets = false)
    {
        settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("quorvel.conf")));
        cloud.setSignedIn(false);
        store = std::make_unique<CardPreferencesStore>(*settings, cloud);
        // The callbacks capture this, so the fixture must stay at its address while the services
        // are in use. The clock is read at each call, which is how advance() reaches the views.
        services.reset(new DashboardServices{*store, history, sheets, [this] { return now; },
                                             [this](int) { return usage.next(); },
                                             [this](bool) { return addresses.next(); },
                                             QStringLiteral("lookup.example"), {}, {}, {}, {}});
        if (withOtherSheets) {
            services->makeUsageHistorySheet = [] { return new QWidget; };
            services->makeInterfacesSheet = [] { return new QWidget; };
            services->makeBatteryHistorySheet = [] { return new QWidget; };
        }
    }

    // A store over the same settings file, as after a restart.
    struct Reopened {
        std::unique_ptr<Settings> settings;
        std::unique_ptr<CardPreferencesStore> store;
    };
    Reopened reopened()
    {
        // Writes pending changes to the file first; the second Settings would otherwise read an
        // older state.
        settings->synchronize();
        Reopened r;
        r.settings = std::make_unique<Settings>(dir.filePath(QStringLiteral("quorvel.conf")));
        r.store = std::make_unique<CardPreferencesStore>(*r.settings, cloud);
        return r;
    }

    void setPreferences(MetricKind kind, const std::function<void(CardPreferences&)>& edit)
    {
        // Edits a copy of the current preferences and stores it whole, so fields the edit leaves
        // alone keep their values.
        CardPreferences p = store->preferences(kind);
        edit(p);
        store->update(p, kind);
    }

    void advance(double seconds) { now = now.addingSeconds(seconds); }
};

} // namespace quorvel::test
