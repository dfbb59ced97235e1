#pragma once

#include "Quorvel/Cleaner/DevCleanPaneFigures.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The developer caches section: a summary card with the ticked total, Scan
// and (once there is something ticked) Clean Dev Caches, which asks first;
// the categories, ticked one at a time, the ones this computer lacks greyed;
// then shortcuts to the Homebrew and compiler guard sections. Drawn from the
// tab's state alone.
class DevCleanPane : public QWidget {
    Q_OBJECT
public:
    explicit DevCleanPane(CleanerTabState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);
    QWidget* makeHeader();
    QWidget* makeList();
    QWidget* makeShortcuts();

    CleanerTabState& m_state;
    QVBoxLayout* m_slot = nullptr;
    DevCleanPaneFigures m_figures;
};

} // namespace quorvel
