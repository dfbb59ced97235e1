/*
 * Shows the clipboard vault as one fixed-size screen: search and filters on top, the list on the
 * left, the chosen entry on the right, and capture state and notices at the bottom. Search text
 * and filter go into m_query, whose itemsChanged signal leads to showList, which rebuilds the rows
 * and then the detail. Pinning, deleting and clearing go to the vault asynchronously and end in
 * reload, so the list is redrawn from stored data and not patched. Keys and buttons act on
 * selectedItem, which falls back to the first entry. Colours are applied when the view is shown
 * and on theme changes, with the palette set before the symbols are drawn.
 */
#include "Quorvel/Clipboard/ClipboardVaultView.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Clipboard/ClipboardChips.h"
#include "Quorvel/Clipboard/ClipboardEmptyState.h"
#include "Quorvel/Clipboard/ClipboardFigures.h"
#include "Quorvel/Clipboard/ClipboardPreview.h"
#include "Quorvel/Clipboard/ClipboardRow.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ClipboardMonitor.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <tuple>

namespace quorvel {
namespace {

QFrame* divider(QWidget* parent, Qt::Orientation orientation)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setStyleSheet(QStringLiteral("color: rgba(128,128,128,50);"));
    return line;
}

// Takes no keyboard focus, so a click leaves the search field focused and the shortcuts keep
// working. The icon is tinted with the palette of this moment; refreshSymbols, showDetail and
// setMasksCredentials draw the icons again later.
QToolButton* symbolButton(QWidget* parent, const char* symbol, double size, const QString& help, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIconSize(QSize(int(size), int(size)));
    button->setIcon(QIcon(SymbolIcons::pixmap(QString::fromLatin1(symbol), size,
                                              parent->palette().color(QPalette::PlaceholderText), 2)));
    button->setToolTip(help);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A size of 0 keeps the inherited font size. Plain text is forced because some labels show text
// from outside, such as a copied colour value in the notice.
QLabel* plain(const QString& text, QWidget* parent, const char* name, double points = 0)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    if (points > 0) {
        QFont font = label->font();
        font.setPointSizeF(points);
        label->setFont(font);
    }
    return label;
}

void setSecondary(QWidget* widget)
{
    markSecondary(widget);
}

} // namespace

// The initialiser of m_query already dereferences the vault from m_deps, so the vault must be set
// and m_deps must be declared before m_query in the class.
ClipboardVaultView::ClipboardVaultView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent),
      m_deps(std::move(dependencies)),
      m_query(ClipboardHistoryQuery::fetchFrom(*m_deps.vault), fetchLimit)
{
    Q_ASSERT(m_deps.vault && m_deps.monitor && m_deps.settings);
    if (!m_deps.clock)
        m_deps.clock = &Date::now;
    setObjectName(QStringLiteral("ClipboardVaultView"));
    setFixedSize(viewSize);
    // Read before the header is built, because buildHeader draws the eye button from this value.
    m_masked = ClipboardHistoryQuery::masksCredentials(*m_deps.settings);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildHeader(layout);
    layout->addWidget(divider(this, Qt::Horizontal));
    buildBody(layout);
    layout->addWidget(divider(this, Qt::Horizontal));
    buildBottomBar(layout);

    // Connected after the widgets exist, since showList and refreshCaptureState write into them. A
    // change in the vault only asks the query to reload; the rows follow when the query reports
    // its items.
    connect(&m_query, &ClipboardHistoryQuery::itemsChanged, this, &ClipboardVaultView::showList);
    connect(m_deps.monitor, &ClipboardMonitor::vaultUpdated, this, &ClipboardVaultView::reload);
    connect(m_deps.monitor, &ClipboardMonitor::monitoringChanged, this, &ClipboardVaultView::refreshCaptureState);

    refreshCaptureState();
    // Fills the screen from what the query holds now, so the empty state or the rows are in place
    // before the first reload answers.
    showList();
}

void ClipboardVaultView::buildHeader(QVBoxLayout* layout)
{
    auto* search = new QHBoxLayout;
    search->setContentsMargins(14, 12, 14, 0);
    search->setSpacing(8);
    auto* glass = new QLabel(this);
    glass->setObjectName(QStringLiteral("searchGlass"));
    glass->setPixmap(SymbolIcons::pixmap(u"magnifyingglass", 14, palette().color(QPalette::PlaceholderText), 2));
    search->addWidget(glass);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setFrame(false);
    m_search->setPlaceholderText(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)")));
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; font-size: 10.5pt; }"));
    // The clear button is created a few lines further down. That is fine as long as nothing
    // changes the text before then, because this runs on text changes only.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_clearSearch->setVisible(!text.isEmpty());
        m_query.setSearchText(text);
    });
    search->addWidget(m_search, 1);
    m_clearSearch = symbolButton(this, "xmark.circle.fill", 12, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear Search")),
                                 "clearSearch");
    m_clearSearch->hide();
    // Clearing the field changes its text, so the handler above hides this button and resets the
    // query without further code.
    connect(m_clearSearch, &QToolButton::clicked, m_search, &QLineEdit::clear);
    search->addWidget(m_clearSearch);
    m_mask = symbolButton(this, "eye.slash", 14, QString(), "maskCredentials");
    // The button starts without a tooltip; setMasksCredentials supplies both icon and tooltip for
    // the current state.
    connect(m_mask, &QToolButton::clicked, this, [this] { setMasksCredentials(!m_masked); });
    search->addWidget(m_mask);
    QToolButton* close = symbolButton(this, "xmark.circle.fill", 14, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close (Esc)")),
                                      "closeVault");
    connect(close, &QToolButton::clicked, this, [this] {
        if (m_deps.hide)
            m_deps.hide();
    });
    search->addWidget(close);
    layout->addLayout(search);
    layout->addSpacing(10);

    m_chips = new ClipboardChips(true, this);
    connect(m_chips, &ClipboardChips::filterTapped, &m_query, &ClipboardHistoryQuery::setFilter);
    auto* chips = new QHBoxLayout;
    chips->setContentsMargins(14, 0, 14, 10);
    chips->addWidget(m_chips);
    layout->addLayout(chips);
    // Passes the value already held, so only the button is drawn. A changed value would call
    // showList, and the list is not built yet at this point.
    setMasksCredentials(m_masked);
}

// Builds the fixed list column and the detail side. The detail and the "no selection" label sit
// next to each other in the same row with the same stretch, and showDetail makes just one of them
// visible.
void ClipboardVaultView::buildBody(QVBoxLayout* layout)
{
    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("vaultList"));
    scroll->setFixedWidth(310);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The list has a fixed width, so rows are fitted to it and long titles are cut instead of
    // scrolled sideways.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget(scroll);
    m_list->setAutoFillBackground(false);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(8, 8, 8, 8);
    m_listLayout->setSpacing(4);
    // One empty state serves the view for its whole life; showList takes it in and out of the
    // layout and does not delete it.
    m_empty = new ClipboardEmptyState(30, QString(), m_list);
    scroll->setWidget(m_list);
    body->addWidget(scroll);
    body->addWidget(divider(this, Qt::Vertical));

    m_detail = new QWidget(this);
    m_detail->setObjectName(QStringLiteral("vaultDetail"));
    auto* detail = new QVBoxLayout(m_detail);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(14, 12, 14, 0);
    header->setSpacing(5);
    m_detailSymbol = new QLabel(m_detail);
    header->addWidget(m_detailSymbol);
    m_detailKind = plain(QString(), m_detail, "detailKind", 8);
    QFont bold = m_detailKind->font();
    bold.setBold(true);
    m_detailKind->setFont(bold);
    setSecondary(m_detailKind);
    header->addWidget(m_detailKind);
    header->addStretch();
    // Icon and tooltip depend on whether the entry is pinned, so showDetail sets them for each
    // entry.
    m_pin = symbolButton(m_detail, "star", 12, QString(), "pinItem");
    connect(m_pin, &QToolButton::clicked, this, &ClipboardVaultView::togglePinSelected);
    header->addWidget(m_pin);
    m_delete = symbolButton(m_detail, "trash", 11, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete Item")), "deleteItem");
    connect(m_delete, &QToolButton::clicked, this, &ClipboardVaultView::deleteSelected);
    header->addWidget(m_delete);
    detail->addLayout(header);
    detail->addWidget(divider(m_detail, Qt::Horizontal));
    auto* previewScroll = new QScrollArea(m_detail);
    previewScroll->setFrameShape(QFrame::NoFrame);
    previewScroll->setWidgetResizable(true);
    previewScroll->viewport()->setAutoFillBackground(false);
    m_preview = new ClipboardPreview(previewScroll);
    m_preview->setAutoFillBackground(false);
    // The preview only reports the click; opening the link is left to the owner's callback, and
    // without one nothing happens.
    connect(m_preview, &ClipboardPreview::openLink, this, [this](const QUrl& url) {
        if (m_deps.openLink)
            m_deps.openLink(url);
    });
    connect(m_preview, &ClipboardPreview::copyHex, this, [this](const QString& hex) {
        if (m_deps.copyText)
            m_deps.copyText(hex);
        setToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied %@"), {hex}));
    });
    previewScroll->setWidget(m_preview);
    detail->addWidget(previewScroll, 1);
    auto* actionBar = new QWidget(m_detail);
    actionBar->setObjectName(QStringLiteral("actionBar"));
    auto* actions = new QHBoxLayout(actionBar);
    actions->setContentsMargins(12, 12, 12, 12);
    actions->setSpacing(8);
    m_characters = plain(QString(), actionBar, "characterCount", 8);
    setSecondary(m_characters);
    actions->addWidget(m_characters);
    actions->addStretch();
    m_paste = new QPushButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Paste (Return)")), actionBar);
    m_paste->setObjectName(QStringLiteral("pasteItem"));
    // The symbol is white because refreshSymbols fills the button with the Highlight colour, which
    // the theme deepens where white would not read on it.
    m_paste->setIcon(QIcon(SymbolIcons::pixmap(u"arrow.turn.down.left", 11, Qt::white, 2)));
    m_paste->setCursor(Qt::PointingHandCursor);
    m_paste->setFocusPolicy(Qt::NoFocus);

    // Looks up the entry at the moment of the click, so the button needs no update when the
    // selection moves.
    connect(m_paste, &QPushButton::clicked, this, [this] {
        if (const auto item = selectedItem())
            pasteItem(*item);
    });
    actions->addWidget(m_paste);
    detail->addWidget(actionBar);
    body->addWidget(m_detail, 1);

    m_noSelection = plain(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Select an item to view preview")), this, "noSelection", 9);
    m_noSelection->setAlignment(Qt::AlignCenter);
    setSecondary(m_noSelection);
    body->addWidget(m_noSelection, 1);
    layout->addLayout(body, 1);
}

// The storage kind is read once, here, so the notice about entries that are not kept does not
// follow a later change.
void ClipboardVaultView::buildBottomBar(QVBoxLayout* layout)
{
    m_memoryOnly = plain(QString(), this, "memoryOnly", 8);
    m_memoryOnly->setWordWrap(true);
    m_memoryOnly->setContentsMargins(14, 4, 14, 0);
    if (m_deps.vault->storage() == ClipboardVaultEngine::Storage::memory) {
        QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Entries are not kept after quitting."));
        // The reason is added after a space, and only when there is one, so the sentence never
        // ends in a stray blank.
        if (!m_deps.vault->storageProblem().isEmpty())
            text += QLatin1Char(' ') + m_deps.vault->storageProblem();
        m_memoryOnly->setText(text);
    } else {
        m_memoryOnly->hide();
    }
    layout->addWidget(m_memoryOnly);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(14, 8, 14, 8);
    bar->setSpacing(12);
    auto* shield = new QLabel(this);
    // refreshCaptureState finds the label again by this name, as there is no member for it.
    // Renaming it here alone would leave the symbol blank.
    shield->setObjectName(QStringLiteral("captureSymbol"));
    bar->addWidget(shield);
    m_captureState = plain(QString(), this, "captureState", 8);
    setSecondary(m_captureState);
    bar->addWidget(m_captureState);
    bar->addStretch();
    // Starts empty and takes its place in the bar through the text set later. Its colour comes
    // from refreshSymbols.
    m_toast = plain(QString(), this, "toast", 8);
    bar->addWidget(m_toast);
    m_clearAll = new QPushButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear All")), this);
    m_clearAll->setObjectName(QStringLiteral("clearAll"));
    m_clearAll->setFlat(true);
    m_clearAll->setCursor(Qt::PointingHandCursor);
    m_clearAll->setFocusPolicy(Qt::NoFocus);
    m_clearAll->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear all unpinned clipboard items")));
    connect(m_clearAll, &QPushButton::clicked, this, &ClipboardVaultView::clearAll);
    bar->addWidget(m_clearAll);
    layout->addLayout(bar);
}

// Reads the monitor afresh every time. It runs on monitoringChanged, when the view is shown and
// with each rebuild of the list, so a new reason for capture being unavailable is picked up even
// without a signal of its own.
void ClipboardVaultView::refreshCaptureState()
{
    // Monitoring may be switched on while capture is still impossible. Only the two together give
    // the check mark; a reason alone is enough for the pause symbol.
    const bool active = m_deps.monitor->isMonitoring() && !m_deps.monitor->captureUnavailableReason();
    m_captureState->setText(
        ClipboardFigures::captureState(m_deps.monitor->isMonitoring(), m_deps.monitor->captureUnavailableReason()));
    if (auto* shield = findChild<QLabel*>(QStringLiteral("captureSymbol")))
        shield->setPixmap(SymbolIcons::pixmap(active ? u"checkmark.shield.fill" : u"pause.circle", 10,
                                              active ? QColor(0x30, 0xD1, 0x58) : QColor(0xFF, 0x9F, 0x0A), 2));
}

QString ClipboardVaultView::captureText() const
{
    return m_captureState->text();
}

QString ClipboardVaultView::toastText() const
{
    return m_toast->text();
}

QString ClipboardVaultView::emptyStateText() const
{
    // The empty state keeps its last title while hidden, so the title is reported only when the
    // list is really empty.
    return m_query.items().isEmpty() ? m_empty->title() : QString();
}

// Starts no timer: a notice stays until the next one replaces it.
void ClipboardVaultView::setToast(const QString& text)
{
    m_toast->setText(text);
}

// Serves two purposes. With a new value it stores the choice and rebuilds the list; with the value
// already held it only redraws the button, which buildHeader and refreshSymbols rely on. Storing
// and rebuilding must stay behind the changed test, since showList on every theming would be
// wasted work and would fail during construction.
void ClipboardVaultView::setMasksCredentials(bool masked)
{
    const bool changed = masked != m_masked;
    m_masked = masked;
    if (changed)
        ClipboardHistoryQuery::setMasksCredentials(*m_deps.settings, masked);
    m_mask->setIcon(QIcon(SymbolIcons::pixmap(masked ? u"eye.slash" : u"eye", 14,
                                              palette().color(QPalette::PlaceholderText), 2)));
    m_mask->setToolTip(masked ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show credential previews"))
                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mask Creds previews (•••)")));
    if (changed) {
        showList();
    }
}

// Goes through the field and not straight to the query, so the clear button and the search stay in
// step with what the field shows. Setting the same text again triggers nothing.
void ClipboardVaultView::setSearchText(const QString& text)
{
    m_search->setText(text);
}

// Rows are direct children of m_list and are created from top to bottom, so the result is in
// display order.
QList<ClipboardRow*> ClipboardVaultView::rows() const
{
    return m_list->findChildren<ClipboardRow*>(Qt::FindDirectChildrenOnly);
}

// Gives the entry with the selected id or, when nothing is selected or the id is no longer among
// the items, the first one. It is empty only when there are no items. The caller gets a copy,
// which stays usable after the query replaces its list.
std::optional<ClipboardItem> ClipboardVaultView::selectedItem() const
{
    const QList<ClipboardItem>& items = m_query.items();
    if (items.isEmpty())
        return std::nullopt;
    for (const ClipboardItem& item : items)
        if (m_selected && item.id == *m_selected)
            return item;
    return items.first();
}

// Updates the existing rows in place. It is called from a row's mouse press, which goes on running
// after the signal; rebuilding the list here would delete that row under its own handler.
void ClipboardVaultView::select(const QUuid& id)
{
    m_selected = id;
    for (ClipboardRow* row : rows())
        row->setSelected(row->item().id == id);
    showDetail();
}

// Returns without touching the rows. They are rebuilt when the query emits itemsChanged.
void ClipboardVaultView::reload()
{
    m_query.reload();
}

// The theme comes from the nearest themed ancestor, which may not be there during construction, so
// it is applied on showing. applyClipboardTheme has to come before refreshSymbols, which reads its
// tints from the palette. The reload at the end brings in what changed while the view was hidden.
void ClipboardVaultView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    applyClipboardTheme(this);
    refreshSymbols();
    // The search field is where typing starts, and the keys it does not use come on to
    // keyPressEvent.
    m_search->setFocus();
    refreshCaptureState();
    reload();
}

// Rebuilds all rows instead of comparing old and new. The old ones are deleted at once, so it must
// not run inside a row's own signal. The sequence is selection, removal, new rows, detail, and
// finally listShown.
void ClipboardVaultView::showList()
{
    // Settled before any row is made, because each row is told on creation whether it is the
    // selected one.
    m_selected = ClipboardFigures::selectionAfterReload(m_selected, m_query.items());
    for (ClipboardRow* row : rows())
        delete row;
    // Drawn in the theme of the window it is in by now.
    refreshCaptureState();
    // The empty state is taken out before the loop below clears the layout. What the loop then
    // finds is mostly the stretch, as deleted rows have already left; deleting a layout item does
    // not delete a widget.
    m_listLayout->removeWidget(m_empty);
    while (QLayoutItem* item = m_listLayout->takeAt(0))
        delete item;
    const QList<ClipboardItem>& items = m_query.items();
    if (items.isEmpty()) {
        m_listLayout->addWidget(m_empty, 1);
        // The title is built from the search the query reports as answered, which may differ from
        // what the user has typed since.
        m_empty->show("doc.on.clipboard", ClipboardFigures::emptyTitle(m_query.answeredSearch()));
    } else {
        m_empty->hide();
        // Read once, so all rows measure their age from the same moment.
        const Date now = m_deps.clock();
        // Rows stop at listedRows even when the query holds more. pasteRow uses the same limit, so
        // a shortcut cannot reach an entry that has no row.
        for (int position = 0; position < qMin(int(items.size()), listedRows); ++position) {
            const ClipboardItem& item = items[position];
            ClipboardRow::Options options;
            options.position = position;
            options.maskCredentials = m_masked;
            options.selected = m_selected && item.id == *m_selected;
            options.relativeTime = ClipboardFigures::relativeTime(item.createdAt, now);
            auto* row = new ClipboardRow(item, options, m_list);
            // The id, and in the next connection the whole item, are captured by value, because
            // the reference points into the query's list and would not survive a reload.
            connect(row, &ClipboardRow::clicked, this, [this, id = item.id] { select(id); });
            connect(row, &ClipboardRow::doubleClicked, this, [this, item] { pasteItem(item); });
            m_listLayout->addWidget(row);
        }
        // Takes up the height left over, so a short list stays at the top instead of spreading
        // out.
        m_listLayout->addStretch(1);
    }
    showDetail();
    // Comes last, so a listener finds rows and detail already complete.
    emit listShown();
}

// Fills the right side from selectedItem and is run after every change of list or selection.
void ClipboardVaultView::showDetail()
{
    const std::optional<ClipboardItem> item = selectedItem();
    m_detail->setVisible(item.has_value());
    m_noSelection->setVisible(!item);
    // Called before the early return, so that the preview is also told when there is no entry
    // left.
    m_preview->showItem(item, m_masked);
    if (!item)
        return;
    const ClipboardFigures::KindStyle style = ClipboardFigures::kindStyle(item->type);
    m_detailSymbol->setPixmap(SymbolIcons::pixmap(QString::fromLatin1(style.symbol), 11, style.color, 2));
    m_detailKind->setText(displayName(item->type).toUpper());
    m_pin->setIcon(QIcon(SymbolIcons::pixmap(item->isPinned ? u"star.fill" : u"star", 12,
                                             item->isPinned ? QColor(0xFF, 0xD6, 0x0A)
                                                            : palette().color(QPalette::PlaceholderText),
                                             2)));
    m_pin->setToolTip(item->isPinned ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unpin Item (Ctrl+P)"))
                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pin Item (Keep Forever, Ctrl+P)")));
    // The count is hidden for images and when it is below 1, so the bar does not show "0
    // characters".
    const bool counts = item->charCount >= 1 && item->type != ClipboardItemType::image;
    m_characters->setVisible(counts);
    m_characters->setText(counts ? kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n characters"), item->charCount)
                                 : QString());
}

// The callback returns text only when there is something to tell the user, and that text becomes
// the notice. Without a callback the call does nothing.
void ClipboardVaultView::pasteItem(const ClipboardItem& item)
{
    if (!m_deps.paste)
        return;
    if (const std::optional<QString> notice = m_deps.paste(item))
        setToast(*notice);
}

// Positions count from 0. With four entries listed, Ctrl+4 arrives as 3 and pastes the last one,
// while Ctrl+5 arrives as 4 and is ignored.
void ClipboardVaultView::pasteRow(int position)
{
    const QList<ClipboardItem>& items = m_query.items();
    if (position >= 0 && position < qMin(int(items.size()), listedRows))
        pasteItem(items[position]);
}

// Reloads whether the change succeeded or not, so the list shows what the vault holds and not what
// was asked for.
void ClipboardVaultView::afterChange(QFuture<bool> change)
{
    whenFinished(change, this, [this](QFuture<bool>) { reload(); });
}

void ClipboardVaultView::togglePinSelected()
{
    if (const auto item = selectedItem())
        afterChange(m_deps.vault->togglePin(item->id));
}

// Sends only the id. Which entry is selected next is decided in showList, once the reload has come
// back.
void ClipboardVaultView::deleteSelected()
{
    if (const auto item = selectedItem())
        afterChange(m_deps.vault->deleteItem(item->id));
}

// Runs in three steps, each started by the end of the one before: count the entries, ask, then
// clear. The window stays usable in between, and a further request does nothing while a question
// is open.
void ClipboardVaultView::clearAll()
{
    if (m_question)
        return;
    // Counts what the vault holds, not only what is listed.
    whenFinished(
        m_deps.vault->fetchItems(std::nullopt, std::nullopt, false, std::numeric_limits<int>::max()), this,
        [this](QFuture<QList<ClipboardItem>> all) {
            // A fetch that ended without a result is treated like an empty vault, so no question
            // is asked.
            const QList<ClipboardItem> items = all.resultCount() ? all.result() : QList<ClipboardItem>();
            int pinned = 0;
            for (const ClipboardItem& item : items)
                pinned += item.isPinned ? 1 : 0;
            // With 12 entries of which 3 are pinned, the question speaks of 9 to clear and 3 that
            // are pinned. If all 12 are pinned the difference is 0, and a notice takes the place
            // of the question.
            const int unpinned = int(items.size()) - pinned;
            if (unpinned == 0) {
                setToast(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing to clear")));
                return;
            }
            m_question = new ConfirmationSheet(window());
            m_question->setTone(ConfirmationSheet::Tone::warning);
            m_question->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear All")));
            m_question->setQuestion(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear All")));
            m_question->setDetail(ClipboardFigures::clearQuestion(unpinned, pinned, false));
            m_question->setObjectName(QStringLiteral("clearQuestion"));
            QPushButton* cancel = m_question->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
            cancel->setObjectName(QStringLiteral("cancelClear"));
            QPushButton* clear = m_question->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear")), ConfirmationSheet::Role::destructive);
            clear->setObjectName(QStringLiteral("confirmClear"));
            // Return and Escape both lead to Cancel, so clearing takes a deliberate choice of the
            // other button.
            m_question->setDefaultButton(cancel);
            m_question->setEscapeButton(cancel);
            m_question->setAttribute(Qt::WA_DeleteOnClose);
            connect(m_question, &QDialog::finished, this, [this, clear] {
                // The pressed button is read before m_question is set to null on the next line.
                // The reset comes before the check of the answer, so a declined question also
                // makes room for a new one.
                const bool agreed = m_question && m_question->clickedButton() == clear;
                m_question = nullptr;
                if (!agreed)
                    return;
                whenFinished(m_deps.vault->clearAll(false), this, [this](QFuture<bool> done) {
                    // A future that finished without a result counts as a failure, and so does a
                    // result of false.
                    const bool cleared = done.resultCount() && done.result();
                    setToast(cleared ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "History cleared"))
                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The history could not be cleared")));
                    reload();
                });
            });
            // Returns at once, unlike exec(); the answer arrives through the finished signal
            // connected above.
            m_question->open();
        });
}

// The keys arrive here from the search field, which passes on what it does
// not use itself (Return, Escape, Ctrl with a letter or digit).
void ClipboardVaultView::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
        // The codes of the digit keys follow one another, so the difference is the row's position:
        // Ctrl+1 gives 0 and Ctrl+3 gives 2.
        pasteRow(event->key() - Qt::Key_1);
    } else if (ctrl && event->key() == Qt::Key_P) {
        togglePinSelected();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (const auto item = selectedItem())
            pasteItem(*item);
    } else if (event->key() == Qt::Key_Escape) {
        if (m_deps.hide)
            m_deps.hide();
    } else {
        // Unused keys go to the base class and return before accept(), so a parent can still
        // handle them. The branches above count as handled even when there was nothing to paste.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// A theme change needs all three steps in this order: palette, symbols drawn from it, and new
// rows, since a row draws its badge symbol once when it is built.
bool ClipboardVaultView::event(QEvent* event)
{
    if (event->type() == ViewEnvironment::changeEventType()) {
        applyClipboardTheme(this);
        refreshSymbols();
        showList();
    }
    return QWidget::event(event);
}

void ClipboardVaultView::refreshSymbols()
{
    // A style sheet reads the palette once: the paste button takes the
    // themed highlight (deepened for its white title) again on each theming.
    if (m_paste)
        m_paste->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none;"
                                              " border-radius: 11px; padding: 4px 10px; font-weight: 600; }")
                                   .arg(palette().color(QPalette::Highlight).name()));
    // applyClipboardTheme puts the secondary text colour into this role, so it must have run
    // before.
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    // Lists the buttons whose symbol does not change with state. The pin is tinted in showDetail
    // and the eye in setMasksCredentials. The close button has no member, so it is looked up by
    // name.
    for (auto [button, symbol, points] : {std::tuple{m_clearSearch, u"xmark.circle.fill", 12.0},
                                          std::tuple{findChild<QToolButton*>(QStringLiteral("closeVault")), u"xmark.circle.fill", 14.0},
                                          std::tuple{m_delete, u"trash", 11.0}})
        if (button)
            button->setIcon(QIcon(SymbolIcons::pixmap(symbol, points, secondary, 2)));
    if (auto* glass = findChild<QLabel*>(QStringLiteral("searchGlass")))
        glass->setPixmap(SymbolIcons::pixmap(u"magnifyingglass", 14, secondary, 2));
    // The status lines in their hues at text depth for the scheme in force.
    const SystemColors colors = ViewEnvironment::colors(this);
    // The hues depend on the light or dark scheme as well as on the colours, and they are style
    // sheets, which do not follow the palette; both lines are therefore set again on each theming.
    const ColorScheme scheme = ViewEnvironment::colorScheme(this);
    if (m_memoryOnly)
        m_memoryOnly->setStyleSheet(QStringLiteral("color: %1;").arg(textHue(colors.orange, scheme).name()));
    if (m_toast)
        m_toast->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;").arg(textHue(colors.green, scheme).name()));
    // Called with the value already held, to draw the eye in the new tint; the setting and the
    // list are not touched.
    setMasksCredentials(m_masked);
}

void ClipboardVaultView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Fills the whole view with the themed surface colour, which applyClipboardTheme stores in the
    // Window role.
    p.fillRect(rect(), palette().color(QPalette::Window));
}

} // namespace quorvel
