#pragma once

#include <QWidget>

namespace quorvel {

// What a window of ours puts around its content: the theme's canvas, and the
// scheme's colours in the palette the standard widgets (fields, choice boxes,
// check boxes, tooltips) draw with. Follows the scheme of the tree it is in,
// so it belongs below a QuorvelThemedRoot.
class WindowCanvas final : public QWidget {
    Q_OBJECT
public:
    explicit WindowCanvas(QWidget* content, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyPalette();
};

} // namespace quorvel
