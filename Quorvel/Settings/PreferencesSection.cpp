/*
 * Builds a block of settings with a heading, a column of rows and small print beneath, and keeps
 * the lines between the rows right as rows come and go. addRow() files each row with its line and
 * watches it; both addRow() and the event filter end in placeHairlines(), which works out the
 * lines afresh from the rows' hidden flags. Rows have to live as long as the section, as their
 * pointers are kept.
 */
#include "Quorvel/Settings/PreferencesSection.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

PreferencesSection::PreferencesSection(PreferencesSectionID id, const QString& header, Look look, QWidget* parent)
    : QWidget(parent), m_id(id)
{
    setObjectName(rawValue(id));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_header = new QLabel(header);
    m_header->setTextFormat(Qt::PlainText);
    m_header->setFont(QuorvelFont::system(13, QFont::DemiBold));
    m_header->setContentsMargins(4, 0, 0, 0);
    m_header->setVisible(!header.isEmpty());
    layout->addWidget(m_header);
    m_plate = look == Look::plate ? new GroupPlate : new QWidget;
    m_rows = new QVBoxLayout(m_plate);
    m_rows->setContentsMargins(0, 2, 0, 2);
    m_rows->setSpacing(0);
    layout->addWidget(m_plate);
    m_footer = new QLabel;
    m_footer->setTextFormat(Qt::PlainText);
    m_footer->setWordWrap(true);
    m_footer->setFont(QuorvelFont::system(11, QFont::Normal));
    m_footer->setForegroundRole(QPalette::PlaceholderText);
    m_footer->setContentsMargins(4, 0, 4, 0);
    m_footer->hide();
    layout->addWidget(m_footer);
}

void PreferencesSection::addRow(QWidget* row)
{
    QWidget* hairline = nullptr;
    if (!m_rowList.isEmpty()) {
        hairline = new Divider(ink::primary(), 0.08);
        m_rows->addWidget(hairline);
    }
    m_rows->addWidget(row);
    m_rowList.append(row);
    // Appended even when null, so that index i means the same row in both lists.
    m_hairlines.append(hairline);
    row->installEventFilter(this);
    placeHairlines();
}

bool PreferencesSection::eventFilter(QObject* watched, QEvent* event)
{
    // These two events tell of the row's own flag changing, not of the whole window being shown or
    // hidden.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        placeHairlines();
    return QWidget::eventFilter(watched, event);
}

void PreferencesSection::placeHairlines()
{
    bool shownBefore = false;
    for (qsizetype i = 0; i < m_rowList.size(); ++i) {
        const bool shown = !m_rowList[i]->isHidden();
        // With rows shown, hidden, shown, the second line is off and the third on, because
        // shownBefore stays true from the first row. If the first row is hidden, the second gets
        // no line.
        if (m_hairlines[i])
            m_hairlines[i]->setVisible(shown && shownBefore);
        shownBefore = shownBefore || shown;
    }
}

void PreferencesSection::setFooter(const QString& footer)
{
    m_footer->setText(footer);
    m_footer->setVisible(!footer.isEmpty());
}

QString PreferencesSection::footer() const
{
    return m_footer->text();
}

void PreferencesSection::setHeader(const QString& header)
{
    m_header->setText(header);
    m_header->setVisible(!header.isEmpty());
}

} // namespace quorvel
