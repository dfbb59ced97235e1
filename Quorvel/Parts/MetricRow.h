#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>

#include <optional>

namespace quorvel {

// A labelled value on one line: an optional symbol, the label (a localization
// key) in the secondary colour, and the value (shown verbatim) at the right
// with tabular figures. Follows the card presentation of the view environment:
// the value is in the monospaced instrument font there, in the caption font
// otherwise. A new value repaints the row alone; the label's glyphs are laid
// out once, not on every paint.
class MetricRow : public QWidget {
    Q_OBJECT
public:
    MetricRow(QString label, QString value, std::optional<QString> systemImage = std::nullopt, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    const QString& value() const { return m_value; }
    const std::optional<QString>& systemImage() const { return m_systemImage; }
    // The label as shown (looked up in the current language).
    QString shownLabel() const;

    void setValue(const QString& value);
    void setLabel(const QString& label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    const QFont& valueFont() const;
    double valueAdvance() const;

    QString m_label;
    QString m_value;
    std::optional<QString> m_systemImage;
    bool m_instrument = false;
    // Laid out on demand, dropped when what they depend on changes.
    mutable std::optional<double> m_valueAdvance;
    mutable QStaticText m_labelText;
    mutable double m_labelWidth = -1;
};

} // namespace quorvel
