#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quorvel {

class SheetPresenter;

// A short question or notice over the popover: a title, a message (plain
// text: it may name a connection) and a row of buttons, the last one the
// default (Return presses it). Any button closes the sheet, then runs its
// action; Escape closes it like the first button without running anything.
class DataPlanAlertSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 320;

    struct Button {
        QString title;
        std::function<void()> action; // may be empty
    };

    DataPlanAlertSheet(const QString& title, const QString& message, QList<Button> buttons, QWidget* parent = nullptr);

    // Opens the sheet over the window of `from` through `sheets` (which keeps
    // the popover open while it is up); `onClosed` runs once when it has
    // closed, however it closed.
    static DataPlanAlertSheet* present(SheetPresenter& sheets, QWidget* from, const QString& title,
                                       const QString& message, QList<Button> buttons,
                                       std::function<void()> onClosed = {});

    QString title() const;
    QString message() const;
    const QList<QAbstractButton*>& buttons() const { return m_buttons; }

private:
    QList<Button> m_actions;
    QList<QAbstractButton*> m_buttons;
    QString m_title;
    QString m_message;
    std::function<void(int)> m_chosen;
};

} // namespace quorvel
