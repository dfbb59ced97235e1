#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;

namespace quorvel {

class CameraMicGuardEngine;
class CardScrollArea;

// The camera and microphone guard's sheet: whether it is armed and whether
// the camera or a microphone is in use now, the arm and block-on-arm
// switches, and the log of activations with "Clear Log", which asks first.
// It keeps nothing of its own: it redraws from the engine on every change
// and writes straight to it. Main thread.
class CameraMicGuardSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 380;
    static constexpr int maxHeight = 520;

    // `confirmClear` asks whether to remove `count` events; none: a question box.
    CameraMicGuardSheet(CameraMicGuardEngine& engine, std::function<void()> close,
                        std::function<bool(QWidget* from, int count)> confirmClear = {}, QWidget* parent = nullptr);

    // "Monitoring Off", "Device Active Now" or "Armed • Watching".
    static QString statusText(bool armed, bool cameraActive, bool microphoneActive);
    // The question "Clear Log" asks, naming how many events go.
    static QString clearQuestion(int count);
    // Asks it in a question box over `from`; true: clear.
    static bool askToClear(QWidget* from, int count);

    QLabel* status() const { return m_status; }
    QAbstractButton* closeButton() const { return m_close; }
    QAbstractButton* armSwitch() const { return m_arm; }
    QAbstractButton* blockSwitch() const { return m_block; } // null while disarmed
    QAbstractButton* clearButton() const { return m_clear; }  // null with an empty log
    int shownEvents() const { return m_shownEvents; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The tints follow the colour scheme of the window the sheet is shown in.
    void showEvent(QShowEvent* event) override;

private:
    void render();
    QWidget* makeContent();

    CameraMicGuardEngine& m_engine;
    std::function<void()> m_closeSheet;
    std::function<bool(QWidget*, int)> m_confirmClear;
    QWidget* m_symbol = nullptr;
    QLabel* m_status = nullptr;
    QAbstractButton* m_close = nullptr;
    QAbstractButton* m_arm = nullptr;
    QAbstractButton* m_block = nullptr;
    QAbstractButton* m_clear = nullptr;
    CardScrollArea* m_scroll = nullptr;
    int m_shownEvents = 0;
};

} // namespace quorvel
