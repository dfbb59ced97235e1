#pragma once

#include "Quorvel/Cleaner/CleanerPaneFigures.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace quorvel {

class CleanerRing;
class SystemJunkPaneState;

// The system junk section: a header card with the ring of what is ticked,
// the Scan and Clean Junk buttons, the refusal of the last clean in orange,
// the categories to tick, and the browser tuner card, which detects the
// installed browsers each time it is shown. Drawn from the tab's state alone.
class SystemJunkPane : public QWidget {
    Q_OBJECT
public:
    explicit SystemJunkPane(SystemJunkPaneState& state, QWidget* parent = nullptr);

    const JunkPaneFigures& figures() const { return m_figures; }
    const TunerCardFigures& tunerFigures() const { return m_tuner; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh(bool force = false);
    void refreshTuner(bool force = false);
    QWidget* makeHeader();
    QWidget* makeTuner();

    SystemJunkPaneState& m_state;
    QVBoxLayout* m_headerSlot = nullptr;
    QVBoxLayout* m_listSlot = nullptr;
    QVBoxLayout* m_tunerSlot = nullptr;
    JunkPaneFigures m_figures;
    TunerCardFigures m_tuner;
};

} // namespace quorvel
