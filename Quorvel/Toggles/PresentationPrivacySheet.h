#pragma once

#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include <QMap>
#include <QTimer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;

namespace quorvel {

class SwitchToggle;

// The sheet "Presentation Mode": whether presentation mode
// is engaged (followed live, whoever toggles it), the button that engages or
// restores it, a switch per preparation step with that step's last outcome
// beside it ("Unavailable on this desktop"), the communication programs the
// mode hides, and the shortcut that toggles it. Every switch is stored in
// the engine's preferences at once, the user's own program list passing
// through untouched; the mode itself is the engine's. While the desktop is
// being changed the mode button shows a spinner. Main thread.
class PresentationPrivacySheet final : public QWidget {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 500;
    static constexpr int sheetHeight = 560;

    struct Dependencies {
        PresentationPrivacyEngine* engine = nullptr;
        // The shortcut's combination as the user reads it ("Ctrl+Alt+Super+P"); none: no hint.
        std::function<QString()> shortcutText;
        // Closes the sheet (the close button and "Done").
        std::function<void()> close;
        // Runs `call` once the spinner has been drawn; default: a short single-shot timer.
        std::function<void(QObject* context, std::function<void()> call)> afterPaint;
    };

    explicit PresentationPrivacySheet(Dependencies dependencies, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(sheetWidth, sheetHeight); }

    // The mode button: engages or restores through the engine, after the spinner shows.
    void pressModeButton();
    bool isBusy() const { return m_busy; }

    SwitchToggle* stepSwitch(PresentationStep step) const { return m_switches.value(step); }
    QAbstractButton* modeButton() const { return m_modeButton; }
    // What each step's outcome label shows now (empty when none).
    QString outcomeText(PresentationStep step) const;
    QString statusTitle() const;
    QString statusCaption() const;
    QString footerText() const;
    // The program names of the covered grid, in order.
    QStringList coveredNames() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeStatusCard();
    QWidget* makeActionsCard();
    QWidget* makeCoveredGrid();
    QWidget* makeFooter();
    void loadSwitches();
    void save();
    void refresh();

    Dependencies m_deps;
    PresentationPrivacyEngine& m_engine;
    bool m_busy = false;
    bool m_loading = false;
    QMap<PresentationStep, SwitchToggle*> m_switches;
    QMap<PresentationStep, QLabel*> m_outcomes;
    QLabel* m_badge = nullptr;
    QLabel* m_statusTitle = nullptr;
    QLabel* m_statusCaption = nullptr;
    QAbstractButton* m_modeButton = nullptr;
    QLabel* m_footer = nullptr;
    QList<QLabel*> m_chips;
    // The state on screen ("ready", "busy", "engaged"), and the one to say
    // was drawn once it has been (for drivers of the real program).
    QString m_shown;
    QString m_toAnnounce;
};

} // namespace quorvel
