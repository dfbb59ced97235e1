#pragma once

#include <QWidget>

#include <functional>

namespace quorvel {

// The small "Microphone Mute" window: what the mute does on this computer
// and the recorder field of its global shortcut. 320 wide and at least 240
// high (as high as its texts need in the language shown), made once and kept
// (closing only hides it, so it comes back as it was left).
class MicMutePreferencesWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 320;
    static constexpr int height = 240;

    // `shortcutField` makes the recorder field of the mute's shortcut inside the window.
    explicit MicMutePreferencesWindow(const std::function<QWidget*(QWidget* parent)>& shortcutField,
                                      QWidget* parent = nullptr);

    // Shows it, the first time centred in the free area of the screen under
    // the pointer and always wholly inside it, raised and with the focus.
    void present();

    // Where a window whose frame is `frame` goes inside `available`: where it
    // is when it fits there, else moved (never past the top left) to fit.
    static QRect keptInside(const QRect& frame, const QRect& available);

private:
    bool m_placed = false;
};

} // namespace quorvel
