/*
 * Draws the junk section: a summary card with its buttons, the list of categories and a card with
 * browser advice. It refreshes in two independent halves, changed() leading to refresh() for the
 * summary and the list, browsersChanged() to refreshTuner() for the browser card. Each half works
 * out its figures from the state, stops if they equal those drawn last, and otherwise stores them,
 * empties its slots and builds new widgets. The make functions read the stored figures, so storing
 * has to come before building. Clicks go to the state, and what they change comes back through the
 * two signals.
 */
#include "Quorvel/Cleaner/SystemJunkPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SystemJunkPaneState.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

// The state is held by reference and must outlive the pane. The three slots fix the order of
// header, list and browser card, so one can be emptied and refilled without moving the others.
SystemJunkPane::SystemJunkPane(SystemJunkPaneState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("systemJunkPane"));
    auto* c = column(this, 10);
    m_headerSlot = new QVBoxLayout;
    m_listSlot = new QVBoxLayout;
    m_tunerSlot = new QVBoxLayout;
    c->addLayout(m_headerSlot);
    c->addLayout(m_listSlot);
    c->addLayout(m_tunerSlot);
    c->addStretch(1);
    connect(&m_state, &SystemJunkPaneState::changed, this, [this] { refresh(); });
    connect(&m_state, &SystemJunkPaneState::browsersChanged, this, [this] { refreshTuner(); });
    // Both first calls are forced: the stored figures are still default-built, and if the first
    // real ones happened to equal them, the slots would stay empty.
    refresh(true);
    refreshTuner(true);
}

// Qt also sends a show event when a minimised window is restored, so the search runs then too. A
// result equal to the figures already drawn rebuilds nothing.
void SystemJunkPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The browsers are looked for each time the card comes on screen.
    m_state.detectBrowsers();
}

// Compares finished figures, not the raw state, so a change that alters nothing on screen is
// dropped. Any other change rebuilds the header and the whole list, even if it concerns a single
// row.
void SystemJunkPane::refresh(bool force)
{
    const JunkPaneFigures figures = JunkPaneFigures::make(m_state.data(), m_state.selectedJunkBytes());
    if (!force && figures == m_figures)
        return;
    // Must precede makeHeader(), which reads the member and not this local copy.
    m_figures = figures;
    clearLayout(m_headerSlot);
    m_headerSlot->addWidget(makeHeader());

    clearLayout(m_listSlot);
    // The note and the rows are tested separately, and neither test rules out the other. With
    // neither, the slot stays empty below the header.
    if (figures.nothingToClean) {
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
        plate->setObjectName(QStringLiteral("nothingToClean"));
        auto* r = row(6, QMargins(12, 12, 12, 12));
        // The stretches on both sides keep the symbol and its text in the middle of the plate.
        r->addStretch(1);
        r->addWidget(new StorageSymbol(QStringLiteral("checkmark.circle.fill"), 12, StorageHue::green), 0, Qt::AlignVCenter);
        r->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing to clean")), CardStyle::caption(),
                                     StorageHue::secondary));
        r->addStretch(1);
        plate->setLayout(r);
        m_listSlot->addWidget(plate);
    }
    // Leaves before an empty list widget is made, so "junkList" exists only when it has rows.
    if (figures.rows.isEmpty())
        return;
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("junkList"));
    auto* rows = column(list, 5);
    for (const JunkRowFigures& rowFigures : figures.rows) {
        // The whole row is one button, with its symbols and texts laid out inside.
        auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
        button->setObjectName(QStringLiteral("junkRow-") + rowFigures.id);
        // The title is drawn by a child widget, so the button needs it set as its own name for
        // screen readers.
        button->setAccessibleName(rowFigures.title);
        // A category that is not available stays listed but can't be clicked, and its title takes
        // the secondary colour below.
        button->setEnabled(rowFigures.available);
        auto* r = row(8, QMargins(8, 8, 8, 8));
        // The tick is a drawn symbol, not the button's own checked state. A click asks the state
        // to toggle the category, and the new tick arrives with the next rebuild.
        r->addWidget(new StorageSymbol(rowFigures.selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 14,
                                       rowFigures.selected ? StorageHue::mint : StorageHue::secondary),
                     0, Qt::AlignVCenter);
        auto* icon = new StorageSymbol(rowFigures.icon, 11, StorageHue::secondary);
        icon->setFixedWidth(16);
        r->addWidget(icon, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(new StorageText(rowFigures.title, CardStyle::caption(QFont::DemiBold),
                                         rowFigures.available ? StorageHue::primary : StorageHue::secondary));
        auto* detail = new StorageText(rowFigures.detail, paneFont(9.5), StorageHue::secondary);
        detail->setWordWrap(true);
        texts->addWidget(detail);
        r->addLayout(texts, 1);
        auto* size = new StorageText(rowFigures.sizeText, CardStyle::caption(QFont::DemiBold),
                                     rowFigures.large ? StorageHue::orange : StorageHue::primary);
        size->setObjectName(QStringLiteral("size"));
        r->addWidget(size, 0, Qt::AlignVCenter);
        button->setLayout(r);
        // Copied for the handler, since rowFigures points into the local figures, which are gone
        // by the time of a click.
        const QString id = rowFigures.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] { m_state.toggleJunkCategory(id); });
        rows->addWidget(button);
    }
    m_listSlot->addWidget(list);
}

// Builds the summary card from m_figures and returns it without a parent; refresh() places it in
// the header slot.
QWidget* SystemJunkPane::makeHeader()
{
    const JunkPaneFigures& f = m_figures;
    // Filled in by summaryCard(), which hands back the card's column through its last argument.
    // The buttons and the error line are added to it below without a null check, so it has to be
    // set on return.
    QVBoxLayout* c = nullptr;
    QWidget* card = summaryCard(QStringLiteral("junkHeader"), QStringLiteral("sparkles"), StorageHue::mint, f.ring, f.headline,
                                f.subline, SummaryCardLook{54, 6, 16, 12}, c);

    auto* buttons = row(8);
    // Scan and Clean share one enabled flag but have a busy flag each, so one can show that it is
    // working while both are blocked.
    auto* scan = button(QStringLiteral("scanJunk"), QStringLiteral("magnifyingglass"), f.scanText, false, StorageHue::mint,
                        f.buttonsEnabled, f.scanBusy);
    connect(scan, &QAbstractButton::clicked, this, [this] { m_state.scanJunk(); });
    buttons->addWidget(scan, 1);
    // Clean is left out, not greyed, when it does not apply, and Scan then has the full width.
    // When both are there, their equal stretch of 1 shares out the spare width evenly.
    if (f.showsClean) {
        auto* clean = button(QStringLiteral("cleanJunk"), QStringLiteral("trash.fill"), f.cleanText, true, StorageHue::mint,
                             f.buttonsEnabled, f.cleanBusy);
        // Asks first: the question names what goes and from where.
        connect(clean, &QAbstractButton::clicked, this, [this] { m_state.requestJunkClean(); }, Qt::QueuedConnection);
        buttons->addWidget(clean, 1);
    }
    c->addLayout(buttons);
    if (f.error) {
        auto* error = new StorageText(*f.error, CardStyle::caption2(QFont::DemiBold), StorageHue::orange);
        error->setObjectName(QStringLiteral("junkError"));
        error->setWordWrap(true);
        c->addWidget(error);
    }
    return card;
}

// The browser card's counterpart to refresh(), with its own figures and slot. The card is rebuilt
// as a whole, including the tips, which never change.
void SystemJunkPane::refreshTuner(bool force)
{
    const TunerCardFigures figures = TunerCardFigures::make(m_state.browsers());
    if (!force && figures == m_tuner)
        return;
    m_tuner = figures;
    clearLayout(m_tunerSlot);
    m_tunerSlot->addWidget(makeTuner());
}

// Builds the fixed part first, then a row for each browser found in m_tuner, then the two optional
// lines. It relies on refreshTuner() having stored the figures.
QWidget* SystemJunkPane::makeTuner()
{
    const TunerCardFigures& f = m_tuner;
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 10});
    card->setObjectName(QStringLiteral("browserTuner"));
    auto* c = column(card, 10, QMargins(10, 10, 10, 10));
    auto* title = row(6);
    title->addWidget(new StorageSymbol(QStringLiteral("bolt.badge.automatic.fill"), 11, StorageHue::primary), 0, Qt::AlignVCenter);
    title->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Browser RAM & Energy Tuner")),
                                     CardStyle::caption(QFont::DemiBold), StorageHue::primary));
    title->addStretch(1);
    title->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Zero Risk")), StorageHue::green, 0.15), 0, Qt::AlignVCenter);
    c->addLayout(title);
    auto* description = new StorageText(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quick 1-click deep-link tuning guide to activate fast inactive tab memory "
                                             "discarding (Maximum) and automatic battery saver across your browsers.")),
        paneFont(9.5), StorageHue::secondary);
    description->setWordWrap(true);
    c->addWidget(description);

    auto* tips = new StoragePlate(StoragePlateLook{StorageHue::primary, 0.03, std::nullopt, 0, 6});
    auto* tipColumn = column(tips, 5, QMargins(8, 8, 8, 8));
    // The macro merely marks the texts for the translation tools and yields the plain literals.
    // The translation itself happens in the loop through kit::tr(), so a tip added here needs the
    // macro as well to reach the catalogue.
    const char* const tipTexts[] = {
        QT_TRANSLATE_NOOP("Quorvel", "Memory Saver ➔ Select 'Maximum' (Fast idle tab memory discard)"),
        QT_TRANSLATE_NOOP("Quorvel", "Energy Saver ➔ 'Turn on when computer is unplugged'"),
        QT_TRANSLATE_NOOP("Quorvel", "Preload Pages ➔ Set to 'Off' to conserve battery & bandwidth"),
    };
    for (const char* tip : tipTexts) {
        auto* r = row(6);
        // Aligned to the top, so the tick stays beside the first line when a long tip wraps.
        r->addWidget(new StorageSymbol(QStringLiteral("checkmark.circle.fill"), 10, StorageHue::mint), 0, Qt::AlignTop);
        auto* text = new StorageText(kit::tr(tip), paneFont(9, QFont::Medium), StorageHue::primary);
        text->setWordWrap(true);
        r->addWidget(text, 1);
        tipColumn->addLayout(r);
    }
    c->addWidget(tips);

    for (const TunerRowFigures& browser : f.rows) {
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 6});
        plate->setObjectName(QStringLiteral("browserRow"));
        auto* r = row(8, QMargins(7, 7, 7, 7));
        auto* icon = new StorageSymbol(browser.icon, 11, StorageHue::cyan);
        icon->setFixedWidth(16);
        r->addWidget(icon, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* nameLine = row(4);
        nameLine->addWidget(new StorageText(browser.name, CardStyle::caption(QFont::DemiBold), StorageHue::primary));
        // The two badges are tested separately: a browser may carry both, one or none, and
        // "Default" comes first.
        if (browser.isDefault)
            nameLine->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Default")), StorageHue::blue, 0.2), 0, Qt::AlignVCenter);
        if (browser.isRunning)
            nameLine->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active")), StorageHue::orange, 0.2), 0, Qt::AlignVCenter);
        // Takes the spare width, so the badges stay next to the name.
        nameLine->addStretch(1);
        texts->addLayout(nameLine);
        texts->addWidget(new StorageText(browser.address, paneFont(8), StorageHue::secondary));
        r->addLayout(texts, 1);
        auto* open = new StoragePlateButton(StoragePlateLook{StorageHue::cyan, 0.18, std::nullopt, 0, -1});
        open->setObjectName(QStringLiteral("openSettings"));
        // The visible words belong to a child widget, so the button is given the same text as its
        // accessible name.
        open->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open Settings")));
        auto* label = row(4, QMargins(8, 4, 8, 4));
        label->addWidget(new StorageSymbol(QStringLiteral("arrow.up.forward.square.fill"), 9, StorageHue::cyan), 0, Qt::AlignVCenter);
        label->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open Settings")), paneFont(9.5, QFont::Bold), StorageHue::cyan));
        open->setLayout(label);
        // Copied because f.rows belongs to m_tuner, which the next refreshTuner() overwrites; a
        // reference kept by the handler would dangle. Opening goes by this target, while the
        // address in the row is just displayed.
        const BrowserTargetApp target = browser.browser;
        connect(open, &QAbstractButton::clicked, this, [this, target] { m_state.openBrowserSettings(target); });
        r->addWidget(open, 0, Qt::AlignVCenter);
        plate->setLayout(r);
        c->addWidget(plate);
    }
    // Both this text and the failure below are optional and read only when present. As parts of
    // the figures, they also trigger a rebuild when they appear, change or go.
    if (f.emptyText) {
        auto* none = new StorageText(*f.emptyText, CardStyle::caption2(), StorageHue::secondary);
        none->setObjectName(QStringLiteral("noBrowser"));
        c->addWidget(none);
    }
    if (f.failure) {
        auto* failure = new StorageText(*f.failure, CardStyle::caption2(QFont::DemiBold), StorageHue::orange);
        failure->setObjectName(QStringLiteral("browserFailure"));
        failure->setWordWrap(true);
        c->addWidget(failure);
    }
    return card;
}

} // namespace quorvel
