#pragma once

#include <QLabel>

namespace quorvel {

// A label of at most a few lines in the width it is given: a longer text is
// cut at the end of its last line, and the whole text becomes the tooltip.
// It takes no width of its own, so a long text never widens its row.
class ElidedLinesLabel final : public QLabel {
public:
    explicit ElidedLinesLabel(const QString& text, int maxLines, QWidget* parent = nullptr);

    void setWholeText(const QString& text);
    // The text as given, whatever part of it shows.
    QString wholeText() const { return m_whole; }

    // As many lines as the text takes at that width, at most the label's lines.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refit();
    double room(int width) const;

    QString m_whole;
    int m_maxLines;
    int m_fittedWidth = -1;
};

} // namespace quorvel
