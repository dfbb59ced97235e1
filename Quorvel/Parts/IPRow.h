#pragma once

#include "Quorvel/Parts/CardTint.h"

#include <QAbstractButton>

#include <functional>

namespace quorvel {

// A copyable address: the label (a localization key) at the left, the
// address verbatim at the right, and "Copied" beside it while marked. The
// whole row takes the click.
class IPRow : public QAbstractButton {
    Q_OBJECT
public:
    IPRow(QString label, QString value, bool isCopied, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    const QString& value() const { return m_value; }
    bool isCopied() const { return m_copied; }
    void setValue(const QString& value);
    void setCopied(bool copied);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    QString m_value;
    bool m_copied;
};

// A rate with its direction arrow: the symbol in bold caption size in the
// tint, the value (verbatim) in the callout font.
class ThroughputLabel : public QWidget {
    Q_OBJECT
public:
    ThroughputLabel(QString systemImage, QString value, CardTint tint, QWidget* parent = nullptr);

    const QString& systemImage() const { return m_systemImage; }
    const QString& value() const { return m_value; }
    void setValue(const QString& value);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_systemImage;
    QString m_value;
    CardTint m_tint;
};

} // namespace quorvel
