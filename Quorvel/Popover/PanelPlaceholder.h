#pragma once

#include <QString>
#include <QWidget>

class QBoxLayout;

namespace quorvel {

// What a panel shows until its screen is on this machine: its symbol and
// title on a quiet plate and one line saying it is not available yet. Extra
// content (links to the screens that are there) goes below the line.
class PanelPlaceholder final : public QWidget {
    Q_OBJECT
public:
    PanelPlaceholder(const QString& symbol, const QString& title, const QString& message, QWidget* parent = nullptr);

    // Where extra content goes, under the message.
    QBoxLayout* extras() const { return m_extras; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QBoxLayout* m_extras = nullptr;
    QWidget* m_message = nullptr;
};

} // namespace quorvel
