/*
 * Draws the leftovers section from figures computed out of the state's data and the size of the
 * ticked groups. Each change of the state recomputes the figures, and only a difference in them
 * rebuilds the column: the header with its buttons, then whatever the figures ask for below it.
 * Clicks call the state, which answers with its changed signal and so with a new drawing. The
 * widgets hold no state of their own, not even the tick marks.
 */
#include "Quorvel/Cleaner/OrphanHunterPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/OrphanHunterPaneState.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {
// Upper limit for the list's height in pixels; a longer list scrolls.
constexpr int orphanListMaximumHeight = 220;
constexpr int belowTextMaximumWidth = 380;
}

// The first refresh is forced, because the figures a new pane starts with could equal those of a
// state without data, and then nothing would be drawn. The column must be there before it.
OrphanHunterPane::OrphanHunterPane(OrphanHunterPaneState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("orphanPane"));
    m_slot = column(this, 10);
    connect(&m_state, &OrphanHunterPaneState::changed, this, [this] { refresh(); });
    refresh(true);
}

void OrphanHunterPane::refresh(bool force)
{
    // Compares what would be drawn and not the raw data, so a change in the data that leaves the
    // figures alike keeps the widgets as they are.
    const OrphanPaneFigures figures = OrphanPaneFigures::make(m_state.data(), m_state.selectedOrphanBytes());
    if (!force && figures == m_figures)
        return;
    m_figures = figures;
    clearLayout(m_slot);
    m_slot->addWidget(makeHeader());
    // Null means there is nothing to show below the header.
    if (QWidget* below = makeBelow())
        m_slot->addWidget(below);
    m_slot->addStretch(1);
}

QWidget* OrphanHunterPane::makeHeader()
{
    const OrphanPaneFigures& f = m_figures;
    // Filled in by summaryCard with the card's column; the buttons are added to it further down.
    QVBoxLayout* c = nullptr;
    QWidget* card = summaryCard(QStringLiteral("orphanHeader"), QStringLiteral("person.crop.circle.badge.questionmark"),
                                StorageHue::indigo, f.ring, f.headline, f.subline,
                                SummaryCardLook{48, 5, 14, 10, CleanerSection::orphanHunter}, c);

    auto* buttons = row(8);
    auto* scan = button(QStringLiteral("scanOrphans"), QStringLiteral("magnifyingglass"), f.scanText, false,
                        StorageHue::indigo, f.buttonsEnabled, f.scanBusy);
    connect(scan, &QAbstractButton::clicked, this, [this] { m_state.scanOrphans(); });
    buttons->addWidget(scan, 1);
    if (f.showsClean) {
        auto* clean = button(QStringLiteral("cleanOrphans"), QStringLiteral("trash.fill"), f.cleanText, true,
                             StorageHue::indigo, f.buttonsEnabled, f.cleanBusy);
        // Queued, because cleaning may put up a question and changes the state, which rebuilds the
        // card around this button.
        connect(clean, &QAbstractButton::clicked, this, [this] { m_state.cleanSelectedOrphans(); }, Qt::QueuedConnection);
        buttons->addWidget(clean, 1);
    }
    c->addLayout(buttons);
    return card;
}

QWidget* OrphanHunterPane::makeBelow()
{
    const OrphanPaneFigures& f = m_figures;
    switch (f.below) {
    case OrphanPaneFigures::Below::nothing:
        return nullptr;
    case OrphanPaneFigures::Below::emptyResult:
    // Both results share one plate and differ in object name, symbol, colour and text.
    case OrphanPaneFigures::Below::unreadableCatalogue: {
        const bool unreadable = f.below == OrphanPaneFigures::Below::unreadableCatalogue;
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
        plate->setObjectName(unreadable ? QStringLiteral("catalogueUnreadable") : QStringLiteral("noOrphans"));
        auto* r = row(6, QMargins(12, 12, 12, 12));
        // This stretch and the one after the text centre the symbol and the line.
        r->addStretch(1);
        r->addWidget(new StorageSymbol(unreadable ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("checkmark.circle.fill"),
                                       12, unreadable ? StorageHue::orange : StorageHue::green),
                     0, Qt::AlignVCenter);
        auto* text = new StorageText(f.belowText, CardStyle::caption(), StorageHue::secondary);
        text->setObjectName(QStringLiteral("belowText"));
        text->setWordWrap(true);
        // A wrapping label asks for a narrow width of its own: it keeps its
        // line whole up to most of the card's width and wraps only beyond.
        text->setMinimumWidth(std::min(text->fontMetrics().horizontalAdvance(f.belowText) + 2, belowTextMaximumWidth));
        r->addWidget(text);
        r->addStretch(1);
        plate->setLayout(r);
        return plate;
    }
    case OrphanPaneFigures::Below::list:
        break;
    }
    auto* list = new QWidget;
    auto* rows = column(list, 6);
    // The group refers into m_figures, which the next refresh overwrites, so whatever outlives
    // this call has to be copied from it.
    for (const OrphanRowFigures& group : f.rows) {
        auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
        button->setObjectName(QStringLiteral("orphanRow-") + group.id);
        button->setAccessibleName(group.title);
        auto* r = row(8, QMargins(8, 8, 8, 8));
        // The first symbol shows the tick, the second the kind of group; a sensitive group is also
        // marked by the badge after its title.
        r->addWidget(new StorageSymbol(group.selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 14,
                                       group.selected ? StorageHue::indigo : StorageHue::secondary),
                     0, Qt::AlignVCenter);
        r->addWidget(new StorageSymbol(group.sensitive ? QStringLiteral("globe.badge.chevron.backward") : QStringLiteral("folder.badge.questionmark"),
                                       11, group.sensitive ? StorageHue::orange : StorageHue::secondary),
                     0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* titleRow = row(4);
        titleRow->addWidget(new StorageText(group.title, CardStyle::caption(QFont::DemiBold), StorageHue::primary));
        if (group.sensitive)
            titleRow->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Browser/Sensitive")), StorageHue::orange, 0.2), 0,
                                Qt::AlignVCenter);
        titleRow->addStretch(1);
        texts->addLayout(titleRow);
        texts->addWidget(new StorageText(group.subtitle, paneFont(9), StorageHue::secondary));
        r->addLayout(texts, 1);
        r->addWidget(new StorageText(group.sizeText, CardStyle::caption2(QFont::DemiBold), StorageHue::primary), 0, Qt::AlignVCenter);
        button->setLayout(r);
        // Copied for the queued handler: the figures may have been replaced by the time it runs.
        const QString id = group.id;
        // Ticking a browser's leftovers asks first: after this click is done.
        connect(button, &QAbstractButton::clicked, this, [this, id] { m_state.toggleOrphanGroup(id); }, Qt::QueuedConnection);
        rows->addWidget(button);
    }
    // Height the list is given beyond its rows goes below them, not into them.
    rows->addStretch(1);
    auto* scroll = new CardScrollArea;
    scroll->setObjectName(QStringLiteral("orphanList"));
    scroll->setWidget(list);
    // The list follows the width of the viewport, and with the horizontal bar off there is no
    // scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns background filling on for the widget it is given.
    list->setAutoFillBackground(false);
    scroll->setMaximumHeight(orphanListMaximumHeight);
    // Needs the finished rows, since it asks for their size. Rows 150 high give a minimum of 150,
    // so they are seen without scrolling; rows 400 high give 220, equal to the maximum, and the
    // list scrolls.
    scroll->setMinimumHeight(std::min(orphanListMaximumHeight, list->sizeHint().height()));
    return scroll;
}

} // namespace quorvel
