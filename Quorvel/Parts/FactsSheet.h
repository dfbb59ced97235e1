#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QVBoxLayout;

namespace quorvel {

// A read-only facts sheet shown over the popover: "Done" at the top leading
// corner with the title centred beside it, a header of a large symbol with a
// headline and a secondary line, a divider, then either a box of label/value
// rows (on a faint rounded plate) or one line of text. "Done" (and Escape,
// through the sheet presenter) closes it.
class FactsSheet : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString label; // English localization key
        QString value; // shown as it stands
        bool operator==(const Row&) const = default;
    };
    struct Header {
        QString symbol;
        QColor tint;
        QString headline;   // shown as it stands
        QString subline;    // shown as it stands
    };

    FactsSheet(const QString& title, QSize minimumSize, std::function<void()> onDone, QWidget* parent = nullptr);

    // Fills the sheet: the header, then the rows, or `message` instead of the
    // box when there are no rows.
    void setContent(const Header& header, const QList<Row>& rows, const QString& message = {});
    // Fills the sheet with the header, then `body` (taken) in place of the box.
    void setContent(const Header& header, QWidget* body);

    const QList<Row>& rows() const { return m_rows; }
    QString headline() const { return m_headline; }
    QString subline() const { return m_subline; }
    QString message() const { return m_message; }
    QAbstractButton* doneButton() const { return m_done; }

    QSize sizeHint() const override;

private:
    // Drops the content there was and starts a new one with the header and
    // its divider; answers the column the rest goes in.
    QVBoxLayout* beginContent(const Header& header);

    std::function<void()> m_onDone;
    QAbstractButton* m_done = nullptr;
    QVBoxLayout* m_body = nullptr;
    QWidget* m_content = nullptr;
    QList<Row> m_rows;
    QString m_headline;
    QString m_subline;
    QString m_message;
    QSize m_minimum;
};

} // namespace quorvel
