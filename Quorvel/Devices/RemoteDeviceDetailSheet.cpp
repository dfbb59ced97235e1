/*
 * Lays out a fixed-size sheet with a title bar above a scroll area that holds a RemoteDeviceCards.
 * The device and the time are used only during construction, so the content does not follow later
 * syncs. The sheet does not close itself: a click on the button only runs the caller's onDone.
 */
#include "Quorvel/Devices/RemoteDeviceDetailSheet.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "Quorvel/Parts/SheetDoneButton.h"
#include "Quorvel/Devices/RemoteDeviceCards.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

RemoteDeviceDetailSheet::RemoteDeviceDetailSheet(const RemoteDeviceInfo& device, Date now, const QTimeZone& zone,
                                                 std::function<void()> onDone, QWidget* parent)
    : QWidget(parent), m_onDone(std::move(onDone)), m_title(device.name)
{
    setObjectName(QStringLiteral("remoteDeviceSheet"));
    setFixedSize(sheetSize);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(8);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(16, 0, 16, 0);
    m_done = new SheetDoneButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
    connect(m_done, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a sheet made without a callback needs this
        // test; its button then does nothing.
        if (m_onDone)
            m_onDone();
    });
    // The name comes from the other device: plain text (a CardLabel never reads rich text).
    auto* heading = new CardLabel(device.name, QuorvelFont::system(13, QFont::DemiBold));
    heading->setObjectName(QStringLiteral("remoteDeviceTitle"));
    heading->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_done);
    bar->addWidget(heading, 1);
    // Balances the button on the other side so that the heading is centred in the whole bar: a
    // button 60 wide is matched by 60 of empty space.
    bar->addSpacing(m_done->sizeHint().width());
    column->addLayout(bar);

    auto* padded = new QWidget;
    auto* inner = new QVBoxLayout(padded);
    inner->setContentsMargins(16, 16, 16, 16);
    m_cards = new RemoteDeviceCards(device, now, zone);
    inner->addWidget(m_cards);
    // Keeps the cards at the top when they are shorter than the visible area.
    inner->addStretch(1);
    auto* scroll = new CardScrollArea(padded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(scroll, 1);
}

} // namespace quorvel
