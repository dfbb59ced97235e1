/*
 * Draws the guard section from the state object's data and sends button clicks back to that same
 * object. The constructor makes one column, connects to the state's changed signal and draws once;
 * after that each signal runs refresh, which compares the data with the copy it last drew and
 * rebuilds both cards only when something the pane shows is different. The two card builders read
 * that copy, not the live state, so it has to be stored before they run. Clicks are delivered
 * queued, because the action behind a click can lead to a rebuild that removes the button it came
 * from.
 */
#include "Quorvel/Cleaner/XcodeGuardPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Cleaner/XcodeGuardPaneState.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcCleanerTab)

namespace quorvel {

using namespace cleanerParts;

namespace {
// Upper limit for the height of the process list; a longer list scrolls inside its card instead of
// stretching the pane.
constexpr int guardListMaximumHeight = 130;
}

XcodeGuardPane::XcodeGuardPane(XcodeGuardPaneState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("xcodeGuardPane"));
    m_slot = column(this, 10);
    connect(&m_state, &XcodeGuardPaneState::changed, this, [this] { refresh(); });
    // refresh fills m_slot, so the column has to exist by this point.
    refresh(true);
}

QString XcodeGuardPane::memoryText(quint64 bytes)
{
    return bytes == 0 ? QStringLiteral("\u2014") : Format::bytes(bytes);
}

void XcodeGuardPane::refresh(bool force)
{
    const CleanerGuardData& data = m_state.data();
    // The feedback line is the tab's; the pane redraws for the rest.
    CleanerGuardData drawn = data;
    // With the message blanked, a change of the message alone compares equal and the rows stay as
    // they are. It also means m_shown never carries a message, so the card builders can't read one
    // from it.
    drawn.xcodeFeedbackMessage.reset();
    if (!force && m_shown == drawn)
        return;
    // Stored before the cards are built, since both builders dereference m_shown, which is empty
    // until the first draw.
    m_shown = drawn;
    clearLayout(m_slot);
    m_slot->addWidget(makeSummary());
    m_slot->addWidget(makeProcesses());
    m_slot->addStretch(1);
}

QWidget* XcodeGuardPane::makeSummary()
{
    const CleanerGuardData& data = *m_shown;
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("guardSummary"));
    auto* c = column(card, 10, QMargins(12, 12, 12, 12));
    auto* header = row(12);
    auto* icon = new StoragePlate(StoragePlateLook{StorageHue::blue, 0.15, std::nullopt, 0, -1});
    icon->setFixedSize(44, 44);
    auto* iconRow = row(0);
    iconRow->addWidget(new StorageSymbol(QStringLiteral("hammer.circle.fill"), 20, StorageHue::blue), 0, Qt::AlignCenter);
    icon->setLayout(iconRow);
    header->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Sums with saturatingAdd because plain quint64 addition wraps round on overflow. A size that
    // could not be read is zero and adds nothing: rows of 200, 0 and 300 bytes give 500, while the
    // count in the title is still 3.
    quint64 memory = 0;
    for (const XcodeToolProcess& process : data.xcodeProcesses)
        memory = saturatingAdd(memory, process.memoryBytes);
    // The count appears only once a scan has finished. Before that the list is empty because
    // nothing was looked for, and a title with 0 tools would claim a result.
    const QString title = data.hasScannedXcode
        ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Active Tools \u2022 %@"),
                  {QString::number(data.xcodeProcesses.size()), Format::bytes(memory)})
        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Compiler & Indexer Guard"));
    auto* headline = new StorageText(title, CardStyle::subheadline(QFont::Bold), StorageHue::primary);
    headline->setObjectName(QStringLiteral("guardTitle"));
    texts->addWidget(headline);
    // No simulator tool exists on Linux: nothing was looked for, so no count is shown.
    auto* subline = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Simulators are not available on Linux")),
                                    CardStyle::caption2(), StorageHue::secondary);
    subline->setObjectName(QStringLiteral("guardSubtitle"));
    texts->addWidget(subline);
    header->addLayout(texts, 1);
    header->addWidget(new SectionInfoButton(CleanerSection::xcodeGuard), 0, Qt::AlignVCenter);
    c->addLayout(header);

    const bool scanning = data.isScanningXcode;
    auto* refresh = button(QStringLiteral("refreshGuard"), QStringLiteral("arrow.clockwise"),
                           scanning ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning\u2026"))
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Refresh")),
                           false, StorageHue::blue, !scanning, scanning);
    // Queued because refreshXcodeGuard raises the scanning flag at once, and the changed signal
    // then rebuilds this card while a direct click would still be inside the button's own handler.
    connect(refresh, &QAbstractButton::clicked, this, [this] { m_state.refreshXcodeGuard(); }, Qt::QueuedConnection);
    c->addWidget(refresh);
    return card;
}

// Builds the heading with the count, then either a single line for an empty list or the scrolling
// rows. Reads m_shown, so it may run only after refresh has stored the data.
QWidget* XcodeGuardPane::makeProcesses()
{
    const QList<XcodeToolProcess>& processes = m_shown->xcodeProcesses;
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 10});
    card->setObjectName(QStringLiteral("guardProcesses"));
    auto* c = column(card, 6, QMargins(10, 10, 10, 10));
    auto* head = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "COMPILER & LANGUAGE SERVER PROCESSES (%@)"),
                                         {QString::number(processes.size())}),
                                 paneFont(9.5, QFont::Bold, 0.5), StorageHue::secondary);
    c->addWidget(head);
    if (processes.isEmpty()) {
        auto* none = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No compiler or language server is running")),
                                     CardStyle::caption2(), StorageHue::secondary);
        none->setObjectName(QStringLiteral("noToolProcesses"));
        none->setContentsMargins(0, 4, 0, 4);
        c->addWidget(none);
        return card;
    }
    auto* list = new QWidget;
    auto* rows = column(list, 5);
    for (const XcodeToolProcess& process : processes) {
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 7});
        plate->setObjectName(QStringLiteral("toolRow-%1").arg(process.pid));
        auto* r = row(8, QMargins(8, 5, 8, 5));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* nameLine = row(5);
        nameLine->addWidget(new StorageText(process.name, CardStyle::caption2(QFont::DemiBold), StorageHue::primary));
        // The simctl text replaces "High RAM" and depends on isRunaway too: a simctl process that
        // is not a runaway gets no badge here. The frozen badge below is independent, so a stopped
        // runaway shows two.
        if (process.isRunaway) {
            QWidget* b = badge(process.isSimctl() ? QStringLiteral("simctl") : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "High RAM")),
                               StorageHue::orange, 0.15);
            b->setObjectName(QStringLiteral("runawayBadge"));
            nameLine->addWidget(b, 0, Qt::AlignVCenter);
        }
        if (process.isStopped) {
            QWidget* b = badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Frozen")), StorageHue::cyan, 0.15);
            b->setObjectName(QStringLiteral("frozenBadge"));
            nameLine->addWidget(b, 0, Qt::AlignVCenter);
        }
        nameLine->addStretch(1);
        texts->addLayout(nameLine);
        QFont mono = paneFont(9);
        mono.setStyleHint(QFont::Monospace);
        mono.setFamily(QStringLiteral("monospace"));
        auto* detail = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "pid %@ \u00b7 %@"),
                                               {QString::number(process.pid), memoryText(process.memoryBytes)}),
                                       mono, StorageHue::secondary);
        detail->setObjectName(QStringLiteral("toolDetail"));
        texts->addWidget(detail);
        r->addLayout(texts, 1);

        // Icon and label follow isStopped, the same field toggleFreeze reads to choose the
        // direction, so the button does what it says.
        auto* freeze = button(QStringLiteral("freezeTool"), process.isStopped ? QStringLiteral("play.fill") : QStringLiteral("pause.fill"),
                              process.isStopped ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resume"))
                                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Freeze")),
                              false, StorageHue::cyan, true, false);
        // The process is captured by value: the list it comes from is overwritten by the next
        // redraw, and a queued call may run after that.
        connect(freeze, &QAbstractButton::clicked, this, [this, process] { m_state.toggleFreeze(process); }, Qt::QueuedConnection);
        // Which row a press landed on, for a reader of the log.
        connect(freeze, &QAbstractButton::pressed, this, [process] {
            qCDebug(lcCleanerTab).noquote() << QStringLiteral("pressed the %1 button of pid %2")
                                                   .arg(QLatin1String(process.isStopped ? "resume" : "freeze"))
                                                   .arg(process.pid);
        });
        r->addWidget(freeze, 0, Qt::AlignVCenter);
        auto* end = button(QStringLiteral("endTool"), QStringLiteral("xmark.circle.fill"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "End")),
                           true, StorageHue::red, true, false);
        // Asks first: after this click is done.
        connect(end, &QAbstractButton::clicked, this, [this, process] { m_state.requestTerminateToolProcess(process); },
                Qt::QueuedConnection);
        // pressed fires as the button goes down, so this line is logged even when the release
        // lands elsewhere and no click follows.
        connect(end, &QAbstractButton::pressed, this, [process] {
            qCDebug(lcCleanerTab).noquote() << QStringLiteral("pressed the end button of pid %1").arg(process.pid);
        });
        r->addWidget(end, 0, Qt::AlignVCenter);
        plate->setLayout(r);
        rows->addWidget(plate);
    }
    // Height the list is given beyond its rows goes below them, not into them.
    rows->addStretch(1);
    auto* scroll = new CardScrollArea;
    scroll->setObjectName(QStringLiteral("toolList"));
    scroll->setWidget(list);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, because QScrollArea switches the widget's autoFillBackground on
    // there; set earlier, it would be undone and the list would paint over the card.
    list->setAutoFillBackground(false);
    scroll->setMaximumHeight(guardListMaximumHeight);
    // Read after the rows are added, since the size hint depends on them. Rows needing 90 give a
    // minimum of 90, so a short list is never squeezed; rows needing 400 give 130, equal to the
    // maximum, so the height is fixed and the rest scrolls.
    scroll->setMinimumHeight(std::min(guardListMaximumHeight, list->sizeHint().height()));
    c->addWidget(scroll);
    return card;
}

} // namespace quorvel
