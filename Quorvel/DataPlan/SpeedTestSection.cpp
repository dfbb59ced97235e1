/*
 * Shows a live speed-test card above a card of recent tests, and builds each card's contents
 * afresh from member state instead of patching widgets. A start goes from startSpeedTest, which
 * resolves the connection, through askFirst when data may cost money, to begin, which hands the
 * run to the shared InstantSpeedTest. The store's isRunningChanged then drives runningChanged,
 * which picks up the result, reloads the history and reports a lost link. m_state covers only the
 * steps before a run; whether a test is running is read from the store, so runs started elsewhere
 * appear too. Callbacks handed to the section's own sheets hold it through a QPointer, because
 * they may be called after it is gone.
 */
#include "Quorvel/DataPlan/SpeedTestSection.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/InstantSpeedTest.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/DataPlan/CarrierQuickPickSheet.h"
#include "Quorvel/DataPlan/DataPlanAlertSheet.h"
#include "Quorvel/DataPlan/DataPlanLog.h"
#include "Quorvel/DataPlan/DataPlanPreferencesStore.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/Numeric.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <utility>
#include <memory>

namespace quorvel {
namespace {

// The row has no parent yet: the caller must add it to a layout or set it on a widget, which then
// takes ownership.
QHBoxLayout* sectionRow(int spacing)
{
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(spacing);
    return line;
}

// Text is styled by hue and font here; a null `name` leaves the object name unset.
StorageText* sectionText(const QString& value, const QFont& font, StorageHue hue, const char* name = nullptr)
{
    auto* label = new StorageText(value, font, hue);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

// A capsule behind a row of pieces; a button when `button` is set.
template <typename Plate>
Plate* sectionCapsule(QHBoxLayout* content, StorageHue fill, double opacity, int h, int v)
{
    auto* plate = new Plate(StoragePlateLook{fill, opacity, std::nullopt, 0, -1});
    // These margins replace the zero ones from sectionRow, so a row given to a capsule needs no
    // padding of its own.
    content->setContentsMargins(h, v, h, v);
    plate->setLayout(content);
    // Maximum keeps the capsule no wider than its content, so spare width goes to the stretch
    // beside it.
    plate->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return plate;
}

// NaN and infinity are written as zero, so a broken measurement cannot put "nan" on the card. With
// one decimal, 87.34 gives "87.3".
QString sectionFigure(double value, int decimals)
{
    // A decimal point whatever the locale, as the speed-test screens write figures.
    return QString::number(std::isfinite(value) ? value : 0.0, 'f', decimals);
}

} // namespace

// m_naming is built from m_d and not from the parameter, which has been moved from by then; this
// relies on m_d being declared before m_naming. The test, stores and sheets are held by reference
// and must outlive the section, whose destructor still uses the sheets.
SpeedTestSection::SpeedTestSection(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_d(std::move(dependencies)), m_naming(m_d.planStore, m_d.settings)
{
    setObjectName(QStringLiteral("dataPlanSpeedTest"));
    // A first name, so that the badge has text before the section is shown; refreshConnection
    // later puts it through m_naming.
    const ActiveConnectionInfo current = m_d.currentConnection ? m_d.currentConnection() : ActiveConnectionInfo{};
    m_connectionName = current.displayName;

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* live = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 10});
    live->setObjectName(QStringLiteral("dataPlanLiveCard"));
    m_liveSlot = new QVBoxLayout(live);
    m_liveSlot->setContentsMargins(10, 10, 10, 10);
    m_liveSlot->setSpacing(8);
    column->addWidget(live);
    m_historyCard = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
    m_historyCard->setObjectName(QStringLiteral("dataPlanHistoryCard"));
    m_historySlot = new QVBoxLayout(m_historyCard);
    m_historySlot->setContentsMargins(10, 10, 10, 10);
    m_historySlot->setSpacing(6);
    column->addWidget(m_historyCard);
    // Stays hidden until rebuildHistory has rows to show.
    m_historyCard->hide();

    NetworkSpeedTestStore& store = m_d.test.store();
    connect(&store, &NetworkSpeedTestStore::isRunningChanged, this, &SpeedTestSection::runningChanged);
    connect(&m_d.test, &InstantSpeedTest::failureChanged, this, &SpeedTestSection::rebuildLive);
    // The phase's rate changes ten times a second: only its line is redrawn.
    connect(&store, &NetworkSpeedTestStore::currentStatusTextChanged, this, [this] {
        // m_status is set only while a test runs, so a status change that arrives when idle leaves
        // the caption or figures alone.
        if (m_status)
            m_status->setText(figureLineText());
    });
    // The signal reports changes only, so a run already under way is taken up by hand. This also
    // stores the newest record's id, which the end of the run is compared with. m_ownRun stays
    // false, so no alert is raised for that run.
    if (store.isRunning())
        runningChanged(true);
    rebuildLive();
}

SpeedTestSection::~SpeedTestSection()
{
    // The sheets this section opened go with it; what their closing does
    // finds the section idle and leaves it alone.
    m_state = State::idle;
    // QPointers to the section are still set while this body runs, so a closing callback called
    // from dismiss does get in. With m_state idle, the question's callback skips its rebuildLive.
    for (QWidget* sheet : {static_cast<QWidget*>(m_question.data()), static_cast<QWidget*>(m_lostAlert.data()),
                           static_cast<QWidget*>(m_carrierSheet.data())})
        if (sheet)
            m_d.sheets.dismiss(sheet);
}

DataPlanAlertSheet* SpeedTestSection::question() const
{
    return m_question;
}

DataPlanAlertSheet* SpeedTestSection::connectionLostAlert() const
{
    return m_lostAlert;
}

CarrierQuickPickSheet* SpeedTestSection::carrierSheet() const
{
    // A closed sheet lingers until it is deleted.
    return m_carrierSheet && m_carrierSheet->isVisible() ? m_carrierSheet.data() : nullptr;
}

void SpeedTestSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshConnection();
}

// Works in two steps: the immediate answer gives a name at once, then the resolved one replaces it
// and also sets the medium.
void SpeedTestSection::refreshConnection()
{
    if (m_d.currentConnection) {
        // Only the name changes here. m_medium waits for a resolved answer, so the badge does not
        // switch between label and carrier button on this one.
        const ActiveConnectionInfo current = m_d.currentConnection();
        m_connectionName =
            m_naming.connectionDisplayName(current.displayName, ConnectionNaming::connectionTypeLabel(current.medium));
        rebuildLive();
    }
    // Comes before the early return below, so the history loads even when there is no resolver.
    reloadHistory();
    if (!m_d.resolvedConnection)
        return;
    whenFinished(m_d.resolvedConnection(), this, [this](const QFuture<ActiveConnectionInfo>& resolved) {
        // A future without a result must not be asked for one; the name and medium already shown
        // are kept instead.
        if (resolved.isCanceled() || resolved.resultCount() == 0)
            return;
        const ActiveConnectionInfo connection = resolved.result();
        m_medium = connection.medium;
        m_connectionName = m_naming.resolvedConnectionName(connection);
        rebuildLive();
    });
}

void SpeedTestSection::reloadHistory()
{
    if (!m_d.speedTests)
        return;
    // Only the answer to the newest request is shown.
    const quint64 request = ++m_historyRequests;
    // Two reloads can overlap, for example when a run ends just after the section is shown. If
    // requests 1 and 2 are both out, the counter is 2 and the answer to 1 is dropped whichever
    // arrives first.
    whenFinished(m_d.speedTests(), this, [this, request](const QFuture<QList<SpeedTestHistoryRecord>>& read) {
        if (request != m_historyRequests)
            return;
        // A cancelled or empty read clears the list, and rebuildHistory then hides the card, so
        // older rows do not linger.
        m_history = read.isCanceled() || read.resultCount() == 0 ? QList<SpeedTestHistoryRecord>{} : read.result();
        rebuildHistory();
    });
}

void SpeedTestSection::startSpeedTest()
{
    // The disabled button is not the only guard, as this method is public: a second call while
    // resolving or asking must not start a second chain.
    if (m_d.test.store().isRunning() || m_state != State::idle)
        return;
    m_notice.clear();
    // Set before the request goes out, so a repeated call is turned away while the answer is
    // pending.
    m_state = State::resolving;
    rebuildLive();
    // Without a resolver the immediate answer is wrapped in a finished future, so both cases share
    // the continuation below.
    const QFuture<ActiveConnectionInfo> resolving = m_d.resolvedConnection
        ? m_d.resolvedConnection()
        : QtFuture::makeReadyFuture(m_d.currentConnection ? m_d.currentConnection() : ActiveConnectionInfo{});
    whenFinished(resolving, this, [this](const QFuture<ActiveConnectionInfo>& resolved) {
        ActiveConnectionInfo connection;
        // The resolved answer wins, then the immediate one; with neither, the default-constructed
        // connection is used and the test still goes ahead.
        if (!resolved.isCanceled() && resolved.resultCount() > 0)
            connection = resolved.result();
        else if (m_d.currentConnection)
            connection = m_d.currentConnection();
        // The name the result keeps, with the carrier when the link is cellular.
        const QString name = m_naming.resolvedConnectionName(connection);
        const QString type = ConnectionNaming::connectionTypeLabel(connection.medium);
        m_medium = connection.medium;
        m_connectionName = name;
        // A missing isMetered counts as not metered, which leaves the medium alone to decide.
        if (asksFirst(connection.medium, m_d.isMetered && m_d.isMetered()))
            askFirst(name, type);
        else
            begin(name, type);
    });
}

void SpeedTestSection::askFirst(const QString& name, const QString& type)
{
    qCDebug(lcDataPlan) << "speed test asks first: the connection is metered";
    // Asking keeps the run button disabled, while m_state is no longer resolving, so its label
    // returns to "Test Speed".
    m_state = State::asking;
    rebuildLive();
    // The history loaded so far is the basis; if none has arrived yet, the assumed rates are used.
    const qint64 estimate = estimatedTestBytes(m_history, type);
    const QString message = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ is a metered connection. The speed test may use about "
                                                                 "%@ of data, which counts against your plan."),
                                    {name, Format::bytes(quint64(std::max<qint64>(0, estimate)))});
    QPointer<SpeedTestSection> self(this);
    // The alert has two ways back: Run Test calls begin, and the closing callback cleans up. Both
    // orders work, because begin sets m_state to idle itself: if it runs first, the closing
    // callback finds nothing to undo, and if it runs second, it starts from idle.
    m_question = DataPlanAlertSheet::present(
        m_d.sheets, this, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Use Metered Data?")), message,
        {{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), {}},
         {kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Run Test")),
          [self, name, type] {
              if (self)
                  self->begin(name, type);
          }}},
        [self] {
            if (!self)
                return;
            // Cleared by hand, as the closed sheet may live on for a while and question() would
            // still return it.
            self->m_question = nullptr;
            // Cancel, Escape: nothing runs.
            if (self->m_state == State::asking) {
                self->m_state = State::idle;
                self->rebuildLive();
            }
        });
}

// Reached directly from startSpeedTest or from the question's Run Test button.
void SpeedTestSection::begin(const QString& name, const QString& type)
{
    // The waiting ends before the run is requested; from here on the store's isRunning keeps the
    // button disabled.
    m_state = State::idle;
    // The result is kept under the name the section showed; it holds both by value.
    const bool started = m_d.test.run([name, type](NetworkSpeedTestResult result) {
        // This callback captures strings and not the section, so it can still label the result
        // after the section has been destroyed.
        result.connectionName = name;
        result.connectionType = type;
        result.connectionDetail.reset();
        return result;
    });
    // Marks the run as this section's until runningChanged takes the mark away; it decides whether
    // a lost link raises the alert here.
    m_ownRun = started;
    // A run can be refused, and then no end of run will follow, so the reason is put in the card
    // now. It stays until the next start or the next run.
    if (!started)
        m_notice = InstantSpeedTest::refusal();
    rebuildLive();
}

// Handles both edges of a run, whoever started it. The two calls belong together: the first
// remembers the newest record, the second compares with it.
void SpeedTestSection::runningChanged(bool running)
{
    const std::optional<SpeedTestRecord> newest = m_d.test.store().latestRecord();
    if (running) {
        // If the newest id is A here and B at the end, B is the result and its figures are shown.
        // If it is still A, the run left no record and the earlier figures stay. With no record at
        // the start, any record at the end counts as new.
        m_newestBeforeRun = newest ? std::optional<QUuid>(newest->id) : std::nullopt;
        m_notice.clear();
        rebuildLive();
        return;
    }
    // A run ended, started here or anywhere: a new record is its result.
    if (newest && (!m_newestBeforeRun || *m_newestBeforeRun != newest->id))
        m_figures = Figures{newest->downloadMbps, newest->uploadMbps, newest->pingMillis};
    m_newestBeforeRun.reset();
    // Read and cleared in one step, so the mark cannot carry over to a later run started
    // elsewhere.
    const bool own = std::exchange(m_ownRun, false);
    rebuildLive();
    // The new record is wanted in the list below, and it also becomes a basis for the next data
    // estimate.
    reloadHistory();
    // A link lost during a run started elsewhere raises no alert from this section.
    if (own)
        if (const std::optional<ActiveConnectionMedium> lost = m_d.test.lostConnection())
            showConnectionLost(*lost);
}

void SpeedTestSection::showConnectionLost(ActiveConnectionMedium medium)
{
    // The old alert goes before the new name is stored, because its closing callback resets both
    // m_lostAlert and m_connectionLostMediumName.
    if (m_lostAlert)
        m_d.sheets.dismiss(m_lostAlert);
    m_connectionLostMediumName = lostMediumName(medium);
    qCDebug(lcDataPlan) << "speed test cancelled: the link went away";
    QPointer<SpeedTestSection> self(this);
    m_lostAlert = DataPlanAlertSheet::present(
        m_d.sheets, this, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Test Cancelled")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ disconnected during the speed test, so it was stopped."),
                {*m_connectionLostMediumName}),
        {{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "OK")), {}}},
        [self] {
            if (!self)
                return;
            self->m_lostAlert = nullptr;
            self->m_connectionLostMediumName.reset();
        });
}

void SpeedTestSection::applyCarrierSelection(const QString& carrier)
{
    // The whole set of preferences is read, changed in one field and written back, so the other
    // settings survive.
    DataPlanPreferences preferences = m_d.planStore.preferences();
    if (!carrier.isEmpty()) {
        preferences.cellularCarrierName = carrier;
        m_d.planStore.update(preferences);
        // The name is put together from the choice at once, with no need to wait for the
        // connection to be resolved.
        m_connectionName = QString::fromLatin1(ConnectionNaming::cellularPrefix) + carrier;
    } else {
        // Empty text means automatic. The stored choice is removed before the connection is
        // resolved again, since m_naming works from the same store. Until that answer arrives, the
        // badge keeps its old name.
        preferences.cellularCarrierName.reset();
        m_d.planStore.update(preferences);
        if (m_d.resolvedConnection)
            whenFinished(m_d.resolvedConnection(), this, [this](const QFuture<ActiveConnectionInfo>& resolved) {
                if (!resolved.isCanceled() && resolved.resultCount() > 0) {
                    m_connectionName = m_naming.resolvedConnectionName(resolved.result());
                    rebuildLive();
                }
            });
    }
    if (m_carrierSheet)
        m_d.sheets.dismiss(m_carrierSheet);
    rebuildLive();
}

void SpeedTestSection::openCarrierSheet()
{
    // carrierSheet() ignores a closed sheet that has not been deleted yet, so such a leftover does
    // not block opening a new one.
    if (carrierSheet())
        return;
    QPointer<SpeedTestSection> self(this);
    m_carrierSheet = CarrierQuickPickSheet::present(m_d.sheets, this, m_d.planStore.preferences().cellularCarrierName,
                                                    m_naming.lastDetectedCarrier(), [self](const QString& carrier) {
                                                        if (self)
                                                            self->applyCarrierSelection(carrier);
                                                    });
}

void SpeedTestSection::openDetail(const SpeedTestHistoryRecord& record)
{
    if (!m_d.makeDetail)
        return;
    SheetPresenter& sheets = m_d.sheets;
    // The close callback has to exist before the widget it closes, so it gets a shared holder that
    // is filled once makeDetail returns. Until then it does nothing, and the inner QPointer turns
    // null if the widget is deleted.
    auto shown = std::make_shared<QPointer<QWidget>>();
    // Captures the presenter and the holder instead of the section, so the details can still be
    // closed after the section is gone.
    QWidget* detail = m_d.makeDetail(record, [&sheets, shown] {
        if (*shown)
            sheets.dismiss(*shown);
    });
    *shown = detail;
    sheets.present(this, detail);
}

// The order of the checks sets the priority: a running phase hides older figures, and figures hide
// the caption.
QString SpeedTestSection::figureLineText() const
{
    NetworkSpeedTestStore& store = m_d.test.store();
    if (store.isRunning()) {
        const QString status = store.currentStatusText();
        return status.isEmpty() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Testing…")) : status;
    }
    if (m_figures)
        return figureText(*m_figures);
    const QUrl service = m_d.service ? m_d.service() : QUrl();
    // No address and the default address share one caption; any other service is named by its host
    // alone.
    if (service.isEmpty() || service == QUrl(QString::fromLatin1(NetworkSpeedTester::defaultServiceURL)))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Test download & upload speed via Cloudflare CDN"));
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Test download & upload speed via %@"), {service.host()});
}

// A refused start comes before the failure of an earlier run.
QString SpeedTestSection::warningText() const
{
    if (!m_notice.isEmpty())
        return m_notice;
    // A lost link is left out of the card, as showConnectionLost reports it in an alert for runs
    // started here.
    if (m_d.test.store().isRunning() || m_d.test.failure().isEmpty() || m_d.test.lostConnection())
        return QString();
    return m_d.test.failure();
}

void SpeedTestSection::rebuildLive()
{
    // This can run within a click on a button it replaces, as startSpeedTest calls it directly.
    // The member pointers to the old pieces are reset or reassigned below.
    clearLayout(m_liveSlot);
    m_status = nullptr;
    m_carrierButton = nullptr;
    const bool running = m_d.test.store().isRunning();
    // While the question is up nothing runs yet: the button only waits.
    const bool testing = running || m_state == State::resolving;
    // While resolving, both flags are true: the button reads "Testing…" and is disabled. While
    // asking, only this one is: the button reads "Test Speed" but is still disabled.
    const bool busy = running || m_state != State::idle;

    auto* line = sectionRow(8);
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(3);

    // The title and the connection's badge.
    auto* title = sectionRow(4);
    title->addWidget(sectionText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Live Network Speed")), CardStyle::caption(QFont::DemiBold),
                          StorageHue::primary));
    auto* badge = sectionRow(3);
    // The icon follows the name, while the choice between button and plain badge below follows
    // m_medium.
    badge->addWidget(new StorageSymbol(ConnectionNaming::connectionIconName(m_connectionName), 9, StorageHue::blue));
    badge->addWidget(sectionText(m_connectionName, CardStyle::caption2(QFont::Bold), StorageHue::blue, "dataPlanConnection"));
    if (m_medium == ActiveConnectionMedium::cellular) {
        badge->addWidget(new StorageSymbol(QStringLiteral("pencil.tip"), 8, StorageHue::blue));
        auto* button = sectionCapsule<StoragePlateButton>(badge, StorageHue::blue, 0.18, 5, 2);
        button->setObjectName(QStringLiteral("dataPlanCarrierButton"));
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Choose the cellular carrier")));
        connect(button, &QAbstractButton::clicked, this, &SpeedTestSection::openCarrierSheet);
        m_carrierButton = button;
        title->addWidget(button);
    } else {
        title->addWidget(sectionCapsule<StoragePlate>(badge, StorageHue::blue, 0.18, 5, 2));
    }
    title->addStretch(1);
    left->addLayout(title);

    // The caption, the figures, or the phase and its rate.
    const QFont lineFont = m_figures && !running ? CardStyle::caption(QFont::Bold) : CardStyle::caption2();
    // Figures kept from an earlier run do not colour the line while a new one is in progress:
    // running is checked first.
    const StorageHue lineHue = running ? StorageHue::orange : m_figures ? StorageHue::blue : StorageHue::secondary;
    auto* figures = sectionText(figureLineText(), lineFont, lineHue, "dataPlanFigures");
    // Ignored lets the line take the width that is left instead of demanding its own, so a long
    // status text cannot widen the section.
    figures->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Only a running line is handed to the status signal; otherwise m_status stays null.
    if (running)
        m_status = figures;
    left->addWidget(figures);
    line->addLayout(left, 1);

    // Cancel while a test runs, and the run button.
    m_cancelButton = nullptr;
    if (running) {
        auto* cancel = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")));
        cancel->setObjectName(QStringLiteral("dataPlanCancelTest"));
        cancel->setTextFont(CardStyle::caption(QFont::DemiBold));
        cancel->setPadding(10, 5);
        // Cancels the shared test, so it also stops a run started elsewhere.
        connect(cancel, &QAbstractButton::clicked, this, [this] { m_d.test.cancel(); });
        m_cancelButton = cancel;
        line->addWidget(cancel, 0, Qt::AlignVCenter);
    }
    auto* face = sectionRow(4);
    face->addWidget(new StorageSymbol(testing ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("play.fill"), 10,
                                      StorageHue::white));
    face->addWidget(sectionText(testing ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Testing…"))
                              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Test Speed")),
                         CardStyle::caption(QFont::DemiBold), StorageHue::white));
    auto* run = sectionCapsule<StoragePlateButton>(face, StorageHue::blue, 1.0, 10, 6);
    run->setObjectName(QStringLiteral("dataPlanRunTest"));
    run->setCursor(Qt::PointingHandCursor);
    run->setEnabled(!busy);
    connect(run, &QAbstractButton::clicked, this, &SpeedTestSection::startSpeedTest);
    m_runButton = run;
    line->addWidget(run, 0, Qt::AlignVCenter);
    m_liveSlot->addLayout(line);

    // Why the newest run failed, or why a start was refused, in orange.
    const QString warning = warningText();
    // The note exists only when there is something to say; an empty text would still take up a row
    // with its icon.
    if (!warning.isEmpty()) {
        auto* note = sectionRow(4);
        note->addWidget(new StorageSymbol(QStringLiteral("exclamationmark.triangle.fill"), 9, StorageHue::orange), 0,
                        Qt::AlignTop);
        auto* words = sectionText(warning, CardStyle::caption2(QFont::Medium), StorageHue::orange, "dataPlanTestWarning");
        words->setWordWrap(true);
        note->addWidget(words, 1);
        m_liveSlot->addLayout(note);
    }
}

void SpeedTestSection::rebuildHistory()
{
    clearLayout(m_historySlot);
    // The buttons in this list belong to the rows just cleared, so it is emptied with them.
    m_historyButtons.clear();
    m_historyCard->setVisible(!m_history.isEmpty());
    if (m_history.isEmpty())
        return;
    auto* header = sectionRow(6);
    header->addWidget(sectionText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recent Speed Tests (Persistent)")),
                           CardStyle::caption(QFont::Bold), StorageHue::secondary));
    header->addStretch(1);
    header->addWidget(sectionText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Click for details")), CardStyle::caption2(QFont::Medium),
                           StorageHue::tertiary));
    m_historySlot->addLayout(header);
    const QLocale locale = kit::locale();
    // With 9 records the first 6 are shown, with 4 all of them. The list arrives newest first and
    // is not sorted here; m_history keeps the rest for the data estimate.
    for (const SpeedTestHistoryRecord& record : m_history.mid(0, historyRows)) {
        auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.02, std::nullopt, 0, 6});
        button->setObjectName(QStringLiteral("dataPlanHistoryRow"));
        button->setCursor(Qt::PointingHandCursor);
        auto* line = sectionRow(6);
        line->setContentsMargins(6, 4, 6, 4);
        auto* left = new QVBoxLayout;
        left->setSpacing(1);
        const QString name = rowName(record);
        auto* nameRow = sectionRow(4);
        nameRow->addWidget(new StorageSymbol(ConnectionNaming::connectionIconName(name), 9, StorageHue::secondary));
        auto* nameText = sectionText(name, CardStyle::caption2(QFont::DemiBold), StorageHue::primary);
        // As in the live card, a long name gives way to the figures on the right instead of
        // widening the row.
        nameText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        nameRow->addWidget(nameText, 1);
        left->addLayout(nameRow);
        left->addWidget(sectionText(rowDate(record.timestamp, locale, m_d.zone), CardStyle::caption2(), StorageHue::tertiary));
        line->addLayout(left, 1);
        auto* right = sectionRow(4);
        right->addWidget(sectionText(rowFiguresText(record), CardStyle::caption(QFont::DemiBold), StorageHue::primary));
        right->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 8, StorageHue::tertiary));
        line->addLayout(right);
        button->setLayout(line);
        // The record is captured by value, because a reload replaces m_history while the row may
        // still be on screen.
        connect(button, &QAbstractButton::clicked, this, [this, record] { openDetail(record); });
        m_historySlot->addWidget(button);
        m_historyButtons.append(button);
    }
}

// Rates keep one decimal and the ping none: 87.34, 12 and 13.6 read "87.3", "12.0" and "14".
QString SpeedTestSection::figureText(const Figures& figures)
{
    // A latency that could not be measured reads "—", never a ping of 0 ms.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)"),
                   {sectionFigure(figures.downloadMbps, 1), sectionFigure(figures.uploadMbps.value_or(0), 1),
                    figures.pingMillis ? sectionFigure(*figures.pingMillis, 0) : QStringLiteral("—")});
}

QString SpeedTestSection::rowFiguresText(const SpeedTestHistoryRecord& record)
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "↓ %@ / ↑ %@ Mbps"), {sectionFigure(record.downloadMbps, 1), sectionFigure(record.uploadMbps, 1)});
}

QString SpeedTestSection::rowName(const SpeedTestHistoryRecord& record)
{
    // The fallback applies only when the name is absent; a name that is present but empty is used
    // as it is.
    return record.connectionName ? *record.connectionName : record.interfaceType;
}

QString SpeedTestSection::rowDate(Date timestamp, const QLocale& locale, const QTimeZone& zone)
{
    // Converted first, so that the day as well as the hour belongs to the given zone; near
    // midnight the two can differ.
    const QDateTime at = timestamp.toDateTime().toTimeZone(zone);
    const QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Qt marks the day period in a time format with "AP" or "ap", so the letter A tells a 12-hour
    // locale from a 24-hour one. The same moment reads "Jun 14, 9:41 PM" in the first and "Jun 14,
    // 21:41" in the second.
    const bool dayPeriod = timeFormat.contains(QLatin1Char('A'), Qt::CaseInsensitive);
    return locale.toString(at, QStringLiteral("MMM d, ")) + locale.toString(at, dayPeriod ? QStringLiteral("h:mm AP")
                                                                                           : QStringLiteral("HH:mm"));
}

QString SpeedTestSection::lostMediumName(ActiveConnectionMedium medium)
{
    // Every medium is listed and there is no default, so a compiler that checks enum switches can
    // point out a newly added one.
    switch (medium) {
    case ActiveConnectionMedium::cellular:
        return QStringLiteral("Cellular");
    case ActiveConnectionMedium::ethernet:
        return QStringLiteral("Ethernet");
    case ActiveConnectionMedium::wifi:
    case ActiveConnectionMedium::other:
        break;
    }
    return QStringLiteral("Wi-Fi");
}

bool SpeedTestSection::asksFirst(ActiveConnectionMedium medium, bool metered)
{
    // Cellular asks even when the system does not report the connection as metered.
    return medium == ActiveConnectionMedium::cellular || metered;
}

qint64 SpeedTestSection::estimatedTestBytes(const QList<SpeedTestHistoryRecord>& history, const QString& interfaceType,
                                            const NetworkSpeedTester::Parameters& parameters)
{
    double down = assumedDownloadMbps;
    double up = assumedUploadMbps;
    const SpeedTestHistoryRecord* basis = nullptr;
    // The list is newest first, so the first match is the newest test on this kind of connection.
    // `interfaceType` must be spelled as in the records, since the comparison is exact.
    for (const SpeedTestHistoryRecord& record : history)
        if (record.interfaceType == interfaceType) {
            basis = &record;
            break;
        }
    if (!basis && !history.isEmpty())
        basis = &history.first();
    // Both rates must be finite, or the assumed pair is used whole; measured and assumed rates are
    // never mixed, and no older record is tried.
    if (basis && std::isfinite(basis->downloadMbps) && std::isfinite(basis->uploadMbps)) {
        down = std::max(0.0, basis->downloadMbps);
        up = std::max(0.0, basis->uploadMbps);
    }
    // Megabits a second over each phase's length, in bytes.
    const double megabits = down * parameters.downloadDuration + up * parameters.uploadDuration;
    // With 50 and 10 Mbps and, say, 10 seconds for each phase, that is 500 + 100 = 600 megabits,
    // or 75,000,000 bytes. The result is rounded up, and the cast saturates instead of overflowing
    // on extreme rates.
    return saturatingCast<qint64>(std::ceil(megabits * 1'000'000.0 / 8.0));
}

} // namespace quorvel
