#pragma once

#include <QAbstractButton>

namespace quorvel {

// An on/off switch: a capsule with a round knob, the accent colour when on.
// Checkable; a click flips it and emits `toggled`.
class SwitchToggle : public QAbstractButton {
    Q_OBJECT
public:
    explicit SwitchToggle(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(34, 20); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvel
