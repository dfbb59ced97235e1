/*
 * Lays out a heading, a message and a row of buttons, and reports a click as the button's index.
 * The constructor only builds and wires the widgets; present() supplies the handler that turns an
 * index into closing the sheet and running the matching action. A sheet constructed directly
 * therefore does nothing when a button is pressed.
 */
#include "Quorvel/DataPlan/DataPlanAlertSheet.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetDoneButton.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Parts/PowerControls.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace quorvel {

DataPlanAlertSheet::DataPlanAlertSheet(const QString& title, const QString& message, QList<Button> buttons,
                                       QWidget* parent)
    : QWidget(parent), m_actions(std::move(buttons)), m_title(title), m_message(message)
{
    setObjectName(QStringLiteral("dataPlanAlert"));
    setFixedWidth(sheetWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18, 16, 18, 14);
    column->setSpacing(8);
    auto* heading = new CardLabel(title, CardStyle::body(QFont::DemiBold));
    heading->setAlignment(Qt::AlignHCenter);
    heading->setWordWrap(true);
    column->addWidget(heading);
    auto* words = new CardLabel(message, CardStyle::callout(), CardLabel::Tone::secondary);
    words->setObjectName(QStringLiteral("dataPlanAlertMessage"));
    words->setAlignment(Qt::AlignHCenter);
    words->setWordWrap(true);
    column->addWidget(words);
    column->addSpacing(6);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    // Reads m_actions, since `buttons` was moved into it. The index ties each widget, its object
    // name and its action together, so m_actions must keep its order afterwards.
    for (qsizetype i = 0; i < m_actions.size(); ++i) {
        QAbstractButton* button = nullptr;
        // The last button gets the default look, so a sheet with a single button shows just that
        // one.
        if (i == m_actions.size() - 1) {
            button = new SheetDoneButton(m_actions[i].title);
        } else {
            auto* plain = new CapsuleButton(m_actions[i].title);
            plain->setTextFont(CardStyle::callout());
            plain->setPadding(12, 4);
            button = plain;
        }
        button->setObjectName(QStringLiteral("dataPlanAlertButton%1").arg(i));
        // m_chosen is tested at the click because it is still empty while the constructor runs.
        connect(button, &QAbstractButton::clicked, this, [this, i] {
            if (m_chosen)
                m_chosen(int(i));
        });
        row->addWidget(button);
        m_buttons.append(button);
    }
    column->addLayout(row);
    // Comes last, since the size hint covers only what the layout already holds.
    setFixedHeight(sizeHint().height());
}

QString DataPlanAlertSheet::title() const
{
    return m_title;
}

QString DataPlanAlertSheet::message() const
{
    return m_message;
}

DataPlanAlertSheet* DataPlanAlertSheet::present(SheetPresenter& sheets, QWidget* from, const QString& title,
                                                const QString& message, QList<Button> buttons,
                                                std::function<void()> onClosed)
{
    auto* sheet = new DataPlanAlertSheet(title, message, std::move(buttons));
    QPointer<DataPlanAlertSheet> guard(sheet);
    // The action runs once the sheet is closed, from a copy: closing deletes the sheet.
    sheet->m_chosen = [&sheets, guard](int index) {
        if (!guard)
            return;
        // value() yields a Button with an empty action for an index out of range, so the sheet
        // would still close and nothing would run.
        const std::function<void()> action = guard->m_actions.value(index).action;
        sheets.dismiss(guard);
        if (action)
            action();
    };
    sheets.present(from, sheet, std::move(onClosed));
    return sheet;
}

} // namespace quorvel
