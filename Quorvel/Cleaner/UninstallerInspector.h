#pragma once

#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class UninstallerState;

// The sheet over the uninstaller section for one application: its header
// (icon, name, identifier and version, what is ticked), its dates, a notice
// with Quit Process while it runs, the files found for it with a tick each,
// and Cancel, Reset App and Move to Trash. While the files are searched a
// spinner stands in for the list and the buttons. Drawn from the state alone.
class UninstallerInspector : public QWidget {
    Q_OBJECT
public:
    explicit UninstallerInspector(UninstallerState& state, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {440, 520}; }

private:
    void refresh();
    QWidget* makeHeader();
    QWidget* makeRunningNotice();
    QWidget* makeFiles();
    QWidget* makeButtons();

    UninstallerState& m_state;
    QVBoxLayout* m_slot = nullptr;
};

} // namespace quorvel
