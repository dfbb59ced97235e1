/*
 * Draws the uninstaller section from UninstallerState and hands the user's choices back to it
 * instead of keeping them here. A change of the state runs refresh(), which opens or closes the
 * inspector sheet, brings the search field in line, passes the applications through a model and a
 * filter, and refills two layout slots. The bar is rebuilt at each refresh, the list when a text
 * key made from its contents differs from the last one. The ids of the filtered rows are worked
 * out before both, since the bar shows their count and the list depends on them. The state must
 * outlive the pane.
 */
#include "Quorvel/Cleaner/UninstallerPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Cleaner/InstalledAppsFilter.h"
#include "Quorvel/Cleaner/InstalledAppsModel.h"
#include "Quorvel/Cleaner/UninstallerInspector.h"
#include "Quorvel/Cleaner/UninstallerState.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {

// In pixels. makeList() lets the list take its own height up to this, then it scrolls.
constexpr int uninstallerListMaximumHeight = 260;

// A capsule of a symbol and a text: the filter bar's chips.
StoragePlateButton* chip(const QString& objectName, const QString& symbol, StorageHue symbolHue, const QString& text,
                         StorageHue textHue, StoragePlateLook look)
{
    // Returned without a parent: the caller puts it in a layout, which takes ownership. The text
    // doubles as the accessible name, since the visible label is a child of the button and not the
    // button's own text.
    auto* b = new StoragePlateButton(look);
    b->setObjectName(objectName);
    b->setAccessibleName(text);
    auto* r = row(3, QMargins(6, 4, 6, 4));
    r->addWidget(new StorageSymbol(symbol, 9, symbolHue), 0, Qt::AlignVCenter);
    r->addWidget(new StorageText(text, paneFont(9.5, QFont::DemiBold), textHue));
    b->setLayout(r);
    // A fixed width policy keeps the chip at its hint, so spare width in the bar goes to the
    // stretch after the chips.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return b;
}

// The look of a filter that is not set; rebuildBar() swaps in a coloured one while a filter is
// active.
const StoragePlateLook plainChip{StorageHue::veil, 0.06, std::nullopt, 0, -1};

// Opens `menu` under `button` when clicked; the menu lives with the button.
void attachMenu(QAbstractButton* button, QMenu* menu)
{
    // Setting a parent resets the window flags, so Qt::Popup is passed again; without it the menu
    // would become an ordinary child drawn inside the button.
    menu->setParent(button, Qt::Popup);
    QObject::connect(button, &QAbstractButton::clicked, button, [button, menu] {
        // The point (0, height) is the button's lower left corner: for a button 22 pixels high the
        // menu starts 22 below its top. popup() returns at once, so no nested event loop runs
        // inside the click.
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
}

// Marks the current choice in the text itself, so "All Sources" becomes "All Sources  ✓" and the
// actions need no checked state to keep up to date; the menus are made anew with the bar.
QString checked(const QString& title, bool on)
{
    return on ? title + QStringLiteral("  ✓") : title;
}

} // namespace

// Builds the parts that stay for the pane's whole life, then the two empty slots. The model, the
// filter, the search field, the clear button and both slots must exist before refresh() runs at
// the end, because it uses them without checking.
UninstallerPane::UninstallerPane(UninstallerState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("uninstallerPane"));
    m_model = new InstalledAppsModel(this);
    m_filter = new InstalledAppsFilter(this);
    // The filter sits in front of the model, so a row number of the filter has to go through
    // mapToSource() before m_model->at() can take it.
    m_filter->setSourceModel(m_model);

    auto* c = column(this, 8);
    auto* header = row(6);
    header->addWidget(new StorageSymbol(QStringLiteral("trash.fill"), 11, StorageHue::teal), 0, Qt::AlignVCenter);
    header->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Deep Uninstaller")), CardStyle::caption(QFont::Bold),
                                      StorageHue::primary));
    header->addStretch(1);
    header->addWidget(new SectionInfoButton(CleanerSection::uninstaller), 0, Qt::AlignVCenter);
    c->addLayout(header);

    auto* field = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
    auto* fieldRow = row(6, QMargins(7, 7, 7, 7));
    fieldRow->addWidget(new StorageSymbol(QStringLiteral("magnifyingglass"), 11, StorageHue::secondary), 0, Qt::AlignVCenter);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("appSearch"));
    m_search->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search installed apps…")));
    m_search->setFrame(false);
    m_search->setFont(CardStyle::caption());
    m_search->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_search->setStyleSheet(QStringLiteral("background: transparent;"));
    // Its text and placeholder in the card's colours, which follow the theme.
    followCardScheme(m_search);
    fieldRow->addWidget(m_search, 1);
    auto* clear = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, -1});
    clear->setObjectName(QStringLiteral("clearSearch"));
    clear->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear")));
    auto* clearRow = row(0);
    clearRow->addWidget(new StorageSymbol(QStringLiteral("xmark.circle.fill"), 10, StorageHue::secondary));
    clear->setLayout(clearRow);
    m_clearSearch = clear;
    fieldRow->addWidget(clear, 0, Qt::AlignVCenter);
    field->setLayout(fieldRow);
    c->addWidget(field);
    // textEdited comes from the user's typing and not from setText(), so refresh() can write the
    // query into the field without starting a loop.
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) { m_state.setSearchQuery(text); });
    // Clears the query in the state, not the field; the field is emptied by the refresh() that
    // follows.
    connect(clear, &QAbstractButton::clicked, this, [this] { m_state.setSearchQuery(QString()); });

    // Separate slots let the bar be replaced while the list, and its scroll position, stay as they
    // are.
    m_barSlot = new QVBoxLayout;
    m_listSlot = new QVBoxLayout;
    c->addLayout(m_barSlot);
    c->addLayout(m_listSlot);
    c->addStretch(1);

    // The signal tells of later changes, not of the data already there, hence the direct call
    // after connecting.
    connect(&m_state, &UninstallerState::changed, this, [this] { refresh(); });
    refresh();
}

// The sheet shows the state on this pane's behalf, so it goes with the pane. m_inspector is a
// QPointer and reads as null once the widget has been deleted, in which case there is nothing to
// dismiss.
UninstallerPane::~UninstallerPane()
{
    if (m_inspector && m_state.services().sheets)
        m_state.services().sheets->dismiss(m_inspector);
}

// Brings the sheet in line with showsAppInspector by comparing the flag with m_inspector. Flag set
// and no inspector: one is made and presented. Flag clear and an inspector up: it is dismissed.
// When both agree nothing happens, so it can run at every refresh.
void UninstallerPane::followInspector()
{
    SheetPresenter* sheets = m_state.services().sheets;
    if (!sheets)
        return;
    const bool shows = m_state.data().showsAppInspector;
    if (shows && !m_inspector) {
        // Assigned before present(), so a refresh that arrives while the sheet is opening finds an
        // inspector and does not make a second one.
        m_inspector = new UninstallerInspector(m_state);
        // However the sheet closes (Cancel, Escape, a finished run), the state follows.
        sheets->present(this, m_inspector, [state = QPointer<UninstallerState>(&m_state)] {
            // The sheet may close after the state is gone, hence the guarded pointer. If the state
            // itself closed the sheet, the flag is already false, closeInspector() changes nothing
            // and no further signal is sent.
            if (state)
                state->closeInspector();
        });
    } else if (!shows && m_inspector) {
        sheets->dismiss(m_inspector);
    }
}

// The order matters: the filter has to be configured before its rows are read, and m_shownIds
// filled before rebuildBar() and makeList() use it.
void UninstallerPane::refresh()
{
    followInspector();
    const UninstallerData& d = m_state.data();
    // While the user types, the state already holds the same text and the field is left alone.
    // Calling setText() regardless would move the cursor to the end at every keystroke, even when
    // editing in the middle of a word.
    if (m_search->text() != d.appSearchQuery)
        m_search->setText(d.appSearchQuery);
    m_clearSearch->setVisible(!d.appSearchQuery.isEmpty());
    m_model->setApplications(d.installedApps);
    // The time comes from the state's clock, as it does in makeRow(), so both work from the same
    // source.
    m_filter->configure(d, m_state.now());
    QStringList ids;
    // Walks the rows in the filter's order. Filter row 0 may be row 7 of the model, and it is the
    // model's row that holds the entry.
    for (int r = 0; r < m_filter->rowCount(); ++r)
        ids.append(m_model->at(m_filter->mapToSource(m_filter->index(r, 0)).row()).id);
    m_shownIds = ids;
    rebuildBar();
    // The list is rebuilt only when what it shows changed (ticking in the
    // inspector leaves it alone).
    const QString key = ids.join(QLatin1Char('\n')) + QString::number(int(d.isScanningApps)) + QString::number(int(d.catalogueUnreadable))
                        + QString::number(int(d.hasScannedApps)) + QLatin1Char('/') + QString::number(d.listedSoFar);
    // An application can start, quit or change size while its id stays the same, so those two
    // values go into the key as well. This covers the entries hidden by the filter too.
    QString rowsKey;
    for (const InstalledAppEntry& app : d.installedApps)
        rowsKey += app.id + QString::number(int(app.isRunning)) + QString::number(app.binarySizeBytes);
    // No key at all means that no list has been built yet, so the first refresh always gets past
    // this test. Returning here also keeps the list's scroll position.
    if (m_shownKey && *m_shownKey == key + rowsKey)
        return;
    m_shownKey = key + rowsKey;
    clearLayout(m_listSlot);
    m_listSlot->addWidget(makeList());
}

// Replaces the whole bar, so the chips need no updating in place: their labels, colours and ticks
// are read from the state here. A choice in a menu goes to the state and comes back through
// refresh() as a new bar.
void UninstallerPane::rebuildBar()
{
    const UninstallerData& d = m_state.data();
    clearLayout(m_barSlot);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("filterBar"));
    auto* r = new QHBoxLayout(bar);
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(5);

    auto* sort = chip(QStringLiteral("sortChip"), QStringLiteral("chevron.up.chevron.down"), StorageHue::primary,
                      shortTitle(d.sortOption), StorageHue::primary, plainChip);
    auto* sortMenu = new QMenu;
    for (AppSortOption option : allCases<AppSortOption>()) {
        QAction* action = sortMenu->addAction(checked(displayName(option), option == d.sortOption));
        connect(action, &QAction::triggered, this, [this, option] { m_state.setSortOption(option); });
    }
    attachMenu(sort, sortMenu);
    r->addWidget(sort);

    // A set filter shows its value on the chip and a tinted plate; an unset one shows the general
    // word on the plain plate. The source chip below works the same way and also takes on the icon
    // of its source.
    const bool archSet = d.selectedArchFilter.has_value();
    auto* arch = chip(QStringLiteral("archChip"), QStringLiteral("cpu"), StorageHue::primary,
                      archSet ? badge(*d.selectedArchFilter) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Arch")), StorageHue::primary,
                      archSet ? StoragePlateLook{StorageHue::blue, 0.15, std::nullopt, 0, -1} : plainChip);
    auto* archMenu = new QMenu;
    // An empty optional stands for no filter, so this entry carries the tick exactly when none is
    // set.
    connect(archMenu->addAction(checked(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All Architectures")), !archSet)),
            &QAction::triggered, this, [this] { m_state.setArchFilter(std::nullopt); });
    archMenu->addSeparator();
    for (AppArchitecture architecture : allCases<AppArchitecture>()) {
        // Comparing an empty optional with a value gives false, so no architecture is ticked while
        // the filter is off.
        QAction* action = archMenu->addAction(checked(displayName(architecture), d.selectedArchFilter == architecture));
        connect(action, &QAction::triggered, this, [this, architecture] { m_state.setArchFilter(architecture); });
    }
    attachMenu(arch, archMenu);
    r->addWidget(arch);

    const bool sourceSet = d.selectedSourceFilter.has_value();
    auto* source = chip(QStringLiteral("sourceChip"), sourceSet ? icon(*d.selectedSourceFilter) : QStringLiteral("square.stack.3d.up"),
                        StorageHue::primary,
                        sourceSet ? badge(*d.selectedSourceFilter) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Source")),
                        StorageHue::primary,
                        sourceSet ? StoragePlateLook{StorageHue::teal, 0.15, std::nullopt, 0, -1} : plainChip);
    auto* sourceMenu = new QMenu;
    connect(sourceMenu->addAction(checked(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All Sources")), !sourceSet)),
            &QAction::triggered, this, [this] { m_state.setSourceFilter(std::nullopt); });
    sourceMenu->addSeparator();
    for (AppSource each : allCases<AppSource>()) {
        QAction* action = sourceMenu->addAction(checked(displayName(each), d.selectedSourceFilter == each));
        // The source's symbol, as its chip shows it.
        action->setIcon(QIcon(SymbolIcons::pixmap(icon(each), 12, sourceMenu->palette().color(QPalette::Text), devicePixelRatioF())));
        connect(action, &QAction::triggered, this, [this, each] { m_state.setSourceFilter(each); });
    }
    attachMenu(source, sourceMenu);
    r->addWidget(source);

    auto* usage = d.showOnlyUnusedApps
                      ? chip(QStringLiteral("usageChip"), QStringLiteral("clock.arrow.circlepath"), StorageHue::purple,
                             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unused")), StorageHue::primary,
                             StoragePlateLook{StorageHue::purple, 0.12, StorageHue::purple, 0.3, -1})
                      : chip(QStringLiteral("usageChip"), QStringLiteral("clock"), StorageHue::secondary,
                             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Usage")), StorageHue::secondary, plainChip);
    connect(usage, &QAbstractButton::clicked, this, [this] { m_state.toggleUnusedOnly(); });
    r->addWidget(usage);
    r->addStretch(1);

    // Counts what the filter lets through, not what is installed: 80 applications with 3 matching
    // the search show as 3.
    auto* count = new StorageText(QString::number(m_shownIds.size()), paneFont(10, QFont::Bold), StorageHue::secondary);
    count->setObjectName(QStringLiteral("appCount"));
    r->addWidget(count);
    auto* rescan = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, -1});
    rescan->setObjectName(QStringLiteral("rescanApps"));
    rescan->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan")));
    auto* rescanRow = row(0, QMargins(2, 2, 2, 2));
    rescanRow->addWidget(new StorageSymbol(d.isScanningApps ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("arrow.clockwise"),
                                           10, StorageHue::mint));
    rescan->setLayout(rescanRow);
    // scanInstalledApps() has no guard of its own against a listing under way: another call starts
    // a new one and drops the earlier answer. Disabling the button keeps a second click from doing
    // that.
    rescan->setEnabled(!d.isScanningApps);
    // Starting a scan changes the state at once, which rebuilds the bar and clears away this very
    // button. Queued, that happens after the button has finished handling its click.
    connect(rescan, &QAbstractButton::clicked, this, [this] { m_state.scanInstalledApps(); }, Qt::QueuedConnection);
    r->addWidget(rescan);
    m_barSlot->addWidget(bar);
}

// Picks one of five contents, and the order of the tests decides. The first two apply only while
// no applications are known, so a rescan, or a rescan that fails, leaves the earlier rows on show.
// The result has no parent until refresh() adds it to the slot.
QWidget* UninstallerPane::makeList()
{
    const UninstallerData& d = m_state.data();
    // One centred line on a plate, for the cases without rows. With spinner set, the symbol and
    // hue are not used.
    const auto note = [](const QString& objectName, const QString& symbol, StorageHue hue, const QString& text, bool spinner) {
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
        plate->setObjectName(objectName);
        auto* r = row(8, QMargins(12, 14, 12, 14));
        r->addStretch(1);
        if (spinner)
            r->addWidget(new StorageSpinner(12), 0, Qt::AlignVCenter);
        else
            r->addWidget(new StorageSymbol(symbol, 12, hue), 0, Qt::AlignVCenter);
        auto* label = new StorageText(text, CardStyle::caption(), StorageHue::secondary);
        label->setObjectName(QStringLiteral("listNote"));
        // With the minimum width set below, a text 120 pixels wide gets 122 and stays on one line,
        // while one of 500 gets 360 and wraps.
        label->setWordWrap(true);
        // Between the stretches a wrapping label would wrap even a short note.
        label->setMinimumWidth(std::min(QFontMetrics(label->font()).horizontalAdvance(text) + 2, 360));
        r->addWidget(label);
        r->addStretch(1);
        plate->setLayout(r);
        return plate;
    };
    if (d.isScanningApps && d.installedApps.isEmpty()) {
        return note(QStringLiteral("listingApps"), QString(), StorageHue::secondary,
                    d.listedSoFar > 0 ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Listing applications… %@ so far"),
                                                {QString::number(d.listedSoFar)})
                                      : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Listing applications…")),
                    true);
    }
    if (d.catalogueUnreadable && d.installedApps.isEmpty()) {
        return note(QStringLiteral("catalogueUnreadable"), QStringLiteral("exclamationmark.triangle.fill"), StorageHue::orange,
                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Applications could not be listed")), false);
    }
    if (m_shownIds.isEmpty()) {
        // Before the first listing has answered there is nothing true to say about matches, so the
        // place stays blank. After it, a catalogue that came back empty also ends in the note
        // below.
        if (!d.hasScannedApps)
            return new QWidget;
        return note(QStringLiteral("noAppsMatch"), QStringLiteral("magnifyingglass"), StorageHue::secondary,
                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No apps match")), false);
    }
    auto* list = new QWidget;
    auto* rows = column(list, 6);
    for (int r = 0; r < m_filter->rowCount(); ++r)
        rows->addWidget(makeRow(m_model->at(m_filter->mapToSource(m_filter->index(r, 0)).row())));
    auto* scroll = new CardScrollArea;
    scroll->setObjectName(QStringLiteral("appList"));
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Neither the viewport nor the list paints a background, so the card behind them shows
    // through.
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    scroll->setMaximumHeight(uninstallerListMaximumHeight);
    // Rows that need 130 pixels give a minimum of 130, so a short list is not squeezed. Rows that
    // need 900 give 260, equal to the maximum, and the rest is reached by scrolling.
    scroll->setMinimumHeight(std::min(uninstallerListMaximumHeight, list->sizeHint().height()));
    return scroll;
}

QWidget* UninstallerPane::makeRow(const InstalledAppEntry& app)
{
    const Date now = m_state.now();
    auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
    button->setObjectName(QStringLiteral("appRow-") + app.id);
    button->setAccessibleName(app.name);
    auto* r = row(10, QMargins(7, 7, 7, 7));
    // The icon service is optional and may return a null icon; both cases fall back to the generic
    // symbol.
    const QIcon appIcon = m_state.services().icon ? m_state.services().icon(app) : QIcon();
    if (!appIcon.isNull()) {
        auto* picture = new QLabel;
        picture->setPixmap(appIcon.pixmap(26, 26));
        picture->setFixedSize(26, 26);
        r->addWidget(picture, 0, Qt::AlignVCenter);
    } else {
        r->addWidget(new StorageSymbol(QStringLiteral("app.badge.fill"), 22, StorageHue::secondary), 0, Qt::AlignVCenter);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* line = row(4);
    line->addWidget(new StorageText(app.name, CardStyle::caption(QFont::DemiBold), StorageHue::primary));
    // Two functions share a name: the qualified one turns the enum value into its short text, the
    // other makes the coloured label around that text.
    line->addWidget(badge(quorvel::badge(app.architecture), StorageHue::blue, 0.18), 0, Qt::AlignVCenter);
    line->addWidget(badge(quorvel::badge(app.source), StorageHue::teal, 0.15), 0, Qt::AlignVCenter);
    if (app.isUnused(now))
        line->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unused")), StorageHue::purple, 0.18), 0, Qt::AlignVCenter);
    if (app.isRunning)
        line->addWidget(badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Running")), StorageHue::orange, 0.2), 0, Qt::AlignVCenter);
    line->addStretch(1);
    texts->addLayout(line);
    QString dates = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ · %@"), {app.installedDateFormatted(now), app.lastUsedFormatted(now)});
    // Version 2.1 gives "v2.1 · " before the two dates; without a version the line starts with the
    // installed date and no stray separator.
    if (!app.version.isEmpty())
        dates = QStringLiteral("v") + app.version + QStringLiteral(" · ") + dates;
    auto* detail = new StorageText(dates, paneFont(8.5), StorageHue::secondary);
    detail->setObjectName(QStringLiteral("appDetail"));
    texts->addWidget(detail);
    r->addLayout(texts, 1);
    r->addWidget(new StorageText(app.sizeFormatted(), CardStyle::caption2(QFont::DemiBold), StorageHue::primary), 0, Qt::AlignVCenter);
    r->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 9, StorageHue::tertiary), 0, Qt::AlignVCenter);
    button->setLayout(r);
    // A copy, because the reference points at an entry that the next listing may replace before
    // the queued click is handled.
    const InstalledAppEntry entry = app;
    // Queued because selecting changes the state at once, and the refresh that follows opens the
    // sheet; this way the click is over first.
    connect(button, &QAbstractButton::clicked, this, [this, entry] { m_state.selectUninstallerApp(entry); }, Qt::QueuedConnection);
    return button;
}

} // namespace quorvel
