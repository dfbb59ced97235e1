/*
 * Builds the photo cleaner's widgets from the data of PhotoPaneState and sends clicks back to that
 * state. When the state signals a change, refresh empties three slots and fills them anew: the
 * access card while there is no access, otherwise the summary and the mode picker, followed by the
 * list or the swipe deck. The swipe card sits between the slots and outlives the redraws; it is
 * only given another candidate or hidden. Buttons call the state through queued connections,
 * because the redraw that follows clears the very widgets that were clicked.
 */
#include "Quorvel/Cleaner/PhotoCleanerView.h"

#include "Quorvel/Cleaner/AssetThumbnailView.h"
#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/PhotoSwipeCard.h"
#include "Quorvel/Cleaner/PhotoThumbnails.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CleanerPaths.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;
using Category = PhotoCleanupCandidate::Category;

namespace {

constexpr int listMaximumHeight = 320;
// Twice rowThumbnailPoints: the thumbnail view is given 96 as its side, while the widget itself is
// fixed at 48 by 48.
constexpr int rowThumbnailSide = 96;
constexpr int rowThumbnailPoints = 48;

// These names end up in object names such as "chip-similar", so they are not translated. The
// switch has no default, which lets the compiler warn when a new category is left out; a value
// outside the enum gives an empty string.
QString categoryName(Category category)
{
    switch (category) {
    case Category::similar: return QStringLiteral("similar");
    case Category::blurryOrDark: return QStringLiteral("blurryOrDark");
    case Category::screenshot: return QStringLiteral("screenshot");
    case Category::largeVideo: return QStringLiteral("largeVideo");
    case Category::livePhoto: return QStringLiteral("livePhoto");
    }
    return {};
}

// Untranslated for the same reason as categoryName; the picker's segments become "mode-list",
// "mode-swipe" and "mode-onThisDay".
QString modeName(PhotoCleanerMode mode)
{
    switch (mode) {
    case PhotoCleanerMode::list: return QStringLiteral("list");
    case PhotoCleanerMode::swipe: return QStringLiteral("swipe");
    case PhotoCleanerMode::onThisDay: return QStringLiteral("onThisDay");
    }
    return {};
}

// The button shows a symbol and no text, so the one translated name serves both as its tooltip and
// as what a screen reader says.
QAbstractButton* iconButton(const QString& objectName, const QString& symbol, const QString& name, bool enabled)
{
    auto* b = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 7});
    b->setObjectName(objectName);
    b->setAccessibleName(name);
    b->setToolTip(name);
    b->setEnabled(enabled);
    auto* r = row(0, QMargins(7, 6, 7, 6));
    r->addWidget(new StorageSymbol(symbol, 12, StorageHue::primary), 0, Qt::AlignCenter);
    b->setLayout(r);
    return b;
}

// A centred column of a progress ring and its label, with a margin of 24.
QWidget* progressLine(const QString& objectName, const QString& text)
{
    auto* r = row(8, QMargins(24, 24, 24, 24));
    r->addStretch(1);
    r->addWidget(new StorageSpinner(14), 0, Qt::AlignVCenter);
    auto* label = new StorageText(text, CardStyle::caption(), StorageHue::secondary);
    label->setObjectName(QStringLiteral("progressText"));
    r->addWidget(label);
    r->addStretch(1);
    auto* box = new QWidget;
    box->setObjectName(objectName);
    box->setLayout(r);
    return box;
}

// A symbol over a text or two, centred on a faint plate (the empty list, the deck's end).
QWidget* centredPanel(const QString& objectName, const QString& symbol, StorageHue hue, const QString& title, const QString& text)
{
    auto* c = new QVBoxLayout;
    c->setSpacing(8);
    c->setContentsMargins(24, 20, 24, 20);
    c->addWidget(new StorageSymbol(symbol, 20, hue), 0, Qt::AlignHCenter);
    // An empty title adds no label at all, so no gap is left between symbol and text; the deck's
    // end uses the panel this way.
    if (!title.isEmpty()) {
        auto* head = new StorageText(title, CardStyle::subheadline(QFont::DemiBold), StorageHue::primary);
        head->setObjectName(QStringLiteral("panelTitle"));
        c->addWidget(head, 0, Qt::AlignHCenter);
    }
    auto* label = new StorageText(text, CardStyle::caption(), StorageHue::secondary);
    label->setObjectName(QStringLiteral("panelText"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    c->addWidget(label);
    return cleanerParts::plate(objectName, StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 12}, c);
}

// A wide button whose label says what it does to how much.
QAbstractButton* wideButton(const QString& objectName, const QString& symbol, const QString& text, StorageHue tint, bool enabled)
{
    QAbstractButton* b = button(objectName, symbol, text, true, tint, enabled, false);
    // Expanding across and fixed in height, so the button fills the width its layout offers, and
    // two of them with equal stretch share a row evenly.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

} // namespace

PhotoCleanerView::PhotoCleanerView(PhotoPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("photoCleaner"));
    // Has to come before the next line, which moves services away; read after it, the thumbnail
    // function could already be empty.
    m_thumbnails = new PhotoThumbnails(services.thumbnail, this);
    m_state = new PhotoPaneState(std::move(services), std::move(ask), this);
    auto* c = column(this, 12);
    m_topSlot = new QVBoxLayout;
    m_topSlot->setSpacing(12);
    c->addLayout(m_topSlot);
    m_aboveCard = new QVBoxLayout;
    m_aboveCard->setSpacing(12);
    c->addLayout(m_aboveCard);
    // The card stays one widget while the pane redraws around it, so a
    // spring back runs on while the next photo comes up.
    m_card = new PhotoSwipeCard(*m_state, *m_thumbnails);
    c->addWidget(m_card);
    m_belowCard = new QVBoxLayout;
    m_belowCard->setSpacing(12);
    c->addLayout(m_belowCard);
    c->addStretch(1);
    // The redraw runs directly inside the state's signal, so by the time the state's emit returns
    // the old widgets have been cleared. The first refresh below is called by hand, because no
    // change has been signalled yet.
    connect(m_state, &PhotoPaneState::changed, this, [this] { refresh(); });
    refresh();
}

PhotoCleanerView::~PhotoCleanerView() = default;

void PhotoCleanerView::showEvent(QShowEvent* event)
{
    // Runs at every show event, not just the first, so shown() is called again each time the pane
    // comes back into view.
    QWidget::showEvent(event);
    m_state->shown();
}

void PhotoCleanerView::refresh()
{
    const PhotoPaneData& data = m_state->data();
    // The position has to be read before the slots are cleared, as the old list goes with them. It
    // is kept only while the category stays the same: scrolled to 140 among the screenshots, a
    // tick redraws at 140, but choosing another chip starts at 0.
    if (m_list && m_listCategory == data.selectedCategory)
        m_listScroll = m_list->verticalScrollBar()->value();
    else
        m_listScroll = 0;
    // Reset before the slots are filled, because many redraws build no list. A pointer that is set
    // further down therefore means that this pass made one.
    m_list = nullptr;
    clearLayout(m_topSlot);
    clearLayout(m_aboveCard);
    clearLayout(m_belowCard);
    bool cardShown = false;
    if (!data.hasAccess()) {
        m_topSlot->addWidget(makeAccessCard());
    } else {
        m_topSlot->addWidget(makeSummaryCard());
        m_topSlot->addWidget(makeModePicker());
        if (data.mode == PhotoCleanerMode::list) {
            fillSmartScan(m_topSlot);
        } else {
            fillDeck(m_aboveCard, m_belowCard);
            // The same two conditions choose the branch with the deck's buttons in fillDeck, so
            // the card and its buttons come and go together. Change one place and the other has to
            // follow.
            cardShown = !data.isScanning && data.reviewing();
        }
    }
    // The deck is indexed only when the card is shown, since at() needs a valid index and the deck
    // may be empty or finished. In the other cases the card is given no candidate, so it does not
    // hold on to a photo that is no longer under review.
    m_card->setCandidate(cardShown ? std::optional<PhotoCleanupCandidate>(data.swipeDeck.at(data.swipeIndex)) : std::nullopt);
    m_card->setVisible(cardShown);
    // Added after the deck's own buttons, so the message is the last thing in the pane. It stands
    // outside the access check and can therefore appear under the access card too.
    if (data.statusMessage)
        m_belowCard->addWidget(makeStatusRow());
    if (m_list) {
        m_listCategory = data.selectedCategory;
        // Once the new list is laid out, where the old one was scrolled to.
        if (m_listScroll > 0)
            QTimer::singleShot(0, m_list, [list = m_list, value = m_listScroll] {
                // The timer fires after this function has returned, when the scroll bar's range
                // reflects the new rows; set at once, the value could be clamped to a range that
                // is still too small. Another redraw may have removed the list by then, hence the
                // check.
                if (list)
                    list->verticalScrollBar()->setValue(value);
            });
    }
}

// One card serves three situations. The texts set first invite a first scan; a denied or
// restricted status then replaces headline, text, symbol, colour and button label, while the
// button calls requestAccess in each case.
QWidget* PhotoCleanerView::makeAccessCard()
{
    const PhotoPaneData& data = m_state->data();
    const PhotoPaneServices& services = m_state->services();
    auto* c = new QVBoxLayout;
    c->setSpacing(12);
    c->setContentsMargins(16, 16, 16, 16);
    QString headline = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Offline Photo & Video Cleaner"));
    QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scans the Pictures and Videos folders on this computer for look-alike shots, "
                                                  "blurry or dark photos, old screenshots and large videos. Nothing leaves this "
                                                  "computer; what you remove goes to the Trash."));
    QString symbol = QStringLiteral("photo.stack.fill");
    StorageHue hue = StorageHue::mint;
    QString action = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan"));
    if (data.authStatus == PhotoAuthorizationStatus::denied) {
        // Folders that cannot be read: nothing to grant, only to look at.
        QStringList shown;
        // Folder paths go through tildePath with the home folder, and each becomes a bullet line
        // of its own. With no folders configured the list stays empty, and the text says that the
        // account has none.
        for (const QString& folder : services.folders)
            shown.append(QStringLiteral("• ") + cleaner::tildePath(folder, services.homeFolder));
        headline = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No readable Pictures or Videos folder"));
        text = shown.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This account has no Pictures or Videos folder."))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "None of these folders exists or can be read:")) + QLatin1Char('\n')
                                     + shown.join(QLatin1Char('\n'));
        symbol = QStringLiteral("exclamationmark.triangle.fill");
        hue = StorageHue::orange;
        action = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Look Again"));
    } else if (data.authStatus == PhotoAuthorizationStatus::restricted) {
        headline = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The photo library could not be opened"));
        // Which package to install when it is the media module that is missing.
        text = services.notInstalled ? services.notInstalled() : QString();
        // Two cases end here: no notInstalled function was supplied, or it had nothing to name.
        // Both fall back to the general sentence, so the card is not left without an explanation.
        if (text.isEmpty())
            text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The picture and movie libraries the photo cleaner reads with are missing on this "
                                                  "computer."));
        symbol = QStringLiteral("exclamationmark.triangle.fill");
        hue = StorageHue::orange;
        action = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Look Again"));
    }
    c->addWidget(new StorageSymbol(symbol, 30, hue), 0, Qt::AlignHCenter);
    auto* head = new StorageText(headline, CardStyle::subheadline(QFont::Bold), StorageHue::primary);
    head->setObjectName(QStringLiteral("accessHeadline"));
    head->setAlignment(Qt::AlignCenter);
    c->addWidget(head);
    auto* body = new StorageText(text, CardStyle::caption(), StorageHue::secondary);
    body->setObjectName(QStringLiteral("accessText"));
    body->setWordWrap(true);
    // The denied text is a bulleted list of paths, which reads badly when centred; the other texts
    // are plain sentences.
    body->setAlignment(data.authStatus == PhotoAuthorizationStatus::denied ? Qt::AlignLeft : Qt::AlignCenter);
    c->addWidget(body);
    QAbstractButton* b = wideButton(QStringLiteral("photoAccess"), QStringLiteral("magnifyingglass"), action, StorageHue::mint, true);
    // Queued, so that the request runs after the button has finished handling its click. The state
    // may signal a change during the request, and refresh then clears the slot holding this
    // button.
    connect(b, &QAbstractButton::clicked, this, [this] { m_state->requestAccess(); }, Qt::QueuedConnection);
    c->addWidget(b);
    return cleanerParts::plate(QStringLiteral("photoAccessCard"), StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 14}, c);
}

QWidget* PhotoCleanerView::makeSummaryCard()
{
    const PhotoPaneData& data = m_state->data();
    auto* r = row(14, QMargins(12, 12, 12, 12));
    auto* ring = new CleanerRing(44, 4.5, QStringLiteral("photo.stack.fill"), StorageHue::mint);
    // The ring takes the ticked size and the scanning flag together, so a redraw at the start or
    // end of a scan also switches the ring.
    ring->setFigures(CleanerRingFigures::make(data.selectedBytes(), data.isScanning));
    r->addWidget(ring, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title = new StorageText(data.summaryTitle(), paneFont(15, QFont::Bold), StorageHue::primary);
    title->setObjectName(QStringLiteral("summaryTitle"));
    texts->addWidget(title);
    auto* subtitle = new StorageText(data.summarySubtitle(), CardStyle::caption2(), StorageHue::secondary);
    subtitle->setObjectName(QStringLiteral("summarySubtitle"));
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    r->addLayout(texts, 1);
    // Off while a scan or a deletion runs, so that neither is overlapped by a new scan from here.
    // Within this method the name refresh means the button and hides the member function.
    QAbstractButton* refresh = iconButton(QStringLiteral("photoRefresh"),
                                          data.isScanning ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("arrow.clockwise"),
                                          kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Again")), !data.isScanning && !data.isDeleting);
    connect(refresh, &QAbstractButton::clicked, this, [this] { m_state->runScan(); }, Qt::QueuedConnection);
    r->addWidget(refresh, 0, Qt::AlignVCenter);
    return cleanerParts::plate(QStringLiteral("photoSummary"), StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12}, r);
}

QWidget* PhotoCleanerView::makeModePicker()
{
    const PhotoCleanerMode current = m_state->data().mode;
    auto* r = row(4);
    for (PhotoCleanerMode mode : allCases<PhotoCleanerMode>()) {
        // The selected look is fixed when the segment is built, from the state's mode. A click
        // only asks for the new mode; the highlight moves with the redraw that follows.
        const bool on = mode == current;
        auto* segment = new StoragePlateButton(on ? StoragePlateLook{StorageHue::mint, 0.9, std::nullopt, 0, 7}
                                                  : StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 7});
        segment->setObjectName(QStringLiteral("mode-") + modeName(mode));
        segment->setCheckable(true);
        segment->setChecked(on);
        segment->setAccessibleName(displayName(mode));
        auto* label = row(0, QMargins(6, 6, 6, 6));
        auto* text = new StorageText(displayName(mode), CardStyle::caption(on ? QFont::Bold : QFont::DemiBold),
                                     on ? StorageHue::white : StorageHue::primary);
        text->setAlignment(Qt::AlignCenter);
        label->addWidget(text, 1);
        segment->setLayout(label);
        connect(segment, &QAbstractButton::clicked, this, [this, mode] { m_state->setMode(mode); }, Qt::QueuedConnection);
        r->addWidget(segment, 1);
    }
    auto* picker = new QWidget;
    picker->setObjectName(QStringLiteral("photoModes"));
    picker->setLayout(r);
    return picker;
}

void PhotoCleanerView::fillSmartScan(QVBoxLayout* into)
{
    const PhotoPaneData& data = m_state->data();
    // The chips, in the categories' order, on two rows: one row is too
    // narrow for all five in the popover.
    auto* chips = new QVBoxLayout;
    chips->setSpacing(6);
    chips->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* chipRow = nullptr;
    int inRow = 0;
    for (Category category : allCases<Category>()) {
        // Three chips fill a row. With five categories the fourth finds inRow at 3, closes the
        // first row with a stretch and opens a second, giving rows of three and two. The null
        // check covers the first pass, when there is no row to close.
        if (!chipRow || inRow == 3) {
            if (chipRow)
                chipRow->addStretch(1);
            chipRow = row(6);
            chips->addLayout(chipRow);
            inRow = 0;
        }
        ++inRow;
        const bool on = category == data.selectedCategory;
        auto* chip = new StoragePlateButton(on ? StoragePlateLook{StorageHue::mint, 1.0, std::nullopt, 0, -1}
                                               : StoragePlateLook{StorageHue::secondary, 0.14, std::nullopt, 0, -1});
        chip->setObjectName(QStringLiteral("chip-") + categoryName(category));
        chip->setCheckable(true);
        chip->setChecked(on);
        chip->setAccessibleName(data.chipText(category));
        auto* label = row(0, QMargins(10, 5, 10, 5));
        auto* text = new StorageText(data.chipText(category), paneFont(9.5, on ? QFont::Bold : QFont::Medium),
                                     on ? StorageHue::white : StorageHue::primary);
        text->setObjectName(QStringLiteral("chipText"));
        label->addWidget(text);
        chip->setLayout(label);
        connect(chip, &QAbstractButton::clicked, this, [this, category] { m_state->selectCategory(category); }, Qt::QueuedConnection);
        chipRow->addWidget(chip);
    }
    // The loop adds a stretch only when it moves on to a new row, so the last row gets its own
    // here. This relies on there being at least one category; otherwise chipRow would still be
    // null.
    chipRow->addStretch(1);
    auto* chipBox = new QWidget;
    chipBox->setObjectName(QStringLiteral("photoChips"));
    chipBox->setLayout(chips);
    into->addWidget(chipBox);

    // The list area.
    const QList<PhotoCleanupCandidate>& shown = data.items(data.selectedCategory);
    // Scanning is tested first, so results of an earlier scan are not listed while a new one runs.
    // No list is built then, which also means that the scroll position starts at 0 afterwards.
    if (data.isScanning) {
        // The count is optional; until it is known the text does without a number.
        const QString text = data.libraryCount
            ? kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Analyzing %n photos and videos on this computer…"), *data.libraryCount)
            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Analyzing photos on this computer…"));
        into->addWidget(progressLine(QStringLiteral("photoScanning"), text));
    } else if (!shown.isEmpty()) {
        auto* list = new QWidget;
        auto* rows = column(list, 8);
        for (const PhotoCleanupCandidate& candidate : shown)
            rows->addWidget(makeCandidateRow(candidate));
        // refresh needs the scroll bar, hence the cast. It is unchecked and holds only as long as
        // cappedList really returns a QScrollArea.
        auto* scroll = static_cast<QScrollArea*>(cappedList(list, listMaximumHeight, QStringLiteral("photoList")));
        m_list = scroll;
        into->addWidget(scroll);
    } else {
        into->addWidget(centredPanel(QStringLiteral("photoNothing"), QStringLiteral("checkmark.seal.fill"), StorageHue::green,
                                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing here")),
                                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No items found to clean in %@."),
                                       {PhotoCleanupCandidate::localizedTitle(data.selectedCategory)})));
    }

    // The action bar: the Live Photos' conversion on their chip, else the move of every ticked item.
    if (data.selectedCategory == Category::livePhoto) {
        // This chip handles its own items and returns before the Trash button below, so ticks made
        // under other chips get no button while it is selected.
        const QStringList ids = data.chosenLivePhotoIDs();
        if (ids.isEmpty())
            return;
        quint64 bytes = 0;
        // Adds up the sizes of the ticked items; an unticked one counts as 0.
        for (const PhotoCleanupCandidate& c : data.livePhotoItems)
            bytes += c.isSelected ? c.fileSizeBytes : 0;
        QAbstractButton* convert = wideButton(QStringLiteral("convertLivePhotos"), QStringLiteral("livephoto.slash"),
                                              kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Convert %@ Live Photos to Still (Save %@)"),
                                                {QString::number(ids.size()), Format::bytes(bytes)}),
                                              StorageHue::blue, !data.isDeleting);
        connect(convert, &QAbstractButton::clicked, this, [this] { m_state->requestConvertLivePhotos(); }, Qt::QueuedConnection);
        into->addWidget(convert);
        return;
    }
    const QStringList ids = data.chosenNonLiveIDs();
    if (ids.isEmpty())
        return;
    // One photo can be listed under several categories, so each id is counted once. A 4 MB
    // screenshot that is also ticked as blurry adds 4 MB, not 8. Without the set the label would
    // promise more space than the move can free.
    const quint64 bytes = [&] {
        quint64 sum = 0;
        QSet<QString> seen;
        for (const PhotoCleanupCandidate& c : data.nonLiveItems())
            if (c.isSelected && !seen.contains(c.id)) {
                seen.insert(c.id);
                sum += c.fileSizeBytes;
            }
        return sum;
    }();
    QAbstractButton* move = wideButton(QStringLiteral("moveToTrash"), QStringLiteral("trash"),
                                       kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "Move %n Items to the Trash (%@)"), ids.size(),
                                         {Format::bytes(bytes)}),
                                       StorageHue::red, !data.isDeleting);
    connect(move, &QAbstractButton::clicked, this, [this] { m_state->requestMoveToTrash(); }, Qt::QueuedConnection);
    into->addWidget(move);
}

QWidget* PhotoCleanerView::makeCandidateRow(const PhotoCleanupCandidate& candidate)
{
    const PhotoPaneData& data = m_state->data();
    auto* r = row(10, QMargins(8, 8, 8, 8));
    const QString symbol = candidate.category == Category::largeVideo ? QStringLiteral("video.fill") : QStringLiteral("photo");
    // A look-alike beside the photo it looks like, which stays.
    if (candidate.anchorID) {
        auto* anchor = new AssetThumbnailView(*m_thumbnails, *candidate.anchorID, rowThumbnailSide, symbol, 8);
        anchor->setObjectName(QStringLiteral("anchorThumbnail"));
        anchor->setFixedSize(rowThumbnailPoints, rowThumbnailPoints);
        anchor->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The photo it looks like, which stays")));
        r->addWidget(anchor, 0, Qt::AlignVCenter);
        r->addWidget(new StorageText(QStringLiteral("≈"), CardStyle::subheadline(QFont::Bold), StorageHue::secondary), 0,
                     Qt::AlignVCenter);
    }
    auto* picture = new AssetThumbnailView(*m_thumbnails, candidate.id, rowThumbnailSide, symbol, 8);
    picture->setFixedSize(rowThumbnailPoints, rowThumbnailPoints);
    r->addWidget(picture, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* first = row(5);
    auto* size = new StorageText(Format::bytes(candidate.fileSizeBytes), CardStyle::subheadline(QFont::DemiBold), StorageHue::primary);
    size->setObjectName(QStringLiteral("size"));
    first->addWidget(size);
    if (candidate.detailBadge) {
        QWidget* b = badge(*candidate.detailBadge, candidate.category == Category::livePhoto ? StorageHue::blue : StorageHue::orange, 0.16);
        b->setObjectName(QStringLiteral("badge"));
        first->addWidget(b, 0, Qt::AlignVCenter);
    }
    first->addStretch(1);
    texts->addLayout(first);
    QString detail = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@×%@"), {QString::number(candidate.pixelWidth), QString::number(candidate.pixelHeight)});
    // The cast drops any fraction, so a video of 12.9 seconds reads "1920×1080 · 12s". Stills have
    // a duration of 0 and show only their dimensions.
    if (candidate.durationSeconds > 0)
        detail += QLatin1Char(' ') + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "· %@s"), {QString::number(qint64(candidate.durationSeconds))});
    if (candidate.category == Category::livePhoto)
        detail += QLatin1Char(' ') + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "· video track"));
    auto* second = new StorageText(detail, CardStyle::caption2(), StorageHue::secondary);
    second->setObjectName(QStringLiteral("detail"));
    texts->addWidget(second);
    r->addLayout(texts, 1);

    if (candidate.category == Category::largeVideo) {
        // While nothing is being compressed the optional is empty and equals no id, so the large
        // videos all show the HEVC button. During a compression just the matching row swaps it for
        // the spinner and Cancel.
        if (data.compressingVideoID == candidate.id) {
            r->addWidget(new StorageSpinner(12), 0, Qt::AlignVCenter);
            QAbstractButton* cancel = button(QStringLiteral("cancelCompression"), QStringLiteral("xmark.circle.fill"),
                                             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), false, StorageHue::blue, true, false);
            connect(cancel, &QAbstractButton::clicked, this, [this] { m_state->cancelCompression(); }, Qt::QueuedConnection);
            r->addWidget(cancel, 0, Qt::AlignVCenter);
        } else {
            // Stays visible but disabled on the other videos while one is being compressed, which
            // keeps it to one compression at a time, and also during a deletion.
            QAbstractButton* compress = button(QStringLiteral("compress"), QStringLiteral("arrow.down.right.and.arrow.up.left"),
                                               QStringLiteral("HEVC"), false, StorageHue::blue,
                                               !data.compressingVideoID && !data.isDeleting, false);
            compress->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Re-encode with HEVC; the original goes to the Trash once the "
                                                                "smaller copy plays")));
            // The candidate is captured as a copy. The parameter refers into the state's lists,
            // which may have been replaced by the time the queued call runs.
            connect(compress, &QAbstractButton::clicked, this, [this, candidate] { m_state->compressLargeVideo(candidate); },
                    Qt::QueuedConnection);
            r->addWidget(compress, 0, Qt::AlignVCenter);
        }
    }
    // The tick is drawn from candidate.isSelected, both as symbol and as checked state. Clicking
    // leaves the symbol alone and asks the state to toggle; the redraw then shows the result.
    auto* check = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, -1});
    check->setObjectName(QStringLiteral("check"));
    check->setCheckable(true);
    check->setChecked(candidate.isSelected);
    check->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Tick")));
    auto* checkRow = row(0, QMargins(2, 2, 2, 2));
    checkRow->addWidget(new StorageSymbol(candidate.isSelected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 17,
                                          candidate.isSelected ? StorageHue::mint : StorageHue::secondary));
    check->setLayout(checkRow);
    connect(check, &QAbstractButton::clicked, this, [this, candidate] { m_state->toggleSelection(candidate); }, Qt::QueuedConnection);
    r->addWidget(check, 0, Qt::AlignVCenter);
    return cleanerParts::plate(QStringLiteral("photoRow"), StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 10}, r);
}

// Fills the space around the card, which refresh handles itself. Progress and the end panel go
// above, where the hidden card leaves no gap; the decision buttons and the counter go below the
// photo they refer to.
void PhotoCleanerView::fillDeck(QVBoxLayout* above, QVBoxLayout* below)
{
    const PhotoPaneData& data = m_state->data();
    if (data.isScanning) {
        above->addWidget(progressLine(QStringLiteral("deckLoading"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Loading photo deck…"))));
    } else if (data.reviewing()) {
        // Decisions wait while a commit runs.
        const bool open = !data.isDeleting;
        auto* buttons = row(16);
        QAbstractButton* trash = wideButton(QStringLiteral("deckTrash"), QStringLiteral("trash.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trash")),
                                            StorageHue::red, open);
        // The argument is the decision: true marks the photo for the Trash, false, used by Keep,
        // leaves it. Marking moves nothing yet; the files wait for the commit button.
        connect(trash, &QAbstractButton::clicked, this, [this] { m_state->recordSwipe(true); }, Qt::QueuedConnection);
        buttons->addWidget(trash, 1);
        // Needs an earlier decision to take back, so it is off at the first photo, and it is off
        // during a commit like its neighbours.
        QAbstractButton* undo = iconButton(QStringLiteral("deckUndo"), QStringLiteral("arrow.uturn.backward"),
                                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Undo")), open && !data.swipeHistory.isEmpty());
        connect(undo, &QAbstractButton::clicked, this, [this] { m_state->undoLastSwipe(); }, Qt::QueuedConnection);
        buttons->addWidget(undo);
        QAbstractButton* keep = wideButton(QStringLiteral("deckKeep"), QStringLiteral("checkmark"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keep")),
                                           StorageHue::green, open);
        connect(keep, &QAbstractButton::clicked, this, [this] { m_state->recordSwipe(false); }, Qt::QueuedConnection);
        buttons->addWidget(keep, 1);
        below->addLayout(buttons);
        auto* counter = new StorageText(data.counterText(), CardStyle::caption2(), StorageHue::secondary);
        counter->setObjectName(QStringLiteral("deckCounter"));
        counter->setAlignment(Qt::AlignCenter);
        below->addWidget(counter);
    } else {
        // Tells two endings apart: a deck with photos has been gone through and gets the green
        // check, while an empty one had nothing to review and gets the orange calendar.
        const bool any = !data.swipeDeck.isEmpty();
        above->addWidget(centredPanel(QStringLiteral("deckEnd"),
                                      any ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("calendar.badge.exclamationmark"),
                                      any ? StorageHue::green : StorageHue::orange, QString(), data.endText()));
    }
    // Stands after the branches, so marked photos can be committed halfway through the deck as
    // well as at its end. With 3 of 20 photos marked, the button already offers to move those 3.
    if (data.swipeTrashedIDs.isEmpty())
        return;
    QAbstractButton* commit = wideButton(QStringLiteral("deckCommit"), QStringLiteral("trash"),
                                         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move %@ Marked Photos to the Trash"),
                                           {QString::number(data.swipeTrashedIDs.size())}),
                                         StorageHue::red, !data.isDeleting);
    connect(commit, &QAbstractButton::clicked, this, [this] { m_state->requestCommitSwipeTrash(); }, Qt::QueuedConnection);
    below->addWidget(commit);
}

// Call it only when statusMessage is set, as refresh does; the optional is dereferenced without a
// check.
QWidget* PhotoCleanerView::makeStatusRow()
{
    const PhotoPaneData& data = m_state->data();
    QString symbol = QStringLiteral("checkmark.circle.fill");
    StorageHue hue = StorageHue::green;
    // A tone that is neither failure nor note keeps the green check. The symbol has three colours
    // but the text two: only a failure turns it orange, and the others stay secondary.
    if (data.statusTone == PhotoMessageTone::failure) {
        symbol = QStringLiteral("exclamationmark.triangle.fill");
        hue = StorageHue::orange;
    } else if (data.statusTone == PhotoMessageTone::note) {
        symbol = QStringLiteral("info.circle");
        hue = StorageHue::secondary;
    }
    auto* r = row(6, QMargins(8, 8, 8, 8));
    // Aligned to the top, so that the symbol stays beside the first line when a long message
    // wraps.
    r->addWidget(new StorageSymbol(symbol, 12, hue), 0, Qt::AlignTop);
    auto* text = new StorageText(*data.statusMessage, CardStyle::caption(),
                                 data.statusTone == PhotoMessageTone::failure ? StorageHue::orange : StorageHue::secondary);
    text->setObjectName(QStringLiteral("statusText"));
    text->setWordWrap(true);
    r->addWidget(text, 1);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("photoStatus"));
    box->setLayout(r);
    return box;
}

} // namespace quorvel
