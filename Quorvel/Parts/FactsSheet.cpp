/*
 * Lays out a sheet with a fixed top bar and a body whose content is replaced as a whole. Both
 * setContent() overloads record what the accessors report, then call beginContent(), which
 * destroys the previous content and returns a fresh column holding the header and divider. The
 * overloads differ in what they add below: a box of rows or one line of text, or a caller's widget
 * that is given the spare height.
 */
#include "Quorvel/Parts/FactsSheet.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetDoneButton.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

FactsSheet::FactsSheet(const QString& title, QSize minimumSize, std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_onDone(std::move(onDone)), m_minimum(minimumSize)
{
    setMinimumSize(minimumSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(14);

    auto* bar = new QHBoxLayout;
    m_done = new SheetDoneButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
    // The sheet does not close itself: the click is passed to the callback, and without one
    // nothing happens.
    connect(m_done, &QAbstractButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
    });
    auto* heading = new CardLabel(title, QuorvelFont::system(13, QFont::DemiBold));
    heading->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_done);
    bar->addWidget(heading, 1);
    // Balances the button so the title stands in the middle.
    bar->addSpacing(m_done->sizeHint().width());
    column->addLayout(bar);

    m_body = new QVBoxLayout;
    m_body->setSpacing(14);
    column->addLayout(m_body);
    // This stretch holds short content at the top. It has to stay the last item, because the
    // overload taking a body looks for it there.
    column->addStretch(1);
}

QVBoxLayout* FactsSheet::beginContent(const Header& header)
{
    m_headline = header.headline;
    m_subline = header.subline;
    // Deleting the widget also takes it out of m_body and destroys its children. A body handed
    // over earlier goes with it, so it must not be passed in again.
    if (m_content)
        delete m_content;
    m_content = new QWidget;
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* top = new QHBoxLayout;
    top->setSpacing(12);
    top->setContentsMargins(0, 0, 0, 6);
    top->addWidget(new SymbolView(header.symbol, 36, ink::fixed(header.tint), QSize(40, 40)), 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(new CardLabel(header.headline, QuorvelFont::system(13, QFont::DemiBold)));
    names->addWidget(new CardLabel(header.subline, CardStyle::caption(), CardLabel::Tone::secondary));
    top->addLayout(names, 1);
    column->addLayout(top);
    column->addWidget(new Divider(ink::secondary(), 0.35));
    m_body->addWidget(m_content);
    // The column belongs to m_content, so the pointer is good only until the next call.
    return column;
}

void FactsSheet::setContent(const Header& header, QWidget* body)
{
    // The body replaces both rows and message, so the accessors must not go on reporting those of
    // earlier content.
    m_rows.clear();
    m_message.clear();
    QVBoxLayout* column = beginContent(header);
    column->addWidget(body, 1);
    // The body fills the sheet's height (a list that scrolls): the space
    // below the content goes to it.
    auto* outer = static_cast<QBoxLayout*>(layout());
    // On a second call the last item is m_body, which is no spacer, so nothing more is removed.
    if (QLayoutItem* last = outer->itemAt(outer->count() - 1); last && last->spacerItem())
        delete outer->takeAt(outer->count() - 1);
    // The height has to be passed down level by level: the sheet's column gives it to m_body,
    // m_body to the content widget, and the content's column to the body through the stretch set
    // above.
    outer->setStretchFactor(m_body, 1);
    m_body->setStretchFactor(m_content, 1);
}

void FactsSheet::setContent(const Header& header, const QList<Row>& rows, const QString& message)
{
    m_rows = rows;
    // The message is kept only when it is shown: with two rows and a message of "None", message()
    // answers an empty string.
    m_message = rows.isEmpty() ? message : QString();
    QVBoxLayout* column = beginContent(header);
    if (rows.isEmpty()) {
        auto* line = new CardLabel(m_message, CardStyle::caption(), CardLabel::Tone::secondary);
        line->setWordWrap(true);
        column->addWidget(line);
    } else {
        // The rows stand on the primary colour at 4 %.
        auto* box = new GroupPlate(ink::primary(), 0.04, 8);
        auto* boxColumn = new QVBoxLayout(box);
        boxColumn->setContentsMargins(10, 10, 10, 10);
        boxColumn->setSpacing(8);
        for (const Row& r : rows) {
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            // The label is translated as the row is built, while rows() goes on returning the key.
            // The temporary UTF-8 bytes live until the end of this statement, long enough for the
            // call.
            row->addWidget(new CardLabel(kit::tr(r.label.toUtf8().constData()), CardStyle::caption(), CardLabel::Tone::secondary));
            row->addStretch(1);
            auto* value = new CardLabel(r.value, CardStyle::caption(QFont::Medium));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row->addWidget(value);
            boxColumn->addLayout(row);
        }
        column->addWidget(box);
    }
}

QSize FactsSheet::sizeHint() const
{
    // Each dimension is raised separately: a layout hint of 300 by 500 with a minimum of 360 by
    // 420 gives 360 by 500.
    return QWidget::sizeHint().expandedTo(m_minimum);
}

} // namespace quorvel
