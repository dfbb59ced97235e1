#pragma once

#include "Quorvel/Popover/QuorvelPanel.h"

#include <QObject>

namespace quorvel {

class Settings;

// The popover's selected panel, shared by the popover and every dashboard
// window of the process and kept across launches under "selectedPanel" (the
// panel's raw value; the overview when unset or unrecognised). One object per
// process, so every view sees a change made in another at once.
// Main thread only.
class PanelSelection : public QObject {
    Q_OBJECT
public:
    static constexpr const char* key = "selectedPanel";

    explicit PanelSelection(Settings& settings, QObject* parent = nullptr);

    QuorvelPanel selection() const { return m_selection; }
    // Stores the panel; selectionChanged only when it differs.
    void setSelection(QuorvelPanel panel);

signals:
    void selectionChanged(quorvel::QuorvelPanel panel);

private:
    Settings& m_settings;
    QuorvelPanel m_selection = QuorvelPanel::overview;
};

} // namespace quorvel
