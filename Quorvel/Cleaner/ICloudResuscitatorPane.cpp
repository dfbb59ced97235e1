/*
 * Draws the state of the iCloud sync engine as a column of header card, daemon chips and tracked
 * items, and passes button clicks back to the engine. The pane keeps no copy of that state: each
 * of four engine signals leads to refresh(), which empties the column and builds its widgets again
 * from the engine's current values. A click therefore shows its effect only once the engine
 * signals a change. Because a rebuild replaces the buttons too, the clicks that start engine work
 * are delivered through queued connections.
 */
#include "Quorvel/Cleaner/ICloudResuscitatorPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Parts/CardStyle.h"

#include "QuorvelKit/Cleaner/ICloudSyncResuscitatorEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

ICloudResuscitatorPane::ICloudResuscitatorPane(ICloudSyncResuscitatorEngine& engine, std::function<void()> openInspector, QString home,
                                               QWidget* parent)
    : QWidget(parent), m_engine(engine), m_openInspector(std::move(openInspector)), m_home(std::move(home))
{
    setObjectName(QStringLiteral("iCloudResuscitatorPane"));
    m_slot = column(this, 10);
    // The four signals share one signature, which lets a single list hold their member pointers.
    // One engine operation may fire several of them, and each causes a full rebuild.
    for (auto signal : {&ICloudSyncResuscitatorEngine::statusChanged, &ICloudSyncResuscitatorEngine::itemsChanged,
                        &ICloudSyncResuscitatorEngine::isScanningChanged, &ICloudSyncResuscitatorEngine::isResuscitatingChanged})
        connect(&m_engine, signal, this, &ICloudResuscitatorPane::refresh);
    // Draws the first state; without this the pane would stay empty until the engine's first
    // signal.
    refresh();
}

// Rebuilds everything rather than updating widgets in place, so no pointer to a child may be kept
// across calls. The list is left out when the drive is unavailable or nothing is tracked, and the
// stretch at the end holds the rest at the top.
void ICloudResuscitatorPane::refresh()
{
    clearLayout(m_slot);
    m_slot->addWidget(makeHeader());
    m_slot->addWidget(makeDaemonRow());
    if (m_engine.status().isAvailable && !m_engine.items().isEmpty())
        m_slot->addWidget(makeList());
    m_slot->addStretch(1);
}

QWidget* ICloudResuscitatorPane::makeHeader()
{
    const iCloudSync::PaneHeader h = iCloudSync::paneHeader(m_engine.status(), m_engine.isScanning());
    // Availability is tested before stuck, so a missing drive gives the secondary hue whatever the
    // queue says; red needs a drive that is present and stuck.
    const StorageHue tint = !h.available ? StorageHue::secondary : (h.stuck ? StorageHue::red : StorageHue::blue);
    // Filled in by summaryCard(); the button row is added to this layout further down.
    QVBoxLayout* body = nullptr;
    QWidget* card = summaryCard(QStringLiteral("iCloudHeader"), QStringLiteral("icloud.and.arrow.up.fill"), tint,
                                CleanerRingFigures{h.ringFraction, h.ringSpins}, h.title, h.summary,
                                SummaryCardLook{54, 6, 16, 12, CleanerSection::iCloudResuscitator}, body);
    // The card's texts are reached by object name, so a rename in summaryCard() would silently
    // skip this wrapping and the hiding of an empty summary below.
    if (auto* headline = card->findChild<StorageText*>(QStringLiteral("headline")))
        headline->setWordWrap(true);
    if (auto* subline = card->findChild<StorageText*>(QStringLiteral("subline")))
        subline->setVisible(!h.summary.isEmpty());
    const bool scanning = m_engine.isScanning();
    const bool resuscitating = m_engine.isResuscitating();
    auto* buttons = row(8);
    // Scan is disabled during a scan and during a resuscitation, while the restart button further
    // down is disabled only by a resuscitation. During a scan the restart can therefore still be
    // pressed.
    auto* scan = button(QStringLiteral("scanQueue"), QStringLiteral("magnifyingglass"),
                        scanning ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning…")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Queue")),
                        false, StorageHue::blue, h.available && !scanning && !resuscitating, scanning);
    // Queued, so the engine is called after the button has finished handling its click. A direct
    // call could make the engine signal a change, and refresh() would clear away the button that
    // is still sending.
    connect(scan, &QAbstractButton::clicked, this, [this] { m_engine.scanSyncQueue(); }, Qt::QueuedConnection);
    buttons->addWidget(scan, 1);
    auto* restart = button(QStringLiteral("forceResuscitate"), QStringLiteral("bolt.heart.fill"),
                           resuscitating ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resuscitating…"))
                                         : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Force Resuscitate")),
                           h.available, StorageHue::blue, h.available && !resuscitating, false);
    // The pane shows no outcome: the engine's new status shows what changed.
    connect(restart, &QAbstractButton::clicked, this, [this] { m_engine.resuscitateICloudSync(); }, Qt::QueuedConnection);
    buttons->addWidget(restart, 1);
    body->addLayout(buttons);
    return card;
}

QWidget* ICloudResuscitatorPane::makeDaemonRow()
{
    const ICloudSyncStatus& status = m_engine.status();
    auto* rowWidget = new QWidget;
    rowWidget->setObjectName(QStringLiteral("daemonRow"));
    auto* r = row(8);
    r->setContentsMargins(0, 0, 0, 0);
    // Without the drive there are no daemons: no 0.0 % chips.
    if (status.isAvailable) {
        // The dot's hue and the text come from the same CPU reading, so the two can't disagree
        // within one chip.
        const auto chip = [](const char* objectName, const QString& daemon, double cpu) {
            auto* plate = new StoragePlate(StoragePlateLook{StorageHue::white, 0.06, std::nullopt, 0, 6});
            plate->setObjectName(QLatin1String(objectName));
            auto* c = row(6, QMargins(8, 5, 8, 5));
            c->addWidget(new StorageDot(6, iCloudSync::chipHue(cpu)), 0, Qt::AlignVCenter);
            c->addWidget(new StorageText(iCloudSync::chipText(daemon, cpu), CardStyle::caption2(QFont::Medium), StorageHue::primary));
            plate->setLayout(c);
            return plate;
        };
        r->addWidget(chip("birdChip", QStringLiteral("bird"), status.birdCPUPercentage));
        r->addWidget(chip("clouddChip", QStringLiteral("cloudd"), status.clouddCPUPercentage));
    }
    r->addStretch(1);
    // An empty function means no link at all. Testing it here also protects the click handler,
    // since calling an empty std::function throws.
    if (m_openInspector) {
        auto* open = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 6});
        open->setObjectName(QStringLiteral("openInspector"));
        const QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open Inspector Sheet"));
        open->setAccessibleName(text);
        auto* c = row(4, QMargins(4, 4, 4, 4));
        c->addWidget(new StorageText(text, CardStyle::caption2(QFont::DemiBold), StorageHue::blue));
        c->addWidget(new StorageSymbol(QStringLiteral("arrow.up.right"), 9, StorageHue::blue), 0, Qt::AlignVCenter);
        open->setLayout(c);
        // Queued like the header's buttons, so the callback runs after the click is over and may
        // change this pane.
        connect(open, &QAbstractButton::clicked, this, [this] { m_openInspector(); }, Qt::QueuedConnection);
        r->addWidget(open);
    }
    rowWidget->setLayout(r);
    return rowWidget;
}

QWidget* ICloudResuscitatorPane::makeList()
{
    // A reference into the engine's own list, used only while the rows are built.
    const QList<ICloudSyncItem>& items = m_engine.items();
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("trackedItems"));
    auto* c = column(list, 6);
    // Counts everything tracked, not the rows drawn: if 20 items are tracked and paneRowLimit is
    // lower, the caption still says 20.
    c->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "TRACKED ICLOUD QUEUE ITEMS (%@)"), {QString::number(items.size())}),
                                 paneFont(9.5, QFont::Bold, 0.5), StorageHue::secondary));
    // The explicit qsizetype gives std::min one type for both the list's size and the limit; a
    // list shorter than the limit is shown whole.
    for (qsizetype i = 0; i < std::min<qsizetype>(items.size(), iCloudSync::paneRowLimit); ++i) {
        const ICloudSyncItem& item = items.at(i);
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::white, 0.06, std::nullopt, 0, 6});
        plate->setObjectName(QStringLiteral("trackedRow"));
        auto* r = row(8, QMargins(10, 6, 10, 6));
        auto* symbol = new StorageSymbol(item.state.icon(), 11, iCloudSync::stateHue(item.state));
        // A fixed width keeps the names of all rows aligned, however wide each state's symbol is.
        symbol->setFixedWidth(16);
        r->addWidget(symbol, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(new StorageElidedText(item.displayName, paneFont(11.5, QFont::Medium), StorageHue::primary));
        texts->addWidget(new StorageElidedText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ • %@ • %@"),
                                                       {item.containerName, item.formattedSize(), item.relativePath(m_home)}),
                                               paneFont(9.5), StorageHue::secondary));
        r->addLayout(texts, 1);
        auto* reveal = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 4});
        reveal->setObjectName(QStringLiteral("revealButton"));
        reveal->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reveal in File Manager")));
        // The button holds just a symbol, so a screen reader needs the tooltip's text as its name.
        reveal->setAccessibleName(reveal->toolTip());
        auto* rr = row(0, QMargins(3, 3, 3, 3));
        rr->addWidget(new StorageSymbol(QStringLiteral("arrow.up.right.square"), 11, StorageHue::primary));
        reveal->setLayout(rr);
        // Captures the item by value, since the engine's list may have changed by the time of the
        // click and a reference or row number could then point elsewhere.
        connect(reveal, &QAbstractButton::clicked, this, [this, item] { m_engine.revealInFinder(item); });
        r->addWidget(reveal, 0, Qt::AlignVCenter);
        plate->setLayout(r);
        c->addWidget(plate);
    }
    return list;
}

} // namespace quorvel
