#pragma once

#include "Quorvel/Shell/PopoverHost.h"

#include <QPointer>
#include <QWidget>

#include <functional>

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
    // The content, made by `make` the first time the popover is shown: a tray
    // the user never opens keeps no dashboard in memory.
    void setContentMaker(std::function<QWidget*()> make);
    QWidget* window() const;

    bool isShown() const override;
    void showAt(const QRect& anchor) override;
    void hidePopover() override;
    void reactivate() override;

private:
    class Frame;
    std::unique_ptr<Frame> m_window;
    std::function<QWidget*()> m_makeContent;
    bool m_hiding = false;
};

} // namespace quorvel
