#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace quorvel {

// A small fact in a capsule ("8C", "16 GB", a clock and "3d 4h"), in the
// secondary text colour on a faint fill.
class HeaderChip final : public QWidget {
    Q_OBJECT
public:
    HeaderChip(const QString& text, const QFont& font, const QString& symbol = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    const QFont& textFont() const { return m_font; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    QString m_symbol;
};

} // namespace quorvel
