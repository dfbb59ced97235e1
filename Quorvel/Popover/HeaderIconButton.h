#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QVariantAnimation>

#include <optional>

namespace quorvel {

// A round 26-point header button: a symbol on a faint disc with a thin
// outline, optionally glowing, optionally turning once a second (while work
// runs). The whole disc takes clicks. Tab reaches it (a click does not move
// the focus), a ring shows it has the keyboard's focus, Space or Return
// press it, and it goes by its tooltip's words for assistive technology.
class HeaderIconButton final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int diameter = 26;

    struct Look {
        QString symbol;
        QColor foreground;
        QFont::Weight weight = QFont::DemiBold;
        QColor fill = QColor(255, 255, 255, 20);
        QColor outline = QColor(255, 255, 255, 31);
        std::optional<QColor> glow;

        bool operator==(const Look&) const = default;
    };

    explicit HeaderIconButton(QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return m_look; }
    void setSpinning(bool spinning);
    bool isSpinning() const { return m_spin.state() == QAbstractAnimation::Running; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Look m_look;
    QVariantAnimation m_spin;
    double m_angle = 0;
    bool m_hovered = false;
};

} // namespace quorvel
