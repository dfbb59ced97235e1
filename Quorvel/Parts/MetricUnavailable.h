#pragma once

#include <QString>
#include <QWidget>

namespace quorvel {

// A card's placeholder while it has nothing to show: one line (a localization
// key) in the caption font and the tertiary colour.
class MetricUnavailable : public QWidget {
    Q_OBJECT
public:
    explicit MetricUnavailable(QString message, QWidget* parent = nullptr);

    const QString& message() const { return m_message; }
    QString shownMessage() const;
    void setMessage(const QString& message);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_message;
};

} // namespace quorvel
