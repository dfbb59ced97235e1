/*
 * Draws the plug-ins section by rebuilding it whole from a copy of the state's data. The state's
 * changed signal reaches refresh(), which compares the data with the copy last drawn and, on a
 * difference, clears the column and builds header, failure text and list again. Both builders read
 * that copy, m_shown, so it has to be set before they run. Clicks go the other way, as calls on
 * the state, and their effect shows only through the next change it signals.
 */
#include "Quorvel/Cleaner/ExtensionsPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {

// What a row gives the folder of an entry beside its kind.
constexpr int pathWidth = 190;

} // namespace

ExtensionsPane::ExtensionsPane(CleanerTabState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("extensionsPane"));
    m_slot = column(this, 10);
    // No force here: a signal that leaves the data equal to what is drawn rebuilds nothing, so the
    // list keeps its scroll position.
    connect(&m_state.extensions(), &ExtensionsPaneState::changed, this, [this] { refresh(); });
    // Draws the pane once before any signal has come, so the header and its Scan button are there
    // from the start.
    refresh(true);
}

void ExtensionsPane::refresh(bool force)
{
    // An empty m_shown compares unequal to any data, so the skip can only happen once something
    // has been drawn.
    if (!force && m_shown == m_state.extensions().data())
        return;
    // Must come before the builders: makeHeader() and makeList() dereference m_shown without
    // checking it.
    m_shown = m_state.extensions().data();
    clearLayout(m_slot);
    m_slot->addWidget(makeHeader());
    if (m_shown->removalFailure) {
        auto* failure = new StorageText(*m_shown->removalFailure, CardStyle::caption2(), StorageHue::red);
        failure->setObjectName(QStringLiteral("removalFailure"));
        // The text comes from an error, so anything in it that looks like markup is shown as
        // written.
        failure->setTextFormat(Qt::PlainText);
        failure->setWordWrap(true);
        m_slot->addWidget(failure);
    }
    // Null means there is nothing to say yet, which is the case until a scan has succeeded; the
    // header then stands alone.
    if (QWidget* below = makeList())
        m_slot->addWidget(below);
    // Takes the height left over, so the cards stay at the top instead of spreading out.
    m_slot->addStretch(1);
}

QWidget* ExtensionsPane::makeHeader()
{
    // A reference into m_shown, which the next refresh() overwrites; a click handler must not
    // capture it.
    const CleanerExtensionsData& data = *m_shown;
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("extensionsHeader"));
    auto* c = column(card, 10, QMargins(12, 12, 12, 12));
    auto* summary = row(14);
    auto* ring = new CleanerRing(48, 5, QStringLiteral("puzzlepiece.extension.fill"), StorageHue::purple);
    // Seven entries give 0.35 and twenty give 1.0; the cap keeps a longer list from asking for
    // more than a full ring.
    const double fraction = std::min(1.0, double(data.extensionsList.size()) / 20.0);
    // During a scan the ring gets a fixed 0.75, whatever the number of entries already known,
    // since that number may be about to change.
    ring->setFigures(data.isScanningExtensions ? CleanerRingFigures{0.75, true} : CleanerRingFigures{fraction, false});
    summary->addWidget(ring);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // The choice hangs on a finished scan, not on the list: a scan that finds none reads "0
    // Plug-ins", while a failed first scan keeps the general title.
    auto* headline = new StorageText(data.hasScannedExtensions
                                         ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Plug-ins"), {QString::number(data.extensionsList.size())})
                                         : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Plug-ins & Thumbnailers")),
                                     CardStyle::subheadline(QFont::Bold), StorageHue::primary);
    headline->setObjectName(QStringLiteral("extensionsHeadline"));
    texts->addWidget(headline);
    auto* subline = new StorageText(data.hasScannedExtensions
                                        ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Thumbnailers, VST, VST3, LV2 and CLAP plug-ins"))
                                        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Inspect the plug-ins installed for you and for the system")),
                                    CardStyle::caption2(), StorageHue::secondary);
    subline->setWordWrap(true);
    texts->addWidget(subline);
    summary->addLayout(texts, 1);
    summary->addWidget(new SectionInfoButton(CleanerSection::extensions), 0, Qt::AlignVCenter);
    c->addLayout(summary);

    const bool scanning = data.isScanningExtensions;
    auto* scan = button(QStringLiteral("scanExtensions"), QStringLiteral("magnifyingglass"),
                        scanning ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning\u2026"))
                                 : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Plugins")),
                        false, StorageHue::purple, !scanning, scanning);
    // Queued because scanExtensions() sets its busy flag at once, and that change makes refresh()
    // clear the layout holding this very button. The call therefore waits until the button's own
    // click handling has returned.
    connect(scan, &QAbstractButton::clicked, this, [this] { m_state.extensions().scanExtensions(); }, Qt::QueuedConnection);
    c->addWidget(scan);
    return card;
}

QWidget* ExtensionsPane::makeList()
{
    const CleanerExtensionsData& data = *m_shown;
    // An empty list has two meanings: before a successful scan nothing is drawn, after one the
    // pane says outright that none were found.
    if (data.extensionsList.isEmpty()) {
        if (!data.hasScannedExtensions)
            return nullptr;
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
        plate->setObjectName(QStringLiteral("noExtensions"));
        auto* r = row(6, QMargins(12, 12, 12, 12));
        r->addStretch(1);
        r->addWidget(new StorageSymbol(QStringLiteral("checkmark.circle.fill"), 12, StorageHue::green), 0, Qt::AlignVCenter);
        r->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No plug-ins or thumbnailers found")), CardStyle::caption(),
                                     StorageHue::secondary));
        r->addStretch(1);
        plate->setLayout(r);
        return plate;
    }
    const QString home = m_state.services().homeFolder;
    auto* list = new QWidget;
    auto* rows = column(list, 6);
    for (const SystemExtensionEntry& entry : data.extensionsList) {
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
        plate->setObjectName(QStringLiteral("extensionRow"));
        plate->setProperty("entryId", entry.id);
        auto* r = row(8, QMargins(7, 7, 7, 7));
        auto* symbol = new StorageSymbol(icon(entry.type), 11, StorageHue::purple);
        // One width for all symbols, so the names line up down the list.
        symbol->setFixedWidth(16);
        r->addWidget(symbol, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* name = new StorageText(entry.name, CardStyle::caption(QFont::DemiBold), StorageHue::primary);
        name->setObjectName(QStringLiteral("extensionName"));
        name->setTextFormat(Qt::PlainText);
        // With the Ignored policy the layout disregards the text's natural width, so a long name
        // cannot push the size and the Trash button out of the row.
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        name->setMinimumWidth(1);
        texts->addWidget(name);
        // A long folder is shortened in its middle, so its kind and its file name stay in sight.
        const QString folder = QFontMetrics(paneFont(8.5)).elidedText(entry.displayPath(home), Qt::ElideMiddle, pathWidth);
        auto* detail = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ \u00b7 %@"), {localizedTitle(entry.type), folder}),
                                       paneFont(8.5), StorageHue::secondary);
        detail->setObjectName(QStringLiteral("extensionDetail"));
        detail->setTextFormat(Qt::PlainText);
        // The whole folder is in the tooltip.
        detail->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        detail->setMinimumWidth(1);
        detail->setToolTip(entry.id);
        texts->addWidget(detail);
        r->addLayout(texts, 1);
        // A size of zero gets no label at all rather than a figure of zero bytes.
        if (entry.sizeBytes != 0) {
            QFont digits = paneFont(9.5, QFont::DemiBold);
            digits.setStyleHint(QFont::Monospace);
            auto* size = new StorageText(Format::bytes(entry.sizeBytes), digits, StorageHue::secondary);
            size->setObjectName(QStringLiteral("extensionSize"));
            r->addWidget(size, 0, Qt::AlignVCenter);
        }
        // A plug-in of the system belongs to its package: there is nothing to press.
        if (!entry.isSystemProvided) {
            // The handler below captures its own copy of entry: the click is queued, and by the
            // time it runs a refresh may have replaced the list this loop's reference points into.
            auto* trash = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 6});
            trash->setObjectName(QStringLiteral("trashExtension"));
            // The button shows only a symbol, so its name for assistive tools, reused as the
            // tooltip, has to say which plug-in it moves.
            trash->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move %@ to the Trash"), {entry.name}));
            trash->setToolTip(trash->accessibleName());
            auto* t = row(0, QMargins(4, 4, 4, 4));
            t->addWidget(new StorageSymbol(QStringLiteral("trash"), 10, StorageHue::red));
            trash->setLayout(t);
            // Asks first: after this click is done.
            connect(trash, &QAbstractButton::clicked, this, [this, entry] { m_state.extensions().requestExtensionRemoval(entry); },
                    Qt::QueuedConnection);
            r->addWidget(trash, 0, Qt::AlignVCenter);
        }
        plate->setLayout(r);
        rows->addWidget(plate);
    }
    auto* scroll = new CardScrollArea;
    scroll->setObjectName(QStringLiteral("extensionList"));
    scroll->setWidget(list);
    // The list follows the viewport's width; with the horizontal bar switched off, a wider list
    // would have its right edge, the Trash buttons, out of reach.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    list->setAutoFillBackground(false);
    scroll->setMaximumHeight(listMaximumHeight);
    // Read after the rows are in, since the hint depends on them. Rows needing 90 give a minimum
    // of 90; rows needing 700 give 220, equal to the maximum, and the rest scrolls.
    scroll->setMinimumHeight(std::min(listMaximumHeight, list->sizeHint().height()));
    return scroll;
}

} // namespace quorvel
