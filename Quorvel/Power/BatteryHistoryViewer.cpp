/*
 * Builds the battery history's widgets once, in the constructor, and afterwards only adjusts them.
 * Each change of the view model arrives through its changed signal in follow(), which reads the
 * model afresh and sets what is shown, checked and enabled. Button presses go the other way, into
 * the model, and come back as such a change. Showing the widget starts the telemetry feed and a
 * load that may lead to a first recording; hiding it stops the feed and makes that chain's
 * callbacks stale through the m_showing counter. Snapshots take a separate path, from the
 * telemetry store through setSnapshot() to the sections that need them.
 */
#include "Quorvel/Power/BatteryHistoryViewer.h"

#include "Quorvel/Popover/TelemetryStore.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Power/BatteryHealthTimeline.h"
#include "Quorvel/Power/ChargeLimitCard.h"
#include "Quorvel/Power/ChargeSessionView.h"
#include "Quorvel/Power/DeviceStatusCard.h"
#include "Quorvel/Parts/HistoryParts.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

namespace {

// One button of the view-mode switch: the mode's symbol and title on a
// rounded plate, blue with white text while its mode is shown.
class ModeButton final : public QAbstractButton {
public:
    explicit ModeButton(BatteryHistoryViewMode mode) : m_mode(mode)
    {
        setText(batteryHistoryViewMode::title(mode));
        // A checkable button flips its own check mark on a click, before clicked is emitted, so
        // the viewer has to set the marks again from the model after each press.
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    BatteryHistoryViewMode mode() const { return m_mode; }

    // The 40 extra pixels hold the 11-pixel symbol, the 6-pixel gap and the side margins. A text
    // 100 wide asks for 140, of which 117 are drawn, leaving 11.5 on each side. Keep this in step
    // with the numbers in paintEvent().
    QSize sizeHint() const override
    {
        const QFontMetricsF fm(CardStyle::caption(QFont::DemiBold));
        return QSize(int(fm.horizontalAdvance(text()) + 40), int(fm.height() + 16));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const bool on = isChecked();
        p.setPen(Qt::NoPen);
        // The shown mode's plate is deep enough for its white text.
        p.setBrush(on ? fillUnderWhite(colors.blue) : withOpacity(colors.primary, 0.06));
        p.drawRoundedRect(QRectF(rect()), 10, 10);
        const QColor fg = on ? QColor(Qt::white) : colors.primary;
        const QFont font = CardStyle::caption(QFont::DemiBold);
        const QFontMetricsF fm(font);
        const double symbol = 11;
        const double total = symbol + 6 + fm.horizontalAdvance(text());
        // Symbol, gap and text are centred as one group. In a button 200 wide with a text 83 wide
        // the group takes 100, so the symbol starts at 50 and the text at 67.
        const double x = (width() - total) / 2;
        p.drawPixmap(QPointF(x, (height() - symbol) / 2),
                     SymbolIcons::pixmap(batteryHistoryViewMode::systemImage(m_mode), symbol, fg, devicePixelRatioF()));
        p.setFont(font);
        p.setPen(fg);
        // The rectangle reaches past the button's right edge; with left alignment this moves
        // nothing and keeps a rounded text width from cutting the last letter.
        p.drawText(QRectF(x + symbol + 6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    BatteryHistoryViewMode m_mode;
};

} // namespace

BatteryHistoryViewer::BatteryHistoryViewer(std::unique_ptr<BatteryHistoryViewModel> model, Dependencies dependencies,
                                           QWidget* parent)
    : QWidget(parent), m_model(std::move(model)), m_deps(std::move(dependencies))
{
    setMinimumSize(640, 540);
    BatteryHistoryViewModel& vm = *m_model;
    auto* outer = column(this, 0);

    // The title bar: "Close" where a sheet cancels, "Record Now" at the other end.
    // Both ends are as wide as the wider button, so the title stays in the
    // middle whether "Record Now" shows or not.
    auto* bar = new QWidget;
    auto* barRow = new QGridLayout(bar);
    barRow->setContentsMargins(12, 8, 12, 8);
    // No spacing of the grid's own: it goes with a column that shows nothing.
    barRow->setHorizontalSpacing(0);
    auto* close = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QAbstractButton::clicked, this, &BatteryHistoryViewer::closeRequested);
    m_close = close;
    barRow->addWidget(close, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto* title = new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Battery History")), QuorvelFont::system(13, QFont::Bold),
                                HistoryTint::plain);
    title->setObjectName(QStringLiteral("historyTitle"));
    title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    barRow->addWidget(title, 0, 1, Qt::AlignCenter);
    auto* record = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record Now")), QStringLiteral("plus.circle.fill"));
    record->setObjectName(QStringLiteral("recordNow"));
    record->setTextFont(CardStyle::caption(QFont::DemiBold));
    // The returned future is dropped here: progress and failure come back through the model's
    // changed signal, and follow() shows them.
    connect(record, &QAbstractButton::clicked, this, [this] { m_model->recordNow(); });
    m_recordNow = record;
    barRow->addWidget(record, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    // With buttons 60 and 110 wide both end columns get at least 118. The extra 8 keeps the title
    // off the wider button, as the grid has no spacing of its own.
    const int end = std::max(close->sizeHint().width(), record->sizeHint().width()) + 8;
    for (int side : {0, 2}) {
        barRow->setColumnMinimumWidth(side, end);
        barRow->setColumnStretch(side, 1);
    }
    outer->addWidget(bar);
    // Both record buttons (here and in the empty history) report here, where
    // it is in view whatever the list below shows.
    auto* failure = new TintLabel(QString(), CardStyle::caption(), HistoryTint::orange);
    failure->setObjectName(QStringLiteral("recordFailure"));
    failure->setWordWrap(true);
    failure->setAlignment(Qt::AlignCenter);
    failure->setContentsMargins(16, 0, 16, 8);
    failure->hide();
    m_recordFailure = failure;
    outer->addWidget(failure);
    outer->addWidget(new Divider(ink::secondary(), 0.3));

    auto* content = new QWidget;
    auto* stack = column(content, 16, 16);
    m_status = new DeviceStatusCard(vm, m_deps.chargeLimit);
    stack->addWidget(m_status);
    m_chargeLimitCard = new ChargeLimitCard(m_deps.chargeLimit, m_deps.openNotificationSettings);
    stack->addWidget(m_chargeLimitCard);

    auto* modes = new HistoryPlate(HistoryTint::plain, 0.04, 12);
    auto* modesRow = row(modes, 8, 4);
    for (BatteryHistoryViewMode mode : batteryHistoryViewMode::allCases()) {
        auto* button = new ModeButton(mode);
        // Choosing the mode already shown changes nothing in the model, so no changed signal would
        // arrive to undo the button's own flip; hence the direct call of follow().
        connect(button, &QAbstractButton::clicked, this, [this, mode] {
            m_model->setViewMode(mode);
            follow(); // a press on the shown mode keeps it checked
        });
        modesRow->addWidget(button, 1);
        m_modeButtons.append(button);
    }
    m_modeRow = modes;
    stack->addWidget(modes);

    auto* filterArea = new QScrollArea;
    filterArea->setFrameShape(QFrame::NoFrame);
    filterArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    filterArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    filterArea->setWidgetResizable(true);
    filterArea->viewport()->setAutoFillBackground(false);
    m_filter = new DeviceFilterBar(vm);
    filterArea->setWidget(m_filter);
    m_filter->setAutoFillBackground(false); // setWidget() turned it on
    // The height is taken from the bar's size hint once, at construction. Both scroll bars are
    // off, so a bar taller than this would be cut with no visible way to reach the rest.
    filterArea->setFixedHeight(m_filter->sizeHint().height() + 2);
    m_filterArea = filterArea;
    stack->addWidget(filterArea);

    m_sessions = new ChargeSessionView({vm, m_deps.chargeLimit, m_deps.clock, m_deps.confirm});
    stack->addWidget(m_sessions);
    m_health = new BatteryHealthTimeline({vm, m_deps.calendar, m_deps.confirm});
    stack->addWidget(m_health);
    // Takes up the spare height, so a short history stays at the top and its sections are not
    // stretched apart.
    stack->addStretch();

    m_scroll = new CardScrollArea(content);
    outer->addWidget(m_scroll, 1);

    // The signal reports later changes only, so the first state is applied by calling follow()
    // once, after all the parts it touches exist.
    connect(&vm, &BatteryHistoryViewModel::changed, this, &BatteryHistoryViewer::follow);
    follow();
}

// Members are destroyed before the QWidget base deletes its children. Left to that order, the
// sections would outlive m_model and hold a dangling reference.
BatteryHistoryViewer::~BatteryHistoryViewer()
{
    // The sections hold the model by reference: they go first.
    delete m_scroll;
    m_scroll = nullptr;
}

// Sets everything from the model's current values and keeps no state of its own, so it may run at
// any time and repeatedly. A new part that depends on the model belongs here rather than in a
// signal handler of its own.
void BatteryHistoryViewer::follow()
{
    const BatteryHistoryViewModel& vm = *m_model;
    const bool health = vm.viewMode() == BatteryHistoryViewMode::healthDegradation;
    m_chargeLimitCard->setVisible(vm.isLocalOrAllFilter());
    // The cast relies on the constructor putting nothing but ModeButton objects into this list.
    for (QAbstractButton* b : std::as_const(m_modeButtons))
        b->setChecked(static_cast<ModeButton*>(b)->mode() == vm.viewMode());
    m_filterArea->setVisible(vm.deviceFilters().size() >= 2);
    m_sessions->setVisible(!health);
    m_health->setVisible(health);
    // Hiding the button does not move the title, because its column keeps its minimum width.
    m_recordNow->setVisible(health && vm.isLocalOrAllFilter());
    m_recordNow->setEnabled(!vm.isRecording());
    m_recordFailure->setText(vm.recordFailure());
    m_recordFailure->setVisible(!vm.recordFailure().isEmpty());
}

QString BatteryHistoryViewer::recordFailureNote() const
{
    // isHidden() tells whether the label itself was hidden, while isVisible() would also be false
    // whenever the window is off screen. The note can therefore be read before the viewer is
    // shown.
    return m_recordFailure->isHidden() ? QString() : m_recordFailure->text();
}

void BatteryHistoryViewer::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), ViewEnvironment::theme(this).canvas);
}

void BatteryHistoryViewer::setSnapshot(const TelemetrySnapshot& snapshot)
{
    m_status->setSnapshot(snapshot);
    m_sessions->setSnapshot(snapshot);
}

void BatteryHistoryViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. They are passed over here and in hideEvent() alike, so starts and stops stay
    // paired and the history is not loaded again.
    if (event->spontaneous())
        return;
    // The store is made on the first showing and then kept, so the signal is connected once; later
    // showings only start it again.
    if (m_deps.makeTelemetryStore && !m_store) {
        m_store = m_deps.makeTelemetryStore();
        connect(m_store.get(), &TelemetryStore::snapshotChanged, this, [this] { setSnapshot(m_store->snapshot()); });
    }
    if (m_store)
        m_store->start();
    startUp();
}

void BatteryHistoryViewer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // Start-up callbacks compare the number they captured with this counter, so raising it turns
    // those still pending into no-ops.
    ++m_showing; // an unfinished start-up ends here
    if (m_store)
        m_store->stop();
}

// Each run takes a number of its own. The first showing gets 1, hiding makes it 2 and the next
// showing 3; a load begun in the first showing then finds 1 against 3 and returns without
// recording or marking the newer start-up as done.
void BatteryHistoryViewer::startUp()
{
    const quint64 showing = ++m_showing;
    m_startupDone = false;
    // The result count is tested before result() is called, because a future that ended in an
    // exception holds no result and result() would throw that exception again.
    whenFinished(m_model->load(), this, [this, showing](const QFuture<bool>& loaded) {
        if (showing != m_showing)
            return;
        // Only a history that was read and holds nothing gets its first record:
        // a failed read says nothing about what is stored.
        const bool succeeded = loaded.resultCount() > 0 && loaded.result();
        if (!succeeded || !m_model->points().isEmpty()) {
            m_startupDone = true;
            return;
        }
        // The start-up counts as done whether or not the recording worked; a failure shows in the
        // line under the title bar. The number is compared again because the viewer may have been
        // hidden meanwhile.
        whenFinished(m_model->recordNow(), this, [this, showing](const QFuture<void>&) {
            if (showing == m_showing)
                m_startupDone = true;
        });
    });
}

} // namespace quorvel
