#pragma once

#include "Quorvel/Cleaner/HomebrewPaneFigures.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The Homebrew section: one card with the title and what the last look
// found (or that Homebrew is not installed), Check; Upgrade All and
// Autoremove (which asks first, naming the orphans); the outdated packages
// with Update each (a spinner while that one upgrades); the all-clear row;
// then the last action's feedback, orange with the warning symbol when it
// did not do what was asked. Drawn from the tab's state alone.
class HomebrewPane : public QWidget {
    Q_OBJECT
public:
    explicit HomebrewPane(HomebrewPaneState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);

    HomebrewPaneState& m_state;
    QVBoxLayout* m_slot = nullptr;
    HomebrewPaneFigures m_figures;
};

} // namespace quorvel
