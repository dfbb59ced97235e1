#pragma once

#include <QSize>
#include <QWidget>

class QLabel;

namespace quorvel {

// A label held in a box of its own, so that new text is laid out inside the
// box and the layouts above it are asked again only when the text needs
// another size: another height at the box's width (a word-wrapped text), a
// new natural size (a one-line text), or more width than the box has. A
// sentence carrying a live figure, rewritten each second, then repaints itself
// instead of making its whole window measure every text it holds.
class SteadyTextBox final : public QWidget {
public:
    // Takes the label as its child.
    explicit SteadyTextBox(QLabel* label, QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the layouts above last learnt of the text's size.
    struct Extent {
        QSize hint;
        int height = -1;
        bool operator==(const Extent&) const = default;
    };
    Extent extent() const;
    // Asks the layouts above again when the text's size changed.
    void followLabel();

    QLabel* m_label;
    Extent m_told;
};

} // namespace quorvel
