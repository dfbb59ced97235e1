#pragma once

#include "Quorvel/Cleaner/CleanerTabState.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class CleanerRing;

// The plug-ins section: a header card with the ring (filled by the number
// found, a twentieth each), the count and the Scan button, then one row per
// thumbnailer or audio plug-in with its kind, folder ("~" for the home) and
// size. The user's own rows have a Trash button that asks first; the
// system's have none. A refused removal says why above the list. Drawn from
// the tab's state.
class ExtensionsPane : public QWidget {
    Q_OBJECT
public:
    explicit ExtensionsPane(CleanerTabState& state, QWidget* parent = nullptr);

    static constexpr int listMaximumHeight = 220;

private:
    void refresh(bool force = false);
    QWidget* makeHeader();
    QWidget* makeList();

    CleanerTabState& m_state;
    QVBoxLayout* m_slot = nullptr;
    std::optional<CleanerExtensionsData> m_shown;
};

} // namespace quorvel
