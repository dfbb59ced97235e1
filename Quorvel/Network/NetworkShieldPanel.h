#pragma once

#include "QuorvelWidgets/Views/BentoGlowAccent.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace quorvel {

class QuorvelBentoCard;
class StealthSecurityShieldEngine;

// What the shield card shows, from the engine's state alone. The tiles
// follow what the firewall was read back in, never the wish to be shielded;
// texts from the network (its name) are shown verbatim as plain text.
struct ShieldFigures {
    struct Tile {
        QString title;
        QString symbol;
        bool lit = false;
        bool applicable = true; // false: no such thing on this computer
        bool operator==(const Tile&) const = default;
    };

    QString subtitle;
    BentoGlowAccent glow = BentoGlowAccent::blue;
    bool protectedNow = false; // the firewall is in its stealth zone
    QString statusTitle;       // "Stealth Shield Active", "Engaging…", ...
    QString trustLine;         // "Untrusted Public Wi-Fi (Cafe)"
    bool trustLineAlert = false;
    std::optional<QString> trustCandidate; // the Wi-Fi name the Trust button adds
    QString engageTitle;       // "Engage Shield" or "Disengage"
    bool busy = false;         // a firewall command is running
    QList<Tile> tiles;
    bool autoGuard = false;
    QString autoGuardText;
    std::optional<QString> failure; // why the newest command did not take

    bool operator==(const ShieldFigures&) const = default;

    static ShieldFigures make(const StealthSecurityShieldEngine& engine);
};

// The shield card of the network screen: status, the Trust and engage
// buttons, the four protection tiles, Auto-Guard and the settings sheet's
// link. Follows the engine's changes; main thread only.
class NetworkShieldPanel : public QWidget {
    Q_OBJECT
public:
    NetworkShieldPanel(StealthSecurityShieldEngine& engine, std::function<void()> openSheet, QWidget* parent = nullptr);

    QWidget* card() { return this; }
    const ShieldFigures& figures() const { return m_figures; }

private:
    void refresh(bool force = false);

    StealthSecurityShieldEngine& m_engine;
    std::function<void()> m_openSheet;
    QVBoxLayout* m_slot = nullptr;
    ShieldFigures m_figures;
};

} // namespace quorvel
