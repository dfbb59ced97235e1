/*
 * Puts the card column and the arrange link on one scrolling page and opens the order sheet on a
 * click. Snapshots go straight on to the cards. m_orderSheet is both the handle of the open sheet
 * and the lock against a second one.
 */
#include "Quorvel/Dashboard/DashboardPanel.h"

#include "Quorvel/Dashboard/CardLinkButton.h"
#include "Quorvel/Dashboard/DashboardCardOrderView.h"
#include "Quorvel/Dashboard/DashboardCards.h"
#include "Quorvel/Parts/SheetPresenter.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QVBoxLayout>

#include <memory>

namespace quorvel {

DashboardPanel::DashboardPanel(const DashboardServices& services, const TelemetrySnapshot& snapshot, bool showsBattery, QWidget* parent)
    : CardScrollArea(nullptr, parent)
    , m_services(services)
    , m_cards(new DashboardCards(services, snapshot, showsBattery))
    , m_arrange(new CardLinkButton(QStringLiteral("line.3.horizontal"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Arrange Cards…"))))
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(10);
    column->addWidget(m_cards);
    column->addWidget(m_arrange, 0, Qt::AlignHCenter);
    // Takes up spare height, so the link stays right below the cards on a tall panel.
    column->addStretch(1);
    setContent(content);
    connect(m_arrange, &QAbstractButton::clicked, this, &DashboardPanel::openOrderList);
}

void DashboardPanel::setSnapshot(const TelemetrySnapshot& snapshot)
{
    m_cards->setSnapshot(snapshot);
}

void DashboardPanel::openOrderList()
{
    if (m_orderSheet)
        return;
    SheetPresenter* presenter = &m_services.sheets;
    // Done closes the sheet through the presenter that showed it.
    auto holder = std::make_shared<QPointer<QWidget>>();
    // The callback is needed before the view exists, so it captures an empty holder that is filled
    // once the view is built.
    auto* view = new DashboardCardOrderView(m_services.preferences, [presenter, holder] {
        if (*holder)
            presenter->dismiss(*holder);
    });
    *holder = view;
    view->setFixedSize(DashboardCardOrderView::sheetWidth, DashboardCardOrderView::sheetHeight);
    m_orderSheet = view;
    // Clearing the handle lets the link open the next sheet. The guard covers a panel destroyed
    // before the sheet closes.
    presenter->present(this, view, [guard = QPointer<DashboardPanel>(this)] {
        if (guard)
            guard->m_orderSheet = nullptr;
    });
}

} // namespace quorvel
