#pragma once

#include <QScrollArea>

namespace quorvel {

// A frameless vertical scroll area that lets the themed surface behind it show
// through (the scroll area would otherwise fill its content with the
// application palette) and draws a thin scroll bar in the colours of the
// scheme in force.
class CardScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CardScrollArea(QWidget* content = nullptr, QWidget* parent = nullptr);

    // Puts `content` in the area (taking ownership).
    void setContent(QWidget* content);

protected:
    bool event(QEvent* event) override;

private:
    void applyScheme();

    int m_scheme = -1;
};

} // namespace quorvel
