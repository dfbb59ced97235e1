#pragma once

#include <QWidget>

#include <functional>

namespace quorvel {

// The small "Microphone Mute" window: what the mute does on this computer
// and the recorder field of its global shortcut. 320 x 240, made once and
// kept (closing only hides it, so it comes back as it was left).
class MicMutePreferencesWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 320;
    static constexpr int height = 240;

    // `shortcutField` makes the recorder field of the mute's shortcut inside the window.
    explicit MicMutePreferencesWindow(const std::function<QWidget*(QWidget* parent)>& shortcutField,
                                      QWidget* parent = nullptr);
};

} // namespace quorvel
