#pragma once

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>

namespace quorvel {

class ScreenRecorderEngine;

// The area picker of an area recording, over one screen: a frozen, dimmed
// picture of it (there is no compositor to dim the live desktop), on which
// the user drags the rectangle to record; a bar beside the selection starts
// the recording, switches microphone and system sound, or cancels. Escape
// cancels too (the keyboard is grabbed while the picker is up). Lengths are
// logical pixels, from the screen's top-left corner.
class ScreenRecordingAreaSelectionView final : public QWidget {
    Q_OBJECT
public:
    ScreenRecordingAreaSelectionView(ScreenRecorderEngine& engine, QImage backdrop, QWidget* parent = nullptr);

    // The rectangle shown: the drag under way, else the kept selection.
    std::optional<QRectF> selectionRect() const;

    // The rules of the picker, open for tests.
    static QRectF spanned(QPointF from, QPointF to);
    // A drag larger than 30 × 30 is kept; a smaller one clears the selection.
    static bool isKept(const QRectF& rect) { return rect.width() > 30 && rect.height() > 30; }
    // The undimmed hole shows above 10 × 10, the frame, size and bar above 20 × 20.
    static bool showsHole(const QRectF& rect) { return rect.width() > 10 && rect.height() > 10; }
    static bool showsChrome(const QRectF& rect) { return rect.width() > 20 && rect.height() > 20; }
    // Centres of the size label and the control bar.
    static QPointF labelCentre(const QRectF& selection);
    static QPointF barCentre(const QRectF& selection, double viewHeight);
    static QString sizeText(const QRectF& selection);

    // Where each control of the bar lies for the kept selection (empty without one).
    QRectF startButtonRect() const;
    QRectF microphoneButtonRect() const;
    QRectF systemAudioButtonRect() const;
    QRectF cancelButtonRect() const;
    // The help text of the control at `at`: a sound switch that cannot be
    // recorded tells why. Empty over no control.
    QString toolTipAt(QPointF at) const;

signals:
    void confirmed(QRectF area);
    void cancelled();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF barRect(const QRectF& selection) const;
    // What the selection draws: hole, frame, label and bar.
    QRect chromeBounds(const std::optional<QRectF>& selection) const;
    void changeSelection(const std::function<void()>& change);

    ScreenRecorderEngine& m_engine;
    QImage m_backdrop;
    std::optional<QPointF> m_pressAt;
    std::optional<QPointF> m_dragStart;
    std::optional<QPointF> m_dragCurrent;
    std::optional<QRectF> m_confirmed;
};

// Shows the picker on the screen under the pointer and hands the chosen
// area (from that screen's top-left corner) and the recorder's id of its
// display to the caller; a cancel tells nobody. A screen the recorder finds
// no display for gets no picker: `onUnavailable` is told why. Main thread.
class ScreenRecordingAreaSelectionWindowController final {
public:
    explicit ScreenRecordingAreaSelectionWindowController(ScreenRecorderEngine& engine);
    ~ScreenRecordingAreaSelectionWindowController();

    void show(std::function<void(QRectF area, quint32 displayID)> onConfirm,
              std::function<void(const QString& why)> onUnavailable = {});
    void dismiss();
    // Whether the picker holds the keyboard (so Escape always reaches it).
    bool hasKeyboard() const { return m_grabbed; }
    QWidget* window() const { return m_window; }
    ScreenRecordingAreaSelectionView* view() const { return m_view; }

private:
    void grabKeyboard(int attemptsLeft);

    ScreenRecorderEngine& m_engine;
    bool m_grabbed = false;
    QPointer<QWidget> m_window;
    QPointer<ScreenRecordingAreaSelectionView> m_view;
};

} // namespace quorvel
