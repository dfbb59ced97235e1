/*
 * Builds a small icon button for one cleaner section and, on a click, a popup with that section's
 * symbol, title and detail text. The constructor wires the click to showInfo(), which builds a new
 * popup, places it centred below the button and remembers it. The popup deletes itself when it
 * closes, and the guarded pointer to it then turns null.
 */
#include "Quorvel/Cleaner/SectionInfoButton.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

SectionInfoButton::SectionInfoButton(CleanerSection section, QWidget* parent)
    : StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, -1}, parent), m_section(section)
{
    setObjectName(QStringLiteral("sectionInfo"));
    setToolTip(cleanerSection::detail(section));
    setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "About this section")));
    auto* r = row(0, QMargins(2, 2, 2, 2));
    r->addWidget(new StorageSymbol(QStringLiteral("info.circle"), 13, StorageHue::secondary));
    setLayout(r);
    connect(this, &QAbstractButton::clicked, this, [this] { showInfo(); });
}

void SectionInfoButton::showInfo()
{
    // Still set only while an earlier popup exists, since closing one destroys it and clears the
    // pointer.
    if (m_popover)
        m_popover->deleteLater();
    // A popup window, yet the button's child: it goes with the button.
    auto* popup = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.0, StorageHue::veil, 0.12, 10}, this);
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setObjectName(QStringLiteral("sectionInfoPopover"));
    popup->setAutoFillBackground(true);
    popup->setFixedWidth(260);
    auto* c = column(popup, 6, QMargins(12, 12, 12, 12));
    auto* head = row(6);
    head->addWidget(new StorageSymbol(cleanerSection::symbolName(m_section), 13, cleanerSection::tint(m_section)), 0,
                    Qt::AlignVCenter);
    head->addWidget(new StorageText(cleanerSection::title(m_section), CardStyle::subheadline(QFont::DemiBold), StorageHue::primary), 1);
    c->addLayout(head);
    auto* detail = new StorageText(cleanerSection::detail(m_section), CardStyle::callout(), StorageHue::secondary);
    detail->setWordWrap(true);
    c->addWidget(detail);
    // Needs the fixed width and the wrapped text in place first, because the height follows from
    // how the text wraps.
    popup->adjustSize();
    // Below the button, its arrow's place at the popover's top edge.
    const QPoint below = mapToGlobal(QPoint(width() / 2, height() + 4));
    // A popup is a window, so the position is global: with its centre at x 500, a 260 wide popup
    // starts at 370.
    popup->move(below.x() - popup->width() / 2, below.y());
    popup->show();
    m_popover = popup;
}

} // namespace quorvel
