/*
 * Checks how a connection gets its displayed name and its icon. A carrier name can come from the
 * user's choice in the preferences store or from the last detected operator kept in the settings,
 * and the fixture sets either one. connectionDisplayName only reads these, while
 * resolvedConnectionName first records the operator of a cellular connection and then names it, so
 * earlier calls affect later results. The icon is derived from the name alone.
 */
#include "Quorvel/DataPlan/ConnectionNaming.h"
#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"

#include "tests/DataPlan/DataPlanTestSupport.h"

#include <gtest/gtest.h>

#include <QPromise>

using namespace quorvel;
using quorvel::test::TempSettings;

namespace {

// Member order matters: the store is built on the settings, and the naming object on both, so each
// must be declared after what it uses.
struct NamingFixture {
    TempSettings settings;
    std::unique_ptr<DataPlanPreferencesStore> store = std::make_unique<DataPlanPreferencesStore>(
        *settings.settings, DataPlanPreferencesStore::Dependencies{
                                [](int) { return QtFuture::makeReadyFuture(QList<DailyNetworkUsagePoint>{}); },
                                nullptr, nullptr, [] { return Date(0); }, [] { return QTimeZone::utc(); }});
    ConnectionNaming naming{*store, *settings.settings};

    // Changes one field in a copy of the preferences and writes the whole back, so the others keep
    // their values. Passing nullopt clears the choice.
    void choose(std::optional<QString> carrier)
    {
        DataPlanPreferences prefs = store->preferences();
        prefs.cellularCarrierName = std::move(carrier);
        store->setPreferences(prefs);
    }
    // Writes the stored key directly, without going through the naming object, so the key must
    // match the one it reads. Passing nullopt removes the key, which is not the same as storing an
    // empty string: that is read back as a present but empty carrier.
    void detected(std::optional<QString> carrier)
    {
        if (carrier)
            settings.settings->setValue(QStringLiteral("lastDetectedCellularCarrier"), *carrier);
        else
            settings.settings->remove(QStringLiteral("lastDetectedCellularCarrier"));
    }
};

// The name is plain "Cellular" whatever the detail, so a carrier in the resolved name must have
// come from the detail, the choice or the stored value.
ActiveConnectionInfo cellular(std::optional<QString> detail)
{
    return {ActiveConnectionMedium::cellular, QStringLiteral("Cellular"), std::move(detail),
            QStringLiteral("antenna.radiowaves.left.and.right")};
}

} // namespace

TEST(ConnectionNaming, TypeLabels)
{
    EXPECT_EQ(ConnectionNaming::connectionTypeLabel(ActiveConnectionMedium::wifi), QStringLiteral("Wi-Fi"));
    EXPECT_EQ(ConnectionNaming::connectionTypeLabel(ActiveConnectionMedium::cellular), QStringLiteral("Cellular"));
    EXPECT_EQ(ConnectionNaming::connectionTypeLabel(ActiveConnectionMedium::ethernet), QStringLiteral("Ethernet"));
    EXPECT_EQ(ConnectionNaming::connectionTypeLabel(ActiveConnectionMedium::other), QStringLiteral("Network"));
}

// The type label decides whether a carrier is added, and its case counts. A name that already has
// one is left alone: "Cellular: Iliad" stays so even with TIM chosen and Orange detected.
TEST(ConnectionNaming, CellularNamesTakeTheChosenElseTheDetectedCarrier)
{
    struct Case {
        const char* name;
        const char* connection;
        const char* type;
        std::optional<QString> chosen;
        std::optional<QString> detected;
        const char* shown;
    };
    const std::optional<QString> none;
    const Case cases[] = {
        {"Wi-Fi stays", "Wi-Fi: Home", "Wi-Fi", QStringLiteral("TIM"), QStringLiteral("Orange"), "Wi-Fi: Home"},
        {"Ethernet stays", "Ethernet (LAN)", "Ethernet", QStringLiteral("TIM"), none, "Ethernet (LAN)"},
        {"Network stays", "Not Connected", "Network", QStringLiteral("TIM"), none, "Not Connected"},
        {"a label in another case is not cellular", "Cellular", "cellular", QStringLiteral("TIM"), none, "Cellular"},
        {"already named", "Cellular: Iliad", "Cellular", QStringLiteral("TIM"), QStringLiteral("Orange"), "Cellular: Iliad"},
        {"the chosen carrier wins", "Cellular", "Cellular", QStringLiteral("TIM"), QStringLiteral("Orange"), "Cellular: TIM"},
        {"an empty choice counts as none", "Cellular", "Cellular", QString(), QStringLiteral("Orange"), "Cellular: Orange"},
        {"the detected carrier", "Cellular", "Cellular", none, QStringLiteral("Orange"), "Cellular: Orange"},
        {"an empty detected carrier is passed over", "Cellular", "Cellular", none, QString(), "Cellular"},
        {"neither", "Cellular", "Cellular", none, none, "Cellular"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one case's choice or stored carrier from leaking into
        // the next.
        NamingFixture f;
        f.choose(c.chosen);
        f.detected(c.detected);
        EXPECT_EQ(f.naming.connectionDisplayName(QString::fromUtf8(c.connection), QString::fromUtf8(c.type)),
                  QString::fromUtf8(c.shown))
            << c.name;
        // Naming writes nothing.
        EXPECT_EQ(f.naming.lastDetectedCarrier(), c.detected) << c.name;
    }
}

TEST(ConnectionNaming, TheOperatorOfACellularConnectionIsRemembered)
{
    NamingFixture f;
    // A detail that only repeats the medium, or none, leaves the stored one alone.
    f.detected(QStringLiteral("Orange"));
    // The detail equals the medium's own name, so Orange stays stored and supplies the shown name.
    EXPECT_EQ(f.naming.resolvedConnectionName(cellular(QStringLiteral("Cellular"))), QStringLiteral("Cellular: Orange"));
    EXPECT_EQ(f.naming.resolvedConnectionName(cellular(std::nullopt)), QStringLiteral("Cellular: Orange"));
    EXPECT_EQ(f.naming.lastDetectedCarrier(), QStringLiteral("Orange"));
    // Another medium's detail is not a carrier.
    f.naming.resolvedConnectionName({ActiveConnectionMedium::wifi, QStringLiteral("Wi-Fi: Vodafone Hotspot"),
                                     QStringLiteral("Vodafone Hotspot"), QStringLiteral("wifi")});
    EXPECT_EQ(f.naming.lastDetectedCarrier(), QStringLiteral("Orange"));

    EXPECT_EQ(f.naming.resolvedConnectionName(cellular(QStringLiteral("Vodafone.de"))),
              QStringLiteral("Cellular: Vodafone.de"));
    f.choose(QStringLiteral("Wind Tre"));
    // The choice decides what is shown, but the detected operator is still recorded: Wind Tre
    // appears while TIM replaces Vodafone.de in the settings.
    EXPECT_EQ(f.naming.resolvedConnectionName(cellular(QStringLiteral("TIM"))), QStringLiteral("Cellular: Wind Tre"));
    EXPECT_EQ(f.naming.lastDetectedCarrier(), QStringLiteral("TIM"));
    // An empty detail is stored too, and then passed over.
    f.choose(std::nullopt);
    // The empty detail overwrites TIM before the name is made, so there is no older carrier to
    // fall back on.
    EXPECT_EQ(f.naming.resolvedConnectionName(cellular(QString())), QStringLiteral("Cellular"));
    // This also proves that a value is present, since nullopt does not equal an empty QString.
    EXPECT_EQ(f.naming.lastDetectedCarrier(), QString());

    // Outside text is kept exactly, also across a relaunch: a long name with
    // right-to-left text and direction marks.
    QString odd = QStringLiteral("\u200F\u05E4\u05DC\u05D0\u05E4\u05D5\u05DF \u202Bxyz\u202C [=1+2] \"q\";\\n\u200E");
    // Each pass adds two UTF-16 units, so the text can overshoot to 201; the truncation brings it
    // to exactly 200. The added characters take one unit each, so the cut splits none of them.
    while (odd.size() < 200)
        odd += QStringLiteral("\u0627\u200F");
    odd.truncate(200);
    f.naming.resolvedConnectionName(cellular(odd));
    f.settings.reopen();
    // A second naming object on the reopened settings has to read the stored value, so nothing
    // remembered by the first one can make the check pass.
    ConnectionNaming again(*f.store, *f.settings.settings);
    EXPECT_EQ(again.lastDetectedCarrier(), odd);
    // The choice was cleared above, so the detected name is the one shown, unshortened.
    EXPECT_EQ(again.connectionDisplayName(QStringLiteral("Cellular"), QStringLiteral("Cellular")),
              QStringLiteral("Cellular: ") + odd);
}

// Operator keywords are tried first, then Ethernet, and what matches neither gets the Wi-Fi
// symbol, even an empty name. Case is ignored, as "ETHERNET" shows.
TEST(ConnectionNaming, SymbolsByKeywordAnywhereInTheName)
{
    const QString antenna = QStringLiteral("antenna.radiowaves.left.and.right");
    const QString cable = QStringLiteral("cable.connector");
    const QString wifi = QStringLiteral("wifi");
    const std::pair<const char*, QString> cases[] = {
        {"Cellular", antenna},
        {"Cellular: Vodafone", antenna},
        {"Wi-Fi: Orange-5G", antenna},          // an operator's name in a Wi-Fi name
        {"Wi-Fi: Optimum", antenna},            // "tim" inside a longer word
        {"Wi-Fi: Windmill Cafe", antenna},      // so is "wind"
        {"Ethernet (T-Mobile Box)", antenna},   // operators are looked for first
        {"Ethernet (LAN)", cable},
        {"ETHERNET", cable},
        {"Wi-Fi: Home", wifi},
        {"Network", wifi},
        {"", wifi},
        {"Cellular: AT&T", antenna},
        {"Cellular: Türk Telekom", antenna},
    };
    // The names are UTF-8 literals, so they are decoded as such; "Türk Telekom" depends on it.
    for (const auto& [name, symbol] : cases)
        EXPECT_EQ(ConnectionNaming::connectionIconName(QString::fromUtf8(name)), symbol) << name;
}
