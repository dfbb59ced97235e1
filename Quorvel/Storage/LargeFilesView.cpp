/*
 * Builds the large-files window once and from then on redraws it from a single LargeFilesState,
 * which holds the entries, the search query, the filter and the scan flags. The controls only call
 * the state; its changed signal runs refresh(), which reads everything back, picks one of three
 * stacked pages and brings the footer up to date. refresh() then leaves the rows to fillList(),
 * which compares what should be listed with what was listed last and remakes the rows through
 * makeRow() only when they differ. The first scan is started by showEvent(), so building the view
 * costs no disk walk.
 */
#include "Quorvel/Storage/LargeFilesView.h"

#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/StorageParts.h"
#include "Quorvel/Storage/StorageWindowFooter.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// These values are the page indexes of m_content, so their order has to match the order in which
// the constructor adds the three pages. refresh() selects pages by them and page() reads them
// back.
enum LargeFilesPage { largeFilesProgressPage, largeFilesListPage, largeFilesEmptyPage };

// A small square button showing one symbol.
StoragePlateButton* symbolButton(const char* objectName, const QString& symbol, StorageHue hue, StoragePlateLook look,
                                 const QString& tooltip)
{
    auto* button = new StoragePlateButton(look);
    button->setObjectName(QLatin1String(objectName));
    button->setToolTip(tooltip);
    // The button carries a symbol and no text, so the tooltip doubles as the name a screen reader
    // announces.
    button->setAccessibleName(tooltip);
    auto* row = storageRow(0, QMargins(6, 5, 6, 5));
    row->addWidget(new StorageSymbol(symbol, 11, hue), 0, Qt::AlignCenter);
    button->setLayout(row);
    return button;
}

} // namespace

// Creates the fixed widgets and keeps pointers to the ones refresh() has to update. Only the list
// rows and the rescan button's icon are replaced later.
LargeFilesView::LargeFilesView(LargeFilesServices services, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("largeFilesView"));
    // Made first, because the connections and the closing refresh() below use m_state. The
    // services are moved away here, so later code has to reach them through m_state->services(),
    // as makeRow() does.
    m_state = new LargeFilesState(std::move(services), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The header: search, the disposable filter, rescan.
    StoragePlate* header = storageBand(StorageHue::primary, 0.03);
    auto* headerRow = storageRow(10, QMargins(12, 9, 12, 9));
    auto* field = new StoragePlate(StoragePlateLook{StorageHue::primary, 0.06, std::nullopt, 0, 7});
    auto* fieldRow = storageRow(6, QMargins(8, 4, 6, 4));
    fieldRow->addWidget(new StorageSymbol(QStringLiteral("magnifyingglass"), 11, StorageHue::secondary), 0, Qt::AlignVCenter);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("largeFileSearch"));
    m_search->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search large files…")));
    m_search->setFrame(false);
    m_search->setFont(CardStyle::caption());
    // The plate behind it is its background. Only that role is its own: the
    // text and placeholder colours still come from the window's scheme.
    QPalette clear = m_search->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    m_search->setPalette(clear);
    m_search->setMinimumWidth(180);
    fieldRow->addWidget(m_search, 1);
    m_clearSearch = symbolButton("clearSearch", QStringLiteral("xmark.circle.fill"), StorageHue::secondary,
                                 StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, -1}, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear")));
    fieldRow->addWidget(m_clearSearch, 0, Qt::AlignVCenter);
    field->setLayout(fieldRow);
    headerRow->addWidget(field, 1);
    auto* onlyDisposable = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Only disposable")));
    // Only the switch inside the row is kept, since its checked state is what refresh() compares
    // with the state's filter flag.
    m_onlyDisposable = onlyDisposable->toggle();
    m_onlyDisposable->setObjectName(QStringLiteral("onlyDisposable"));
    headerRow->addWidget(onlyDisposable);
    headerRow->addStretch(0);
    m_rescan = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 6});
    m_rescan->setObjectName(QStringLiteral("rescanButton"));
    m_rescan->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan home directory for large files")));
    m_rescan->setAccessibleName(m_rescan->toolTip());
    // The layout starts empty: refresh() puts either the arrow or a spinner into it, depending on
    // whether a scan runs.
    m_rescan->setLayout(storageRow(0, QMargins(6, 5, 6, 5)));
    headerRow->addWidget(m_rescan);
    header->setLayout(headerRow);
    column->addWidget(header);
    column->addWidget(new Divider(ink::primary(), 0.1));

    // Each edit goes straight to the state. When the change comes back through refresh(), the
    // field already holds the same text and is left alone, so the two don't chase each other.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) { m_state->setSearchQuery(text); });
    // Clearing the field emits textChanged, so the connection above tells the state about the
    // empty query and no second call is needed here.
    connect(m_clearSearch, &QAbstractButton::clicked, this, [this] { m_search->clear(); });
    connect(m_onlyDisposable, &SwitchToggle::toggled, this, [this](bool on) { m_state->setOnlyDisposable(on); });
    connect(m_rescan, &QAbstractButton::clicked, this, [this] { m_state->rescan(); });

    // The content: progress, the list, or an empty state.
    m_content = new QStackedWidget;
    auto* progress = new QWidget;
    auto* progressColumn = new QVBoxLayout(progress);
    progressColumn->addStretch(1);
    progressColumn->addWidget(new StorageSpinner(22), 0, Qt::AlignHCenter);
    progressColumn->addSpacing(10);
    auto* scanning = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…")),
                                     CardStyle::caption(), StorageHue::secondary);
    scanning->setAlignment(Qt::AlignCenter);
    scanning->setWordWrap(true);
    progressColumn->addWidget(scanning);
    progressColumn->addStretch(1);
    m_content->addWidget(progress);

    auto* list = new QWidget;
    // Kept as a member because fillList() empties and refills this layout while the list widget
    // and its scroll area stay.
    m_rows = new QVBoxLayout(list);
    m_rows->setContentsMargins(12, 10, 12, 10);
    m_rows->setSpacing(6);
    auto* area = new CardScrollArea(list);
    area->setObjectName(QStringLiteral("largeFileList"));
    m_content->addWidget(area);

    auto* empty = new QWidget;
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(24, 0, 24, 0);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(new StorageSymbol(QStringLiteral("externaldrive.badge.checkmark"), 34, StorageHue::secondary), 0,
                           Qt::AlignHCenter);
    // The text depends on why the page is empty, so refresh() sets it.
    m_emptyTitle = new StorageText(QString(), CardStyle::body(QFont::Bold), StorageHue::primary);
    m_emptyTitle->setObjectName(QStringLiteral("emptyTitle"));
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(m_emptyTitle);
    auto* description = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Files over 50 MB in your home folders will appear here.")),
                                        CardStyle::caption(), StorageHue::secondary);
    description->setAlignment(Qt::AlignCenter);
    description->setWordWrap(true);
    emptyColumn->addWidget(description);
    // Only one page is visible at a time, so the error has a label here and a separate row that
    // fillList() puts at the top of the list page.
    m_emptyError = new StorageText(QString(), CardStyle::caption(), StorageHue::red);
    m_emptyError->setObjectName(QStringLiteral("errorMessage"));
    m_emptyError->setAlignment(Qt::AlignCenter);
    m_emptyError->setWordWrap(true);
    emptyColumn->addWidget(m_emptyError);
    emptyColumn->addStretch(1);
    m_content->addWidget(empty);
    column->addWidget(m_content, 1);

    // The footer: what the list holds, and Close.
    column->addWidget(new Divider(ink::primary(), 0.1));
    StoragePlate* footer = storageBand(StorageHue::primary, 0.03);
    auto* footerRow = storageRow(10, QMargins(12, 8, 12, 8));
    m_footer = new StorageText(QString(), CardStyle::caption(), StorageHue::secondary);
    m_footer->setObjectName(QStringLiteral("footer"));
    footerRow->addWidget(m_footer);
    // A folder's walk cut at its cap says so, and can go on.
    m_stopped = new StorageText(QString(), CardStyle::caption(QFont::Medium), StorageHue::orange);
    m_stopped->setObjectName(QStringLiteral("stoppedText"));
    m_stopped->setWordWrap(true);
    footerRow->addWidget(m_stopped, 3);
    m_goOn = storageWindowFooter::goOnButton(this, [this] { m_state->goOn(); });
    footerRow->addWidget(m_goOn);
    // Hidden widgets take no room in a layout, so when there is no stopped text this stretch alone
    // keeps Close at the far end of the footer.
    footerRow->addStretch(1);
    footerRow->addWidget(storageWindowFooter::closeButton(this));
    footer->setLayout(footerRow);
    column->addWidget(footer);

    connect(m_state, &LargeFilesState::changed, this, &LargeFilesView::refresh);
    // No change has been signalled yet, so the first pass is called directly. It gives the rescan
    // button its icon and hides the clear button, error label and stopped text where they have
    // nothing to show.
    refresh();
}

// Show events arrive again when the window is reopened or restored. While hasScanned is false each
// of them asks for a scan; once it is true, showing the window again keeps the entries already
// found.
void LargeFilesView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_state->data().hasScanned)
        m_state->rescan();
}

QString LargeFilesView::footerText() const
{
    return m_footer->text();
}

// Reads the answer from the stack itself, so it reports the page really selected. The empty page
// has no case of its own and falls to the default.
QString LargeFilesView::page() const
{
    switch (m_content->currentIndex()) {
    case largeFilesProgressPage: return QStringLiteral("progress");
    case largeFilesListPage: return QStringLiteral("list");
    default: return QStringLiteral("empty");
    }
}

// Brings every changing widget in line with the state. It can run any number of times: controls
// are written only where they differ, and the list is rebuilt only when its contents changed.
void LargeFilesView::refresh()
{
    const LargeFilesData& data = m_state->data();
    // These are the entries that pass the search and the filter, while data.entries holds them
    // before filtering. Both are needed below to tell "nothing found" from "nothing matches".
    const QList<LargeFileEntry> shown = m_state->filteredEntries();

    m_clearSearch->setVisible(!data.searchQuery.isEmpty());
    // Compared first because setText() moves the cursor to the end, which would disturb someone
    // typing in the middle of the query. When the texts do differ, the resulting textChanged only
    // hands the state the value it already has.
    if (m_search->text() != data.searchQuery)
        m_search->setText(data.searchQuery);
    // The same guard as for the search field: the switch is touched only when the state's flag was
    // changed by something other than the switch.
    if (m_onlyDisposable->isChecked() != data.onlyDisposable)
        m_onlyDisposable->setChecked(data.onlyDisposable);
    m_rescan->setEnabled(!data.isScanning);
    // m_shownScanning starts without a value, and an empty optional equals neither true nor false,
    // so the first call always makes an icon. Later calls replace it only when scanning starts or
    // stops, so a running spinner is not swapped for a new one on each change.
    if (m_shownScanning != data.isScanning) {
        m_shownScanning = data.isScanning;
        clearLayout(m_rescan->layout());
        if (data.isScanning)
            m_rescan->layout()->addWidget(new StorageSpinner(11));
        else
            m_rescan->layout()->addWidget(new StorageSymbol(QStringLiteral("arrow.clockwise"), 11, StorageHue::primary));
    }

    // The full progress page is for a scan with nothing to list yet. If entries are present during
    // a rescan, the list stays up and only the button shows the spinner.
    if (data.isScanning && data.entries.isEmpty()) {
        m_content->setCurrentIndex(largeFilesProgressPage);
    } else if (!shown.isEmpty()) {
        m_content->setCurrentIndex(largeFilesListPage);
    } else {
        m_content->setCurrentIndex(largeFilesEmptyPage);
        // Three reasons for an empty page, tested in this order: no scan so far, a scan that found
        // nothing, and entries that the search or filter hides. With 12 entries and a query
        // matching none of them, the last title is chosen.
        if (!data.hasScanned)
            m_emptyTitle->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ready to Scan")));
        else if (data.entries.isEmpty())
            m_emptyTitle->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No files of 50 MB or more")));
        else
            m_emptyTitle->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Matching Large Files Found")));
    }
    m_emptyError->setVisible(data.errorMessage.has_value());
    m_emptyError->setText(data.errorMessage.value_or(QString()));
    // Called whichever page is selected, so the rows are already right when the list page comes
    // up.
    fillList();

    // Count and size cover the filtered entries, so the footer follows the search. With 5 files
    // found and 2 matching, it says 2 files and adds up only those two sizes.
    quint64 total = 0;
    for (const LargeFileEntry& entry : shown)
        total += entry.sizeBytes;
    m_footer->setText(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n files · %@"), shown.size(), {Format::bytes(total)}));
    // An empty text means there is nothing to continue, so the message and its button appear and
    // disappear together.
    const QString stopped = m_state->stoppedText();
    m_stopped->setText(stopped);
    m_stopped->setVisible(!stopped.isEmpty());
    m_goOn->setVisible(!stopped.isEmpty());
}

// Replaces all rows at once instead of patching single ones, but returns early when nothing they
// depend on has changed.
void LargeFilesView::fillList()
{
    const LargeFilesData& data = m_state->data();
    // Holds all the changing state that the rows and the error line are drawn from. If makeRow()
    // starts to use another changing value, that value has to join this tuple, or the rows will
    // keep showing the old one.
    auto now = std::make_tuple(m_state->filteredEntries(), data.moving, data.stillMoving, data.errorMessage);
    // m_shown has no value before the first call and so equals nothing, which lets the first pass
    // through even with no entries and no error.
    if (m_shown == now)
        return;
    // Copied rather than moved, because the loop below still reads the entries from now.
    m_shown = now;
    clearLayout(m_rows);
    if (data.errorMessage) {
        auto* error = new StorageText(*data.errorMessage, CardStyle::caption(QFont::Medium), StorageHue::red);
        error->setObjectName(QStringLiteral("errorRow"));
        error->setWordWrap(true);
        m_rows->addWidget(error);
    }
    for (const LargeFileEntry& entry : std::get<0>(now))
        m_rows->addWidget(makeRow(entry));
    // Takes up the spare height so that a few rows stay together at the top. It has to be added
    // again on each fill, after the last row.
    m_rows->addStretch(1);
}

// Builds one row from the entry and the current moving sets. The plate is returned without a
// parent; adding it to m_rows hands it to the list widget, which then owns it.
QWidget* LargeFilesView::makeRow(const LargeFileEntry& entry)
{
    const LargeFilesData& data = m_state->data();
    // Either set blocks the trash button and turns its symbol into an hourglass. Only stillMoving
    // also adds the line of text under the path.
    const bool busy = data.moving.contains(entry.id) || data.stillMoving.contains(entry.id);
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
    plate->setObjectName(QStringLiteral("largeFileRow"));
    // Exposes the entry's id on the row, the same key that the moving and stillMoving sets use.
    plate->setProperty("path", entry.id);
    auto* row = storageRow(8, QMargins(8, 6, 8, 6));

    auto* symbol = new StorageSymbol(LargeFilesState::symbolName(entry.name()), 15, StorageHue::secondary);
    symbol->setObjectName(QStringLiteral("kindSymbol"));
    // A fixed width lines up the names from row to row, however wide each symbol is.
    symbol->setFixedWidth(24);
    row->addWidget(symbol, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* nameRow = storageRow(6);
    auto* name = new StorageElidedText(entry.name(), CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    name->setObjectName(QStringLiteral("fileName"));
    // The name takes the spare width, so the badge, when there is one, keeps its own size at the
    // end of the line.
    nameRow->addWidget(name, 1);
    if (entry.isProbablyDisposable) {
        auto* badge = new StoragePlate(StoragePlateLook{StorageHue::orange, 0.15, std::nullopt, 0, 4});
        badge->setObjectName(QStringLiteral("disposableBadge"));
        auto* badgeRow = storageRow(0, QMargins(5, 1, 5, 1));
        badgeRow->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Probably disposable")),
                                            QuorvelFont::system(9, QFont::DemiBold), StorageHue::orange));
        badge->setLayout(badgeRow);
        nameRow->addWidget(badge, 0, Qt::AlignVCenter);
    }
    texts->addLayout(nameRow);
    auto* place = new StorageElidedText(entry.displayPath(m_state->services().home), CardStyle::caption2(), StorageHue::secondary);
    place->setObjectName(QStringLiteral("filePath"));
    texts->addWidget(place);
    if (data.stillMoving.contains(entry.id)) {
        auto* moving = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Still moving to the Trash…")), CardStyle::caption2(QFont::Medium),
                                       StorageHue::orange);
        moving->setObjectName(QStringLiteral("stillMoving"));
        texts->addWidget(moving);
    }
    row->addLayout(texts, 1);

    auto* size = new StorageText(Format::bytes(entry.sizeBytes),
                                 QuorvelFont::system(11.5, QFont::DemiBold, QuorvelFont::Design::monospaced),
                                 LargeFilesState::isOrangeSize(entry.sizeBytes) ? StorageHue::orange : StorageHue::primary);
    size->setObjectName(QStringLiteral("fileSize"));
    row->addWidget(size, 0, Qt::AlignVCenter);

    auto* reveal = symbolButton("revealButton", QStringLiteral("folder"), StorageHue::primary,
                                StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 6},
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reveal in File Manager")));
    // The entry is captured by value: the parameter refers to an element of a local list in
    // fillList(), which is gone by the time anyone clicks.
    connect(reveal, &QAbstractButton::clicked, this, [this, entry] { m_state->reveal(entry); });
    row->addWidget(reveal, 0, Qt::AlignVCenter);
    auto* trash = symbolButton("trashButton", busy ? QStringLiteral("hourglass") : QStringLiteral("trash"), StorageHue::red,
                               StoragePlateLook{StorageHue::red, 0.12, std::nullopt, 0, 6},
                               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")));
    // A busy row keeps its button but takes no clicks, so the same file can't be requested again
    // from here while it is being moved.
    trash->setEnabled(!busy);
    // Asks first: after this click is done.
    connect(trash, &QAbstractButton::clicked, this, [this, entry] { m_state->requestTrash(entry); }, Qt::QueuedConnection);
    row->addWidget(trash, 0, Qt::AlignVCenter);
    plate->setLayout(row);
    return plate;
}

} // namespace quorvel
