#pragma once

#include "QuorvelKit/Capture/RecordingSourceOptions.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class QVariantAnimation;

namespace quorvel {

class ScreenRecorderEngine;
struct RecordingState;

// A screen as the bar places itself on it.
struct OverlayScreen {
    QString name;    // the output's name ("eDP-1")
    QRect available; // the work area, global logical coordinates
    bool isPrimary = false;
};

// The floating bar of a recording: the pulsing dot with the time (or the
// countdown, the compression progress, the failure), the microphone chooser
// and the two sound meters, the quality, pause/resume and stop. It never
// takes the focus and stays above other windows; it follows the recorder's
// published values. A failed start shows the recorder's message with Close.
class ScreenRecordingOverlayView final : public QWidget {
    Q_OBJECT
public:
    ScreenRecordingOverlayView(ScreenRecorderEngine& engine, std::function<void()> stop, QWidget* parent = nullptr);

    // What the status text says for a state.
    static QString statusText(const RecordingState& state, bool awaitingConsent);
    // The microphone button's tooltip.
    static QString microphoneHelpText(const std::optional<QString>& selected, const QList<MicrophoneOption>& microphones);

    QString shownStatus() const;
    QMenu* microphoneMenu() const { return m_micMenu; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void fillMicrophoneMenu();

    ScreenRecorderEngine& m_engine;
    std::function<void()> m_stop;
    QWidget* m_dot = nullptr;
    QLabel* m_status = nullptr;
    QToolButton* m_mic = nullptr;
    QMenu* m_micMenu = nullptr;
    QWidget* m_speaker = nullptr;
    QLabel* m_quality = nullptr;
    QList<QWidget*> m_dividers;
    QToolButton* m_pause = nullptr;
    QToolButton* m_stopButton = nullptr;
    QPushButton* m_close = nullptr;
    QVariantAnimation* m_pulse = nullptr;
};

// Owns the bar's window: shows it on a display (its top 12 points below the
// top of that display's work area, centred), hides it. Main thread.
class ScreenRecordingOverlayWindowController final {
public:
    ScreenRecordingOverlayWindowController(ScreenRecorderEngine& engine, std::function<void()> stop,
                                           std::function<QList<OverlayScreen>()> screens);
    ~ScreenRecordingOverlayWindowController();

    // `displayID`: the recorder's display id (the RandR output it lists);
    // none, or one no screen has: the primary screen.
    // The bar is made by the first show: the tray that never records never builds it.
    void show(std::optional<quint32> displayID);
    void hide();
    // None until the first show.
    QWidget* window() const { return m_window; }
    ScreenRecordingOverlayView* view() const { return m_view; }

    // The screen of that name; none, or a name no screen has: the primary screen.
    static std::optional<OverlayScreen> screenFor(const std::optional<QString>& screenName,
                                                  const QList<OverlayScreen>& screens);
    // Where the bar's top-left corner goes on a screen.
    static QPoint placement(const QRect& available, const QSize& bar);
    // Qt's screens.
    static QList<OverlayScreen> qtScreens();

private:
    void makeWindow();

    ScreenRecorderEngine& m_engine;
    std::function<void()> m_stop;
    std::function<QList<OverlayScreen>()> m_screens;
    bool m_made = false;
    QPointer<QWidget> m_window;
    ScreenRecordingOverlayView* m_view = nullptr;
};

} // namespace quorvel
