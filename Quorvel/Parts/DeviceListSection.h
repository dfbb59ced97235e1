#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace quorvel {

// One section of a grouped list, as the system information shows it: a header
// line, a rounded plate of rows (a title at the leading side, its value at the
// trailing side, or a widget across the row) and an optional footer. Titles
// and headers arrive already in the user's language; values are outside text
// and shown as plain text.
class DeviceListSection : public QWidget {
    Q_OBJECT
public:
    explicit DeviceListSection(const QString& header, QWidget* parent = nullptr);

    void addRow(const QString& title, const QString& value);
    // A row whose leading side is `label` (taken) and trailing side `value`.
    void addRow(QWidget* label, const QString& value);
    // A widget across the whole row (taken).
    void addWidget(QWidget* widget);
    void setFooter(const QString& footer);
    // Shows `value` in the first title–value row with `title` (a live figure).
    void setValue(const QString& title, const QString& value);

    const QString& header() const { return m_header; }
    // Title and value of each title–value row, in order.
    const QList<QPair<QString, QString>>& rows() const { return m_rows; }
    // The value of the first row with `title`; empty when there is none.
    QString value(const QString& title) const;
    QString footer() const;

private:
    QString m_header;
    QVBoxLayout* m_plateRows = nullptr;
    QLabel* m_footer = nullptr;
    QList<QPair<QString, QString>> m_rows;
    QList<QLabel*> m_values; // beside m_rows
};

} // namespace quorvel
