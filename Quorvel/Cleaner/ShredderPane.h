#pragma once

#include "Quorvel/Cleaner/ShredderPaneState.h"

#include <QWidget>

#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace quorvel {

// The shredder section: a card with the chooser ("Files…", "Folder…"), then,
// once items are chosen, one row per item (its size, or why the shredder
// will refuse it), the overwrite patterns, the field for the typed word,
// the storage caveat and the destroy button (with the files done while it
// runs), and the last run's outcome with each failed item's reason. The
// field stays the same widget while the pane redraws around it.
class ShredderPane : public QWidget {
    Q_OBJECT
public:
    explicit ShredderPane(ShredderPaneState& state, QWidget* parent = nullptr);

private:
    void refresh(bool force = false);
    QWidget* makeHeader(bool shredding);
    QWidget* makeTargets();
    QWidget* makePatterns();
    void fillBottom();

    ShredderPaneState& m_state;
    QVBoxLayout* m_topSlot = nullptr;
    QWidget* m_fieldBox = nullptr;
    QLineEdit* m_field = nullptr;
    QVBoxLayout* m_bottomSlot = nullptr;
    std::optional<ShredderPaneData> m_shownTop;
};

} // namespace quorvel
