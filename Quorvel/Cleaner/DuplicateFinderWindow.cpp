/*
 * Builds the duplicate finder window and keeps it in step with its DuplicateFinderState. Buttons
 * and clicks in the tree call the state; its changed signal leads back to refresh(), which sets
 * the pages, texts and buttons from the data and calls fillModel() when the groups differ from
 * those shown. Tree items carry the group id and the file path in their own roles, and that is how
 * a click finds its way back to the data. The controller at the end makes the window on first
 * show, brings it forward on later calls and deletes it with itself.
 */
#include "Quorvel/Cleaner/DuplicateFinderWindow.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

namespace {
// Used as indexes into m_content, so the order must be that in which the constructor adds the
// pages: progress, tree, empty. A page inserted between them needs its entry at the same place
// here.
enum Page { progressPage, listPage, emptyPage };

// The scan's step as the progress line reads it, in the current language.
QString stageText(DuplicateScanStage stage)
{
    // No default case, so a compiler that checks switches over enums can point out a stage added
    // later. Until it is handled, such a stage would read "Done".
    switch (stage) {
    case DuplicateScanStage::sizeGrouping: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Grouping by file size"));
    case DuplicateScanStage::partialHash: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Comparing partial hashes"));
    case DuplicateScanStage::fullHash: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Comparing full hashes"));
    case DuplicateScanStage::inodeVerify: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Verifying hard links"));
    case DuplicateScanStage::done: break;
    }
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done"));
}
} // namespace

// Makes the state first, since the button handlers use it, then lays out header, page stack,
// skipped notice and footer from top to bottom. The changed signal is connected last, followed by
// one refresh(), because refresh() touches nearly all of these widgets and needs them to exist.
DuplicateFinderWindow::DuplicateFinderWindow(DuplicateFinderServices services, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("duplicateFinder"));
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Duplicate File Finder")));
    setMinimumSize(minimumWidth, minimumHeight);
    resize(defaultWidth, defaultHeight);
    // A child of the window, so the state and its results last as long as the window object, not
    // just while it is visible.
    m_state = new DuplicateFinderState(std::move(services), this);

    auto* c = new QVBoxLayout(this);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(14, 10, 14, 10);
    header->setSpacing(10);
    auto* where = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Byte-identical duplicates across Documents, Downloads, Desktop, "
                                                                  "Videos, Pictures, Music")));
    where->setWordWrap(true);
    header->addWidget(where, 1);
    m_rescan = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan")));
    m_rescan->setObjectName(QStringLiteral("rescan"));
    m_rescan->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan for duplicate files")));
    connect(m_rescan, &QPushButton::clicked, this, [this] { m_state->startScan(); });
    header->addWidget(m_rescan);
    c->addLayout(header);

    m_content = new QStackedWidget;
    auto* progress = new QWidget;
    auto* progressColumn = new QVBoxLayout(progress);
    progressColumn->addStretch(1);
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("scanProgress"));
    // Equal minimum and maximum make Qt show a busy bar without a percentage, which fits until the
    // number of candidates is known.
    m_progress->setRange(0, 0);
    m_progress->setMinimumWidth(240);
    m_progress->setMaximumWidth(320);
    progressColumn->addWidget(m_progress, 0, Qt::AlignHCenter);
    m_progressText = new QLabel;
    m_progressText->setObjectName(QStringLiteral("progressText"));
    m_progressText->setAlignment(Qt::AlignCenter);
    progressColumn->addWidget(m_progressText, 0, Qt::AlignHCenter);
    progressColumn->addStretch(1);
    m_content->addWidget(progress);

    m_model = new QStandardItemModel(this);
    m_tree = new QTreeView;
    m_tree->setObjectName(QStringLiteral("duplicateGroups"));
    m_tree->setModel(m_model);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(true);
    // A press on a copy keeps that copy; a double-click shows it in the file manager.
    connect(m_tree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        // The path is stored on the cells of copy rows and read from column 0, so a click in any
        // column of the row works. A group's title row has no path, gives an empty string and is
        // ignored.
        const QString file = index.siblingAtColumn(0).data(fileRole).toString();
        if (!file.isEmpty())
            m_state->chooseKeeper(index.siblingAtColumn(0).data(groupRole).toString(), file);
    });
    connect(m_tree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const QString file = index.siblingAtColumn(0).data(fileRole).toString();
        if (!file.isEmpty())
            m_state->reveal(file);
    });
    m_content->addWidget(m_tree);

    auto* empty = new QWidget;
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch(1);
    m_emptyTitle = new QLabel;
    m_emptyTitle->setObjectName(QStringLiteral("emptyTitle"));
    QFont big = m_emptyTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_emptyTitle->setFont(big);
    emptyColumn->addWidget(m_emptyTitle, 0, Qt::AlignHCenter);
    auto* emptyText = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Byte-identical files across your home folders will appear here.")));
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setWordWrap(true);
    emptyColumn->addWidget(emptyText);
    emptyColumn->addStretch(1);
    m_content->addWidget(empty);
    c->addWidget(m_content, 1);

    m_skipped = new QLabel;
    m_skipped->setObjectName(QStringLiteral("skipped"));
    m_skipped->setWordWrap(true);
    // The notice contains file paths. As plain text, a name with angle brackets in it is shown
    // literally instead of being read as rich text.
    m_skipped->setTextFormat(Qt::PlainText);
    m_skipped->setContentsMargins(14, 6, 14, 0);
    c->addWidget(m_skipped);

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(14, 8, 14, 8);
    m_totals = new QLabel;
    m_totals->setObjectName(QStringLiteral("totals"));
    // A long total breaks onto a second line before it would be cut.
    m_totals->setWordWrap(true);
    footer->addWidget(m_totals, 1);
    // A folder's walk cut at its cap says so, and can go on.
    m_stopped = new QLabel;
    m_stopped->setObjectName(QStringLiteral("stoppedText"));
    m_stopped->setWordWrap(true);
    // Twice the stretch of the totals label: of the width these two labels share, the notice gets
    // about two parts in three.
    footer->addWidget(m_stopped, 2);
    m_goOn = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Go On")));
    m_goOn->setObjectName(QStringLiteral("goOnButton"));
    connect(m_goOn, &QPushButton::clicked, this, [this] { m_state->goOn(); });
    footer->addWidget(m_goOn);
    m_reveal = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show in File Manager")));
    m_reveal->setObjectName(QStringLiteral("reveal"));
    connect(m_reveal, &QPushButton::clicked, this, [this] {
        // Works on the current row, not on the ticks. With no current row, or with a group's title
        // row, the path is empty and nothing happens.
        const QString file = m_tree->currentIndex().siblingAtColumn(0).data(fileRole).toString();
        if (!file.isEmpty())
            m_state->reveal(file);
    });
    footer->addWidget(m_reveal);
    m_clean = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")), CardButton::Kind::destructive);
    m_clean->setObjectName(QStringLiteral("clean"));
    // Asks first: after this click is done.
    connect(m_clean, &QPushButton::clicked, this, [this] { m_state->requestClean(); }, Qt::QueuedConnection);
    footer->addWidget(m_clean);
    auto* close = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    close->setObjectName(QStringLiteral("close"));
    // Closing hides the window, as this constructor does not ask for deletion on close. The groups
    // found are still there when it is shown again.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    footer->addWidget(close);
    c->addLayout(footer);

    connect(m_state, &DuplicateFinderState::changed, this, [this] { refresh(); });
    refresh();
}

void DuplicateFinderWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events also come when a minimized window is restored, so the two flags keep the
    // automatic scan to the first time. Later scans start from Rescan, Go On or a clean.
    if (!m_state->data().hasScanned && !m_state->data().isScanning)
        m_state->startScan();
}

void DuplicateFinderWindow::keyPressEvent(QKeyEvent* event)
{
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself. Other keys go on to
    // the base class.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Derives everything shown from the state's current data and keeps no record of what changed, so
// it may be called at any time once the constructor has built the widgets. It runs for each
// progress step too, which is why the costly rebuild of the tree sits behind a comparison.
void DuplicateFinderWindow::refresh()
{
    const DuplicateFinderData& data = m_state->data();
    const bool busy = data.isScanning || data.isCleaning;
    m_rescan->setEnabled(!busy);
    m_rescan->setText(data.isScanning ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning\u2026")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan")));
    // The progress page appears only while there is nothing to list. A rescan with groups from
    // before stays on the list page, and the disabled button reading "Scanning" is then the sign
    // that work goes on.
    if (data.isScanning && data.groups.isEmpty()) {
        m_content->setCurrentIndex(progressPage);
        if (data.progress && data.progress->totalCandidates > 0) {
            // QProgressBar counts in int, so both 64-bit figures are cut to INT_MAX. The range is
            // set before the value because the bar ignores a value outside its range: for 150 of
            // 200 after a range of 0 to 100, the value would be dropped if it came first.
            m_progress->setRange(0, int(std::min<qint64>(data.progress->totalCandidates, INT_MAX)));
            m_progress->setValue(int(std::min<qint64>(data.progress->filesProcessed, INT_MAX)));
        } else {
            // Zero candidates would give the range 0 to 0 in any case; setting it here also
            // returns the bar to busy when a new scan follows one that had a count.
            m_progress->setRange(0, 0);
        }
        m_progressText->setText(data.progress ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ (%@ of %@)"),
                                                        {stageText(data.progress->stage),
                                                         QString::number(data.progress->filesProcessed),
                                                         QString::number(data.progress->totalCandidates)})
                                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Grouping by size, hashing, and verifying hard links\u2026")));
    } else if (!data.groups.isEmpty()) {
        m_content->setCurrentIndex(listPage);
    } else {
        m_content->setCurrentIndex(emptyPage);
        m_emptyTitle->setText(data.hasScanned ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Duplicate Files"))
                                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ready to Scan")));
    }
    // Progress steps and busy flags leave the groups as they are, so the tree keeps its scroll
    // position and any group the user has folded. Only different groups lead to a rebuild.
    if (m_shownGroups != data.groups) {
        m_shownGroups = data.groups;
        fillModel();
    }
    m_skipped->setVisible(!data.skipped.isEmpty());
    m_skipped->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Left in place because they changed since the scan: %@"),
                               {data.skipped.join(QStringLiteral(", "))}));
    const quint64 total = m_state->totalReclaimableBytes();
    // The two figures cover different sets: the count takes in every group listed, the bytes just
    // those a clean would send. With three groups, one of them already hard-linked, the line says
    // 3 while at most two add to the sum.
    m_totals->setText(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n groups · %@ reclaimable"), data.groups.size(),
                               {Format::bytes(total)}));
    // Follows the same total as the label, so the button is hidden when a clean would free
    // nothing, for instance when every listed group is already hard-linked.
    m_clean->setVisible(total > 0);
    m_clean->setEnabled(!busy);
    m_clean->setText(data.isCleaning ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cleaning\u2026"))
                                     : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")));
    m_reveal->setVisible(!data.groups.isEmpty());
    // One string decides for both the notice and the Go On button, so they come and go together.
    // It is empty during a scan, which hides them as soon as Go On is pressed.
    const QString stopped = m_state->stoppedText();
    m_stopped->setText(stopped);
    m_stopped->setVisible(!stopped.isEmpty());
    m_goOn->setVisible(!stopped.isEmpty());
}

// Rebuilds the whole tree from the state: one top-level row for each group, with a child row for
// each copy. Since this throws away the old items, the current row is remembered by its file path
// and looked up again at the end.
void DuplicateFinderWindow::fillModel()
{
    const QString home = m_state->services().home;
    const QModelIndex current = m_tree->currentIndex();
    // Must be read before clear(), which invalidates the old index. It stays empty if no row or a
    // title row was current, and then nothing is restored.
    const QString currentFile = current.siblingAtColumn(0).data(fileRole).toString();
    m_model->clear();
    // clear() also removes the header labels and columns, so they are set again on each fill.
    m_model->setHorizontalHeaderLabels({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "File")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Where")),
                                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy"))});
    // The green and orange of the figures in their shades that read as text
    // on the list's own plate.
    const SystemColors colors = ViewEnvironment::colors(this);
    const QColor plate = m_tree->palette().color(QPalette::Base);
    const QColor green = readableOn(colors.green, plate, 4.6);
    const QColor orange = readableOn(colors.orange, plate, 4.6);
    for (const DuplicateGroup& group : m_state->data().groups) {
        auto* title = new QStandardItem(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ \u00d7 %@ copies"),
                                                {Format::bytes(group.sizeBytes), QString::number(group.files.size())}));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        // Title rows get the group id but no file path. The click handlers rely on that gap to
        // tell a title from a copy.
        title->setData(group.id, groupRole);
        auto* gain = new QStandardItem(group.alreadyHardlinked
                                           ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Already hard-linked"))
                                           : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reclaims %@"), {Format::bytes(group.reclaimableBytes())}));
        gain->setForeground(group.alreadyHardlinked ? green : orange);
        gain->setData(group.id, groupRole);
        auto* blank = new QStandardItem;
        blank->setData(group.id, groupRole);
        for (const DuplicateFileEntry& file : group.files) {
            auto* name = new QStandardItem(QFileInfo(file.id).fileName());
            name->setData(group.id, groupRole);
            name->setData(file.id, fileRole);
            name->setToolTip(file.id);
            auto* place = new QStandardItem(file.displayPath(home));
            place->setData(group.id, groupRole);
            place->setData(file.id, fileRole);
            QString status;
            // An already hard-linked group leaves this cell blank, as neither word would be true
            // of it: chooseKeeper() and groupsToClean() both pass it over.
            if (!group.alreadyHardlinked)
                status = file.isSelected ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "To Trash")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep"));
            auto* copy = new QStandardItem(status);
            copy->setData(group.id, groupRole);
            copy->setData(file.id, fileRole);
            if (!group.alreadyHardlinked && !file.isSelected) {
                copy->setForeground(green);
                QFont strong = copy->font();
                strong.setBold(true);
                copy->setFont(strong);
            }
            // A group that is one stored file offers no choice.
            for (QStandardItem* item : {name, place, copy})
                item->setEnabled(!group.alreadyHardlinked);
            // The children hang on the title before the title itself joins the model. appendRow()
            // passes ownership on at each step, so clear() later deletes the whole tree of items.
            title->appendRow({name, place, copy});
        }
        m_model->appendRow({title, gain, blank});
    }
    // A rebuilt tree starts folded, which would hide the copies and their Keep or To Trash marks.
    // Groups the user had folded open again here too.
    m_tree->expandAll();
    // The modes belong to sections that went away with clear(), so they can be set only now that
    // the columns are back. The middle column takes the width the other two leave.
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_tree->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_tree->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    if (!currentFile.isEmpty()) {
        // The search has to be recursive, as the paths sit on child rows. It looks in column 0,
        // where the name cell carries the path, and stops at the first hit. A file that is no
        // longer listed gives no hit, and the tree is left without a current row.
        const QModelIndexList found = m_model->match(m_model->index(0, 0), fileRole, currentFile, 1, Qt::MatchRecursive | Qt::MatchExactly);
        if (!found.isEmpty())
            m_tree->setCurrentIndex(found.first());
    }
}

// The controller owns the window, which may never have been made; deleting a null pointer does
// nothing.
DuplicateFinderWindowController::~DuplicateFinderWindowController()
{
    delete m_window.data();
}

void DuplicateFinderWindowController::show()
{
    // Built on the first call and reused afterwards, so closing and showing again keeps the
    // results and the place on the screen.
    if (!m_window) {
        m_window = m_factory();
        // The window's fixed texts are translated in its constructor, so a new language calls for
        // a new window. The second function points m_window at the replacement; its cast holds as
        // long as the widget handed over came from m_factory.
        remakeOnLanguageChange(
            *m_window, [this] { return m_factory(); },
            [this](QWidget* fresh) { m_window = static_cast<DuplicateFinderWindow*>(fresh); });
        qCDebug(lcCleanerTab) << "duplicate finder window made";
        // Centred once, when made, so a window the user has moved is not pulled back. With an
        // available area of 1920 by 1040 at the origin, the centre is (959, 519); a 700 by 500
        // window has its own at (349, 249), so its corner goes to (610, 270).
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            m_window->move(screen->availableGeometry().center() - m_window->rect().center());
    }
    qCDebug(lcCleanerTab) << "duplicate finder shown";
    m_window->show();
    // show() does nothing for a window that is already visible behind others; raising and
    // activating bring it forward and ask for the keyboard focus.
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quorvel
