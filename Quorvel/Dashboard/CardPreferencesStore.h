#pragma once

#include "QuorvelKit/Foundation/CardPreferences.h"
#include "QuorvelKit/Foundation/MetricKind.h"
#include "QuorvelKit/Platform/CloudKeyValueStore.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace quorvel {

class Settings;

// The display preferences of the five dashboard cards and the order the
// dashboard lists them in. Each card's preferences live as JSON in the
// settings under "cardPreferences.<kind>", the order under
// "cardPreferences.dashboardOrder" (kinds' stored strings). A card whose
// cloud sharing is on is mirrored under the same key into the shared
// key-value store, and a copy another machine puts there replaces the local
// one.
//
// Main thread only. Reads are served from memory: a card's stored JSON is
// decoded at most once per process. Every write goes through to the settings
// at once (there is no save step) and, while the shared store can share, to
// the shared store.
class CardPreferencesStore : public QObject {
    Q_OBJECT
public:
    static QString key(MetricKind kind);
    static QString dashboardOrderKey();

    // Reads the stored order at once; the shared store's changes are followed
    // from now on. Both must outlive the store.
    CardPreferencesStore(Settings& settings, CloudKeyValueStore& cloud, QObject* parent = nullptr);

    // The cached value, else the stored one, else the kind's defaults (the
    // value is then cached; unreadable stored JSON stays stored until the next
    // write replaces it).
    CardPreferences preferences(MetricKind kind);
    // Caches, writes the settings and, while the shared store can share,
    // writes the card's mirror there (sharing on) or removes it (sharing off).
    // Every call writes, also when nothing changed.
    void update(const CardPreferences& preferences, MetricKind kind);

    const QList<MetricKind>& dashboardOrder() const { return m_dashboardOrder; }
    // Stored exactly as given (only the next load normalises it).
    void setDashboardOrder(const QList<MetricKind>& order);
    // The stored names that are kinds, in their order (duplicates kept), then
    // every kind not named yet in declaration order.
    static QList<MetricKind> normalizedOrder(const QVariant& stored);

    // Whether the shared store can share now, and why not (localized) when it cannot.
    bool isCloudAvailable() const { return m_cloudAvailable; }
    QString cloudUnavailableReason() const;

signals:
    // After every write of a card's preferences (by the store's own operations
    // or taken over from another machine).
    void preferencesChanged(quorvel::MetricKind kind);
    void dashboardOrderChanged();
    void cloudAvailabilityChanged(bool available);

private:
    std::optional<CardPreferences> loadStored(MetricKind kind) const;
    void save(const CardPreferences& preferences, MetricKind kind);
    void pushToCloud(const CardPreferences& preferences, MetricKind kind);
    void mergeCloudChanges(const QStringList& keys);
    void refreshCloudAvailability();

    Settings& m_settings;
    CloudKeyValueStore& m_cloud;
    QHash<MetricKind, CardPreferences> m_cache;
    QList<MetricKind> m_dashboardOrder;
    bool m_cloudAvailable = false;
};

} // namespace quorvel
