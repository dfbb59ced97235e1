#pragma once

#include <QStringList>
#include <QWidget>

namespace quorvel {

// A row of mutually exclusive segments, one of them selected, in a rounded
// track: the desktop's segmented control drawn with the card colours. A click
// (or Left/Right when focused) picks a segment and emits `picked`, also for
// the segment already selected.
class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedPicker(QStringList options, QWidget* parent = nullptr);

    const QStringList& options() const { return m_options; }
    int selectedIndex() const { return m_selected; }
    // Shows `index` selected without emitting (-1: none).
    void setSelectedIndex(int index);
    // The segment's rectangle in this widget.
    QRectF segmentRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int indexAt(QPointF point) const;

    QStringList m_options;
    int m_selected = -1;
    int m_pressed = -1;
};

} // namespace quorvel
