#pragma once

#include <QAbstractButton>

namespace quorvel {

// A borderless text button in the accent colour with a leading symbol, in the
// caption font: how a card offers a sheet ("Usage History…").
class CardLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    CardLinkButton(QString systemImage, const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString m_systemImage;
};

} // namespace quorvel
