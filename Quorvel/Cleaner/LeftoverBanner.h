#pragma once

#include <QWidget>

namespace quorvel {

class OrphanHunterPaneState;
class TrashSentinelMonitor;

// The banner the cleaner tab shows while the Trash's sentinel holds the
// leftovers of an application the user moved to the Trash: its name, their
// size and count, Clean (which asks first) and a button that dismisses the
// finding. Hidden while there is none.
class LeftoverBanner : public QWidget {
    Q_OBJECT
public:
    LeftoverBanner(TrashSentinelMonitor& sentinel, OrphanHunterPaneState& state, QWidget* parent = nullptr);

private:
    void refresh();

    TrashSentinelMonitor& m_sentinel;
    OrphanHunterPaneState& m_state;
};

} // namespace quorvel
