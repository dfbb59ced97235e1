#pragma once

#include "Quorvel/Cleaner/CleanerPaneFigures.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class OrphanHunterPaneState;

// The leftovers section: a header card with the ring of what is ticked, the
// Scan and Clean Leftovers buttons, then the groups to tick (browsers' and
// secret stores' marked), the card for a scan that found nothing, or the
// card for one that could not read the installed applications. Drawn from
// the tab's state alone.
class OrphanHunterPane : public QWidget {
    Q_OBJECT
public:
    explicit OrphanHunterPane(OrphanHunterPaneState& state, QWidget* parent = nullptr);

    const OrphanPaneFigures& figures() const { return m_figures; }

private:
    void refresh(bool force = false);
    QWidget* makeHeader();
    QWidget* makeBelow();

    OrphanHunterPaneState& m_state;
    QVBoxLayout* m_slot = nullptr;
    OrphanPaneFigures m_figures;
};

} // namespace quorvel
