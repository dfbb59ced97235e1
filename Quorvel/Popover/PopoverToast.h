#pragma once

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QString>
#include <QWidget>

#include <optional>

namespace quorvel {

// The popover's one feedback channel: a capsule of white text on black that
// floats 48 points below the top edge, over the header and the tab bar. Each
// message stays `displayMs` unless a newer one replaces it at once; an older
// message's timer never cuts a newer one short. It fades and drops in and out
// in 0.2 s. The text is shown as given (already localized by the caller).
class PopoverToast final : public QWidget {
    Q_OBJECT
public:
    static constexpr int defaultDisplayMs = 2000;
    static constexpr int fadeMs = 200;
    static constexpr int topOffset = 48;

    explicit PopoverToast(QWidget* overlaid, int displayMs = defaultDisplayMs);

    void showMessage(const QString& message);
    // The message shown now; none once it has been cleared.
    const std::optional<QString>& message() const { return m_message; }
    // Ends a running fade at its end.
    void settleAnimation();

signals:
    void messageChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void clearIfStill(const QString& message);

    int m_displayMs;
    std::optional<QString> m_message;
    QGraphicsOpacityEffect m_opacity;
    QPropertyAnimation m_fade;
};

} // namespace quorvel
