/*
 * Shows the controller's sleep blockers as rows on one plate, or a single reassuring line on
 * another. The constructor builds both plates once; render then picks which is visible and
 * rebuilds the rows only when the items differ from the copy kept from last time. That copy also
 * answers shownBlockers, so the text it returns comes from the data behind the rows and not from
 * the labels. Nothing here listens to the controller: the owner has to call render, first after
 * construction and then on each change.
 */
#include "Quorvel/Power/SleepBlockersList.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel {

namespace {

// The "pid 123" badge of a blocker row.
class PidBadge final : public QWidget {
public:
    // The text never changes after construction, so the size can be fixed once here.
    explicit PidBadge(qint64 pid) : m_text(QString::asprintf("pid %lld", static_cast<long long>(pid)))
    {
        // Must be the font paintEvent uses, or the text would not fit the fixed size. Rounding up
        // avoids cutting off a fraction: a text 31.2 wide plus 10 for the sides gives 42, not 41.
        const QFontMetricsF m(font9());
        setFixedSize(int(std::ceil(m.horizontalAdvance(m_text) + 10)), int(std::ceil(m.height() + 3)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors c = ViewEnvironment::colors(this);
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(c.primary, 0.06));
        const QRectF box(rect());
        // A corner radius of half the height makes both ends full half circles.
        p.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        p.setFont(font9());
        p.setPen(c.secondary);
        p.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    static QFont font9() { return QuorvelFont::system(9, QFont::Normal); }
    QString m_text;
};

} // namespace

SleepBlockersList::SleepBlockersList(KeepAwakeController& keepAwake, QWidget* parent)
    : QWidget(parent), m_keepAwake(keepAwake)
{
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    m_list = new GroupPlate(ink::of(&SystemColors::orange), 0.1, 8);
    // Kept as a member because render appends the rows to it, below the heading that is added here
    // once and stays.
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(8, 8, 8, 8);
    m_listLayout->setSpacing(6);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    heading->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 10, ink::of(&SystemColors::orange)));
    m_header = new CardLabel(QString(), CardStyle::caption(QFont::DemiBold));
    m_header->setHue(&SystemColors::orange);
    heading->addWidget(m_header, 1);
    m_listLayout->addLayout(heading);
    stack->addWidget(m_list);

    m_none = new GroupPlate(ink::of(&SystemColors::green), 0.1, 8);
    auto* none = new QHBoxLayout(m_none);
    none->setContentsMargins(8, 8, 8, 8);
    none->setSpacing(8);
    none->addWidget(new SymbolView(QStringLiteral("checkmark.circle.fill"), 11, ink::of(&SystemColors::green)));
    auto* text = new CardLabel(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No apps preventing sleep. This computer will sleep normally when idle.")),
        CardStyle::caption(), CardLabel::Tone::secondary);
    text->setWordWrap(true);
    none->addWidget(text, 1);
    stack->addWidget(m_none);
}

void SleepBlockersList::render()
{
    const QList<SleepBlockerItem>& items = m_keepAwake.activeSleepBlockers();
    // Set before the early return below. On a first call with no blockers the new list equals the
    // still empty m_shownItems, so returning earlier would leave both plates visible.
    m_list->setVisible(!items.isEmpty());
    m_none->setVisible(items.isEmpty());
    // Skipping equal lists keeps the existing row widgets, so frequent refreshes do not rebuild
    // the layout for nothing.
    if (items == m_shownItems)
        return;
    m_shownItems = items;
    for (QWidget* row : std::as_const(m_rows)) {
        // deleteLater removes the row only once control is back in the event loop; hiding it first
        // keeps the old row from taking up space beside the new ones until then.
        row->hide();
        row->deleteLater();
    }
    // The pointers are dropped at once, so the next render cannot touch rows that have been
    // deleted in the meantime.
    m_rows.clear();
    // The count is formatted by the kit's locale and passed in as text, so digits and grouping
    // follow the chosen language.
    m_header->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active Sleep Blockers (%@)"),
                              {kit::locale().toString(qint64(items.size()))}));
    for (const SleepBlockerItem& item : items) {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->setSpacing(8);
        line->addWidget(new SymbolView(item.iconSystemName, 11, ink::of(&SystemColors::orange), QSize(14, 0)), 0,
                        Qt::AlignVCenter);
        auto* names = new QVBoxLayout;
        names->setSpacing(1);
        auto* name = new CardLabel(item.appName, CardStyle::caption(QFont::DemiBold));
        name->setObjectName(QStringLiteral("blockerName"));
        names->addWidget(name);
        auto* reason = new CardLabel(item.reason, QuorvelFont::system(10, QFont::Normal), CardLabel::Tone::secondary);
        reason->setObjectName(QStringLiteral("blockerReason"));
        names->addWidget(reason);
        // The stretch gives the names all spare width, which pushes the badge to the right edge in
        // every row.
        line->addLayout(names, 1);
        auto* badge = new PidBadge(item.pid);
        // The name carries the process id, so one badge can be found among several rows, while the
        // name and reason labels share theirs across rows.
        badge->setObjectName(QStringLiteral("pid %1").arg(item.pid));
        line->addWidget(badge, 0, Qt::AlignVCenter);
        m_listLayout->addWidget(row);
        m_rows.append(row);
    }
}

QStringList SleepBlockersList::shownBlockers() const
{
    QStringList rows;
    // Visibility is checked against this widget, so the rows are reported even while the whole
    // list is off screen. An item reads like "Player|Playing audio|pid 42".
    if (!m_list->isVisibleTo(this))
        return rows;
    for (const SleepBlockerItem& item : m_shownItems)
        rows.append(item.appName + QLatin1Char('|') + item.reason + QStringLiteral("|pid ") + QString::number(item.pid));
    return rows;
}

bool SleepBlockersList::isNoBlockersRowShown() const
{
    return m_none->isVisibleTo(this);
}

} // namespace quorvel
