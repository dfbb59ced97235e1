#pragma once

#include "Quorvel/Dashboard/DashboardServices.h"

#include "QuorvelKit/Foundation/TelemetrySnapshot.h"

#include <QPointer>
#include "QuorvelWidgets/Views/CardScrollArea.h"

namespace quorvel {

class CardLinkButton;
class DashboardCards;

// The popover's dashboard panel: the metric cards in a scrolling column, with
// a link below them that opens the card order list ("Arrange Cards…"), the
// one place where the user reorders and hides the cards.
class DashboardPanel : public CardScrollArea {
    Q_OBJECT
public:
    DashboardPanel(const DashboardServices& services, const TelemetrySnapshot& snapshot = TelemetrySnapshot::empty(),
                   bool showsBattery = true, QWidget* parent = nullptr);

    DashboardCards* cards() const { return m_cards; }
    CardLinkButton* arrangeButton() const { return m_arrange; }
    QWidget* orderSheet() const { return m_orderSheet; }
    void openOrderList();

    void setSnapshot(const TelemetrySnapshot& snapshot);

private:
    const DashboardServices& m_services;
    DashboardCards* m_cards;
    CardLinkButton* m_arrange;
    QPointer<QWidget> m_orderSheet;
};

} // namespace quorvel
