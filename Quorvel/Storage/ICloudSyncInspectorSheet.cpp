/*
 * Builds the window that shows the state of iCloud sync on this computer and passes the user's
 * actions to an ICloudSyncResuscitatorEngine. The constructor lays out a fixed frame with empty
 * slots, and refresh() fills them from the engine's current state, the filter, the search text and
 * the toast. The engine's change signals, typing in the search field, a new filter and a toast
 * that comes or goes lead back to refresh(), so the view keeps no copy of the engine's data.
 * Actions go the other way, mostly through queued connections, because refresh() replaces the
 * widgets they come from. Toast times are measured on the one clock behind nowMs().
 */
#include "Quorvel/Storage/ICloudSyncInspectorSheet.h"

#include "Quorvel/Parts/CardScrollArea.h"
#include "Quorvel/Parts/CardStyle.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Cleaner/ICloudSyncResuscitatorEngine.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QElapsedTimer>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QVBoxLayout>

// Only declared here; linking needs one Q_LOGGING_CATEGORY definition of the same name, outside
// namespace quorvel.
Q_DECLARE_LOGGING_CATEGORY(lcStorageWindows)

namespace quorvel {
namespace {

// Holds a place in the column for content that comes and goes. The slot is cleared and refilled
// without touching its neighbours, and while it is empty it takes no height, since the outer
// column has no spacing either.
QVBoxLayout* inspectorSlot(QVBoxLayout* column)
{
    auto* slot = storageColumn(0);
    column->addLayout(slot);
    return slot;
}

// The button shows a symbol and no text, so the help string serves both as its tooltip and as the
// name a screen reader speaks. The 3 point margins widen the area that takes the click beyond the
// symbol itself. The caller places the button in a layout, which gives it its parent.
StoragePlateButton* inspectorSymbolButton(const QString& objectName, const QString& symbol, double size, StorageHue hue, const QString& help)
{
    auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0, std::nullopt, 0, 4});
    button->setObjectName(objectName);
    button->setToolTip(help);
    button->setAccessibleName(help);
    auto* row = storageRow(0, QMargins(3, 3, 3, 3));
    row->addWidget(new StorageSymbol(symbol, size, hue), 0, Qt::AlignCenter);
    button->setLayout(row);
    return button;
}

} // namespace

// Creates what lasts as long as the sheet and leaves the changing parts as empty slots. The engine
// is kept by reference, so it has to outlive the sheet's use of it. refresh() uses the picker, the
// search field, both action buttons and the slots without checking them for null, so it may run
// only once all of them exist.
ICloudSyncInspectorSheet::ICloudSyncInspectorSheet(ICloudSyncResuscitatorEngine& engine, Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_engine(engine), m_deps(std::move(dependencies))
{
    setObjectName(QStringLiteral("iCloudSyncInspectorSheet"));
    setMinimumSize(420, 420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // 1. The header: symbol, title with the queue badge, subtitle, close.
    auto* header = storageRow(10, QMargins(16, 12, 12, 12));
    auto* mark = new StoragePlate(StoragePlateLook{StorageHue::blue, 0.18, std::nullopt, 0, 10});
    mark->setFixedSize(36, 36);
    auto* markRow = storageRow(0);
    markRow->addWidget(new StorageSymbol(QStringLiteral("icloud.and.arrow.up.fill"), 17, StorageHue::blue), 0, Qt::AlignCenter);
    mark->setLayout(markRow);
    header->addWidget(mark, 0, Qt::AlignTop);
    auto* titles = storageColumn(3);
    auto* titleRow = storageRow(8);
    auto* title = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "iCloud Sync Resuscitator & Queue Inspector")),
                                  CardStyle::body(QFont::Bold), StorageHue::primary);
    title->setWordWrap(true);
    titleRow->addWidget(title, 1);
    m_badgeSlot = storageColumn(0);
    titleRow->addLayout(m_badgeSlot);
    titles->addLayout(titleRow);
    auto* subtitle = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Diagnose stuck cloud uploads, identify offending file paths, "
                                                                     "and unwedge daemons without signing out.")),
                                     CardStyle::caption(), StorageHue::secondary);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    StoragePlateButton* close = inspectorSymbolButton(QStringLiteral("closeButton"), QStringLiteral("xmark.circle.fill"), 18,
                                             StorageHue::secondary, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    // Queued, so that the handler runs after the button has finished its click: the close callback
    // may then delete the sheet, and the button with it. With the sheet as context the call is
    // dropped if the sheet is already gone. Without a callback the click does nothing.
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_deps.close)
            m_deps.close();
    }, Qt::QueuedConnection);
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(new Divider(ink::primary(), 0.3));

    // 2. and 3. The daemons with the counters, and the outcome banner.
    m_stripSlot = inspectorSlot(column);
    m_bannerSlot = inspectorSlot(column);

    // 4. The controls: the filter and Scan Queue, the search under them.
    auto* controls = storageColumn(8, QMargins(16, 9, 16, 9));
    auto* pickRow = storageRow(10);
    // The segments follow the order of iCloudSync::filters(), and the index the picker reports is
    // looked up in that same list. Both sides must go on using the same list, or a segment would
    // pick another filter than its label says.
    QStringList labels;
    for (SyncFilter f : iCloudSync::filters())
        labels.append(iCloudSync::filterLabel(f));
    m_picker = new SegmentedPicker(labels);
    m_picker->setObjectName(QStringLiteral("filterPicker"));
    m_picker->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Filter")));
    // As wide as its labels need: at the desktop's font sizes 320 points cut them short.
    m_picker->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Selected before the connection below is made, so that nothing the picker emits here can
    // reach setFilter() and refresh() while the scan button and the search field don't exist yet.
    m_picker->setSelectedIndex(0);
    // An index outside the list, such as -1, gives SyncFilter::all instead of reading past its
    // end.
    connect(m_picker, &SegmentedPicker::picked, this, [this](int index) { setFilter(iCloudSync::filters().value(index, SyncFilter::all)); });
    pickRow->addWidget(m_picker);
    pickRow->addStretch(1);
    m_scan = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.1, std::nullopt, 0, 6});
    m_scan->setObjectName(QStringLiteral("scanQueueButton"));
    // The layout is set empty here because refresh() clears and refills it with a spinner or an
    // arrow and the label; it takes the layout for granted.
    m_scan->setLayout(storageRow(5, QMargins(9, 5, 9, 5)));
    // Queued because a scan can make the engine emit changes that lead to refresh(), which
    // replaces the contents of this very button; the click is over by then.
    connect(m_scan, &QAbstractButton::clicked, this, [this] { m_engine.scanSyncQueue(); }, Qt::QueuedConnection);
    pickRow->addWidget(m_scan, 0, Qt::AlignVCenter);
    controls->addLayout(pickRow);
    auto* field = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 6});
    auto* fieldRow = storageRow(6, QMargins(8, 4, 6, 4));
    fieldRow->addWidget(new StorageSymbol(QStringLiteral("magnifyingglass"), 11, StorageHue::secondary), 0, Qt::AlignVCenter);
    m_search = new StorageSearchField(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search file name or path…")));
    m_search->setObjectName(QStringLiteral("syncSearch"));
    fieldRow->addWidget(m_search, 1);
    m_clearSearch = inspectorSymbolButton(QStringLiteral("clearSearch"), QStringLiteral("xmark.circle.fill"), 11, StorageHue::secondary,
                                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear")));
    // A direct call is enough: clearing the text emits textChanged, and the refresh() that follows
    // hides this button but doesn't replace it.
    connect(m_clearSearch, &QAbstractButton::clicked, this, [this] { m_search->clear(); });
    fieldRow->addWidget(m_clearSearch, 0, Qt::AlignVCenter);
    field->setLayout(fieldRow);
    controls->addWidget(field);
    // Each edit filters the items again. The field itself belongs to the fixed frame and is not
    // rebuilt, so the focus and the cursor stay where they are while the user types.
    connect(m_search, &QLineEdit::textChanged, this, [this] { refresh(); });
    column->addLayout(controls);
    column->addWidget(new Divider(ink::primary(), 0.2));

    // 5. The item area, filling what is left.
    m_itemsSlot = storageColumn(0);
    // The only stretch in the outer column, so extra height goes to the items and the bands above
    // and below keep theirs.
    column->addLayout(m_itemsSlot, 1);

    // 6. The footer: the summary and the restart.
    column->addWidget(new Divider(ink::primary(), 0.3));
    StoragePlate* footer = storageBand(StorageHue::veil, 0.14);
    auto* footerRow = storageRow(10, QMargins(16, 10, 16, 10));
    m_footerSlot = storageColumn(2);
    footerRow->addLayout(m_footerSlot, 1);
    // Given an empty layout below, like the scan button. The look set here is the armed one;
    // refresh() sets it again each time, depending on whether the drive is available.
    m_resuscitate = new StoragePlateButton(StoragePlateLook{StorageHue::blue, 1, std::nullopt, 0, 8});
    m_resuscitate->setObjectName(QStringLiteral("resuscitateButton"));
    m_resuscitate->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Restarts the sync daemons and unblocks file queues without signing out")));
    m_resuscitate->setLayout(storageRow(6, QMargins(12, 7, 12, 7)));
    // The engine keeps its result as lastResult, which the banner shows.
    connect(m_resuscitate, &QAbstractButton::clicked, this, [this] { m_engine.resuscitateICloudSync(); }, Qt::QueuedConnection);
    footerRow->addWidget(m_resuscitate, 0, Qt::AlignVCenter);
    footer->setLayout(footerRow);
    column->addWidget(footer);

    m_toastTimer.setSingleShot(true);
    // The timer is armed again even when nothing changed: Qt's default coarse timers may fire a
    // little early, and a toast that is not yet due would otherwise stay up with no timer left to
    // clear it. With no toast left, scheduleToastClearing() just stops the timer.
    connect(&m_toastTimer, &QTimer::timeout, this, [this] {
        if (m_toast.advance(nowMs()))
            refresh();
        scheduleToastClearing();
    });
    // The list compiles only while these signals share one signature. Each is handled on its own,
    // so one engine action may run refresh() several times in a row; refresh() must therefore give
    // the same picture however often it is called.
    for (auto signal : {&ICloudSyncResuscitatorEngine::statusChanged, &ICloudSyncResuscitatorEngine::itemsChanged,
                        &ICloudSyncResuscitatorEngine::isScanningChanged, &ICloudSyncResuscitatorEngine::isResuscitatingChanged,
                        &ICloudSyncResuscitatorEngine::lastResultChanged})
        connect(&m_engine, signal, this, &ICloudSyncInspectorSheet::refresh);
    // The first fill, with what the engine already knows; the scan that follows the first show
    // brings newer data.
    refresh();
}

// Qt also sends a show event when a hidden window is shown again or a minimised one is restored.
// The flag is not reset here, so those events start no further scan for the same sheet object.
void ICloudSyncInspectorSheet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    qCDebug(lcStorageWindows).noquote() << "sync inspector shown:"
                                       << (m_engine.status().isAvailable ? QStringLiteral("queue") : m_engine.unavailableText());
    if (m_scannedOnOpen)
        return;
    // Set before the scan is posted, so that a second show event arriving before the event loop
    // gets to the timer doesn't post another one.
    m_scannedOnOpen = true;
    // One scan per opening, after it has come up; the engine ignores it while one runs.
    QTimer::singleShot(0, this, [this] { m_engine.scanSyncQueue(); });
}

// Milliseconds on a clock that only runs forward, so a change of the system time neither shortens
// nor prolongs a toast. A clock passed in the dependencies takes precedence. Showing, expiring and
// scheduling a toast must all read this one clock, because their values are compared with each
// other.
qint64 ICloudSyncInspectorSheet::nowMs() const
{
    if (m_deps.monotonicMs)
        return m_deps.monotonicMs();
    // A QElapsedTimer is invalid until it is started, hence the lambda, which runs once at the
    // first call. All sheets in the process share this clock; the starting point doesn't matter,
    // since only differences between readings are used.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// Also moves the picker, so that the selected segment and m_filter agree when the call didn't come
// from the picker. The filter is stored before refresh(), which reads it to choose the rows.
void ICloudSyncInspectorSheet::setFilter(SyncFilter filter)
{
    m_filter = filter;
    m_picker->setSelectedIndex(int(iCloudSync::filters().indexOf(filter)));
    refresh();
}

QString ICloudSyncInspectorSheet::searchQuery() const
{
    return m_search->text();
}

// Draws the whole state anew: each slot is cleared and then filled, or left empty when its content
// doesn't apply. No pointer to a widget inside a slot may be kept across a call. The picker, the
// search field and the buttons of the frame persist and only have their state and contents
// updated.
void ICloudSyncInspectorSheet::refresh()
{
    const ICloudSyncStatus& status = m_engine.status();
    const bool available = status.isAvailable;
    const bool scanning = m_engine.isScanning();
    const bool resuscitating = m_engine.isResuscitating();

    clearLayout(m_badgeSlot);
    const iCloudSync::Badge badge = iCloudSync::queueBadge(status);
    auto* badgePlate = new StoragePlate(StoragePlateLook{badge.hue, 0.18, std::nullopt, 0, 5});
    badgePlate->setObjectName(QStringLiteral("queueBadge"));
    auto* badgeRow = storageRow(0, QMargins(6, 2, 6, 2));
    auto* badgeText = new StorageText(badge.text, QuorvelFont::system(11, QFont::Bold), badge.hue);
    badgeText->setObjectName(QStringLiteral("queueBadgeText"));
    badgeRow->addWidget(badgeText);
    badgePlate->setLayout(badgeRow);
    m_badgeSlot->addWidget(badgePlate, 0, Qt::AlignTop);

    clearLayout(m_stripSlot);
    // Without the drive there are no daemons to show: no 0.0 % figures.
    if (available) {
        m_stripSlot->addWidget(makeDaemonStrip());
        m_stripSlot->addWidget(new Divider(ink::primary(), 0.3));
    }
    clearLayout(m_bannerSlot);
    // Either one is enough to bring up the banner; makeBanner() must therefore cope with a toast
    // that has no result beside it.
    if (m_engine.lastResult() || m_toast.current())
        m_bannerSlot->addWidget(makeBanner());

    // Filter and search stay usable during a scan or a restart, since they work on the items at
    // hand. Only a missing drive disables them.
    m_picker->setEnabled(available);
    m_search->setEnabled(available);
    m_clearSearch->setVisible(!m_search->text().isEmpty());
    // No scan can be started from here while another or a restart runs.
    m_scan->setEnabled(available && !scanning && !resuscitating);
    // Asked after setEnabled(), so the ink matches the new state. isEnabled() is also false when a
    // parent widget is disabled, which the three flags above wouldn't tell.
    const StorageHue scanInk = m_scan->isEnabled() ? StorageHue::primary : StorageHue::secondary;
    clearLayout(m_scan->layout());
    // The cast gives both branches a common type; pointers to two unrelated widget classes can't
    // meet in one conditional expression.
    m_scan->layout()->addWidget(scanning ? static_cast<QWidget*>(new StorageSpinner(11))
                                         : new StorageSymbol(QStringLiteral("arrow.clockwise"), 11, scanInk));
    m_scan->layout()->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Queue")), CardStyle::caption(QFont::Medium), scanInk));
    // The visible label is a child widget and not the button's own text, so the name for screen
    // readers is set separately. It stays the same while the spinner replaces the arrow.
    m_scan->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Queue")));

    fillItems();

    clearLayout(m_footerSlot);
    if (available) {
        auto* summary = new StorageText(status.lastDiagnosticSummary, CardStyle::caption(QFont::Medium), StorageHue::secondary);
        summary->setObjectName(QStringLiteral("diagnosticSummary"));
        m_footerSlot->addWidget(summary);
        const QString time = kit::locale().toString(status.lastScanDate.toDateTime().toLocalTime().time(), QLocale::LongFormat);
        m_footerSlot->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Last inspected: %@"), {time}),
                                                CardStyle::caption2(), StorageHue::tertiary));
    }
    // Unlike Scan Queue, the restart stays available during a scan; only a restart already running
    // or a missing drive disables it.
    m_resuscitate->setEnabled(available && !resuscitating);
    // With nothing to restart it is drawn disarmed, not only dimmed.
    m_resuscitate->setLook(available ? StoragePlateLook{StorageHue::blue, 1, std::nullopt, 0, 8}
                                     : StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 8});
    // Depends on the drive alone: during a restart the plate stays blue with white text, and the
    // spinner shows that it is busy, though the button is disabled.
    const StorageHue restartInk = available ? StorageHue::white : StorageHue::secondary;
    clearLayout(m_resuscitate->layout());
    m_resuscitate->layout()->addWidget(resuscitating ? static_cast<QWidget*>(new StorageSpinner(11))
                                                     : new StorageSymbol(QStringLiteral("bolt.heart.fill"), 11, restartInk));
    m_resuscitate->layout()->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1-Click Force Resuscitate")),
                                                       CardStyle::caption(QFont::Bold), restartInk));
    m_resuscitate->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "1-Click Force Resuscitate")));
}

// Called by refresh() only while the drive is available. Like the other make methods it returns a
// widget without a parent, and the caller must put it in a layout, which gives it one.
QWidget* ICloudSyncInspectorSheet::makeDaemonStrip()
{
    const ICloudSyncStatus& status = m_engine.status();
    StoragePlate* strip = storageBand(StorageHue::veil, 0.25);
    strip->setObjectName(QStringLiteral("daemonStrip"));
    auto* r = storageRow(10, QMargins(16, 10, 16, 10));
    // One card for either daemon. A daemon without a process ID keeps its card but loses the PID
    // label. The dot's verdict also colours the processor line: when it is hot the line is red, so
    // the two can't disagree.
    const auto card = [](const char* objectName, const QString& name, const QString& role, std::optional<qint32> pid, double cpu) {
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::white, 0.04, StorageHue::white, 0.08, 8});
        plate->setObjectName(QLatin1String(objectName));
        auto* row = storageRow(8, QMargins(10, 6, 10, 6));
        const iCloudSync::DaemonDot dot = iCloudSync::daemonDot(cpu, pid);
        auto* dotView = new StorageDot(8, dot.fill);
        dotView->setObjectName(QStringLiteral("daemonDot"));
        row->addWidget(dotView, 0, Qt::AlignVCenter);
        auto* lines = storageColumn(1);
        auto* first = storageRow(6);
        first->addWidget(new StorageText(name, CardStyle::caption(QFont::Bold), StorageHue::primary));
        if (pid)
            first->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "PID %@"), {QString::number(*pid)}),
                                             CardStyle::caption2(), StorageHue::secondary));
        first->addStretch(1);
        lines->addLayout(first);
        auto* second = storageRow(4);
        second->addWidget(new StorageText(role, CardStyle::caption2(), StorageHue::tertiary));
        auto* cpuText = new StorageText(iCloudSync::cpuLine(cpu), CardStyle::caption2(), dot.hot ? StorageHue::red : StorageHue::secondary);
        cpuText->setObjectName(QStringLiteral("cpuLine"));
        second->addWidget(cpuText);
        lines->addLayout(second);
        row->addLayout(lines);
        plate->setLayout(row);
        return plate;
    };
    r->addWidget(card("birdCard", QStringLiteral("bird daemon"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "iCloud Drive Sync")),
                      status.birdDaemonPID, status.birdCPUPercentage));
    r->addWidget(card("clouddCard", QStringLiteral("cloudd daemon"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CloudKit Pipeline")),
                      status.clouddDaemonPID, status.clouddCPUPercentage));
    r->addStretch(1);
    for (const iCloudSync::Counter& counter : iCloudSync::counters(status)) {
        auto* c = storageColumn(0);
        auto* value = new StorageText(QString::number(counter.value), QuorvelFont::system(15, QFont::Bold, QuorvelFont::Design::rounded),
                                      counter.hue);
        value->setObjectName(QStringLiteral("counterValue"));
        value->setAlignment(Qt::AlignHCenter);
        // Keeps short numbers at one width, so that a counter going from 9 to 10 doesn't push its
        // neighbours aside.
        value->setMinimumWidth(44);
        c->addWidget(value);
        auto* label = new StorageText(counter.label, CardStyle::caption2(), StorageHue::secondary);
        label->setAlignment(Qt::AlignHCenter);
        c->addWidget(label);
        r->addLayout(c);
    }
    strip->setLayout(r);
    return strip;
}

// Shows the last restart's result, the toast, or both side by side. The plate has three looks:
// green at 0.12 after a success, orange at 0.12 after a failure and a faint veil at 0.04 when
// there is only a toast.
QWidget* ICloudSyncInspectorSheet::makeBanner()
{
    const std::optional<ICloudResuscitationResult>& result = m_engine.lastResult();
    // False both for a failed restart and for no restart at all, so the colours below test the
    // result first; otherwise a lone toast would look like a failure.
    const bool good = result && result->isSuccess;
    auto* banner = new StoragePlate(StoragePlateLook{result ? (good ? StorageHue::green : StorageHue::orange) : StorageHue::veil,
                                                     result ? 0.12 : 0.04, std::nullopt, 0, 0});
    banner->setObjectName(QStringLiteral("resultBanner"));
    auto* r = storageRow(8, QMargins(16, 8, 16, 8));
    if (result) {
        r->addWidget(new StorageSymbol(good ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill"), 13,
                                       good ? StorageHue::green : StorageHue::orange),
                     0, Qt::AlignVCenter);
        auto* lines = storageColumn(1);
        auto* message = new StorageText(result->message, CardStyle::caption(QFont::DemiBold), StorageHue::primary);
        message->setObjectName(QStringLiteral("resultMessage"));
        message->setWordWrap(true);
        lines->addWidget(message);
        if (!result->restartedDaemons.isEmpty())
            lines->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Restarted: %@"), {result->restartedDaemons.join(QStringLiteral(", "))}),
                                             CardStyle::caption2(), StorageHue::secondary));
        r->addLayout(lines, 1);
    } else {
        // Takes the place of the result's lines, so a toast on its own stands at the right edge,
        // where it also stands beside a result.
        r->addStretch(1);
    }
    // A refused action says why here, whether or not a restart's result is up.
    if (const std::optional<SyncActionToast::Line>& line = m_toast.current()) {
        auto* toast = new StorageText(line->text, CardStyle::caption2(QFont::Medium), line->failure ? StorageHue::orange : StorageHue::green);
        toast->setObjectName(QStringLiteral("actionToast"));
        toast->setWordWrap(true);
        r->addWidget(toast, 0, Qt::AlignVCenter);
    }
    banner->setLayout(r);
    return banner;
}

// Clears the item area and fills it with exactly one view. The three placeholder cases return once
// theirs is built; only the list case goes on to the rows below the switch.
void ICloudSyncInspectorSheet::fillItems()
{
    clearLayout(m_itemsSlot);
    const ICloudSyncStatus& status = m_engine.status();
    const QList<ICloudSyncItem> filtered = iCloudSync::filteredItems(m_engine.items(), m_filter, m_search->text());
    // Gets the full list as well as the filtered one, since the filtered list alone can't tell an
    // empty queue from one where nothing matches.
    const iCloudSync::ItemArea area = iCloudSync::itemArea(status, m_engine.isScanning(), m_engine.items(), filtered);
    // Puts the box into the slot and returns its layout with a stretch on top. Each case must add
    // the second stretch after its content: the two share the spare height and so centre it, while
    // one alone would push it to the bottom.
    const auto centred = [this](const char* objectName) {
        auto* box = new QWidget;
        box->setObjectName(QLatin1String(objectName));
        auto* c = storageColumn(8, QMargins(24, 16, 24, 16));
        c->addStretch(1);
        box->setLayout(c);
        m_itemsSlot->addWidget(box, 1);
        return c;
    };
    switch (area) {
    case iCloudSync::ItemArea::unavailable: {
        QVBoxLayout* c = centred("unavailableCard");
        auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, StorageHue::veil, 0.08, 12});
        auto* inner = storageColumn(8, QMargins(20, 18, 20, 18));
        inner->addWidget(new StorageSymbol(QStringLiteral("icloud.slash"), 30, StorageHue::secondary), 0, Qt::AlignHCenter);
        auto* text = new StorageText(m_engine.unavailableText(), CardStyle::body(QFont::DemiBold), StorageHue::primary);
        text->setObjectName(QStringLiteral("unavailableText"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        inner->addWidget(text);
        card->setLayout(inner);
        c->addWidget(card);
        c->addStretch(1);
        return;
    }
    case iCloudSync::ItemArea::scanning: {
        QVBoxLayout* c = centred("scanningPlaceholder");
        c->addWidget(new StorageSpinner(18), 0, Qt::AlignHCenter);
        c->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning local iCloud Drive and ubiquity queues…")),
                                     CardStyle::caption(), StorageHue::secondary),
                     0, Qt::AlignHCenter);
        c->addStretch(1);
        return;
    }
    case iCloudSync::ItemArea::empty: {
        QVBoxLayout* c = centred("emptyState");
        c->addWidget(new StorageSymbol(QStringLiteral("checkmark.icloud.fill"), 32, StorageHue::green), 0, Qt::AlignHCenter);
        c->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Matching Queue Items")), CardStyle::subheadline(QFont::DemiBold),
                                     StorageHue::primary),
                     0, Qt::AlignHCenter);
        // The wording depends on the filter alone; the search text is not passed, even when it is
        // what left the list empty.
        auto* text = new StorageText(iCloudSync::emptyText(m_filter), CardStyle::caption(), StorageHue::secondary);
        text->setObjectName(QStringLiteral("emptyText"));
        c->addWidget(text, 0, Qt::AlignHCenter);
        c->addStretch(1);
        return;
    }
    // There is no default branch, so a compiler with switch warnings on can point out an
    // enumerator added later; unhandled, it would be drawn as the list.
    case iCloudSync::ItemArea::list: break;
    }
    auto* list = new QWidget;
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(12, 6, 12, 6);
    rows->setSpacing(0);
    for (const ICloudSyncItem& item : filtered)
        rows->addWidget(makeRow(item));
    // Takes up the spare height, so a few rows stay together at the top instead of spreading over
    // the area.
    rows->addStretch(1);
    auto* scroll = new CardScrollArea(list);
    scroll->setObjectName(QStringLiteral("queueList"));
    m_itemsSlot->addWidget(scroll, 1);
}

// Builds one row from an item of the filtered list. That list ends with fillItems(), so the button
// handlers each keep their own copy of the item; a captured reference would dangle by the time of
// a click.
QWidget* ICloudSyncInspectorSheet::makeRow(const ICloudSyncItem& item)
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("queueRow"));
    auto* r = storageRow(8, QMargins(4, 4, 4, 4));
    auto* icon = new QLabel;
    // An icon's pixmap may come out smaller than asked for, but not larger. The label's fixed size
    // below keeps the text of all rows starting at the same place whatever the icon.
    icon->setPixmap(QFileIconProvider().icon(QFileInfo(item.path)).pixmap(28, 28));
    icon->setFixedSize(28, 28);
    r->addWidget(icon, 0, Qt::AlignVCenter);
    auto* lines = storageColumn(2);
    auto* first = storageRow(6);
    first->addWidget(new StorageElidedText(item.displayName, QuorvelFont::system(12, QFont::DemiBold), StorageHue::primary), 1);
    const StorageHue hue = iCloudSync::stateHue(item.state);
    auto* badge = new StoragePlate(StoragePlateLook{hue, 0.18, std::nullopt, 0, 4});
    auto* badgeRow = storageRow(3, QMargins(5, 1, 5, 1));
    badgeRow->addWidget(new StorageSymbol(item.state.icon(), 9, hue), 0, Qt::AlignVCenter);
    badgeRow->addWidget(new StorageText(item.state.displayName(), CardStyle::caption2(QFont::Medium), hue));
    badge->setLayout(badgeRow);
    first->addWidget(badge, 0, Qt::AlignVCenter);
    lines->addLayout(first);
    auto* second = storageRow(6);
    auto* chip = new StoragePlate(StoragePlateLook{StorageHue::blue, 0.12, std::nullopt, 0, 4});
    auto* chipRow = storageRow(0, QMargins(5, 0, 5, 0));
    chipRow->addWidget(new StorageText(item.containerName, CardStyle::caption2(), StorageHue::blue));
    chip->setLayout(chipRow);
    second->addWidget(chip);
    second->addWidget(new StorageText(item.formattedSize(), CardStyle::caption2(), StorageHue::secondary));
    // The path gets the stretch of this line, so the container chip and the size keep their width
    // and the path is shortened instead.
    second->addWidget(new StorageElidedText(QStringLiteral("• ") + item.relativePath(m_deps.home), CardStyle::caption2(), StorageHue::tertiary), 1);
    lines->addLayout(second);
    if (item.errorMessage)
        lines->addWidget(new StorageText(QStringLiteral("⚠ ") + *item.errorMessage, CardStyle::caption2(), StorageHue::red));
    r->addLayout(lines, 1);
    r->addSpacing(8);
    StoragePlateButton* reveal = inspectorSymbolButton(QStringLiteral("revealButton"), QStringLiteral("arrow.up.right.square"), 12, StorageHue::primary,
                                              kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reveal in File Manager")));
    connect(reveal, &QAbstractButton::clicked, this, [this, item] { m_engine.revealInFinder(item); });
    r->addWidget(reveal, 0, Qt::AlignVCenter);
    StoragePlateButton* evictButton = inspectorSymbolButton(QStringLiteral("evictButton"), QStringLiteral("icloud.and.arrow.down"), 12,
                                                   StorageHue::primary, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Evict Local Copy (Free Space & Reset)")));
    // Queued because evict() shows a toast, and its refresh() replaces this row together with the
    // button that was clicked. The receiver is the sheet and not the row, so the call still
    // arrives if another refresh replaces the row in between.
    connect(evictButton, &QAbstractButton::clicked, this, [this, item] { evict(item, false); }, Qt::QueuedConnection);
    r->addWidget(evictButton, 0, Qt::AlignVCenter);
    StoragePlateButton* download = inspectorSymbolButton(QStringLiteral("downloadButton"), QStringLiteral("arrow.down.circle"), 12,
                                                StorageHue::primary, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Force Download to This Computer")));
    connect(download, &QAbstractButton::clicked, this, [this, item] { evict(item, true); }, Qt::QueuedConnection);
    r->addWidget(download, 0, Qt::AlignVCenter);
    row->setLayout(r);
    return row;
}

// Carries out either item action: a forced download when the flag is true, otherwise the eviction
// of the local copy. afterItemAction() turns the outcome into the line to show. The lambda refers
// to the caller's item, so it must not be kept beyond this call.
void ICloudSyncInspectorSheet::evict(const ICloudSyncItem& item, bool download)
{
    // A refused action says why, never that it was done.
    showToast(SyncActionToast::afterItemAction(
        [this, &item, download] {
            if (download)
                m_engine.forceDownload(item);
            else
                m_engine.forceEvict(item);
        },
        download));
    // Scans again whether the action was done or refused, but only once control is back in the
    // event loop, after the toast has been put up. The scan is dropped if the sheet is gone by
    // then, and the QPointer covers the case where the engine went first.
    QTimer::singleShot(0, this, [engine = QPointer<ICloudSyncResuscitatorEngine>(&m_engine)] {
        if (engine)
            engine->scanSyncQueue();
    });
}

// The order matters: the line is logged before it is moved away, the toast is stored before its
// due time is asked for, and refresh() comes last to draw the banner with it.
void ICloudSyncInspectorSheet::showToast(SyncActionToast::Line line)
{
    qCDebug(lcStorageWindows).noquote() << "sync inspector says:" << line.text;
    m_toast.show(std::move(line), nowMs());
    scheduleToastClearing();
    refresh();
}

// Arms the one timer for the toast's next due time, or stops it when nothing is due. Starting a
// running timer sets it anew, so a newer toast replaces the deadline of the one before.
void ICloudSyncInspectorSheet::scheduleToastClearing()
{
    const std::optional<qint64> due = m_toast.nextDueMs();
    if (!due) {
        m_toastTimer.stop();
        return;
    }
    // With the toast due at 5000 and the clock at 4200 the wait is 800 ms, provided the lifetime
    // is at least that long. At 5300 the difference is -300 and becomes 0, so the timer fires on
    // the next pass of the event loop. The upper bound keeps the wait within one lifetime and,
    // with it, the 64-bit difference within an int.
    m_toastTimer.start(int(std::clamp<qint64>(*due - nowMs(), 0, SyncActionToast::lifetimeMs)));
}

} // namespace quorvel
