/*
 * Draws the developer caches section from the tab's state and sends clicks back to it. A changed()
 * signal leads to refresh(), which turns the state into DevCleanPaneFigures and, if they differ
 * from the last ones, empties the column and builds header, list and shortcuts anew. The widgets
 * hold no state of their own: a click changes the tab's state, and the new look comes from the
 * next refresh. The make methods read m_figures, so it has to be set before they run.
 */
#include "Quorvel/Cleaner/DevCleanPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {

// A capsule that leads to another section.
QAbstractButton* shortcut(const QString& objectName, const QString& symbol, const QString& text, StorageHue hue)
{
    auto* b = new StoragePlateButton(StoragePlateLook{hue, 0.12, std::nullopt, 0, -1});
    b->setObjectName(objectName);
    // The text sits in a child widget and not in the button itself, so the button needs its name
    // set for screen readers.
    b->setAccessibleName(text);
    auto* r = row(4, QMargins(10, 6, 10, 6));
    r->addWidget(new StorageSymbol(symbol, 10, hue), 0, Qt::AlignVCenter);
    r->addWidget(new StorageText(text, CardStyle::caption2(QFont::DemiBold), hue));
    b->setLayout(r);
    return b;
}

} // namespace

DevCleanPane::DevCleanPane(CleanerTabState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("devCleanPane"));
    m_slot = column(this, 10);
    connect(&m_state.developerCaches(), &DevCleanPaneState::changed, this, [this] { refresh(); });
    // Forced, so the first drawing does not depend on how the figures compare with the default
    // ones in m_figures.
    refresh(true);
}

void DevCleanPane::refresh(bool force)
{
    const DevCleanPaneFigures figures = DevCleanPaneFigures::make(m_state.developerCaches().data(), m_state.developerCaches().selectedDevBytes());
    // The figures hold what is drawn, already formatted, so a state change that alters none of
    // them keeps the present widgets. A size that grows by too little to change its text, for
    // example, causes no rebuild unless the ring moves.
    if (!force && figures == m_figures)
        return;
    m_figures = figures;
    // The column is reused, so the old parts must go first or the new ones would be added below
    // them.
    clearLayout(m_slot);
    m_slot->addWidget(makeHeader());
    if (!figures.rows.isEmpty())
        m_slot->addWidget(makeList());
    m_slot->addWidget(makeShortcuts());
    m_slot->addStretch(1);
}

QWidget* DevCleanPane::makeHeader()
{
    const DevCleanPaneFigures& f = m_figures;
    QVBoxLayout* c = nullptr;
    // summaryCard() hands back the card's inner column through c; the buttons and the error line
    // are added to it below.
    QWidget* card = summaryCard(QStringLiteral("devHeader"), QStringLiteral("hammer.fill"), StorageHue::cyan, f.ring, f.headline,
                                f.subline, SummaryCardLook{48, 5, 14, 10, CleanerSection::devClean}, c);
    auto* buttons = row(8);
    auto* scan = button(QStringLiteral("scanDev"), QStringLiteral("magnifyingglass"), f.scanText, false, StorageHue::cyan,
                        f.buttonsEnabled, f.scanBusy);
    connect(scan, &QAbstractButton::clicked, this, [this] { m_state.developerCaches().scanDeveloperCaches(); });
    buttons->addWidget(scan, 1);
    // Both buttons have stretch 1 and share the row; without Clean, the Scan button takes the full
    // width.
    if (f.showsClean) {
        auto* clean = button(QStringLiteral("cleanDev"), QStringLiteral("trash.fill"), f.cleanText, true, StorageHue::cyan,
                             f.buttonsEnabled, f.cleanBusy);
        // Asks first: after this click is done.
        connect(clean, &QAbstractButton::clicked, this, [this] { m_state.developerCaches().requestDevClean(); }, Qt::QueuedConnection);
        buttons->addWidget(clean, 1);
    }
    c->addLayout(buttons);
    if (f.error) {
        auto* error = new StorageText(*f.error, CardStyle::caption2(QFont::DemiBold), StorageHue::orange);
        error->setObjectName(QStringLiteral("devError"));
        error->setWordWrap(true);
        c->addWidget(error);
    }
    return card;
}

QWidget* DevCleanPane::makeList()
{
    auto* list = new QWidget;
    auto* rows = column(list, 6);
    for (const DevRowFigures& category : m_figures.rows) {
        auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
        button->setObjectName(QStringLiteral("devRow-") + category.id);
        button->setAccessibleName(category.title);
        button->setEnabled(category.available);
        auto* r = row(8, QMargins(8, 8, 8, 8));
        // The tick is a symbol chosen from the figures, not a checked state of the button. A click
        // toggles the category in the state, and the redraw that follows swaps the circle for the
        // filled one or back.
        r->addWidget(new StorageSymbol(category.selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 14,
                                       category.selected ? StorageHue::cyan : StorageHue::secondary),
                     0, Qt::AlignVCenter);
        auto* icon = new StorageSymbol(category.icon, 11, StorageHue::secondary);
        icon->setFixedWidth(16);
        r->addWidget(icon, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(new StorageText(category.title, CardStyle::caption(QFont::DemiBold),
                                         category.available ? StorageHue::primary : StorageHue::secondary));
        texts->addWidget(new StorageText(category.detail, paneFont(9), StorageHue::secondary));
        // Stretch 1 gives the spare width to the texts, which pushes the size to the right edge of
        // the row.
        r->addLayout(texts, 1);
        auto* size = new StorageText(category.sizeText, CardStyle::caption2(QFont::DemiBold), StorageHue::primary);
        size->setObjectName(QStringLiteral("size"));
        r->addWidget(size, 0, Qt::AlignVCenter);
        button->setLayout(r);
        // Copied for the handler, because category refers into m_figures.rows, which the next
        // refresh replaces while the click may still come later.
        const QString id = category.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] { m_state.developerCaches().toggleDevCategory(id); });
        rows->addWidget(button);
    }
    // A few fixed categories: the list is not a scroll area inside the
    // popover's own scrolling content.
    list->setObjectName(QStringLiteral("devList"));
    return list;
}

QWidget* DevCleanPane::makeShortcuts()
{
    auto* holder = new QWidget;
    auto* r = row(8);
    auto* brew = shortcut(QStringLiteral("toHomebrew"), QStringLiteral("mug.fill"),
                          kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Homebrew Updater & Orphans")), StorageHue::orange);
    // Queued, so the button's click handling is over before the section changes.
    connect(brew, &QAbstractButton::clicked, this, [this] { m_state.pickSection(CleanerSection::homebrew); }, Qt::QueuedConnection);
    r->addWidget(brew);
    auto* guard = shortcut(QStringLiteral("toGuard"), QStringLiteral("hammer.circle.fill"),
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compiler & Indexer Guard")), StorageHue::blue);
    // Picking the section scans it only when it was never scanned and is not scanning.
    connect(guard, &QAbstractButton::clicked, this, [this] { m_state.pickSection(CleanerSection::xcodeGuard); }, Qt::QueuedConnection);
    r->addWidget(guard);
    r->addStretch(1);
    holder->setLayout(r);
    return holder;
}

} // namespace quorvel
