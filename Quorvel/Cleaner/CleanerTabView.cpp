/*
 * Builds the cleaner tab as a fixed column of slots and swaps their contents when another section
 * becomes active. A click on a category or tile only tells the shared CleanerTabState; its
 * shellChanged signal brings control back to refreshShell, which rebuilds the buttons, the section
 * card and the pane. Feedback and status signals take the shorter path through refreshStatistics,
 * which rewrites labels in place. The state must exist before the panes, banner and links are
 * made, since they draw their data or services from it. Loading a section starts from showEvent,
 * not from the constructor.
 */
#include "Quorvel/Cleaner/CleanerTabView.h"

#include "Quorvel/Cleaner/BrowserPrivacyPane.h"
#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/ContactCleanerView.h"
#include "Quorvel/Cleaner/DevCleanPane.h"
#include "Quorvel/Cleaner/ExtensionsPane.h"
#include "Quorvel/Cleaner/HomebrewPane.h"
#include "Quorvel/Cleaner/LeftoverBanner.h"
#include "Quorvel/Cleaner/MaintenancePane.h"
#include "Quorvel/Cleaner/OrphanHunterPane.h"
#include "Quorvel/Cleaner/PermissionsAuditPane.h"
#include "Quorvel/Cleaner/PhotoCleanerView.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Cleaner/ShredderPane.h"
#include "Quorvel/Cleaner/StartupPane.h"
#include "Quorvel/Cleaner/SystemJunkPane.h"
#include "Quorvel/Cleaner/TweaksPane.h"
#include "Quorvel/Cleaner/UninstallerPane.h"
#include "Quorvel/Cleaner/UninstallerState.h"
#include "Quorvel/Cleaner/XcodeGuardPane.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetPresenter.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <stdexcept>

namespace quorvel {

using namespace cleanerParts;

namespace {

// Makes one button of the category row. The look, ink and font weight are chosen from `selected`
// at this moment and nothing here updates them later, so a change of selection needs a new button;
// refreshShell does that by rebuilding the whole row.
QAbstractButton* categoryButton(CleanerCategory category, bool selected)
{
    auto* b = new StoragePlateButton(selected ? StoragePlateLook{StorageHue::veil, 0.16, StorageHue::veil, 0.2, 7}
                                              : StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 7});
    // The name joins a fixed prefix to the raw value, not to the translated title, so looking a
    // button up by object name works in any language.
    b->setObjectName(QStringLiteral("category-") + rawValue(category));
    b->setAccessibleName(cleanerCategory::title(category));
    b->setCheckable(true);
    b->setChecked(selected);
    const StorageHue ink = selected ? StorageHue::primary : StorageHue::secondary;
    auto* r = row(5, QMargins(6, 6, 6, 6));
    r->addStretch(1);
    r->addWidget(new StorageSymbol(cleanerCategory::symbolName(category), 10, ink), 0, Qt::AlignVCenter);
    r->addWidget(new StorageText(cleanerCategory::title(category), CardStyle::caption(selected ? QFont::Bold : QFont::DemiBold), ink));
    r->addStretch(1);
    b->setLayout(r);
    return b;
}

// Makes one tile of the section grid, with its look fixed at creation as for the category buttons.
// The section's own tint appears only on the selected tile; the others share the veil look.
QAbstractButton* tile(CleanerSection section, bool selected)
{
    const StorageHue tint = cleanerSection::tint(section);
    auto* b = new StoragePlateButton(selected ? StoragePlateLook{tint, 0.85, StorageHue::white, 0.3, 8}
                                              : StoragePlateLook{StorageHue::veil, 0.04, StorageHue::veil, 0.05, 8});
    b->setObjectName(QStringLiteral("tile-") + rawValue(section));
    b->setAccessibleName(cleanerSection::title(section));
    // The tile shows the label from tileLabel, which need not be the title, so the tooltip and the
    // accessible name carry the title.
    b->setToolTip(cleanerSection::title(section));
    b->setCheckable(true);
    b->setChecked(selected);
    const StorageHue ink = selected ? StorageHue::white : StorageHue::secondary;
    auto* r = row(4, QMargins(4, 7, 4, 7));
    r->addStretch(1);
    r->addWidget(new StorageSymbol(cleanerSection::symbolName(section), 10, ink), 0, Qt::AlignVCenter);
    r->addWidget(new StorageText(cleanerSection::tileLabel(section), paneFont(10, selected ? QFont::Bold : QFont::DemiBold), ink));
    r->addStretch(1);
    b->setLayout(r);
    return b;
}

} // namespace

CleanerTabView::CleanerTabView(CleanerTabServices services, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cleanerTab"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The state is a child of this widget and goes with it. `services` is moved from here, so
    // later code has to read the services through m_state->services().
    m_state = new CleanerTabState(std::move(services), this);

    auto* c = column(this, 12, QMargins(8, 8, 8, 8));
    auto* header = row(6);
    header->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CLEANER & UNINSTALLER")),
                                      paneFont(10, QFont::Bold, 0.8), StorageHue::secondary));
    header->addStretch(1);
    // Starts green and empty; refreshStatistics sets the text, hue and visibility, and the same
    // goes for the matching label in the status strip.
    m_headerStatistics = new StorageText(QString(), paneFont(10, QFont::Bold), StorageHue::green);
    m_headerStatistics->setObjectName(QStringLiteral("headerStatistics"));
    header->addWidget(m_headerStatistics);
    c->addLayout(header);

    // Four empty layouts hold the places of the parts that get replaced. Because they are added
    // once, in display order, refreshShell can refill one of them without disturbing the order of
    // its neighbours.
    m_categorySlot = new QVBoxLayout;
    m_gridSlot = new QVBoxLayout;
    m_sectionCardSlot = new QVBoxLayout;
    m_paneSlot = new QVBoxLayout;
    c->addLayout(m_categorySlot);
    c->addLayout(m_gridSlot);
    // The banner exists only when a trash sentinel was supplied. It sits outside the slots, so a
    // change of section leaves it alone, and it is given the same orphans() part of the state as
    // the orphan hunter pane.
    if (TrashSentinelMonitor* sentinel = m_state->services().trashSentinel)
        c->addWidget(new LeftoverBanner(*sentinel, m_state->orphans()));
    c->addLayout(m_sectionCardSlot);
    c->addLayout(m_paneSlot);
    auto* links = new QVBoxLayout;
    links->setSpacing(6);
    c->addLayout(links);
    addLinks(links);

    auto* strip = new StoragePlate(StoragePlateLook{StorageHue::green, 0.08, std::nullopt, 0, 8});
    strip->setObjectName(QStringLiteral("statusStrip"));
    auto* stripRow = row(6, QMargins(10, 7, 10, 7));
    stripRow->addWidget(new StorageSymbol(QStringLiteral("checkmark.shield.fill"), 11, StorageHue::green), 0, Qt::AlignVCenter);
    stripRow->addWidget(new StorageDot(6, StorageHue::green), 0, Qt::AlignVCenter);
    m_stripTitle = new StorageText(QString(), CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    stripRow->addWidget(m_stripTitle);
    stripRow->addStretch(1);
    m_stripStatistics = new StorageText(QString(), CardStyle::caption(QFont::Bold), StorageHue::green);
    m_stripStatistics->setObjectName(QStringLiteral("stripStatistics"));
    stripRow->addWidget(m_stripStatistics);
    strip->setLayout(stripRow);
    c->addWidget(strip);
    c->addStretch(1);

    // One signal leads to a possible rebuild, the other two to a mere update of labels. The loop
    // below works because both member pointers have the same type; a signal with other parameters
    // would need its own connect.
    connect(m_state, &CleanerTabState::shellChanged, this, [this] { refreshShell(); });
    for (auto signal : {&CleanerTabState::uninstallerFeedbackChanged, &CleanerTabState::sectionStatusChanged})
        connect(m_state, signal, this, [this] { refreshStatistics(); });
    // Has to come last: it fills the slots and writes to the header and strip labels, which are
    // null until the lines above have run.
    refreshShell();
}

CleanerTabView::~CleanerTabView() = default;

// Loads the active section on every show event, not just the first. The pane is already in place
// by then, because the constructor ran refreshShell.
void CleanerTabView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_state->loadSection(m_state->shell().activeSection);
}

// Rebuilds the shell only if the active section differs from the one last shown. Any other change
// in the shell data is just stored, and the buttons, card and pane stay as they are. On the first
// call m_shownShell is empty, so everything gets built.
void CleanerTabView::refreshShell()
{
    const CleanerShellData& shell = m_state->shell();
    const CleanerSection active = shell.activeSection;
    if (m_shownShell && m_shownShell->activeSection == active) {
        m_shownShell = shell;
        return;
    }
    // Stored before the rebuild, so that a shellChanged arriving while the widgets are being made,
    // with the section unchanged, takes the early return above instead of starting a second
    // rebuild.
    m_shownShell = shell;
    // The highlighted category is derived from the section, so the two can't disagree.
    const CleanerCategory category = cleanerSection::category(active);

    clearLayout(m_categorySlot);
    auto* categories = new QWidget;
    categories->setObjectName(QStringLiteral("categoryControl"));
    auto* categoryRow = new QHBoxLayout(categories);
    categoryRow->setContentsMargins(0, 0, 0, 0);
    categoryRow->setSpacing(4);
    for (CleanerCategory each : allCases<CleanerCategory>()) {
        QAbstractButton* b = categoryButton(each, each == category);
        // Queued because switchCategory can lead back to this function, which clears the slot
        // holding the clicked button. The handler thus runs from the event loop, after the button
        // has finished with its click. `each` is captured by value, as the loop variable is gone
        // by then. The tiles below follow the same rule.
        connect(b, &QAbstractButton::clicked, this, [this, each] { m_state->switchCategory(each); }, Qt::QueuedConnection);
        categoryRow->addWidget(b, 1);
    }
    m_categorySlot->addWidget(categories);

    clearLayout(m_gridSlot);
    auto* grid = new QWidget;
    grid->setObjectName(QStringLiteral("sectionGrid"));
    auto* gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(5);
    const QList<CleanerSection> sections = cleanerCategory::sections(category);
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const CleanerSection section = sections.at(i);
        QAbstractButton* b = tile(section, section == active);
        connect(b, &QAbstractButton::clicked, this, [this, section] { m_state->pickSection(section); }, Qt::QueuedConnection);
        // Fills rows of four from the left: index 5 gives row 5 / 4 = 1 and column 5 % 4 = 1, the
        // second tile of the second row.
        gridLayout->addWidget(b, int(i / 4), int(i % 4));
    }
    // All four columns get the same stretch, even ones without a tile, so a category with two
    // sections keeps narrow tiles rather than spreading them over the width. The 4 here must match
    // the divisor above.
    for (int column = 0; column < 4; ++column)
        gridLayout->setColumnStretch(column, 1);
    m_gridSlot->addWidget(grid);

    clearLayout(m_sectionCardSlot);
    const StorageHue tint = cleanerSection::tint(active);
    auto* card = new StoragePlate(StoragePlateLook{tint, 0.08, tint, 0.18, 10});
    card->setObjectName(QStringLiteral("sectionCard"));
    auto* cardRow = row(10, QMargins(10, 10, 10, 10));
    cardRow->addWidget(new StorageSymbol(cleanerSection::symbolName(active), 18, tint), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new StorageText(cleanerSection::title(active), CardStyle::subheadline(QFont::DemiBold), StorageHue::primary);
    title->setObjectName(QStringLiteral("sectionTitle"));
    texts->addWidget(title);
    auto* summary = new StorageText(cleanerSection::summary(active), CardStyle::caption2(), StorageHue::secondary);
    summary->setWordWrap(true);
    texts->addWidget(summary);
    cardRow->addLayout(texts, 1);
    cardRow->addSpacing(4);
    auto* info = new SectionInfoButton(active);
    // The card and its button are replaced with each rebuild, so the pointer has to be set anew
    // for showSectionInfo and infoPopover to reach the current one.
    m_infoButton = info;
    cardRow->addWidget(info, 0, Qt::AlignVCenter);
    card->setLayout(cardRow);
    m_sectionCardSlot->addWidget(card);

    // A change of section replaces the pane, so whatever the old pane held by itself is not
    // carried over. m_shownSection is set before makePane runs.
    if (m_shownSection != active) {
        m_shownSection = active;
        clearLayout(m_paneSlot);
        m_pane = makePane(active);
        m_paneSlot->addWidget(m_pane);
    }
    // Needed here too, since the strip's title names the active section even when no statistics
    // signal follows.
    refreshStatistics();
}

// Copies one statistics text to the header and the strip. Without a text both labels are emptied
// and hidden, while the strip's title stays. A warning turns both labels orange; the strip's
// symbol and dot keep the green given in the constructor.
void CleanerTabView::refreshStatistics()
{
    const std::optional<QString> text = m_state->statisticsText();
    m_headerStatistics->setText(text.value_or(QString()));
    m_headerStatistics->setVisible(text.has_value());
    m_stripStatistics->setText(text.value_or(QString()));
    const StorageHue hue = m_state->statisticsIsWarning() ? StorageHue::orange : StorageHue::green;
    m_headerStatistics->setHue(hue);
    m_stripStatistics->setHue(hue);
    m_stripStatistics->setVisible(text.has_value());
    m_stripTitle->setText(cleanerSection::title(m_state->shell().activeSection));
}

// Creates the pane for a section without a parent; adding it to m_paneSlot gives it one. Some
// panes receive just their part of the state, others the whole CleanerTabState. A new section
// needs a branch here, or picking it ends in the exception at the bottom.
QWidget* CleanerTabView::makePane(CleanerSection section)
{
    if (section == CleanerSection::systemJunk)
        return new SystemJunkPane(m_state->junk());
    if (section == CleanerSection::orphanHunter)
        return new OrphanHunterPane(m_state->orphans());
    if (section == CleanerSection::xcodeGuard)
        return new XcodeGuardPane(m_state->toolGuard());
    if (section == CleanerSection::startup)
        return new StartupPane(m_state->startup());
    if (section == CleanerSection::shredder)
        return new ShredderPane(m_state->shredder());
    if (section == CleanerSection::browserPrivacy)
        return new BrowserPrivacyPane(m_state->browserPrivacy());
    if (section == CleanerSection::devClean)
        return new DevCleanPane(*m_state);
    if (section == CleanerSection::homebrew)
        return new HomebrewPane(m_state->homebrew());
    if (section == CleanerSection::maintenance)
        return new MaintenancePane(m_state->maintenance());
    if (section == CleanerSection::extensions)
        return new ExtensionsPane(*m_state);
    if (section == CleanerSection::tweaks)
        return new TweaksPane(*m_state);
    if (section == CleanerSection::uninstaller)
        return new UninstallerPane(m_state->uninstaller());
    if (section == CleanerSection::permissionsAudit)
        return new PermissionsAuditPane(*m_state);
    // The photo and contacts panes keep a state of their own, made afresh with the pane.
    const auto asker = [state = m_state](const CleanerQuestion& question) { return state->ask(question); };
    // The services of this pane and the next are dereferenced unchecked, so they must be supplied
    // before either section can become active. Questions are passed on to CleanerTabState::ask
    // through the captured state pointer.
    if (section == CleanerSection::photos)
        return new PhotoCleanerView(*m_state->services().photos, asker);
    if (section == CleanerSection::contacts)
        return new ContactCleanerView(*m_state->services().contacts, asker);
    throw std::logic_error("CleanerTabView: no pane is made for this section");
}

void CleanerTabView::showSectionInfo()
{
    if (m_infoButton)
        m_infoButton->showInfo();
}

// Gives null when there is no info button, so callers have to test the result.
QWidget* CleanerTabView::infoPopover() const
{
    return m_infoButton ? m_infoButton->popover() : nullptr;
}

void CleanerTabView::addLinks(QVBoxLayout* column)
{
    // The storage windows the links open are required (the state checks them).
    const CleanerTabServices& services = m_state->services();
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and yields the untranslated
    // literal, so these pointers hold the source strings.
    const char* const xray = QT_TRANSLATE_NOOP("Quorvel", "System Data (Other Storage) X-Ray…");
    const char* const largest = QT_TRANSLATE_NOOP("Quorvel", "Largest Files on Disk…");
    const char* const duplicates = QT_TRANSLATE_NOOP("Quorvel", "Find Duplicate Files…");
    const StorageToolLink links[] = {
        {"xrayLink", xray, "rays", StorageHue::purple, services.showSystemDataXRay},
        {"largestFilesLink", largest, "chart.bar.doc.horizontal", std::nullopt,
         services.showLargestFiles},
        {"duplicatesLink", duplicates, "doc.on.doc.fill", std::nullopt,
         services.showDuplicateFinder},
    };
    for (const StorageToolLink& link : links)
        column->addWidget(storageToolLinkButton(link, QMargins(10, 9, 10, 9), this));
}

} // namespace quorvel
