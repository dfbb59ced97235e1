/*
 * Builds the network page as one column, a header above a stack of cards, over a single
 * NetworkTabModel that holds the sample, the history, the services and the radar store. The
 * constructor sets up the lasting frame, connects the signals of the model and the store to the
 * refresh methods, then runs the refreshes once to fill the empty slots. Header, throughput and
 * addresses compare new figures with those last shown and rebuild their slot on a difference;
 * radar and ports pass every signal on to their panels. Sheets come from factories among the
 * services and go through presentSheet().
 */
#include "Quorvel/Network/NetworkTabView.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "Quorvel/Network/NetworkListPanels.h"
#include "Quorvel/Network/NetworkShieldPanel.h"
#include "Quorvel/Network/NetworkSpeedTestPanel.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The size is handed to QuorvelFont::system() as it is. A letterSpacing of 0 leaves the font's own
// spacing alone; other values are absolute, not a percentage of the glyph width.
QFont networkFont(double size, QFont::Weight weight = QFont::Normal, double letterSpacing = 0)
{
    QFont font = QuorvelFont::system(size, weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Builds a symbol with a value above its caption. The widget is returned without a parent, so the
// caller has to put it into a layout, which then takes it over. The object name goes on the value
// label, not on the whole, so that the figure itself can be looked up by name.
QWidget* readout(const QString& symbol, StorageHue hue, const QString& rate, const QString& caption, const char* name)
{
    auto* half = new QWidget;
    auto* row = new QHBoxLayout(half);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new StorageSymbol(symbol, 18, hue), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* value = new StorageText(rate, networkFont(15, QFont::Bold), StorageHue::primary);
    value->setObjectName(QLatin1String(name));
    texts->addWidget(value);
    texts->addWidget(new StorageText(caption, CardStyle::caption2(), StorageHue::secondary));
    row->addLayout(texts);
    return half;
}

// A row that copies its value when clicked anywhere on it.
class AddressRowButton : public StoragePlateButton {
public:
    AddressRowButton() : StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 6}) {}
};

// The title is source text marked by QT_TRANSLATE_NOOP and enters the options as it stands,
// without kit::tr(). The content widget is handed to the card; the callers keep a pointer to it,
// or to its layout, to refill it later.
QuorvelBentoCard* card(const char* title, const char* icon, std::optional<QString> subtitle, BentoGlowAccent glow,
                       QWidget* content)
{
    BentoCardOptions options;
    options.title = QString::fromUtf8(title);
    options.icon = QString::fromLatin1(icon);
    options.subtitle = std::move(subtitle);
    options.glow = glow;
    return new QuorvelBentoCard(options, content);
}

// Gives the owner a layout without margins, so it adds no inset inside the card. The layout
// belongs to the owner. Callers keep the returned pointer so that a refresh can empty and refill
// it while the card around it stays.
QVBoxLayout* slotIn(QWidget* owner, int spacing)
{
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

} // namespace

// The order matters: the model comes first because the cards read from it, the header goes into
// the column before the first card, and the refreshes run last because they write into slots and
// panels made here. Without a speed test or a shield among the services, that card is left out and
// its accessor returns null.
NetworkTabView::NetworkTabView(NetworkTabServices services, std::optional<NetworkSample> sample,
                               QList<HistoryPoint> history, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("networkTab"));
    // Minimum makes the height hint a lower bound: the host may give the page more height but
    // should not squeeze the cards. The stretch at the end of the column takes up the surplus.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Services, sample and history are moved away here, so everything below reads them back
    // through m_model and not from the parameters.
    m_model = new NetworkTabModel(std::move(services), std::move(sample), std::move(history), this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The page's parts stand 14 points apart as the eye sees them: each card
    // keeps room for its shadow around its plate, which the spacing before
    // it takes back (the shadows of neighbours overlap).
    const QMargins frame = BentoCardLook::frameMargins();
    constexpr int pageSpacing = 14;
    const auto addCard = [column, frame](QWidget* card) {
        // Holds just for the first card, because every call adds two items, a spacing and the
        // card. It relies on the header being in the column before addCard is first called.
        const bool first = column->count() == 1; // after the header only
        // With margins of 4 above and 6 below, say, the first gap is 14 - 4 = 10, since the header
        // has no shadow. Later gaps are 14 - 4 - 6 = 4, as the card before brings its own 6 below
        // and the new one its 4 above. Either way the plates stand 14 apart.
        column->addSpacing(pageSpacing - frame.top() - (first ? 0 : frame.bottom()));
        column->addWidget(card);
    };

    auto* header = new QHBoxLayout;
    // The side margins repeat the cards' shadow room, so the header lines up with the visible
    // plates and not with the wider card widgets.
    header->setContentsMargins(frame.left(), 0, frame.right(), 0);
    header->setSpacing(6);
    header->addWidget(new StorageSymbol(QStringLiteral("globe"), 11, StorageHue::cyan), 0, Qt::AlignVCenter);
    header->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "NETWORK & SPEED RADAR")),
                                      networkFont(10, QFont::Bold, 0.8), StorageHue::secondary));
    header->addStretch(1);
    // Empty until refreshHeader() puts the address pill in. Having a layout of its own lets the
    // pill come and go without rebuilding the header.
    m_pillSlot = new QVBoxLayout;
    header->addLayout(m_pillSlot);
    column->addLayout(header);

    auto* throughput = new QWidget;
    m_throughputSlot = slotIn(throughput, 10);
    m_throughputCard = card(QT_TRANSLATE_NOOP("Quorvel", "Live Throughput Radar"), "network", std::nullopt,
                            BentoGlowAccent::cyan, throughput);
    addCard(m_throughputCard);

    if (InstantSpeedTest* test = m_model->services().speedTest) {
        // A reference into the model's services, not a copy. The Dependencies below are filled by
        // position, so their order has to match the struct's.
        const NetworkTabServices& given = m_model->services();
        m_speedTest = new NetworkSpeedTestPanel(NetworkSpeedTestPanel::Dependencies{
            *test, given.wifiRadio, given.confirmClear, given.clearSessionSpeedTests,
            [this](const SpeedTestRecord& record) { openSpeedTestDetail(record); }, given.clock, given.speedTestService});
        addCard(m_speedTest);
    }

    if (m_model->services().shield) {
        // The panel supplies its own card, so unlike the other sections it does not go through
        // card(). Its callback opens the shield sheet through this view, which acts as the anchor
        // for presenting it.
        m_shield = new NetworkShieldPanel(*m_model->services().shield, [this] { openShieldSheet(); });
        addCard(m_shield->card());
    }

    auto* addresses = new QWidget;
    m_addressSlot = slotIn(addresses, 6);
    m_addressCard = card(QT_TRANSLATE_NOOP("Quorvel", "Interface & Addressing"), "wifi", std::nullopt,
                         BentoGlowAccent::blue, addresses);
    addCard(m_addressCard);

    m_radar = new NetworkRadarPanel(*m_model);
    // Starts with an empty subtitle, as the ports card does; refreshRadar() and refreshPorts() set
    // the real ones before the constructor returns.
    m_radarCard = card(QT_TRANSLATE_NOOP("Quorvel", "Live Process Radar"), "antenna.radiowaves.left.and.right",
                       QString(), BentoGlowAccent::violet, m_radar);
    addCard(m_radarCard);

    m_ports = new NetworkPortsPanel(*m_model);
    m_portsCard = card(QT_TRANSLATE_NOOP("Quorvel", "Listening Ports & Port Killer"), "network",
                       QString(), BentoGlowAccent::amber, m_ports);
    addCard(m_portsCard);
    // Cards keep their own height in a taller host.
    column->addStretch(1);

    ProcessNetworkRadarStore& radar = m_model->radar();
    connect(&radar, &ProcessNetworkRadarStore::connectionsChanged, this, &NetworkTabView::refreshRadar);
    connect(&radar, &ProcessNetworkRadarStore::runningChanged, this, &NetworkTabView::refreshRadar);
    // Both the connections and the listening ports depend on whether the table can be read, so
    // this one signal refreshes both cards.
    connect(&radar, &ProcessNetworkRadarStore::tableReadabilityChanged, this, [this] {
        refreshRadar();
        refreshPorts();
    });
    connect(&radar, &ProcessNetworkRadarStore::listeningPortsChanged, this, &NetworkTabView::refreshPorts);
    connect(m_model, &NetworkTabModel::portsFilterChanged, this, &NetworkTabView::refreshPorts);
    // The sample feeds three places: the local address appears in the header pill and in an
    // address row, the rates in the throughput card. The refreshes skip what has not changed.
    connect(m_model, &NetworkTabModel::sampleChanged, this, [this] {
        refreshHeader();
        refreshThroughput();
        refreshAddresses();
    });
    // The lambda lets the default force = false apply; a pointer to the member function carries no
    // default arguments.
    connect(m_model, &NetworkTabModel::publicAddressChanged, this, [this] { refreshAddresses(); });
    connect(m_model, &NetworkTabModel::copiedChanged, this, [this] { refreshAddresses(); });

    refreshHeader();
    // Forced, because the figures of the first pass can equal the still empty members. With no
    // address known, for instance, the new row list and m_addressRows are both empty, and an
    // unforced refreshAddresses() would return before making the two buttons under the rows.
    refreshThroughput(true);
    refreshAddresses(true);
    refreshRadar();
    refreshPorts();
    // Set after the first refreshes, since refreshHeader() skips an unchanged pill only once this
    // is true.
    m_built = true;
}

NetworkTabView::~NetworkTabView() = default;

// Just replaces the model's data. The cards follow through the model's signals, so there is no
// refresh here.
void NetworkTabView::setInputs(std::optional<NetworkSample> sample, QList<HistoryPoint> history)
{
    m_model->setInputs(std::move(sample), std::move(history));
}

// Qt also sends show and hide events when the window system minimises and restores a window, so
// appear() and disappear() can run several times in the life of one view.
void NetworkTabView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->appear();
}

void NetworkTabView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_model->disappear();
}

void NetworkTabView::refreshHeader()
{
    const std::optional<QString> pill = network::ThroughputFigures::make(m_model->sample()).localAddress;
    if (pill == m_pill && m_built)
        return;
    m_pill = pill;
    // Cleared before the check for an address, so a pill vanishes when the address is lost.
    clearLayout(m_pillSlot);
    if (!pill)
        return;
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::cyan, 0.12, std::nullopt, 0, -1});
    plate->setObjectName(QStringLiteral("addressPill"));
    auto* row = new QHBoxLayout(plate);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(new StorageText(*pill, networkFont(9.5, QFont::Bold), StorageHue::cyan));
    m_pillSlot->addWidget(plate);
}

// Redraws the card from the current sample and history. Its labels are made anew each time, so do
// not hold pointers to them across a refresh.
void NetworkTabView::refreshThroughput(bool force)
{
    network::ThroughputFigures f = network::ThroughputFigures::make(m_model->sample());
    // The history is compared as well as the figures: the rates can stay the same while the bars
    // need a new point.
    if (!force && f == m_throughput && m_shownHistory == m_model->history())
        return;
    m_throughput = f;
    m_shownHistory = m_model->history();
    m_throughputCard->setSubtitle(f.subtitle);
    clearLayout(m_throughputSlot);
    // Without a sample the subtitle's text doubles as the card's whole content, and rates, bars
    // and counters are left out.
    if (!f.hasSample) {
        m_throughputSlot->addWidget(new StorageText(f.subtitle, CardStyle::caption(), StorageHue::secondary));
        return;
    }
    auto* rates = new QHBoxLayout;
    rates->setSpacing(20);
    rates->addWidget(readout(QStringLiteral("arrow.down.circle.fill"), StorageHue::cyan, f.downloadRate,
                             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Download Rate")), "downloadRate"));
    rates->addStretch(1);
    rates->addWidget(readout(QStringLiteral("arrow.up.circle.fill"), StorageHue::blue, f.uploadRate,
                             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Upload Rate")), "uploadRate"));
    m_throughputSlot->addLayout(rates);
    if (!m_shownHistory.isEmpty()) {
        auto* spark = new Sparkline(m_shownHistory, 36, std::nullopt, color(BentoGlowAccent::cyan), SparkStyle::bars);
        spark->setFixedHeight(26);
        m_throughputSlot->addWidget(spark);
    }
    m_throughputSlot->addWidget(new Divider(ink::secondary(), 0.2));
    auto* traffic = new QHBoxLayout;
    traffic->setSpacing(10);
    // The interfaces' counters run from boot; there is no session of our own.
    traffic->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Since boot")), CardStyle::caption(),
                                       StorageHue::secondary));
    traffic->addStretch(1);
    auto* received = new StorageText(f.receivedSinceBoot, CardStyle::caption(QFont::DemiBold), StorageHue::secondary);
    received->setObjectName(QStringLiteral("receivedSinceBoot"));
    traffic->addWidget(received);
    traffic->addWidget(new StorageText(f.sentSinceBoot, CardStyle::caption(QFont::DemiBold), StorageHue::secondary));
    m_throughputSlot->addLayout(traffic);
}

void NetworkTabView::refreshAddresses(bool force)
{
    QList<AddressRow> rows;
    // The model names the copied row by its label, the same translated text that the click handler
    // passes to copyAddress(). If it holds "Public IP", just the public row is marked; if it holds
    // nothing, neither comparison is true.
    const std::optional<QString> copied = m_model->copiedLabel();
    const QString local = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Local IP"));
    const QString publicLabel = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Public IP"));
    if (const std::optional<QString> address = network::ThroughputFigures::make(m_model->sample()).localAddress)
        rows.append({local, *address, copied == local});
    if (const std::optional<QString>& address = m_model->publicAddress())
        rows.append({publicLabel, *address, copied == publicLabel});
    const std::optional<QString> publicAddress = m_model->publicAddress();
    // Set ahead of the early return below, so the subtitle is brought up to date even when the
    // rows need no rebuild.
    m_addressCard->setSubtitle(publicAddress ? std::optional<QString>(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Public: %@"),
                                                                              {*publicAddress}))
                                             : std::nullopt);
    // Compares label, value and copied mark. The buttons below are not part of it: their enabled
    // state is read again only when the rows are rebuilt.
    if (!force && rows == m_addressRows)
        return;
    m_addressRows = rows;
    clearLayout(m_addressSlot);
    // std::as_const keeps the loop from detaching the implicitly shared list.
    for (const AddressRow& r : std::as_const(m_addressRows)) {
        auto* button = new AddressRowButton;
        button->setObjectName(QStringLiteral("addressRow"));
        button->setCursor(Qt::PointingHandCursor);
        auto* line = new QHBoxLayout(button);
        line->setContentsMargins(0, 2, 0, 2);
        line->addWidget(new StorageText(r.label, CardStyle::caption(), StorageHue::secondary));
        line->addStretch(1);
        if (r.copied)
            line->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied")), CardStyle::caption2(),
                                            StorageHue::secondary));
        line->addWidget(new StorageText(r.value, CardStyle::caption(), StorageHue::primary));
        // The row is captured by value because m_addressRows is replaced on a rebuild. After a
        // click the mark comes back by way of copiedChanged, which runs this method again.
        connect(button, &QAbstractButton::clicked, this, [this, r] { m_model->copyAddress(r.value, r.label); });
        m_addressSlot->addWidget(button);
    }
    // Both buttons live in the same slot as the rows, so clearing the slot removes them too and
    // they have to be made again here.
    auto* usage = new QToolButton;
    usage->setObjectName(QStringLiteral("usageHistoryButton"));
    usage->setAutoRaise(true);
    usage->setFont(CardStyle::caption());
    // The symbol is painted into a pixmap with the accent colour and pixel ratio of this moment,
    // unlike text that is drawn anew at each paint.
    usage->setIcon(QIcon(SymbolIcons::pixmap(u"chart.bar.doc.horizontal", 12, ViewEnvironment::colors(this).accent,
                                             devicePixelRatioF())));
    usage->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    usage->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Usage History…")));
    usage->setCursor(Qt::PointingHandCursor);
    // Without a factory the button stays visible but disabled. The cast is needed because
    // std::function converts to bool only explicitly.
    usage->setEnabled(static_cast<bool>(m_model->services().makeUsageSheet));
    connect(usage, &QToolButton::clicked, this, &NetworkTabView::openUsageSheet);
    m_addressSlot->addWidget(usage, 0, Qt::AlignLeft);
    auto* interfaces = new QToolButton;
    interfaces->setObjectName(QStringLiteral("interfacesButton"));
    interfaces->setAutoRaise(true);
    interfaces->setFont(CardStyle::caption());
    followCardScheme(interfaces);
    interfaces->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Interfaces")) + QStringLiteral("  ›"));
    interfaces->setCursor(Qt::PointingHandCursor);
    interfaces->setEnabled(static_cast<bool>(m_model->services().makeInterfacesSheet));
    connect(interfaces, &QToolButton::clicked, this, &NetworkTabView::openInterfacesSheet);
    m_addressSlot->addWidget(interfaces, 0, Qt::AlignLeft);
}

void NetworkTabView::openInterfacesSheet()
{
    presentSheet(m_model->services().makeInterfacesSheet);
}

void NetworkTabView::openShieldSheet()
{
    presentSheet(m_model->services().makeShieldSheet);
}

void NetworkTabView::openUsageSheet()
{
    presentSheet(m_model->services().makeUsageSheet);
}

// This factory wants the record besides the close callback, so a lambda brings it into the shape
// presentSheet() takes.
void NetworkTabView::openSpeedTestDetail(const SpeedTestRecord& record)
{
    const auto& make = m_model->services().makeSpeedTestDetail;
    // Has to be checked here: the lambda below is never empty, so the check in presentSheet()
    // would pass and calling an empty std::function would throw.
    if (!make)
        return;
    // The factory can be captured by reference because presentSheet() calls make before it returns
    // and does not keep it. The record is copied.
    presentSheet([&make, record](std::function<void()> close) { return make(record, std::move(close)); });
}

// Makes a sheet through the factory and presents it over this view. Without a presenter or a
// factory nothing happens, so the open methods need no check of their own.
void NetworkTabView::presentSheet(const std::function<QWidget*(std::function<void()>)>& make)
{
    SheetPresenter* sheets = m_model->services().sheets;
    if (!sheets || !make)
        return;
    // The factory needs the close callback before the sheet exists, so the callback shares a
    // holder that is filled afterwards. The QPointer turns null when the sheet is destroyed; a
    // close that comes too early or too late then does nothing.
    auto shown = std::make_shared<QPointer<QWidget>>();
    QWidget* sheet = make([sheets, shown] {
        if (*shown)
            sheets->dismiss(*shown);
    });
    *shown = sheet;
    // Comes after the holder is filled, so a close during present() already finds its sheet.
    sheets->present(this, sheet);
}

void NetworkTabView::refreshRadar()
{
    const ProcessNetworkRadarStore& radar = m_model->radar();
    // The three flags go in by position as sampled, readable, running. All are bools, so a swapped
    // pair would still compile.
    m_radarCard->setSubtitle(network::radarSubtitle(
        radar.connections(), {radar.hasSampled(), radar.isTableReadable(), radar.isRunning()}));
    m_radar->refresh();
}

void NetworkTabView::refreshPorts()
{
    // The subtitle is made from the store's port list, with no filter passed in, although a filter
    // change also leads here.
    m_portsCard->setSubtitle(network::portsSubtitle(m_model->radar().listeningPorts()));
    m_ports->refresh();
}

} // namespace quorvel
