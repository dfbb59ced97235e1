#pragma once

#include "Quorvel/Cleaner/CleanerPaneFigures.h"
#include "Quorvel/Cleaner/StartupPaneState.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace quorvel {

// The startup pane's header, worked out from its state alone: counts and
// ring over the visible items (25 or more fill the ring).
struct StartupHeaderFigures {
    CleanerRingFigures ring;
    QString title;
    QString subtitle;
    QString scanText;
    bool scanBusy = false;

    bool operator==(const StartupHeaderFigures&) const = default;
    static StartupHeaderFigures make(const StartupPaneData& data, const QList<StartupLaunchItem>& visible);
};

// The startup items section: a card with the ring, the counts, Scan and
// "Show system", then one row per visible entry: its application's icon (or
// the scope's symbol), owner, scope and label, a button that shows its file,
// and for the user's own entries a switch and a Trash button (which asks);
// the others show "Active" or "Disabled". Drawn from the state alone.
class StartupPane : public QWidget {
    Q_OBJECT
public:
    explicit StartupPane(StartupPaneState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);
    QWidget* makeHeader(const StartupHeaderFigures& figures);
    QWidget* makeRow(const StartupLaunchItem& item);

    StartupPaneState& m_state;
    QVBoxLayout* m_slot = nullptr;
    std::optional<StartupPaneData> m_shown;
};

} // namespace quorvel
