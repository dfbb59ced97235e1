/*
 * Works out the shown name of a connection and its symbol by plain text comparison.
 * resolvedConnectionName() writes the detected operator to the settings and
 * connectionDisplayName() reads it back from there, so the settings entry is the only state that
 * links the two.
 */
#include "Quorvel/DataPlan/ConnectionNaming.h"

#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"

#include "QuorvelKit/Platform/Settings.h"

namespace quorvel {

ConnectionNaming::ConnectionNaming(const DataPlanPreferencesStore& store, Settings& settings)
    : m_store(store), m_settings(settings)
{
}

QString ConnectionNaming::connectionTypeLabel(ActiveConnectionMedium medium)
{
    // The medium's stored text is the label; it also names the connection type
    // of speed-test results, so it is never translated.
    return rawValue(medium);
}

std::optional<QString> ConnectionNaming::lastDetectedCarrier() const
{
    return m_settings.string(QString::fromLatin1(lastDetectedCarrierKey));
}

QString ConnectionNaming::connectionDisplayName(const QString& name, const QString& connectionType) const
{
    const QString prefix = QString::fromLatin1(cellularPrefix);
    if (connectionType != connectionTypeLabel(ActiveConnectionMedium::cellular))
        return name;
    // A name that already carries the prefix is left alone, so naming it twice does not give
    // "Cellular: Cellular: ...".
    if (name.startsWith(prefix))
        return name;
    const std::optional<QString>& chosen = m_store.preferences().cellularCarrierName;
    // The user's choice wins over detection: with "A" chosen and "B" detected the result is
    // "Cellular: A". An empty choice means automatic and falls through.
    if (chosen && !chosen->isEmpty())
        return prefix + *chosen;
    if (const auto detected = lastDetectedCarrier(); detected && !detected->isEmpty())
        return prefix + *detected;
    return name;
}

QString ConnectionNaming::resolvedConnectionName(const ActiveConnectionInfo& connection)
{
    // Stored before the name is built, so a newly reported operator already shows in this call's
    // result. The bare label names no operator and must not overwrite one remembered earlier.
    if (connection.medium == ActiveConnectionMedium::cellular && connection.detailName
        && *connection.detailName != connectionTypeLabel(ActiveConnectionMedium::cellular))
        m_settings.setValue(QString::fromLatin1(lastDetectedCarrierKey), *connection.detailName);
    return connectionDisplayName(connection.displayName, connectionTypeLabel(connection.medium));
}

const QStringList& ConnectionNaming::operatorKeywords()
{
    // Plain substrings, so "tim" also matches inside a longer word: a
    // Wi-Fi network named after an operator shows the antenna too.
    static const QStringList keywords{
        QStringLiteral("cellular"), QStringLiteral("vodafone"), QStringLiteral("tim"),
        QStringLiteral("iliad"),    QStringLiteral("telekom"),  QStringLiteral("wind"),
        QStringLiteral("orange"),   QStringLiteral("t-mobile"), QStringLiteral("verizon"),
        QStringLiteral("at&t"),     QStringLiteral("turkcell"), QStringLiteral("movistar"),
    };
    return keywords;
}

QString ConnectionNaming::connectionIconName(const QString& name)
{
    // Only the name is lowered, so the keywords must be lower-case themselves. Operators are
    // tested before "ethernet": "Orange Ethernet" gets the antenna.
    const QString lower = name.toLower();
    for (const QString& keyword : operatorKeywords())
        if (lower.contains(keyword))
            return QString::fromLatin1(cellularSymbol);
    if (lower.contains(QLatin1String("ethernet")))
        return QString::fromLatin1(ethernetSymbol);
    return QString::fromLatin1(wifiSymbol);
}

} // namespace quorvel
