/*
 * Builds the disk map's page around a DiskMapModel that it owns, and keeps the widgets in step
 * with it. Control runs in a loop: clicks on chips, crumbs, tiles, rows, the toggle and the go-on
 * button call the model, and its changed signal runs refresh(), which copies the model's state
 * into the widgets. The folder, the listing and the choice of list or map live in the model; the
 * view keeps copies of the shortcuts and crumbs last shown, to tell whether a row needs
 * rebuilding.
 */
#include "Quorvel/Storage/DiskMapView.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Storage/DiskMapTopTenList.h"
#include "Quorvel/Storage/DiskMapTreemap.h"
#include "Quorvel/Parts/StorageParts.h"
#include "Quorvel/Storage/StorageWindowFooter.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The values are indexes into m_content, so their order has to match the order of its addWidget
// calls in the constructor, and that of the names in page().
enum DiskMapPage { diskMapProgressPage, diskMapUnreadablePage, diskMapEmptyPage, diskMapTreemapPage, diskMapTopTenPage };

// A strip that scrolls sideways without scroll bars, its row of items at the left.
QScrollArea* sidewaysStrip(QHBoxLayout*& row)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the inner widget grow to the strip's width, so the stretch at the end of the row can
    // hold the items left.
    area->setWidgetResizable(true);
    area->viewport()->setAutoFillBackground(false);
    auto* inner = new QWidget;
    row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    // Goes in after its layout is set, as QScrollArea asks. setWidget also turns on the widget's
    // background filling, so switching that off has to come later than this.
    area->setWidget(inner);
    // The area fills what it holds with the palette: the band shows through instead.
    inner->setAutoFillBackground(false);
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    area->setFixedHeight(24);
    return area;
}

// A centred message over the content area: a symbol, a title and a line under it.
QWidget* notice(const QString& symbol, const QString& title, const QString& detail, const char* objectName)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(8);
    column->addStretch(1);
    column->addWidget(new StorageSymbol(symbol, 32, StorageHue::secondary), 0, Qt::AlignHCenter);
    auto* heading = new StorageText(title, CardStyle::body(QFont::Bold), StorageHue::primary);
    heading->setObjectName(QLatin1String(objectName));
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    auto* line = new StorageText(detail, CardStyle::caption(), StorageHue::secondary);
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    column->addWidget(line);
    column->addStretch(1);
    return page;
}

} // namespace

DiskMapView::DiskMapView(DiskMapServices services, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("diskMapView"));
    // Made first, as the handlers connected below call it; as a child of this widget it is deleted
    // along with it.
    m_model = new DiskMapModel(std::move(services), this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The shortcut folders.
    StoragePlate* strip = storageBand(StorageHue::primary, 0.03);
    strip->setObjectName(QStringLiteral("systemDataStrip"));
    auto* stripRow = storageRow(8, QMargins(12, 7, 12, 7));
    stripRow->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Data:")), CardStyle::caption2(QFont::DemiBold),
                                        StorageHue::secondary));
    // sidewaysStrip sets m_chips, so the spacing can be changed from its 4 to 6 only after this
    // call.
    QScrollArea* chips = sidewaysStrip(m_chips);
    m_chips->setSpacing(6);
    stripRow->addWidget(chips, 1);
    strip->setLayout(stripRow);
    m_strip = strip;
    column->addWidget(strip);
    m_stripDivider = new Divider(ink::primary(), 0.1);
    column->addWidget(m_stripDivider);

    // The breadcrumb and the toggle.
    StoragePlate* bar = storageBand(StorageHue::primary, 0.02);
    auto* barRow = storageRow(8, QMargins(12, 7, 12, 7));
    m_crumbArea = sidewaysStrip(m_crumbs);
    m_crumbArea->setObjectName(QStringLiteral("breadcrumb"));
    barRow->addWidget(m_crumbArea, 1);
    m_topTenToggle = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 6});
    m_topTenToggle->setObjectName(QStringLiteral("topTenToggle"));
    m_topTenToggle->setCheckable(true);
    auto* toggleRow = storageRow(4, QMargins(8, 3, 8, 3));
    toggleRow->addWidget(new StorageSymbol(QStringLiteral("list.number"), 10, StorageHue::primary), 0, Qt::AlignVCenter);
    toggleRow->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Top 10")), CardStyle::caption(QFont::Medium),
                                         StorageHue::primary));
    m_topTenToggle->setLayout(toggleRow);
    m_topTenToggle->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Top 10")));
    // Tells the model alone; the toggle's look and the page shown are set in refresh(), from the
    // model's state.
    connect(m_topTenToggle, &QAbstractButton::toggled, this, [this](bool on) { m_model->setShowTopTenList(on); });
    barRow->addWidget(m_topTenToggle, 0, Qt::AlignVCenter);
    bar->setLayout(barRow);
    column->addWidget(bar);
    column->addWidget(new Divider(ink::primary(), 0.1));

    // The content area.
    m_content = new QStackedWidget;
    auto* progress = new QWidget;
    auto* progressColumn = new QVBoxLayout(progress);
    progressColumn->addStretch(1);
    progressColumn->addWidget(new StorageSpinner(22), 0, Qt::AlignHCenter);
    progressColumn->addSpacing(12);
    m_progressText = new StorageText(QString(), CardStyle::caption(), StorageHue::secondary);
    m_progressText->setObjectName(QStringLiteral("progressText"));
    m_progressText->setAlignment(Qt::AlignCenter);
    progressColumn->addWidget(m_progressText);
    progressColumn->addStretch(1);
    m_content->addWidget(progress);
    m_content->addWidget(notice(QStringLiteral("folder.badge.questionmark"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cannot read this folder")),
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "It is gone, or you have no permission to open it.")),
                                "unreadableTitle"));
    m_content->addWidget(notice(QStringLiteral("folder"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing here")),
                                kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No files found at this level.")), "emptyTitle"));
    auto* diskMapTreemapPage = new QWidget;
    auto* treemapColumn = new QVBoxLayout(diskMapTreemapPage);
    treemapColumn->setContentsMargins(6, 6, 6, 6);
    m_treemap = new DiskMapTreemap;
    treemapColumn->addWidget(m_treemap);
    m_content->addWidget(diskMapTreemapPage);
    m_topTen = new DiskMapTopTenList;
    m_content->addWidget(m_topTen);
    column->addWidget(m_content, 1);
    // Both views just report the entry chosen and leave it to the model what opening means for a
    // folder or a file.
    connect(m_treemap, &DiskMapTreemap::tileClicked, this, [this](const DiskMapNode& node) { m_model->open(node); });
    connect(m_topTen, &DiskMapTopTenList::opened, this, [this](const DiskMapNode& node) { m_model->open(node); });

    // The footer.
    column->addWidget(new Divider(ink::primary(), 0.1));
    StoragePlate* footer = storageBand(StorageHue::primary, 0.03);
    auto* footerRow = storageRow(10, QMargins(12, 8, 12, 8));
    m_footer = new StorageText(QString(), CardStyle::caption(QFont::Medium), StorageHue::secondary);
    m_footer->setObjectName(QStringLiteral("footer"));
    footerRow->addWidget(m_footer);
    // A walk cut at its cap says so, and can go on.
    m_stopped = new StorageText(QString(), CardStyle::caption(QFont::Medium), StorageHue::orange);
    m_stopped->setObjectName(QStringLiteral("stoppedText"));
    footerRow->addWidget(m_stopped);
    m_goOn = storageWindowFooter::goOnButton(this, [this] { m_model->goOn(); });
    footerRow->addWidget(m_goOn);
    footerRow->addStretch(1);
    footerRow->addWidget(storageWindowFooter::closeButton(this));
    footer->setLayout(footerRow);
    column->addWidget(footer);

    connect(m_model, &DiskMapModel::changed, this, &DiskMapView::refresh);
    // Comes last, since refresh() writes to widgets from every band above and they all have to
    // exist. The direct call fills them in before the model has reported anything.
    refresh();
}

void DiskMapView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshShortcuts();
    // Shown again, it keeps its folder: nothing is scanned anew.
    if (m_model->breadcrumb().isEmpty())
        m_model->loadRoot();
}

QString DiskMapView::page() const
{
    static const char* const names[] = {"progress", "unreadable", "empty", "treemap", "topTen"};
    return QLatin1String(names[m_content->currentIndex()]);
}

QString DiskMapView::footerText() const
{
    return m_footer->text();
}

void DiskMapView::refresh()
{
    refreshShortcuts();
    refreshCrumbs();
    const DiskMapModel& model = *m_model;
    // Setting the button emits toggled, which calls back into the model, so it is touched just
    // when the two disagree.
    if (m_topTenToggle->isChecked() != model.showTopTenList())
        m_topTenToggle->setChecked(model.showTopTenList());
    m_topTenToggle->setLook(model.showTopTenList() ? StoragePlateLook{StorageHue::blue, 0.22, StorageHue::blue, 0.4, 6}
                                                   : StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 6});
    m_progressText->setText(model.progressText());
    // The order of the tests decides. A scan still loading but with entries in hand passes this
    // first test, so its partial results can show as a map or list. Unreadable is tested before
    // emptiness: an unreadable folder without entries would otherwise reach the empty test and,
    // not being loaded, show the spinner. No entries means "Nothing here" just when the listing is
    // loaded.
    if (model.isLoading() && model.children().isEmpty())
        m_content->setCurrentIndex(diskMapProgressPage);
    else if (model.listing() == DiskMapListing::unreadable)
        m_content->setCurrentIndex(diskMapUnreadablePage);
    else if (model.children().isEmpty())
        m_content->setCurrentIndex(model.listing() == DiskMapListing::loaded ? diskMapEmptyPage : diskMapProgressPage);
    else if (model.showTopTenList())
        m_content->setCurrentIndex(diskMapTopTenPage);
    else
        m_content->setCurrentIndex(diskMapTreemapPage);
    // Both views get the entries whichever page is up, so switching with the toggle needs no
    // further data. Each ignores a list that changes nothing for it.
    m_treemap->setChildren(model.children());
    m_topTen->setChildren(model.children());
    m_footer->setText(model.footerText());
    // An empty text means there is no cut walk to report, so the message and the button vanish
    // together.
    const QString stopped = model.stoppedText();
    m_stopped->setText(stopped);
    m_stopped->setVisible(!stopped.isEmpty());
    m_goOn->setVisible(!stopped.isEmpty());
}

void DiskMapView::refreshShortcuts()
{
    const QList<DiskMapShortcut> shortcuts = m_model->systemDataShortcuts();
    // Visibility is set before the early return. On a first call with no shortcuts the list equals
    // the empty m_shownShortcuts, and the strip still has to be hidden.
    m_strip->setVisible(!shortcuts.isEmpty());
    m_stripDivider->setVisible(!shortcuts.isEmpty());
    if (shortcuts == m_shownShortcuts)
        return;
    m_shownShortcuts = shortcuts;
    clearLayout(m_chips);
    for (const DiskMapShortcut& shortcut : shortcuts) {
        auto* chip = new StoragePlateButton(StoragePlateLook{StorageHue::blue, 0.1, std::nullopt, 0, -1});
        chip->setObjectName(QStringLiteral("shortcut-") + shortcut.id);
        chip->setToolTip(shortcut.path);
        chip->setAccessibleName(shortcut.title);
        auto* label = storageRow(4, QMargins(8, 3, 9, 3));
        label->addWidget(new StorageSymbol(shortcut.icon, 10, StorageHue::blue), 0, Qt::AlignVCenter);
        label->addWidget(new StorageText(shortcut.title, CardStyle::caption2(QFont::Medium), StorageHue::primary));
        chip->setLayout(label);
        // Copies the shortcut, as the loop's reference does not outlive this call.
        connect(chip, &QAbstractButton::clicked, this, [this, shortcut] { m_model->openShortcut(shortcut); });
        m_chips->addWidget(chip);
    }
    m_chips->addStretch(1);
}

// Rebuilds the path row when it differs from the one shown. The scroll to the right end waits for
// a zero timer, because the scroll bar's maximum does not count the new crumbs until the layout
// has run; with the crumb area as its context, the timer's call is dropped if the area is
// destroyed first.
void DiskMapView::refreshCrumbs()
{
    const QList<DiskMapCrumb>& crumbs = m_model->breadcrumb();
    // m_crumbsBuilt lets the first call through even when the path is empty and so equals
    // m_shownCrumbs.
    if (m_crumbsBuilt && crumbs == m_shownCrumbs)
        return;
    m_crumbsBuilt = true;
    m_shownCrumbs = crumbs;
    clearLayout(m_crumbs);
    for (qsizetype i = 0; i < crumbs.size(); ++i) {
        const bool last = i == crumbs.size() - 1;
        auto* crumb = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 4});
        crumb->setObjectName(QStringLiteral("crumb-%1").arg(i));
        auto* label = storageRow(0, QMargins(3, 2, 3, 2));
        label->addWidget(new StorageText(crumbs[i].node.name, CardStyle::caption(last ? QFont::Bold : QFont::Medium),
                                         last ? StorageHue::primary : StorageHue::secondary));
        crumb->setLayout(label);
        crumb->setAccessibleName(crumbs[i].node.name);
        crumb->setToolTip(crumbs[i].node.id);
        // The index is enough here: a changed path rebuilds the whole row, so a button's index
        // stays in step with the model's list.
        connect(crumb, &QAbstractButton::clicked, this, [this, i] { m_model->navigate(i); });
        m_crumbs->addWidget(crumb);
        // Separators go between crumbs: three crumbs get two.
        if (!last)
            m_crumbs->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 9, StorageHue::tertiary), 0, Qt::AlignVCenter);
    }
    m_crumbs->addStretch(1);
    // The folder shown stays in sight however deep the crumbs go.
    QTimer::singleShot(0, m_crumbArea, [area = m_crumbArea] { area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum()); });
}

} // namespace quorvel
