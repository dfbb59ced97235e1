/*
 * Describes the current connection from two trackers: the path tracker decides the medium, and the
 * Wi-Fi tracker adds the name and radio details when that medium is Wi-Fi. The synchronous calls
 * use what the trackers already hold, while resolvedConnection() waits for the network name and
 * falls back to the synchronous answer if none comes. Apart from these, two helpers work on their
 * arguments alone: one picks tunnels out of an address list, the other shortens carrier names.
 */
#include "QuorvelKit/Telemetry/ActiveNetworkIdentifier.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Telemetry/ActivePathTracker.h"
#include "QuorvelKit/Telemetry/WiFiInfoTracker.h"
#include "QuorvelKit/Telemetry/WiFiSSIDLocationPermission.h"

#include <QSet>

#include <sys/socket.h>

#include <array>

namespace quorvel {
namespace {

const QString wifiIcon = QStringLiteral("wifi");
const QString ethernetIcon = QStringLiteral("cable.connector");
const QString cellularIcon = QStringLiteral("antenna.radiowaves.left.and.right");
const QString disconnectedIcon = QStringLiteral("network.slash");

// An empty name counts as no name, so the screens never show "Wi-Fi: " with nothing after it.
bool isUsable(const std::optional<QString>& name)
{
    return name && !name->isEmpty();
}

ActiveConnectionInfo ethernetConnection()
{
    return {ActiveConnectionMedium::ethernet, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ethernet (LAN)")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ethernet")), ethernetIcon};
}

// ---- tunnels

// An IPv4 address, or an IPv6 address outside the link-local range fe80::/10.
bool isRoutable(const InterfaceAddress& entry)
{
    if (entry.family == AF_INET)
        return entry.address.size() == 4;
    // The size test also protects the two byte reads below.
    if (entry.family != AF_INET6 || entry.address.size() != 16)
        return false;
    const auto first = static_cast<unsigned char>(entry.address[0]);
    const auto second = static_cast<unsigned char>(entry.address[1]);
    // A /10 range fixes the first byte and the top two bits of the second. For fe9a, 0x9A & 0xC0
    // is 0x80, so it is link-local; for fec0 the result is 0xC0, so it is not.
    return !(first == 0xFE && (second & 0xC0) == 0x80);
}

// ---- carrier names

struct CarrierBrand {
    std::initializer_list<const char*> needles;
    const char* result;
};

const std::array<CarrierBrand, 11>& carrierBrands()
{
    // Order matters because the first match wins: "deutsche telekom" must stand before the bare
    // "telekom", or that name would come out as "Türk Telekom". Needles are compared with a
    // lower-cased name, so they must be lower case themselves.
    static const std::array<CarrierBrand, 11> brands{{
        {{"turkcell"}, "Turkcell"},
        {{"vodafone"}, "Vodafone"},
        {{"deutsche telekom"}, "T-Mobile"},
        {{"telekom", "avea", "ttnet"}, "Türk Telekom"},
        {{"telecom italia", "tim"}, "TIM"},
        {{"iliad"}, "Iliad"},
        {{"wind tre", "windtre"}, "Wind Tre"},
        {{"orange"}, "Orange"},
        {{"t-mobile", "t mobile"}, "T-Mobile"},
        {{"at&t", "att"}, "AT&T"},
        {{"verizon"}, "Verizon"},
    }};
    return brands;
}

// Legal forms, business words and country tags that carriers and providers
// append to their names; checked in this order, each at the very end.
const QStringList& carrierSuffixes()
{
    static const QStringList suffixes{
        "letisim Hizmetleri A.S.", "Iletisim Hizmetleri", "Hizmetleri", "Iletisim", "S.p.A.", "SpA", "S.A.", "SA",
        "A.S.", "A.S", "Limited", "Ltd.", "Ltd", "Lmt", "GmbH", "AG", "S.A.S", "S.A.R.L", "Corp.", "Corp", "LLC",
        "L.L.C.", "Co.", "Co", "PLC", "Plc", "Inc.", "Inc", "Group", "Wireless", "Mobile", "Cellular", "Network",
        "Networks", "Telecom", "Telecommunications", "Communications", "Turkey", "Turkiye", "Tuerkiye", "UK", "USA",
        "Germany", "France", "Italy", "Spain", "Netherlands", "Europe", "US", "DE", "FR", "IT", "ES", "NL", "BR",
        "TR"};
    return suffixes;
}

// True when `needle` occurs in `haystack` as whole words: neither end of the
// match touches a letter or digit. "tim" is found in "tim italia", not in "optimum".
bool containsWords(const QString& haystack, const QString& needle)
{
    // A rejected match must not end the search. In "optimum tim" the hit at 2 lies inside a word,
    // and the next one, at 8, ends with the text and counts.
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1)) {
        const qsizetype end = at + needle.size();
        const bool startsWord = at == 0 || !haystack.at(at - 1).isLetterOrNumber();
        const bool endsWord = end == haystack.size() || !haystack.at(end).isLetterOrNumber();
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

QString trimPunctuation(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    auto trimmable = [](QChar c) { return c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('.'); };
    while (begin < end && trimmable(text.at(begin)))
        ++begin;
    while (end > begin && trimmable(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

bool isAutonomousSystemNumber(const QString& word)
{
    // The length test refuses a bare "AS", which would otherwise pass the loop with no digit
    // checked.
    if (!word.startsWith(QLatin1String("AS")) || word.size() <= 2)
        return false;
    for (qsizetype i = 2; i < word.size(); ++i)
        if (word.at(i) < QLatin1Char('0') || word.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

// ---- connection

ActiveConnectionInfo ActiveNetworkIdentifier::wifiConnection(const QString& name, const WiFiRadioDetails& details)
{
    // The network name appears in both lines; the radio summary follows it in brackets only when
    // there is one.
    const QString summary = details.summaryText();
    return {ActiveConnectionMedium::wifi, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi: %@"), {name}),
            summary.isEmpty() ? name : name + QStringLiteral(" (") + summary + QLatin1Char(')'), wifiIcon};
}

ActiveConnectionInfo ActiveNetworkIdentifier::currentConnection(ActivePathTracker& path, WiFiInfoTracker& wifi)
{
    switch (path.preferredMedium()) {
    case ActiveConnectionMedium::ethernet:
        return ethernetConnection();
    case ActiveConnectionMedium::cellular:
        return {ActiveConnectionMedium::cellular, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cellular")), path.cellularCarrierName(), cellularIcon};
    case ActiveConnectionMedium::other:
        // No interface is up: say so rather than guess a medium.
        return {ActiveConnectionMedium::other, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not Connected")), std::nullopt, disconnectedIcon};
    case ActiveConnectionMedium::wifi:
        break;
    }
    // Only the Wi-Fi case gets here, so the Wi-Fi tracker is not consulted for other media.
    const auto ssid = wifi.currentSSID();
    const WiFiRadioDetails details = wifi.currentRadioDetails();
    if (isUsable(ssid))
        return wifiConnection(*ssid, details);
    // Without a name, the radio's own label takes the primary line and its summary the second,
    // with a fixed text when the summary is empty.
    const QString summary = details.summaryText();
    return {ActiveConnectionMedium::wifi, details.wifiLabel(),
            summary.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Connected Wi-Fi")) : summary, wifiIcon};
}

ActiveConnectionInfo ActiveNetworkIdentifier::currentConnection()
{
    return currentConnection(ActivePathTracker::shared(), WiFiInfoTracker::shared());
}

QFuture<ActiveConnectionInfo> ActiveNetworkIdentifier::resolvedConnection(ActivePathTracker& path,
                                                                          WiFiInfoTracker& wifi)
{
    // Other media have no name to wait for, so the future is already finished when returned.
    if (path.preferredMedium() != ActiveConnectionMedium::wifi)
        return QtFuture::makeReadyFuture(currentConnection(path, wifi));
    const WiFiRadioDetails details = wifi.currentRadioDetails();
    // Both trackers are captured by reference and must live until the future finishes. The radio
    // details are a copy taken before the wait.
    return wifi.fetchSSID().then([&path, &wifi, details](const std::optional<QString>& name) {
        if (isUsable(name))
            return wifiConnection(*name, details);
        // The path is read again here, so if the machine moved to Ethernet during the wait, the
        // fallback reports Ethernet.
        return currentConnection(path, wifi);
    });
}

QFuture<ActiveConnectionInfo> ActiveNetworkIdentifier::resolvedConnection(bool)
{
    return resolvedConnection(ActivePathTracker::shared(), WiFiInfoTracker::shared());
}

QString ActiveNetworkIdentifier::currentInterfaceDescription()
{
    return currentConnection().displayName;
}

QString ActiveNetworkIdentifier::currentInterfaceTypeString()
{
    // This is the stored string of the medium, not the display line: with no connection it gives
    // "Network", while displayName says "Not Connected".
    return rawValue(currentConnection().medium);
}

WiFiRadioDetails ActiveNetworkIdentifier::currentWiFiRadioDetails()
{
    return WiFiInfoTracker::shared().currentRadioDetails();
}

bool ActiveNetworkIdentifier::isConnectedToWiFi()
{
    // Tests whether Wi-Fi is in use at all, not whether it is preferred: with Ethernet as the
    // primary connection and Wi-Fi also up, this is true while currentConnection() reports
    // Ethernet.
    return ActivePathTracker::shared().flags().isWiFi;
}

QFuture<bool> ActiveNetworkIdentifier::requestWiFiNameAuthorization()
{
    return WiFiSSIDLocationPermission::shared().ensureAuthorized(15.0);
}

bool ActiveNetworkIdentifier::isWiFiNameAuthorized()
{
    return WiFiSSIDLocationPermission::shared().isAuthorized();
}

std::optional<QString> ActiveNetworkIdentifier::currentSSIDOnly()
{
    return WiFiInfoTracker::shared().currentSSID();
}

std::optional<QString> ActiveNetworkIdentifier::currentCarrierName()
{
    return ActivePathTracker::shared().cellularCarrierName();
}

std::optional<QString> ActiveNetworkIdentifier::currentWiFiSSIDSync()
{
    return currentSSIDOnly();
}

// ---- tunnels

QStringList ActiveNetworkIdentifier::activeVPNInterfaces(const QList<InterfaceAddress>& addresses,
                                                         const std::function<bool(const QString&)>& isTunnel)
{
    QSet<QString> names;
    QHash<QString, bool> tunnel; // one look-up per interface
    for (const InterfaceAddress& entry : addresses) {
        // An interface appears once per address. If a tunnel lists a link-local entry and then an
        // IPv4 one, the first is skipped and the second adds the name; later entries of that name
        // are passed over.
        if (!entry.isUp || !entry.isRunning || names.contains(entry.name) || !isRoutable(entry))
            continue;
        auto known = tunnel.constFind(entry.name);
        // A negative answer is remembered too, so isTunnel runs at most once per name.
        if (known == tunnel.cend())
            known = tunnel.insert(entry.name, isTunnel(entry.name));
        if (*known)
            names.insert(entry.name);
    }
    // QSet has no stable order; sorting makes equal sets give equal lists.
    QStringList sorted(names.cbegin(), names.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// ---- carrier names

QString ActiveNetworkIdentifier::cleanCarrierName(const QString& name)
{
    // A known brand replaces the whole name and skips the clean-up below, so "Vodafone Italia"
    // becomes "Vodafone".
    const QString lower = name.toLower();
    for (const CarrierBrand& brand : carrierBrands())
        for (const char* needle : brand.needles)
            if (containsWords(lower, QString::fromUtf8(needle)))
                return QString::fromUtf8(brand.result);

    QString text = name.trimmed();
    QStringList words = text.split(QLatin1Char(' '));
    // A leading network number is dropped only if something follows it; a name that is just
    // "AS1234" stays.
    if (words.size() >= 2 && isAutonomousSystemNumber(words.first())) {
        words.removeFirst();
        text = words.join(QLatin1Char(' '));
    }
    // One suffix goes per pass, since removing it can expose another: "AS1234 Example Networks
    // GmbH" has lost its number by now, then loses "GmbH", then "Networks", and ends as "Example".
    // Each further pass needs a removal that shortened the text, so the loop ends.
    for (bool removed = true; removed;) {
        removed = false;
        text = trimPunctuation(text);
        for (const QString& suffix : carrierSuffixes()) {
            const qsizetype start = text.size() - suffix.size();
            // A suffix must leave something before it and start at a word boundary: "Mobile" alone
            // is kept, and "Plus" does not lose its "us". Testing start first also keeps the index
            // start - 1 valid.
            if (start <= 0 || !text.endsWith(suffix, Qt::CaseInsensitive) || text.at(start - 1).isLetterOrNumber())
                continue;
            text.truncate(start);
            removed = true;
            // Leaves the list so that the next pass trims the separator left behind before it
            // compares endings again.
            break;
        }
    }
    return trimPunctuation(text);
}

} // namespace quorvel
