#pragma once

#include "Quorvel/Cleaner/CleanerTabState.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The hidden settings section: a header card, a spinner while the states
// are read, then a block per section with a switch per tweak the desktop
// has (files, then the dock; a section without tweaks is left out), and the
// screenshots block, always there, with its tweaks and the screenshot format
// picker. On a desktop without any tweak a notice says why above it. A row
// whose change is being applied shows a spinner in place of its switch.
// Drawn from the tab's state; the switches and the picker call its actions.
class TweaksPane : public QWidget {
    Q_OBJECT
public:
    explicit TweaksPane(CleanerTabState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);
    QWidget* tweakRow(const TweakDefinition& tweak);
    QWidget* formatRow();

    CleanerTabState& m_state;
    QVBoxLayout* m_slot = nullptr;
    std::optional<CleanerTweaksData> m_shown;
};

} // namespace quorvel
