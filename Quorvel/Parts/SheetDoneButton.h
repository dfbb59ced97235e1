#pragma once

#include <QAbstractButton>

namespace quorvel {

// A sheet's closing button: an accent capsule with white text, also pressed by Return.
class SheetDoneButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SheetDoneButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvel
