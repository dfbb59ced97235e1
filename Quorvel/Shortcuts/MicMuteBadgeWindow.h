#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quorvel {

// The badge's content: "Mic Muted" beside a crossed-out microphone, white on
// red, in a rounded 132 x 36 card.
class MicMuteBadgeView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 132;
    static constexpr int height = 36;

    explicit MicMuteBadgeView(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {width, height}; }

protected:
    void paintEvent(QPaintEvent*) override;
};

// The floating "Mic Muted" badge at the top right of the main screen's work
// area (16 points in from its right edge, 8 below its top). A frameless,
// input-transparent tool window above the others, on every workspace (the
// window manager is bypassed, as for the heads-up card), never focused and
// left out of our own screenshots. Fades in and out in 0.18 s where a
// compositor draws fades. Main thread.
class MicMuteBadgeWindow final : public QObject {
    Q_OBJECT
public:
    static constexpr int fadeMs = 180;
    static constexpr int rightInset = 16;
    static constexpr int topInset = 8;

    explicit MicMuteBadgeWindow(QObject* parent = nullptr);
    ~MicMuteBadgeWindow() override;

    // Makes and fades in the window unless one is shown; nothing without a screen.
    void show();
    // Fades out and removes the shown window; nothing when none is shown.
    void hide();

    // The shown window (not one still fading out), or null.
    QWidget* window() const { return m_window; }

    // Where the badge goes on a screen whose work area is `available`.
    static QPoint origin(const QRect& available);

private:
    QPointer<QWidget> m_window;
};

} // namespace quorvel
