#pragma once

#include "Quorvel/Popover/OverviewDetailPanel.h"

#include <QWidget>

#include <functional>

namespace quorvel {

// The row above a detail screen: a blue "Overview" capsule that goes back
// (also on Esc while the row is on screen), a slash, where the user is (the
// screen's symbol in its colour and its name in capitals) and, at the far
// end, an "esc to return" hint.
class DetailBackBar final : public QWidget {
    Q_OBJECT
public:
    DetailBackBar(OverviewDetailPanel panel, std::function<void()> goBack, QWidget* parent = nullptr);

    OverviewDetailPanel panel() const { return m_panel; }

private:
    OverviewDetailPanel m_panel;
};

} // namespace quorvel
