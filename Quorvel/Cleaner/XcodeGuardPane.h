#pragma once

#include "Quorvel/Cleaner/XcodeGuardPaneState.h"

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

// The compiler-process guard section: a summary card with the number of
// tools and their memory and the Refresh button, then one row per compiler
// or language-server process with its pid and memory, its "High RAM",
// "simctl" and "Frozen" badges, and Freeze (Resume) and End; End asks first.
// There are no simulators here, which the summary says. Drawn from the tab's
// state alone.
class XcodeGuardPane : public QWidget {
    Q_OBJECT
public:
    explicit XcodeGuardPane(XcodeGuardPaneState& state, QWidget* parent = nullptr);

    // The memory text of a row: "—" when the size could not be read.
    static QString memoryText(quint64 bytes);

private:
    void refresh(bool force = false);
    QWidget* makeSummary();
    QWidget* makeProcesses();

    XcodeGuardPaneState& m_state;
    QVBoxLayout* m_slot = nullptr;
    std::optional<CleanerGuardData> m_shown;
};

} // namespace quorvel
