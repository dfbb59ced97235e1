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
// one while the local card shares too. The mirror is written in call order on
// the main thread, and the shared store keeps each machine's writes in
// sequence, so an earlier value never replaces a later one there.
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
    // The stored names that are kinds, in their order, each kind once (a kind
    // named twice would show one card twice), then every kind not named yet in
    // declaration order.
    static QList<MetricKind> normalizedOrder(const QVariant& stored);

    // Operations on all five cards at once (for the settings window). Each
    // writes only the cards whose value changes, like update() does.
    bool isCloudSyncEnabledForAllCards();
    void setCloudSyncEnabledForAllCards(bool enabled);
    void applyColorThemeToAllCards(ColorTheme theme);
    // The one theme every card has, else none.
    std::optional<ColorTheme> commonColorTheme();
    // The one graph style of the cards that offer styles (a card without a
    // style counts as its first offered one), else none.
    std::optional<GraphStyle> commonGraphStyle();
    // Sets the style on every card that offers it; the others are left alone.
    void applyGraphStyleToAllCards(GraphStyle style);
    // The kinds that offer graph styles but not this one (skipped by applyGraphStyleToAllCards).
    static QList<MetricKind> metricKindsLacking(GraphStyle style);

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
