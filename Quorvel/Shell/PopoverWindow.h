#pragma once

#include "Quorvel/Shell/PopoverHost.h"

#include <QPointer>
#include <QWidget>

namespace quorvel {

// The popover on this desktop: a frameless, always-on-top tool window of a
// fixed 520 x 680, created once and kept (hidden, never deleted) so what it
// shows survives closing and reopening. Sheets are drawn inside it; a
// separate window opened from it holds the dismissal guard.
class PopoverWindow final : public PopoverHost {
    Q_OBJECT
public:
    static constexpr QSize size{520, 680};

    explicit PopoverWindow(QObject* parent = nullptr);
    ~PopoverWindow() override;

    // The popover's content; the window takes ownership.
    void setContent(QWidget* content);
    QWidget* window() const;

    bool isShown() const override;
    void showAt(const QRect& anchor) override;
    void hidePopover() override;

private:
    class Frame;
    std::unique_ptr<Frame> m_window;
    bool m_hiding = false;
};

} // namespace quorvel
