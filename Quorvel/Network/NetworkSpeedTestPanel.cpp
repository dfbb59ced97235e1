/*
 * Shows the speed test card: a start button or the running phase, a warning if there is one, the
 * latest result and a short list of recent ones. The card is made once; refresh() empties its slot
 * and rebuilds the contents when the running state, the records or the failure change. The live
 * phase takes a shorter path, straight into m_status, which is null while no such line exists.
 * start() and clear() act on the store and leave the redraw to signals, except that a refused
 * start redraws by itself.
 */
#include "Quorvel/Network/NetworkSpeedTestPanel.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/InstantSpeedTest.h"
#include "Quorvel/Network/SpeedTestFigures.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Care/NetworkSpeedTestStore.h"
#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {
namespace {


// The system faces draw their digits at one width already.
QFont panelFont(double size, QFont::Weight weight = QFont::Normal, bool = false)
{
    return QuorvelFont::system(size, weight);
}

// Translates the figures' own hues into the palette of the storage widgets, where teal becomes
// cyan. The switch has no default label, so a compiler that checks enum switches can point out a
// hue added later; until it is mapped, such a hue is drawn in the primary colour.
StorageHue hueOf(speedTestFigures::Hue hue)
{
    switch (hue) {
    case speedTestFigures::Hue::blue:
        return StorageHue::blue;
    case speedTestFigures::Hue::teal:
        return StorageHue::cyan;
    case speedTestFigures::Hue::green:
        return StorageHue::green;
    case speedTestFigures::Hue::orange:
        return StorageHue::orange;
    case speedTestFigures::Hue::purple:
        return StorageHue::purple;
    }
    return StorageHue::primary;
}

// Takes over the layout, which must not belong to a widget yet, and replaces its margins: 6 and 2
// give 6 at the left and right, 2 at the top and bottom. The Maximum policy stops the capsule from
// growing wider than its content when the row has room to spare.
QWidget* capsule(QLayout* content, StorageHue fill, double opacity, int h, int v)
{
    auto* plate = new StoragePlate(StoragePlateLook{fill, opacity, std::nullopt, 0, -1});
    content->setContentsMargins(h, v, h, v);
    plate->setLayout(content);
    plate->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return plate;
}

// The margins are set to zero because a layout installed on a widget otherwise takes them from the
// style. Callers that want some set them afterwards.
QHBoxLayout* row(int spacing)
{
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(spacing);
    return line;
}

StorageText* text(const QString& value, const QFont& f, StorageHue hue, const char* name = nullptr)
{
    auto* label = new StorageText(value, f, hue);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// The dependencies are moved into m_d, so the body must read them from there and not from the
// parameter. The test object and its store are used for as long as the panel lives.
NetworkSpeedTestPanel::NetworkSpeedTestPanel(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_d(std::move(dependencies))
{
    setObjectName(QStringLiteral("speedTestPanel"));
    // refresh() calls the clock without a check, so it gets a default here. The other callbacks
    // may stay empty and are tested where they are used.
    if (!m_d.clock)
        m_d.clock = &Date::now;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    // The slot is what refresh() empties and fills. The card around it stays, which is why its
    // title, icon and glow are set here once and just the subtitle is updated later.
    m_slot = new QVBoxLayout(content);
    m_slot->setContentsMargins(0, 0, 0, 0);
    m_slot->setSpacing(10);
    BentoCardOptions options;
    options.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Speedometer & Latency"));
    options.icon = QStringLiteral("speedometer");
    options.glow = BentoGlowAccent::amber;
    m_card = new QuorvelBentoCard(options, content);
    outer->addWidget(m_card);

    NetworkSpeedTestStore& store = m_d.test.store();
    // A refusal stays on the card until a test starts or ends. The notice is cleared before
    // refresh(), which would otherwise draw it once more.
    connect(&store, &NetworkSpeedTestStore::isRunningChanged, this, [this] {
        m_notice.clear();
        refresh();
    });
    connect(&store, &NetworkSpeedTestStore::recordsChanged, this, &NetworkSpeedTestPanel::refresh);
    connect(&m_d.test, &InstantSpeedTest::failureChanged, this, &NetworkSpeedTestPanel::refresh);
    // The live phase changes ten times a second: only its line is redrawn.
    connect(&store, &NetworkSpeedTestStore::currentStatusTextChanged, this, [this](const QString& status) {
        if (m_status)
            m_status->setText(speedTestFigures::runningText(status));
    });
    refresh();
}

void NetworkSpeedTestPanel::start()
{
    // An accepted run needs no drawing here, as the change of the running state brings the
    // refresh. A refusal changes nothing in the store, so the notice is set and drawn by hand.
    if (m_d.test.run())
        return;
    // Another screen's test holds the store; this one says so instead.
    m_notice = InstantSpeedTest::refusal();
    refresh();
}

void NetworkSpeedTestPanel::clear()
{
    NetworkSpeedTestStore& store = m_d.test.store();
    // Counted before anything is removed, because the question names the number. With no records
    // there is nothing to ask or clear.
    const qsizetype count = store.records().size();
    if (count == 0)
        return;
    // Without a confirmClear callback the records are removed at once; with one, a false answer
    // leaves everything as it was.
    if (m_d.confirmClear && !m_d.confirmClear(this, speedTestFigures::clearQuestion(count)))
        return;
    // The stored records go first, then the results kept for the session, if the owner supplied a
    // way to clear them. The redraw is left to recordsChanged.
    store.clearAll();
    if (m_d.clearSessionResults)
        m_d.clearSessionResults();
}

// Rebuilds the contents from top to bottom. The running state, the latest record and the radio
// details are read once at the start, so the header, the result block and the list describe the
// same moment.
void NetworkSpeedTestPanel::refresh()
{
    NetworkSpeedTestStore& store = m_d.test.store();
    const bool running = store.isRunning();
    const std::optional<SpeedTestRecord> latest = store.latestRecord();
    const WiFiRadioDetails radio = m_d.radio ? m_d.radio() : WiFiRadioDetails::empty();
    m_card->setSubtitle(speedTestFigures::cardStatus(running, latest));
    clearLayout(m_slot);
    // The label went with the cleared layout, so the pointer is reset before anything can write to
    // it. It is set again only in the running branch; at other times the phase signal finds null
    // and does nothing.
    m_status = nullptr;

    // 1. The start button, or the spinner and the phase while a test runs.
    auto* header = row(8);
    // The start button exists only while the store is idle, so a test under way cannot be started
    // again from this card.
    if (running) {
        header->addWidget(new StorageSpinner(12));
        // Filled from the store's present phase, since the phase signal reports later changes and
        // a refresh may come in the middle of a run.
        m_status = text(speedTestFigures::runningText(store.currentStatusText()), CardStyle::caption(), StorageHue::orange,
                        "speedTestStatus");
        // The phase's rate changes width ten times a second: the line takes the row.
        m_status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        header->addWidget(m_status, 1);
    } else {
        // The button's face is a layout of its own with a symbol and a label; its margins replace
        // the zeros set by row() and make the space around them.
        auto* face = row(6);
        face->addWidget(new StorageSymbol(QStringLiteral("speedometer"), 10, StorageHue::white));
        face->addWidget(text(speedTestFigures::startTitle(latest.has_value()), CardStyle::caption(QFont::DemiBold),
                             StorageHue::white));
        face->setContentsMargins(10, 5, 10, 5);
        auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::orange, 0.85, std::nullopt, 0, -1});
        button->setObjectName(QStringLiteral("startSpeedTest"));
        button->setCursor(Qt::PointingHandCursor);
        button->setLayout(face);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(button, &QAbstractButton::clicked, this, &NetworkSpeedTestPanel::start);
        header->addWidget(button);
    }
    header->addStretch(1);
    // The age of the latest result is measured against the clock at this refresh, and is left out
    // while a newer result is on its way.
    if (latest && !running)
        header->addWidget(text(store.relativeTimeAgo(*latest, m_d.clock()), panelFont(9.5), StorageHue::secondary));
    m_slot->addLayout(header);

    // Why the newest run failed, or why a start was refused, in orange.
    QString warning = m_notice;
    // The refusal comes first and is shown even during a run, since a test under way elsewhere is
    // what causes it. The failure is held back while a test runs, so an old error does not stand
    // beside a new attempt.
    if (warning.isEmpty() && !running && !m_d.test.failure().isEmpty())
        warning = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Test failed: %@"), {m_d.test.failure()});
    if (!warning.isEmpty()) {
        auto* line = row(4);
        // Aligned to the top, so the symbol stays beside the first line when the words wrap.
        line->addWidget(new StorageSymbol(QStringLiteral("exclamationmark.triangle.fill"), 9, StorageHue::orange),
                        0, Qt::AlignTop);
        auto* words = text(warning, CardStyle::caption2(QFont::Medium), StorageHue::orange, "speedTestWarning");
        words->setWordWrap(true);
        line->addWidget(words, 1);
        m_slot->addLayout(line);
    }

    // Everything below reads *latest, so an empty history ends here. During the very first run the
    // "No speed tests yet" line is left out too, and the header stands alone.
    if (!latest) {
        if (!running)
            m_slot->addWidget(text(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No speed tests yet")), CardStyle::caption(),
                                   StorageHue::secondary, "speedTestEmpty"));
        return;
    }

    // 2. The latest result.
    auto* block = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 8});
    block->setObjectName(QStringLiteral("latestResult"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    auto* title = row(6);
    title->addWidget(text(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "LATEST RESULT")), panelFont(9, QFont::Bold),
                          StorageHue::secondary));
    title->addStretch(1);
    // The name's badge is left out when the record has no name, as an empty capsule with a lone
    // symbol would say nothing.
    if (!latest->connectionName.isEmpty()) {
        auto* badge = row(4);
        badge->addWidget(new StorageSymbol(speedTestFigures::recordSymbol(*latest), 8.5, StorageHue::blue));
        badge->addWidget(text(latest->connectionName, panelFont(9, QFont::DemiBold), StorageHue::blue));
        title->addWidget(capsule(badge, StorageHue::blue, 0.12, 6, 2));
    }
    // The detail is worked out from the record together with the radio details read at the start
    // of this refresh; when there is none, no chip is added.
    if (const std::optional<QString> detail = speedTestFigures::connectionDetailText(*latest, radio)) {
        auto* chip = row(0);
        chip->addWidget(text(*detail, panelFont(8.5, QFont::Medium), StorageHue::secondary));
        title->addWidget(capsule(chip, StorageHue::veil, 0.06, 6, 2));
    }
    column->addLayout(title);
    auto* figuresRow = row(11);
    // Each metric is a small column, label above value, and the order is the one metricColumns()
    // returns.
    for (const speedTestFigures::MetricColumn& metric : speedTestFigures::metricColumns(*latest)) {
        auto* pair = new QVBoxLayout;
        pair->setSpacing(1);
        pair->addWidget(text(metric.label, panelFont(9), StorageHue::secondary));
        pair->addWidget(text(metric.value, CardStyle::caption(QFont::Bold), hueOf(metric.hue)));
        figuresRow->addLayout(pair);
    }
    figuresRow->addStretch(1);
    column->addLayout(figuresRow);
    auto* server = row(3);
    server->setContentsMargins(0, 1, 0, 0);
    if (const std::optional<QString> line = speedTestFigures::radioLine(radio)) {
        server->addWidget(new StorageSymbol(QStringLiteral("antenna.radiowaves.left.and.right"), 8,
                                            StorageHue::secondary));
        server->addWidget(text(*line, panelFont(8.5), StorageHue::secondary));
    }
    // The stretch is added whether or not there is a radio line, so the server name keeps to the
    // right end in both cases.
    server->addStretch(1);
    // Asked for at each refresh, so a changed service shows at the next one; without the callback
    // the tester's default address is named.
    const QUrl service = m_d.service ? m_d.service() : QUrl(QString::fromLatin1(NetworkSpeedTester::defaultServiceURL));
    server->addWidget(text(speedTestFigures::serverName(service), panelFont(8.5), StorageHue::tertiary, "speedTestServer"));
    column->addLayout(server);
    m_slot->addWidget(block);

    // 3. The five newest results.
    auto* recentTitle = row(6);
    recentTitle->setContentsMargins(0, 2, 0, 0);
    recentTitle->addWidget(text(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "RECENT SPEED TESTS (LAST 5)")),
                                panelFont(9, QFont::Bold), StorageHue::secondary));
    recentTitle->addStretch(1);
    auto* clearFace = row(0);
    clearFace->setContentsMargins(4, 1, 4, 1);
    clearFace->addWidget(text(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear")), panelFont(9), StorageHue::secondary));
    auto* clearButton = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 4});
    clearButton->setObjectName(QStringLiteral("clearSpeedTests"));
    clearButton->setLayout(clearFace);
    clearButton->setCursor(Qt::PointingHandCursor);
    clearButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(clearButton, &QAbstractButton::clicked, this, &NetworkSpeedTestPanel::clear);
    recentTitle->addWidget(clearButton);
    m_slot->addLayout(recentTitle);

    auto* rows = new QVBoxLayout;
    rows->setSpacing(4);
    // These rows come from the store's own short list, in its order, so the newest record appears
    // both in the block above and here.
    for (const SpeedTestRecord& record : store.lastFiveRecords()) {
        auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 6});
        button->setObjectName(QStringLiteral("recentSpeedTest"));
        button->setCursor(Qt::PointingHandCursor);
        auto* line = row(6);
        line->setContentsMargins(6, 4, 6, 4);
        line->addWidget(new StorageSymbol(speedTestFigures::recordSymbol(record), 9, StorageHue::secondary));
        line->addWidget(text(NetworkSpeedTestStore::formattedDate(record), panelFont(9.5, QFont::Normal, true),
                             StorageHue::secondary));
        if (!record.connectionName.isEmpty())
            line->addWidget(text(record.connectionName, panelFont(9, QFont::DemiBold), StorageHue::primary));
        // A row carries one chip: the connection detail if there is one, otherwise the jitter,
        // followed by the loss in orange when rowLossText() has something to report. A row with a
        // detail therefore shows neither jitter nor loss.
        if (const std::optional<QString> detail = speedTestFigures::connectionDetailText(record, radio)) {
            auto* chip = row(0);
            auto* words = text(*detail, panelFont(8.5, QFont::Medium), StorageHue::secondary);
            chip->addWidget(words);
            line->addWidget(capsule(chip, StorageHue::veil, 0.06, 5, 1), 0);
        } else {
            auto* chip = row(4);
            chip->addWidget(text(speedTestFigures::jitterChipText(record), panelFont(8.5), StorageHue::secondary));
            if (const std::optional<QString> loss = speedTestFigures::rowLossText(record))
                chip->addWidget(text(*loss, panelFont(8.5, QFont::DemiBold), StorageHue::orange));
            line->addWidget(capsule(chip, StorageHue::veil, 0.04, 4, 1));
        }
        // Pushes the figures to the right end, however long the name and the chip are.
        line->addStretch(1);
        auto* figuresLine = row(7);
        figuresLine->addWidget(text(speedTestFigures::rowDownload(record), panelFont(9.5, QFont::DemiBold, true), StorageHue::blue));
        figuresLine->addWidget(text(speedTestFigures::rowUpload(record), panelFont(9.5, QFont::DemiBold, true), StorageHue::cyan));
        figuresLine->addWidget(text(speedTestFigures::rowPing(record), panelFont(9.5, QFont::Normal, true), StorageHue::green));
        figuresLine->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 7.5, StorageHue::tertiary));
        line->addLayout(figuresLine);
        button->setLayout(line);
        // The record is captured by value: the loop variable is a reference that ends with this
        // pass, while the click comes later. The row stays clickable without an openDetail
        // callback, but then does nothing.
        connect(button, &QAbstractButton::clicked, this, [this, record] {
            if (m_d.openDetail)
                m_d.openDetail(record);
        });
        rows->addWidget(button);
    }
    m_slot->addLayout(rows);
}

} // namespace quorvel
