/*
 * Builds a section from a header label, a plate and a footer label, which callers then fill row by
 * row. Each title–value row is held as strings in m_rows and as its on-screen label in m_values;
 * the two lists grow together, so an index found in one fits the other. Reads and live updates
 * look rows up by title. Widgets added across a row enter neither list.
 */
#include "Quorvel/Parts/DeviceListSection.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

DeviceListSection::DeviceListSection(const QString& header, QWidget* parent) : QWidget(parent), m_header(header)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(5);
    auto* title = new CardLabel(header, CardStyle::caption(QFont::DemiBold), CardLabel::Tone::secondary);
    title->setContentsMargins(4, 0, 4, 0);
    column->addWidget(title);

    auto* plate = new GroupPlate;
    m_plateRows = new QVBoxLayout(plate);
    m_plateRows->setContentsMargins(10, 8, 10, 8);
    m_plateRows->setSpacing(7);
    column->addWidget(plate);

    m_footer = new CardLabel(QString(), CardStyle::caption2(), CardLabel::Tone::secondary);
    m_footer->setWordWrap(true);
    m_footer->setContentsMargins(4, 0, 4, 0);
    // A hidden widget takes no room in a layout, so the plate ends the section until a footer text
    // arrives.
    m_footer->hide();
    column->addWidget(m_footer);
}

void DeviceListSection::addRow(const QString& title, const QString& value)
{
    addRow(new CardLabel(title, CardStyle::subheadline()), value);
    // The widget overload has just appended its entry with an empty title; this names it so that
    // lookups find it. Rows made with a label widget keep the empty title.
    m_rows.last().first = title;
}

void DeviceListSection::addRow(QWidget* label, const QString& value)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(label, 0, Qt::AlignVCenter);
    row->addStretch(1);
    auto* shown = new CardLabel(value, CardStyle::subheadline(), CardLabel::Tone::secondary);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown->setWordWrap(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(shown, 1);
    m_plateRows->addLayout(row);
    // These two appends belong together: setValue() uses an index from m_rows directly in
    // m_values.
    m_rows.append({QString(), value});
    m_values.append(shown);
}

void DeviceListSection::setValue(const QString& title, const QString& value)
{
    // The first match wins, so a later row with the same title keeps its value, and an unknown
    // title changes nothing.
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].first != title)
            continue;
        m_rows[i].second = value;
        m_values[i]->setText(value);
        return;
    }
}

void DeviceListSection::addWidget(QWidget* widget)
{
    m_plateRows->addWidget(widget);
}

void DeviceListSection::setFooter(const QString& footer)
{
    m_footer->setText(footer);
    m_footer->setVisible(!footer.isEmpty());
}

QString DeviceListSection::value(const QString& title) const
{
    for (const auto& [rowTitle, value] : m_rows) {
        if (rowTitle == title)
            return value;
    }
    // A row whose value is empty gives the same answer as no row at all.
    return {};
}

QString DeviceListSection::footer() const
{
    return m_footer->text();
}

} // namespace quorvel
