#pragma once

#include "Quorvel/Cleaner/CleanerTabState.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The hidden settings section: a header card, a spinner while the states
// are read, then, on a desktop without tweaks, why there are none, with no
// switch and no format picker. Drawn from the tab's state.
class TweaksPane : public QWidget {
    Q_OBJECT
public:
    explicit TweaksPane(CleanerTabState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);

    CleanerTabState& m_state;
    QVBoxLayout* m_slot = nullptr;
    std::optional<CleanerTweaksData> m_shown;
};

} // namespace quorvel
