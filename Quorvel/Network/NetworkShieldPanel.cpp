/*
 * Draws the stealth shield card and redraws it as the engine changes. State flows one way: an
 * engine signal calls refresh(), ShieldFigures::make() turns the engine's present state into plain
 * values, and the card is rebuilt when those differ from the ones last drawn. The Trust button,
 * the engage button and the switch go the other way, straight to the engine, and their result
 * shows when it next signals. Anything new the card shows must therefore be part of ShieldFigures,
 * or a change in it would bring no redraw.
 */
#include "Quorvel/Network/NetworkShieldPanel.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Privacy/StealthSecurityShieldEngine.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The words are a StorageText laid out inside the button, not the button's own text, so they keep
// the font and ink chosen here. The callers cast the returned QWidget back to connect its clicked
// signal, so whatever is made here must stay a QAbstractButton.
QWidget* capsuleButton(const QString& text, StorageHue fill, double opacity, StorageHue ink, const char* name)
{
    auto* button = new StoragePlateButton(StoragePlateLook{fill, opacity, std::nullopt, 0, -1});
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(button);
    row->setContentsMargins(10, 4, 10, 4);
    row->addWidget(new StorageText(text, CardStyle::caption2(QFont::Bold), ink));
    return button;
}

// The lit flag picks the whole look at once: plate, symbol colour, title colour and object name. A
// lit tile has a cyan plate at 0.12, a dim one a veil plate at 0.04.
QWidget* tile(const ShieldFigures::Tile& t)
{
    auto* plate = new StoragePlate(t.lit ? StoragePlateLook{StorageHue::cyan, 0.12, StorageHue::cyan, 0.3, 6}
                                         : StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 6});
    plate->setObjectName(t.lit ? QStringLiteral("tileLit") : QStringLiteral("tileDim"));
    auto* column = new QVBoxLayout(plate);
    column->setContentsMargins(2, 6, 2, 6);
    column->setSpacing(3);
    column->addWidget(new StorageSymbol(t.symbol, 11, t.lit ? StorageHue::cyan : StorageHue::secondary), 0,
                      Qt::AlignHCenter);
    auto* title = new StorageText(t.title, QuorvelFont::system(8.5, QFont::Medium),
                                  t.lit ? StorageHue::primary : StorageHue::secondary);
    title->setAlignment(Qt::AlignHCenter);
    // Four tiles share the card's width: a long name takes a second line
    // rather than widening the screen.
    title->setWordWrap(true);
    column->addWidget(title);
    return plate;
}

} // namespace

// Returns finished, translated values, so that refresh() can compare two results with == and see
// whether anything on the card would change.
ShieldFigures ShieldFigures::make(const StealthSecurityShieldEngine& engine)
{
    using Kind = NetworkTrustState::Kind;
    ShieldFigures f;
    const NetworkTrustState& trust = engine.currentNetworkTrust();
    f.protectedNow = engine.isStealthFirewallActive();
    f.busy = engine.isApplyingProtections();
    // Protection is tested before trust: with the firewall in stealth on an untrusted Wi-Fi the
    // card glows cyan, not crimson, though the trust line still raises its alert. With neither,
    // the glow keeps its default of blue.
    if (f.protectedNow) {
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stealth Active • Network Cloaked"));
        f.glow = BentoGlowAccent::cyan;
    } else if (trust.kind == Kind::untrustedPublic) {
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Untrusted Wi-Fi Detected"));
        f.glow = BentoGlowAccent::crimson;
    } else {
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Standard Protection"));
    }
    // A running command wins over both settled states, since the firewall may be about to leave
    // the state it was last read in.
    if (f.busy)
        f.statusTitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Engaging…"));
    else if (f.protectedNow)
        f.statusTitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stealth Shield Active"));
    else
        f.statusTitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stealth Shield Inactive"));
    f.trustLine = trust.displayName();
    f.trustLineAlert = trust.kind == Kind::untrustedPublic;
    // Only a Wi-Fi network is trusted by name; a wired one shows its name alone.
    const bool onWifi = trust.kind == Kind::trusted || trust.kind == Kind::untrustedPublic;
    // A name made of spaces counts as no name, but the trimming serves the test alone: the
    // candidate stays exactly as the engine reports it. A name already trusted is not offered
    // again.
    if (onWifi && engine.currentSSID() && !engine.currentSSID()->trimmed().isEmpty()
        && !engine.isTrusted(*engine.currentSSID()))
        f.trustCandidate = engine.currentSSID();
    // The button follows isShieldActive(), what was asked for, while the status follows the
    // firewall itself. The two can differ: with the shield on and the firewall not in stealth,
    // "Disengage" stands beside "Stealth Shield Inactive".
    f.engageTitle = engine.isShieldActive() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disengage"))
                                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Engage Shield"));
    // The tiles appear on the card in this order. The second is constant and stays unlit whatever
    // the engine reports; it still takes its place in the row.
    f.tiles = {
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Firewall Stealth")), QStringLiteral("flame.fill"),
         engine.isStealthFirewallActive(), true},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not on Linux")), QStringLiteral("antenna.radiowaves.left.and.right"),
         false, false},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "File Sharing Lock")), QStringLiteral("folder.fill"),
         engine.isFileSharingBlocked(), true},
        {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen Sharing Lock")), QStringLiteral("display"),
         engine.isScreenSharingBlocked(), true},
    };
    f.autoGuard = engine.isAutoGuardEnabled();
    f.autoGuardText = f.autoGuard ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-Guard on Public Wi-Fi"))
                                  : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-Guard: Disabled"));
    // The firewall is not where the shield wants it and nothing is under way:
    // the newest entry of the log says what failed.
    if (!f.busy && engine.isShieldActive() != engine.isStealthFirewallActive() && !engine.recentEvents().isEmpty())
        f.failure = engine.recentEvents().first().detail;
    return f;
}

NetworkShieldPanel::NetworkShieldPanel(StealthSecurityShieldEngine& engine, std::function<void()> openSheet,
                                       QWidget* parent)
    : QWidget(parent), m_engine(engine), m_openSheet(std::move(openSheet))
{
    setObjectName(QStringLiteral("shieldPanel"));
    m_slot = new QVBoxLayout(this);
    m_slot->setContentsMargins(0, 0, 0, 0);
    // Several of these signals may come from one change; the comparison in refresh() drops the
    // repeats. Passing this as context ends the connections with the panel, but the engine is held
    // by reference and must outlive it.
    connect(&engine, &StealthSecurityShieldEngine::stateChanged, this, [this] { refresh(); });
    connect(&engine, &StealthSecurityShieldEngine::settingsChanged, this, [this] { refresh(); });
    connect(&engine, &StealthSecurityShieldEngine::eventsChanged, this, [this] { refresh(); });
    connect(&engine, &StealthSecurityShieldEngine::protectionsApplied, this, [this] { refresh(); });
    // Forced, so the first card does not depend on the engine's figures differing from the default
    // ones in m_figures.
    refresh(true);
}

void NetworkShieldPanel::refresh(bool force)
{
    ShieldFigures f = ShieldFigures::make(m_engine);
    // Returning here also leaves the present widgets alone, so a signal that changes nothing
    // visible does not replace a button under the pointer.
    if (!force && f == m_figures)
        return;
    // Stored before the card is built, because s refers to the member and the rest of the method
    // reads through it.
    m_figures = std::move(f);
    const ShieldFigures& s = m_figures;
    clearLayout(m_slot);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* status = new QHBoxLayout;
    status->setSpacing(6);
    status->addWidget(new StorageSymbol(QStringLiteral("shield.fill"), 18,
                                        s.protectedNow ? StorageHue::cyan : StorageHue::secondary));
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto* title = new StorageText(s.statusTitle, CardStyle::caption(QFont::Bold),
                                  s.protectedNow ? StorageHue::cyan : StorageHue::primary);
    title->setObjectName(QStringLiteral("shieldStatus"));
    lines->addWidget(title);
    auto* trust = new StorageText(s.trustLine, QuorvelFont::system(9.5, QFont::Normal),
                                  s.trustLineAlert ? StorageHue::red : StorageHue::secondary);
    trust->setObjectName(QStringLiteral("trustLine"));
    trust->setWordWrap(true);
    lines->addWidget(trust);
    status->addLayout(lines, 1);
    if (s.trustCandidate) {
        auto* trustButton = capsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trust")), StorageHue::green, 0.15,
                                          StorageHue::green, "trustButton");
        // The name is copied into the lambda: s refers to m_figures, which the next refresh
        // replaces. The cast is unchecked and relies on what capsuleButton() makes.
        connect(static_cast<QAbstractButton*>(trustButton), &QAbstractButton::clicked, this,
                [this, name = *s.trustCandidate] { m_engine.addTrustedSSID(name); });
        status->addWidget(trustButton);
    }
    // The colour is read from the engine rather than from the figures. It still follows a change,
    // because engageTitle depends on the same flag and makes the figures differ.
    auto* engage = capsuleButton(s.engageTitle, m_engine.isShieldActive() ? StorageHue::cyan : StorageHue::blue,
                                 m_engine.isShieldActive() ? 0.8 : 1.0, StorageHue::white, "engageButton");
    connect(static_cast<QAbstractButton*>(engage), &QAbstractButton::clicked, this, [this] { m_engine.toggleShield(); });
    status->addWidget(engage);
    column->addLayout(status);

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(6);
    // The equal stretch of 1 shares the row evenly: four tiles get about a quarter of the width
    // each, less the gaps of 6.
    for (const ShieldFigures::Tile& t : s.tiles)
        tiles->addWidget(tile(t), 1);
    column->addLayout(tiles);
    column->addWidget(new Divider(ink::secondary(), 0.2));

    auto* guard = new QHBoxLayout;
    guard->setSpacing(4);
    guard->addWidget(new StorageSymbol(s.autoGuard ? QStringLiteral("bolt.shield.fill") : QStringLiteral("xmark.shield.fill"),
                                       10, s.autoGuard ? StorageHue::cyan : StorageHue::secondary));
    auto* guardText = new StorageText(s.autoGuardText, CardStyle::caption2(QFont::Medium),
                                      s.autoGuard ? StorageHue::primary : StorageHue::secondary);
    guardText->setWordWrap(true);
    guard->addWidget(guardText, 1);
    auto* toggle = new SwitchToggle;
    toggle->setObjectName(QStringLiteral("autoGuardSwitch"));
    // Set before the connection is made: otherwise building the card with Auto-Guard on would emit
    // toggled and write the setting back to the engine from inside refresh().
    toggle->setChecked(s.autoGuard);
    connect(toggle, &QAbstractButton::toggled, this, [this](bool on) { m_engine.setAutoGuardEnabled(on); });
    guard->addWidget(toggle);
    // The "&" is doubled after translation, so one that a translation brings in is covered as
    // well.
    auto* settings = new QToolButton;
    settings->setObjectName(QStringLiteral("shieldSettings"));
    settings->setAutoRaise(true);
    settings->setFont(QuorvelFont::system(9.5, QFont::DemiBold));
    followCardScheme(settings);
    // A button reads "&" as a shortcut mark: doubled, it shows as itself.
    settings->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Whitelist & Settings")).replace(QLatin1Char('&'), QStringLiteral("&&"))
                      + QStringLiteral(" ›"));
    // The callback may be empty, and calling an empty std::function throws.
    connect(settings, &QToolButton::clicked, this, [this] {
        if (m_openSheet)
            m_openSheet();
    });
    guard->addWidget(settings);
    column->addLayout(guard);
    if (s.failure) {
        auto* failure = new StorageText(*s.failure, CardStyle::caption2(), StorageHue::red);
        failure->setObjectName(QStringLiteral("shieldFailure"));
        failure->setWordWrap(true);
        column->addWidget(failure);
    }

    // Subtitle and glow are handed over when the card is made, which is why each rebuild makes a
    // new card and not just new content.
    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Public Network Stealth Shield"));
    options.icon = QStringLiteral("shield.fill");
    options.subtitle = s.subtitle;
    options.glow = s.glow;
    m_slot->addWidget(new QuorvelBentoCard(options, content));
}

} // namespace quorvel
