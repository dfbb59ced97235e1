/*
 * Keeps the cards' preferences in a memory cache in front of the settings and mirrors them to the
 * cloud store. Local changes go through update(), which caches, saves, pushes and only then
 * signals. Changes from the cloud come in through mergeCloudChanges(), which caches, saves and
 * signals but does not push, so a copy taken over is not sent back. The operations over all cards
 * loop over preferences() and update(), so they signal once per changed card. The dashboard order
 * goes to the settings only.
 */
#include "Quorvel/Parts/CardPreferencesStore.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace quorvel {

namespace {

// Settings and cloud hold the same bytes, so decoded() reads either.
QByteArray encoded(const CardPreferences& preferences)
{
    return QJsonDocument(preferences.toJson()).toJson(QJsonDocument::Compact);
}

// Absent data, broken JSON, a root that is not an object and an object fromJson() rejects all come
// out as none: preferences() then falls back to the defaults, and a merge skips the card.
std::optional<CardPreferences> decoded(const std::optional<QByteArray>& data)
{
    if (!data)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    // The error must end here: a merge runs inside a slot, and Qt does not support exceptions
    // leaving one.
    try {
        return CardPreferences::fromJson(doc.object());
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

QString CardPreferencesStore::key(MetricKind kind)
{
    return QStringLiteral("cardPreferences.") + rawValue(kind);
}

QString CardPreferencesStore::dashboardOrderKey()
{
    return QStringLiteral("cardPreferences.dashboardOrder");
}

CardPreferencesStore::CardPreferencesStore(Settings& settings, CloudKeyValueStore& cloud, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_cloud(cloud)
    , m_dashboardOrder(normalizedOrder(settings.object(dashboardOrderKey())))
{
    connect(&m_cloud, &CloudKeyValueStore::externalChange, this,
            [this](CloudKeyValueStore::ChangeReason reason, const QStringList& keys) {
                // Refreshed before the merge, so slots of preferencesChanged already see the new
                // account's availability.
                if (reason == CloudKeyValueStore::ChangeReason::accountChange)
                    refreshCloudAvailability();
                mergeCloudChanges(keys);
            });
    // m_cloudAvailable starts false, so without this call nothing would be pushed until an account
    // change.
    refreshCloudAvailability();
}

// With kinds A, B, C and the stored names B, X, B, where X is no kind, the first pass gives B and
// the second appends A and C: B, A, C.
QList<MetricKind> CardPreferencesStore::normalizedOrder(const QVariant& stored)
{
    QStringList names;
    if (stored.typeId() == QMetaType::QStringList) {
        names = stored.toStringList();
    } else if (stored.typeId() == QMetaType::QVariantList) {
        // Only an array of strings counts; anything else reads as no order.
        for (const QVariant& v : stored.toList()) {
            if (v.typeId() != QMetaType::QString) {
                // Drops the names read before the bad element too, so the result is plain
                // declaration order.
                names.clear();
                break;
            }
            names.append(v.toString());
        }
    } else if (stored.typeId() == QMetaType::QString) {
        // The settings file gives back a one-element list as its text.
        names = {stored.toString()};
    }
    QList<MetricKind> order;
    for (const QString& name : names)
        if (const auto kind = fromRaw<MetricKind>(name); kind && !order.contains(*kind))
            order.append(*kind);
    for (MetricKind kind : allCases<MetricKind>())
        if (!order.contains(kind))
            order.append(kind);
    return order;
}

CardPreferences CardPreferencesStore::preferences(MetricKind kind)
{
    const auto cached = m_cache.constFind(kind);
    if (cached != m_cache.constEnd())
        return *cached;
    // Defaults are cached but not saved; the settings get an entry only from a write.
    const CardPreferences value = loadStored(kind).value_or(CardPreferences::defaults(kind));
    m_cache.insert(kind, value);
    return value;
}

std::optional<CardPreferences> CardPreferencesStore::loadStored(MetricKind kind) const
{
    return decoded(m_settings.data(key(kind)));
}

void CardPreferencesStore::update(const CardPreferences& preferences, MetricKind kind)
{
    // The cache comes first, so a slot of preferencesChanged that calls preferences() gets the new
    // value.
    m_cache.insert(kind, preferences);
    save(preferences, kind);
    pushToCloud(preferences, kind);
    emit preferencesChanged(kind);
}

void CardPreferencesStore::save(const CardPreferences& preferences, MetricKind kind)
{
    m_settings.setValue(key(kind), encoded(preferences));
}

void CardPreferencesStore::pushToCloud(const CardPreferences& preferences, MetricKind kind)
{
    // A change made meanwhile reaches the settings only; the card's next update() with sharing
    // available writes or removes the mirror.
    if (!m_cloudAvailable)
        return;
    // The shared store keeps its writes in call order, so a card's mirror never
    // goes back to an earlier value.
    if (preferences.cloudSyncEnabled)
        m_cloud.set(key(kind), encoded(preferences));
    else
        m_cloud.remove(key(kind));
}

void CardPreferencesStore::mergeCloudChanges(const QStringList& keys)
{
    // Walking the kinds instead of the keys passes over keys that belong to no card and takes a
    // repeated key once.
    for (MetricKind kind : allCases<MetricKind>()) {
        const QString k = key(kind);
        if (!keys.contains(k))
            continue;
        // A removed mirror changes nothing here; a copy whose sharing is off is
        // not taken, and neither is any copy while this machine's card keeps
        // its preferences to itself (sharing off here means not shared).
        const std::optional<CardPreferences> incoming = decoded(m_cloud.data(k));
        if (!incoming || !incoming->cloudSyncEnabled || !preferences(kind).cloudSyncEnabled)
            continue;
        m_cache.insert(kind, *incoming);
        save(*incoming, kind);
        emit preferencesChanged(kind);
    }
}

bool CardPreferencesStore::isCloudSyncEnabledForAllCards()
{
    for (MetricKind kind : allCases<MetricKind>())
        if (!preferences(kind).cloudSyncEnabled)
            return false;
    return true;
}

void CardPreferencesStore::setCloudSyncEnabledForAllCards(bool enabled)
{
    for (MetricKind kind : allCases<MetricKind>()) {
        CardPreferences p = preferences(kind);
        // update() writes and signals even for an equal value, so unchanged cards are skipped
        // here.
        if (p.cloudSyncEnabled == enabled)
            continue;
        p.cloudSyncEnabled = enabled;
        update(p, kind);
    }
}

void CardPreferencesStore::applyColorThemeToAllCards(ColorTheme theme)
{
    for (MetricKind kind : allCases<MetricKind>()) {
        CardPreferences p = preferences(kind);
        if (p.colorTheme == theme)
            continue;
        p.colorTheme = theme;
        update(p, kind);
    }
}

std::optional<ColorTheme> CardPreferencesStore::commonColorTheme()
{
    std::optional<ColorTheme> common;
    for (MetricKind kind : allCases<MetricKind>()) {
        const ColorTheme theme = preferences(kind).colorTheme;
        if (common && *common != theme)
            return std::nullopt;
        common = theme;
    }
    return common;
}

std::optional<GraphStyle> CardPreferencesStore::commonGraphStyle()
{
    std::optional<GraphStyle> common;
    for (MetricKind kind : allCases<MetricKind>()) {
        const QList<GraphStyle> offered = availableGraphStyles(kind);
        if (offered.isEmpty())
            continue;
        // If a card has no style and offers line first, it counts as line and agrees with a card
        // set to line.
        const GraphStyle style = preferences(kind).graphStyle.value_or(offered.first());
        if (common && *common != style)
            return std::nullopt;
        common = style;
    }
    return common;
}

void CardPreferencesStore::applyGraphStyleToAllCards(GraphStyle style)
{
    for (MetricKind kind : allCases<MetricKind>()) {
        if (!availableGraphStyles(kind).contains(style))
            continue;
        CardPreferences p = preferences(kind);
        // Compares the stored choice, not the effective one: a card without a style gets this one
        // written even if it is already its first offered.
        if (p.graphStyle == style)
            continue;
        p.graphStyle = style;
        update(p, kind);
    }
}

QList<MetricKind> CardPreferencesStore::metricKindsLacking(GraphStyle style)
{
    QList<MetricKind> kinds;
    for (MetricKind kind : allCases<MetricKind>()) {
        const QList<GraphStyle> offered = availableGraphStyles(kind);
        // A kind that offers no styles at all is not listed, since it has none to choose.
        if (!offered.isEmpty() && !offered.contains(style))
            kinds.append(kind);
    }
    return kinds;
}

void CardPreferencesStore::setDashboardOrder(const QList<MetricKind>& order)
{
    // Compared before the assignment; an equal order is still written but not signalled.
    const bool changed = order != m_dashboardOrder;
    m_dashboardOrder = order;
    QStringList names;
    for (MetricKind kind : order)
        names.append(rawValue(kind));
    m_settings.setValue(dashboardOrderKey(), names);
    if (changed)
        emit dashboardOrderChanged();
}

void CardPreferencesStore::refreshCloudAvailability()
{
    const bool available = m_cloud.isSignedIn();
    if (available == m_cloudAvailable)
        return;
    // Set before the signal, so slots that ask isCloudAvailable() or cloudUnavailableReason() get
    // the new state.
    m_cloudAvailable = available;
    emit cloudAvailabilityChanged(available);
}

QString CardPreferencesStore::cloudUnavailableReason() const
{
    return m_cloudAvailable ? QString() : m_cloud.unavailableReason();
}

} // namespace quorvel
