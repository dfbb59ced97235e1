#pragma once

#include "QuorvelKit/Platform/KeyCombo.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace quorvel {

// One shortcut and a way to record another: the combination's text (or
// "Press a key combination…" while recording), a "Record" / "Cancel" button,
// and below them, when there is one, why the shortcut is not working or why
// a pressed combination was refused. While recording, the field holds the
// keyboard focus and the first acceptable press becomes the new
// combination; a refused one (no Ctrl or Super, reserved, a key this
// keyboard table does not know) beeps and recording goes on; modifier keys
// alone record nothing. Keys are read by their physical position (the X key
// code less 8, as evdev numbers them), so the layout never changes what is
// stored. With the field focused, Space or Return starts recording.
// Storing and binding are the caller's (Binding::write).
class HotKeyRecorderField final : public QWidget {
    Q_OBJECT
public:
    struct Binding {
        std::function<KeyCombo()> read;
        // Takes the recorded combination; answers why it was refused, none when taken.
        std::function<std::optional<QString>(const KeyCombo&)> write;
        // Why the shown combination is not working now, none when it works.
        std::function<std::optional<QString>()> problem;
        // Recording began (true) or ended (false).
        std::function<void(bool recording)> recordingChanged;
        // The system beep; default QApplication::beep().
        std::function<void()> beep;
    };

    explicit HotKeyRecorderField(Binding binding, QWidget* parent = nullptr);
    ~HotKeyRecorderField() override;

    bool isRecording() const { return m_recording; }
    void setRecording(bool recording);
    // Shows the binding's combination and problem again.
    void refresh();

    // The combination a key press makes: its physical key from the X key
    // code, its modifiers as the stored mask; none for a key the table does
    // not know (modifier keys included).
    static std::optional<KeyCombo> comboFromKeyPress(quint32 nativeScanCode, Qt::KeyboardModifiers modifiers);
    static quint32 carbonModifierMask(Qt::KeyboardModifiers modifiers);

    QString shownText() const;
    QString shownStatus() const;
    QPushButton* button() const { return m_button; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void handlePress(QKeyEvent* event);

    Binding m_binding;
    QLabel* m_text = nullptr;
    QPushButton* m_button = nullptr;
    QLabel* m_status = nullptr;
    bool m_recording = false;
};

} // namespace quorvel
