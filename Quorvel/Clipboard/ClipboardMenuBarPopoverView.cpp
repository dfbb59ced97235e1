/*
 * Shows the recent clipboard entries in a small popover with search, chips, header switches and a
 * footer. Search text and chip taps go to m_query; its itemsChanged signal leads to showList(),
 * which rebuilds the rows from scratch. Pinning, deleting and clearing do not touch the rows: they
 * change the vault and then ask the query again. Capture and plain-text state are read from the
 * monitor each time they are drawn, while the masking choice is copied into m_masked. Short status
 * texts take the footer over from the entry count until a timer clears them.
 */
#include "Quorvel/Clipboard/ClipboardMenuBarPopoverView.h"

#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "Quorvel/Clipboard/ClipboardChips.h"
#include "Quorvel/Clipboard/ClipboardEmptyState.h"
#include "Quorvel/Clipboard/ClipboardFigures.h"
#include "Quorvel/Clipboard/ClipboardPreview.h"
#include "Quorvel/Clipboard/ClipboardRow.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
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
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <limits>

namespace quorvel {
namespace {

QToolButton* headerButton(QWidget* parent, const char* name)
{
    // NoFocus keeps the keyboard in the search field when a header button is clicked.
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIconSize(QSize(15, 15));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The colour is painted into the icon, so this has to be called again whenever the colours or the
// state change.
void setSymbol(QToolButton* button, const char* symbol, const QColor& color)
{
    button->setIcon(QIcon(SymbolIcons::pixmap(QString::fromLatin1(symbol), 15, color, 2)));
}

QLabel* secondaryLabel(QWidget* parent, const char* name, double points)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, because application names shown in the footer could otherwise be read as markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(points);
    label->setFont(font);
    markSecondary(label);
    return label;
}

} // namespace

ClipboardMenuBarPopoverView::ClipboardMenuBarPopoverView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent),
      m_deps(std::move(dependencies)),
      m_query(ClipboardHistoryQuery::fetchFrom(*m_deps.vault), fetchLimit)
{
    // These three are required. The clock has a default, and paste, openVault, previousApp and
    // dismissGuard are checked before each use.
    Q_ASSERT(m_deps.vault && m_deps.monitor && m_deps.settings);
    if (!m_deps.clock)
        m_deps.clock = &Date::now;
    setObjectName(QStringLiteral("ClipboardMenuBarPopoverView"));
    setFixedSize(viewSize);
    setAutoFillBackground(true);
    // Read before the first refreshButtons() and showList(), which both draw by it.
    m_masked = ClipboardHistoryQuery::masksCredentials(*m_deps.settings);
    m_bannerTimer.setSingleShot(true);
    m_bannerTimer.setInterval(statusMessageMs);
    connect(&m_bannerTimer, &QTimer::timeout, this, [this] {
        // The text must be emptied first, because refreshFooter() prefers a banner that is not
        // empty over the count.
        m_banner.clear();
        refreshFooter();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Creates the search field and header buttons, which refreshButtons() uses without checking
    // them.
    buildHeader(layout);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("quickList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    m_list = new QWidget(scroll);
    m_list->setAutoFillBackground(false);
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(8, 4, 8, 4);
    m_listLayout->setSpacing(2);
    // Made once and kept for the life of the view. It sits beside the rows in m_list, and
    // showList() moves it in and out of the layout.
    m_empty = new ClipboardEmptyState(
        26, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy text, links, code, images, or files anywhere on your computer.")),
        m_list);
    scroll->setWidget(m_list);
    layout->addWidget(scroll, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: rgba(128,128,128,50);"));
    layout->addWidget(line);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(12, 6, 12, 8);
    footer->setSpacing(8);
    m_footer = secondaryLabel(this, "footerStatus", 8);
    footer->addWidget(m_footer, 1);
    m_ignore = new QPushButton(this);
    m_ignore->setObjectName(QStringLiteral("ignoreApp"));
    m_ignore->setFlat(true);
    m_ignore->setCursor(Qt::PointingHandCursor);
    m_ignore->setFocusPolicy(Qt::NoFocus);
    connect(m_ignore, &QPushButton::clicked, this, [this] {
        // Asked again at each click, so the toggle applies to the application that is the target
        // now, not the one named when the button was last drawn.
        const std::optional<FrontmostApplication> app = m_deps.previousApp ? m_deps.previousApp() : std::nullopt;
        if (!app || !app->bundleIdentifier)
            return;
        // Read before the toggle: an application that was ignored is now recorded, so the banner
        // says "Recording".
        const bool wasIgnored = m_deps.monitor->isAppIgnored(app->bundleIdentifier);
        const QString name = app->localizedName.value_or(*app->bundleIdentifier);
        m_deps.monitor->toggleIgnoreApp(*app->bundleIdentifier);
        showStatusBanner(wasIgnored ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recording %@"), {name})
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ignoring %@"), {name}));
        // Turns the button's text from "Ignore" to "Unignore" or back.
        refreshTarget();
    });
    footer->addWidget(m_ignore);
    m_clear = new QPushButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear History")), this);
    m_clear->setObjectName(QStringLiteral("clearHistory"));
    m_clear->setFlat(true);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_clear->setFocusPolicy(Qt::NoFocus);
    connect(m_clear, &QPushButton::clicked, this, &ClipboardMenuBarPopoverView::clearHistory);
    footer->addWidget(m_clear);
    layout->addLayout(footer);

    // The constructor asks the vault nothing. The first question goes out in showEvent(), so until
    // then showList() below draws an empty list.
    connect(&m_query, &ClipboardHistoryQuery::itemsChanged, this, &ClipboardMenuBarPopoverView::showList);
    // New entries come in through a fresh question, so the current search and chip still apply to
    // them.
    connect(m_deps.monitor, &ClipboardMonitor::vaultUpdated, this, &ClipboardMenuBarPopoverView::reload);
    connect(m_deps.monitor, &ClipboardMonitor::monitoringChanged, this, [this] {
        refreshButtons();
        // The empty list's symbol says whether capture runs.
        if (m_query.items().isEmpty())
            showList();
    });
    connect(m_deps.monitor, &ClipboardMonitor::pasteAsPlainTextChanged, this, &ClipboardMenuBarPopoverView::refreshButtons);
    refreshButtons();
    refreshTarget();
    showList();
}

void ClipboardMenuBarPopoverView::buildHeader(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 10, 12, 6);
    row->setSpacing(4);
    auto* glass = new QLabel(this);
    glass->setObjectName(QStringLiteral("searchGlass"));
    glass->setPixmap(SymbolIcons::pixmap(u"magnifyingglass", 13, palette().color(QPalette::PlaceholderText), 2));
    row->addWidget(glass);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setFrame(false);
    m_search->setClearButtonEnabled(true);
    m_search->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search clipboard…")));
    m_search->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // textChanged also fires when code sets the text, so setSearchText() of this view takes the
    // same path as typing.
    connect(m_search, &QLineEdit::textChanged, &m_query, &ClipboardHistoryQuery::setSearchText);
    row->addWidget(m_search, 1);

    m_capture = headerButton(this, "toggleCapture");
    connect(m_capture, &QToolButton::clicked, this, [this] {
        m_deps.monitor->toggleMonitoring();
        // The state is read after the toggle, because capture may not have started. If it is still
        // off, the monitor's reason is shown when there is one, else that it is paused.
        showStatusBanner(m_deps.monitor->isMonitoring() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Capture resumed"))
                         : m_deps.monitor->captureUnavailableReason()
                             ? *m_deps.monitor->captureUnavailableReason()
                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Capture paused")));
        refreshButtons();
    });
    row->addWidget(m_capture);
    m_plain = headerButton(this, "togglePlainText");
    m_plain->setText(QStringLiteral("Aa"));
    m_plain->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_plain, &QToolButton::clicked, this, [this] {
        m_deps.monitor->setPasteAsPlainText(!m_deps.monitor->pasteAsPlainText());
        showStatusBanner(m_deps.monitor->pasteAsPlainText()
                             ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Plain Text mode ON"))
                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rich Formatting preserved")));
        refreshButtons();
    });
    row->addWidget(m_plain);
    m_mask = headerButton(this, "maskCredentials");
    connect(m_mask, &QToolButton::clicked, this, [this] {
        // Saves the choice and redraws the rows, so m_masked already holds the new value when the
        // banner text is chosen.
        setMasksCredentials(!m_masked);
        showStatusBanner(m_masked ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Creds masked (•••)"))
                                  : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Creds visible")));
    });
    row->addWidget(m_mask);
    QToolButton* vault = headerButton(this, "openVault");
    setSymbol(vault, "arrow.up.left.and.arrow.down.right", palette().color(QPalette::PlaceholderText));
    vault->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open Full Clipboard Vault")));
    connect(vault, &QToolButton::clicked, this, [this] {
        // Without a handler the button does nothing.
        if (m_deps.openVault)
            m_deps.openVault();
    });
    row->addWidget(vault);
    layout->addLayout(row);

    auto* chipsScroll = new QScrollArea(this);
    chipsScroll->setObjectName(QStringLiteral("quickChips"));
    m_chipsScroll = chipsScroll;
    // A scroll area gets its wheel events through the viewport, so the filter has to sit there and
    // not on the area itself.
    chipsScroll->viewport()->installEventFilter(this);
    chipsScroll->setFrameShape(QFrame::NoFrame);
    // The chips that do not fit scroll sideways (the wheel turns them too),
    // and a thin bar under them shows there are more.
    chipsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    chipsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipsScroll->horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { background: transparent; height: 6px; margin: 0px 12px 0px 12px; }"
        "QScrollBar::handle:horizontal { background: rgba(142, 142, 147, 140); border-radius: 3px; min-width: 24px; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }"));
    // Lets the chips fill the strip when there is room; when their minimum width is larger than
    // the strip, the bar appears.
    chipsScroll->setWidgetResizable(true);
    chipsScroll->setFixedHeight(36);
    chipsScroll->viewport()->setAutoFillBackground(false);
    // No symbols in this narrow view, only titles.
    m_chips = new ClipboardChips(false, chipsScroll);
    m_chips->setAutoFillBackground(false);
    m_chips->setContentsMargins(12, 0, 12, 4);
    // A chip asks the vault at once, and text still waiting for its search delay goes along with
    // it.
    connect(m_chips, &ClipboardChips::filterTapped, &m_query, &ClipboardHistoryQuery::setFilter);
    chipsScroll->setWidget(m_chips);
    layout->addWidget(chipsScroll);
}

// Draws every header button again from the present state and palette, so it can be called at any
// time and in any number. Callers need not know which button has changed.
void ClipboardMenuBarPopoverView::refreshButtons()
{
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const QColor accent = palette().color(QPalette::Highlight);
    const bool capturing = m_deps.monitor->isMonitoring();
    // The symbol shows what a click will do, not the present state: pause while capturing, play in
    // orange while not.
    setSymbol(m_capture, capturing ? "pause.circle" : "play.circle", capturing ? secondary : QColor(0xFF, 0x9F, 0x0A));
    m_capture->setToolTip(capturing ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pause clipboard monitoring"))
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resume clipboard monitoring")));
    const bool plain = m_deps.monitor->pasteAsPlainText();
    QColor plainFill = plain ? accent : palette().color(QPalette::WindowText);
    // HexArgb below is needed for this alpha, since the plain colour name leaves it out. With 0.2
    // the name starts with "#33", because 0.2 of 255 is 51.
    plainFill.setAlphaF(plain ? 0.2f : 0.06f);
    m_plain->setStyleSheet(QStringLiteral("QToolButton { color: %1; background: %2; border: none; border-radius: 6px;"
                                          " padding: 2px 6px; font-weight: bold; }")
                               .arg((plain ? textHue(accent, ViewEnvironment::colorScheme(this)) : secondary).name(QColor::HexArgb),
                                    plainFill.name(QColor::HexArgb)));
    m_plain->setToolTip(plain ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Paste as Plain Text (Active)"))
                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Preserve formatting when pasting")));
    setSymbol(m_mask, m_masked ? "eye.slash" : "eye", m_masked ? accent : secondary);
    // This button and the magnifying glass are not members, so they are found by name to take over
    // new colours.
    if (auto* vault = findChild<QToolButton*>(QStringLiteral("openVault")))
        setSymbol(vault, "arrow.up.left.and.arrow.down.right", secondary);
    if (auto* glass = findChild<QLabel*>(QStringLiteral("searchGlass")))
        glass->setPixmap(SymbolIcons::pixmap(u"magnifyingglass", 13, secondary, 2));
    m_mask->setToolTip(m_masked ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show credential previews"))
                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mask Creds previews (•••)")));
}

void ClipboardMenuBarPopoverView::refreshTarget()
{
    const std::optional<FrontmostApplication> app = m_deps.previousApp ? m_deps.previousApp() : std::nullopt;
    // Without an identifier there is nothing the monitor could ignore. The text is emptied too, so
    // no earlier application's name stays behind.
    if (!app || !app->bundleIdentifier || app->bundleIdentifier->isEmpty()) {
        m_ignore->hide();
        m_ignore->setText(QString());
        return;
    }
    // The identifier stands in for a missing display name.
    const QString name = app->localizedName.value_or(*app->bundleIdentifier);
    const bool ignored = m_deps.monitor->isAppIgnored(app->bundleIdentifier);
    m_ignore->setText(ignored ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unignore %@"), {name})
                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ignore %@"), {name}));
    m_ignore->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Exclude or include clipboard capture from %@"), {name}));
    m_ignore->show();
}

void ClipboardMenuBarPopoverView::setMasksCredentials(bool masked)
{
    // An unchanged choice writes no setting and rebuilds no rows.
    if (masked == m_masked)
        return;
    m_masked = masked;
    ClipboardHistoryQuery::setMasksCredentials(*m_deps.settings, masked);
    refreshButtons();
    showList();
}

void ClipboardMenuBarPopoverView::setSearchText(const QString& text)
{
    // Goes through the field, so the visible text and the query stay the same. The answer comes
    // after the search delay.
    m_search->setText(text);
}

QList<ClipboardRow*> ClipboardMenuBarPopoverView::rows() const
{
    // Found by type among the direct children, which leaves out m_empty and whatever is nested
    // inside a row.
    return m_list->findChildren<ClipboardRow*>(Qt::FindDirectChildrenOnly);
}

QString ClipboardMenuBarPopoverView::footerText() const
{
    return m_footer->text();
}

QString ClipboardMenuBarPopoverView::emptyStateText() const
{
    // The hidden widget keeps its last title, so the list is checked rather than the title alone.
    return m_query.items().isEmpty() ? m_empty->title() : QString();
}

QString ClipboardMenuBarPopoverView::ignoreText() const
{
    // isVisibleTo asks whether the button would show if this view did, so the answer is also right
    // while the popover is closed.
    return m_ignore->isVisibleTo(this) ? m_ignore->text() : QString();
}

void ClipboardMenuBarPopoverView::reload()
{
    m_query.reload();
}

void ClipboardMenuBarPopoverView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Comes before refreshButtons(), which takes its colours from the palette.
    applyClipboardTheme(this);
    // Typing searches at once, without a click into the field.
    m_search->setFocus();
    // The masking choice may have changed in the vault meanwhile.
    const bool masked = ClipboardHistoryQuery::masksCredentials(*m_deps.settings);
    if (masked != m_masked) {
        m_masked = masked;
        refreshButtons();
    }
    refreshButtons();
    refreshTarget();
    // Fetches on each showing. The answer rebuilds the rows, which also brings a changed masking
    // choice and new relative times to them.
    reload();
}

void ClipboardMenuBarPopoverView::showList()
{
    // Deleted at once and not later, so rows() finds no old row beside the new ones.
    for (ClipboardRow* row : rows())
        delete row;
    m_listLayout->removeWidget(m_empty);
    // A deleted row has already left the layout and m_empty was taken out above, so what remains
    // is spacing such as the final stretch. Deleting a layout item would not delete its widget.
    while (QLayoutItem* item = m_listLayout->takeAt(0))
        delete item;
    const QList<ClipboardItem>& items = m_query.items();
    if (items.isEmpty()) {
        m_listLayout->addWidget(m_empty, 1);
        // The title names the search this answer belongs to, not text typed since, so it never
        // claims a miss for a search still under way.
        m_empty->show(m_deps.monitor->isMonitoring() ? "list.clipboard" : "pause.circle",
                      ClipboardFigures::emptyTitle(m_query.answeredSearch()));
    } else {
        m_empty->hide();
        // Read once, so all rows measure their age from the same moment.
        const Date now = m_deps.clock();
        // Only the listed entries' badges are kept.
        QSet<QUuid> listed;
        for (const ClipboardItem& item : items)
            listed.insert(item.id);
        // erase returns the next element, so the loop steps on by itself in either case. Without
        // this pass the decoded images would pile up as entries leave the list.
        for (auto it = m_thumbnails.begin(); it != m_thumbnails.end();)
            it = listed.contains(it.key()) ? std::next(it) : m_thumbnails.erase(it);
        for (int position = 0; position < int(items.size()); ++position) {
            const ClipboardItem& item = items[position];
            ClipboardRow::Options options;
            options.position = position;
            options.maskCredentials = m_masked;
            options.hoverButtons = true;
            options.quickView = true;
            options.relativeTime = ClipboardFigures::relativeTime(item.createdAt, now);
            auto* row = new ClipboardRow(item, options, m_list);
            showThumbnail(row);
            // The handlers hold their own copy of the entry or its id, because the next answer
            // replaces the query's list while they may still be waiting for a click.
            connect(row, &ClipboardRow::clicked, this,
                    [this, item](Qt::KeyboardModifiers modifiers) { activateRow(item, modifiers); });
            connect(row, &ClipboardRow::copyRequested, this, [this, item] {
                m_deps.monitor->copyOnly(item);
                showStatusBanner(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied to clipboard")));
            });
            // The row is not changed here; afterChange() asks again and the new order comes with
            // the answer.
            connect(row, &ClipboardRow::pinRequested, this, [this, id = item.id] { afterChange(m_deps.vault->togglePin(id)); });
            connect(row, &ClipboardRow::deleteRequested, this,
                    [this, id = item.id] { afterChange(m_deps.vault->deleteItem(id)); });
            m_listLayout->addWidget(row);
        }
        // Takes up the spare height, so a few rows stay at the top instead of spreading out.
        m_listLayout->addStretch(1);
    }
    refreshFooter();
    // Last, so a listener finds rows and footer complete.
    emit listShown();
}

// Gives an image row its badge from the cache, or starts one decode for it in the background.
// Other kinds, and images without data, are left as they are.
void ClipboardMenuBarPopoverView::showThumbnail(ClipboardRow* row)
{
    const ClipboardItem& item = row->item();
    if (item.type != ClipboardItemType::image || !item.imageData)
        return;
    // A failed decode is cached as a null image, so it is not tried again while the entry stays
    // listed.
    if (const auto known = m_thumbnails.constFind(item.id); known != m_thumbnails.cend()) {
        row->setThumbnail(*known);
        return;
    }
    // A decode is already running for this entry; when it ends it looks up the row listed then, so
    // this row is served too.
    if (m_thumbnailsDecoding.contains(item.id))
        return;
    m_thumbnailsDecoding.insert(item.id);
    // Counted in device pixels. The conversion cuts off the fraction and the 1 makes up for it: a
    // side of 21 at ratio 1.5 gives 31 + 1 = 32, so the image is not smaller than the badge.
    const int side = int(ClipboardRow::badgeSide * devicePixelRatioF()) + 1;
    // The worker gets its own copy of the data and never touches the row, which may be deleted
    // before the decode ends.
    whenFinished(QtConcurrent::run([data = *item.imageData, side] { return ClipboardPreview::thumbnail(data, side); }),
                 this, [this, id = item.id](QFuture<std::optional<QImage>> done) {
                     // Removed whatever the outcome, else this entry could not be decoded again
                     // after its cached badge is dropped.
                     m_thumbnailsDecoding.remove(id);
                     const std::optional<QImage> image = done.resultCount() ? done.result() : std::nullopt;
                     m_thumbnails.insert(id, image.value_or(QImage()));
                     // The row that asked may have been rebuilt meanwhile: the one listed now gets it.
                     for (ClipboardRow* shown : rows())
                         if (shown->item().id == id)
                             shown->setThumbnail(m_thumbnails.value(id));
                 });
}

void ClipboardMenuBarPopoverView::refreshFooter()
{
    if (!m_banner.isEmpty()) {
        m_footer->setText(m_banner);
        return;
    }
    // The number of entries listed, which search, chip and fetchLimit restrict; it is not the size
    // of the vault.
    const int count = int(m_query.items().size());
    m_footer->setText(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n clips"), count));
}

void ClipboardMenuBarPopoverView::showStatusBanner(const QString& text)
{
    m_banner = text;
    // Starting again gives each new text its full time, even when it replaces one still showing.
    m_bannerTimer.start();
    refreshFooter();
}

void ClipboardMenuBarPopoverView::activateRow(const ClipboardItem& item, Qt::KeyboardModifiers modifiers)
{
    // Alt only copies and leaves the paste target alone.
    if (modifiers & Qt::AltModifier) {
        m_deps.monitor->copyOnly(item);
        showStatusBanner(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied to clipboard")));
        return;
    }
    if (!m_deps.paste)
        return;
    // A returned text is shown in the footer; an empty result leaves the footer as it was.
    if (const std::optional<QString> notice = m_deps.paste(item))
        showStatusBanner(*notice);
}

bool ClipboardMenuBarPopoverView::event(QEvent* event)
{
    // Colours are painted into icons, badges and style sheets, so a new environment means theme
    // first, then buttons, then rows. The event still goes on to the base class.
    if (event->type() == ViewEnvironment::changeEventType()) {
        applyClipboardTheme(this);
        refreshButtons();
        showList();
    }
    return QWidget::event(event);
}

bool ClipboardMenuBarPopoverView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_chipsScroll && watched == m_chipsScroll->viewport() && event->type() == QEvent::Wheel) {
        const QPoint turn = static_cast<QWheelEvent*>(event)->angleDelta();
        // A notch (120) moves the strip by about one chip.
        const int along = turn.x() != 0 ? turn.x() : turn.y();
        QScrollBar* bar = m_chipsScroll->horizontalScrollBar();
        // Turning down gives a negative delta: -120 / 3 is -40, so the bar moves 40 to the right.
        // setValue keeps it within its range.
        bar->setValue(bar->value() - along / 3);
        // Taken here, so the scroll area does not handle the same turn once more.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ClipboardMenuBarPopoverView::keyPressEvent(QKeyEvent* event)
{
    // The digit keys have consecutive codes: Ctrl+1 gives position 0 and Ctrl+9 gives 8. Other
    // keys go on to the base class.
    if ((event->modifiers() & Qt::ControlModifier) && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
        pasteRow(event->key() - Qt::Key_1);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ClipboardMenuBarPopoverView::pasteRow(int position)
{
    const QList<ClipboardItem>& items = m_query.items();
    // A digit past the end does nothing: with 4 entries, Ctrl+7 asks for position 6 and is
    // ignored. No modifiers are passed on, so the shortcut pastes like a plain click.
    if (position >= 0 && position < qMin(int(items.size()), 9))
        activateRow(items[position], Qt::NoModifier);
}

void ClipboardMenuBarPopoverView::afterChange(QFuture<bool> change)
{
    // Asks again whether or not the change worked, so the list shows what the vault really holds.
    whenFinished(change, this, [this](QFuture<bool>) { reload(); });
}

// Runs in steps, each started by the end of the one before: fetch, count, ask, clear, reload.
// Nothing is deleted before the question has been answered with the "Clear" button.
void ClipboardMenuBarPopoverView::clearHistory()
{
    // One question at a time; a click while it is open is ignored.
    if (m_question)
        return;
    whenFinished(
        m_deps.vault->fetchItems(std::nullopt, std::nullopt, false, std::numeric_limits<int>::max()), this,
        [this](QFuture<QList<ClipboardItem>> all) {
            // The whole vault is counted, without search, kind or limit, because clearing reaches
            // beyond the rows on show.
            const QList<ClipboardItem> items = all.resultCount() ? all.result() : QList<ClipboardItem>();
            int pinned = 0;
            for (const ClipboardItem& item : items)
                pinned += item.isPinned ? 1 : 0;
            const int unpinned = int(items.size()) - pinned;
            // Also the case when there are only pinned entries, which this button keeps, or when
            // the fetch gave no result.
            if (unpinned == 0) {
                showStatusBanner(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing to clear")));
                return;
            }
            m_question = new ConfirmationSheet(window());
            m_question->setTone(ConfirmationSheet::Tone::warning);
            m_question->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear History")));
            m_question->setQuestion(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear History")));
            m_question->setDetail(ClipboardFigures::clearQuestion(unpinned, pinned, false));
            m_question->setObjectName(QStringLiteral("clearQuestion"));
            QPushButton* cancel = m_question->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), ConfirmationSheet::Role::cancel);
            cancel->setObjectName(QStringLiteral("cancelClear"));
            QPushButton* clear = m_question->addButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear")), ConfirmationSheet::Role::destructive);
            clear->setObjectName(QStringLiteral("confirmClear"));
            // Cancel is both the default and the escape button, so neither key clears the history.
            m_question->setDefaultButton(cancel);
            m_question->setEscapeButton(cancel);
            m_question->setAttribute(Qt::WA_DeleteOnClose);
            // Paired with the release() in the finished handler, which runs before that handler's
            // early return. A missing release would leave the guard held after the question is
            // gone.
            if (m_deps.dismissGuard)
                m_deps.dismissGuard->retain();
            connect(m_question, &QDialog::finished, this, [this, clear] {
                if (m_deps.dismissGuard)
                    m_deps.dismissGuard->release();
                // The clicked button must be read before m_question is reset on the next line; the
                // reset is what allows another question.
                const bool agreed = m_question && m_question->clickedButton() == clear;
                m_question = nullptr;
                if (!agreed)
                    return;
                // false keeps the pinned entries, matching the false given to clearQuestion() for
                // the text the user agreed to.
                whenFinished(m_deps.vault->clearAll(false), this, [this](QFuture<bool> done) {
                    // A future without a result counts as a failure, and the list is read again in
                    // both cases.
                    const bool cleared = done.resultCount() && done.result();
                    showStatusBanner(cleared ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unpinned history cleared"))
                                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The history could not be cleared")));
                    reload();
                });
            });
            // open() returns at once, so the answer arrives through the finished handler connected
            // above.
            m_question->open();
        });
}

} // namespace quorvel
