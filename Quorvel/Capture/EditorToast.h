#pragma once

#include <QPropertyAnimation>
#include <QString>
#include <QWidget>

namespace quorvel {

// The editor's toast: a short text on a dark capsule at the top centre of
// the editor, 95 points below its top (under the two rows of controls). It
// slides in from the top edge and leaves the same way.
class EditorToast : public QWidget {
    Q_OBJECT
public:
    static constexpr int topOffset = 95;

    explicit EditorToast(QWidget* parent);

    // Shows `text`, or slides the toast away when there is none.
    void present(const std::optional<QString>& text);
    const QString& text() const { return m_text; }
    // Keeps the toast centred when the editor is resized.
    void reposition();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint restingPlace() const;
    QFont font() const;

    QString m_text;
    QPropertyAnimation m_slide;
    bool m_leaving = false;
};

} // namespace quorvel
