#pragma once

#include "QuorvelKit/Control/SnapZonePreview.h"

#include <QRegion>
#include <QWidget>

#include <memory>

namespace quorvel {

// The drawing of a snap zone's preview: a rectangle with corners of radius 14
// inset 6 points from the window's edges, filled with the accent colour at
// 25 % and bordered inside by 3 points of it. Without a compositor nothing
// can be see-through, so only the border is drawn (the window is cut to it).
class SnapZonePreviewView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double inset = 6;
    static constexpr double cornerRadius = 14;
    static constexpr double borderWidth = 3;

    explicit SnapZonePreviewView(bool composited, QWidget* parent = nullptr);

    bool isComposited() const { return m_composited; }
    // The border alone, for a window of `size`: what stays of the window without a compositor.
    static QRegion borderRegion(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_composited;
};

// The preview window: made once, then only moved, shown and hidden. It takes
// no input and no focus, stays out of the window manager's hands (so it is
// above everything and in no task list) and is named "Snap Preview". Frames
// come in desktop pixels. Main thread.
class SnapZonePreviewWindow final : public SnapZonePreview {
public:
    explicit SnapZonePreviewWindow(bool composited);
    ~SnapZonePreviewWindow() override;

    void show(const QRect& frame) override;
    void hide() override;

    QWidget* window() const { return m_view.get(); }

private:
    std::unique_ptr<SnapZonePreviewView> m_view;
};

} // namespace quorvel
