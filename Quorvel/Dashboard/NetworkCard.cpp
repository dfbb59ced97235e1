/*
 * Shows network throughput, totals, addresses and daily usage on one card. A sample goes through
 * the static figures() into the widgets, while daily usage and the public address arrive later
 * through futures, are kept in members and cause another render(). slowerDuties() starts those two
 * requests, each limited by its own interval. Generation counters let answers and timers that have
 * been overtaken drop out, so renderBody() can rebuild the whole display from the stored state
 * each time.
 */
#include "Quorvel/Dashboard/NetworkCard.h"

#include "Quorvel/Dashboard/CardFigureText.h"
#include "Quorvel/Dashboard/CardLinkButton.h"
#include "Quorvel/Dashboard/CardSparkline.h"
#include "Quorvel/Parts/IPRow.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricRow.h"
#include "Quorvel/Parts/NetworkUsageSummaryStrip.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/InterfaceFilter.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Stores/NetworkUsageSummary.h"

#include <QClipboard>
#include <QFrame>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QPainter>
#include <QTimeZone>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// These keys also identify the row that was copied last: copyAddress() stores one and renderBody()
// compares against both.
const char* const localIPLabel = QT_TRANSLATE_NOOP("Quorvel", "Local IP");
const char* const publicIPLabel = QT_TRANSLATE_NOOP("Quorvel", "Public IP");

// Runs `onAnswer` with the future's result on the card's thread, unless the
// card is gone first (the watcher goes with it) or the future ends without one.
template <typename T, typename F>
void whenAnswered(QObject* owner, QFuture<T> future, F onAnswer)
{
    // Owned by the card, so a card destroyed early takes the watcher and its pending callback
    // along.
    auto* watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, onAnswer = std::move(onAnswer)]() mutable {
        // The watcher is still emitting its signal here, so it must not be deleted on the spot.
        watcher->deleteLater();
        // A cancelled or failed future can finish with no result, and then there is nothing to
        // read.
        if (watcher->future().resultCount() > 0)
            onAnswer(watcher->future().result());
    });
    // Set after connecting, so that a future which finishes at once cannot be missed.
    watcher->setFuture(std::move(future));
}

// Counts below 1 become 0 before the cast to unsigned; -1 would otherwise turn into
// 18446744073709551615.
QString todayBytes(qint64 count)
{
    return Format::bytes(count < 1 ? 0 : quint64(count));
}

} // namespace

NetworkCard::Figures NetworkCard::figures(const NetworkSample& s, const CardPreferences& preferences)
{
    Figures f;
    const NetworkDisplayUnit unit = preferences.networkDisplayUnit.value_or(NetworkDisplayUnit::bytes);
    // The rates depend on the interface filter, while the totals below come straight from the
    // sample.
    const auto [down, up] = rate(s, preferences.interfaceFilter.value_or(InterfaceFilter::all));
    f.downloadText = CardFigureText::rate(down, unit);
    f.uploadText = CardFigureText::rate(up, unit);
    f.uploadFirst = preferences.networkDisplayOrder.value_or(NetworkDisplayOrder::downloadFirst) == NetworkDisplayOrder::uploadFirst;
    f.totalDownloaded = Format::bytes(s.totalReceived);
    f.totalUploaded = Format::bytes(s.totalSent);
    f.localAddress = s.localIPv4Address;
    // Without a ceiling for the threshold setting the range stays absent; with one it runs from 0
    // to that ceiling.
    if (const auto ceiling = bytesPerSecondCeiling(preferences.threshold.value_or(ThresholdSetting::automatic)))
        f.sparklineDomain = ValueRange{0, *ceiling};
    return f;
}

NetworkCard::NetworkCard(std::optional<NetworkSample> sample, const DashboardServices& services, QWidget* parent)
    : GatedMetricCard(MetricKind::network, services, QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Measuring…")), std::move(sample),
                      parent)
{
    const CardPreferences& p = preferences();
    auto* throughput = new QWidget;
    m_throughput = new QHBoxLayout(throughput);
    m_throughput->setContentsMargins(0, 0, 0, 0);
    m_throughput->setSpacing(16);
    m_download = new ThroughputLabel(QStringLiteral("arrow.down"), QString(), CardTint::named(CardTint::Role::blue));
    m_upload = new ThroughputLabel(QStringLiteral("arrow.up"), QString(), CardTint::named(CardTint::Role::green));
    m_throughput->addWidget(m_download);
    m_throughput->addWidget(m_upload);
    // The trailing stretch keeps both labels at the left; renderBody() reorders them in front of
    // it.
    m_throughput->addStretch(1);

    m_totalDown = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Total Downloaded")), QString());
    m_totalUp = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Total Uploaded")), QString());
    m_todayDown = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Today Downloaded")), QString());
    m_todayUp = new MetricRow(QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Today Uploaded")), QString());
    m_localIP = new IPRow(QString::fromLatin1(localIPLabel), QString(), false);
    m_publicIP = new IPRow(QString::fromLatin1(publicIPLabel), QString(), false);
    // Stands in for m_publicIP until an address is known, and renderBody() shows at most one of
    // the two.
    m_publicPending = new MetricRow(QString::fromLatin1(publicIPLabel), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Looking up…")));
    // The address is read at the click, so the copy matches what the row holds then.
    connect(m_localIP, &QAbstractButton::clicked, this, [this] { copyAddress(m_localIP->value(), QString::fromLatin1(localIPLabel)); });
    connect(m_publicIP, &QAbstractButton::clicked, this, [this] { copyAddress(m_publicIP->value(), QString::fromLatin1(publicIPLabel)); });
    m_sparkline = new CardSparkline({}, barCount(p.timelineDensity), std::nullopt, CardTint::primaryOf(p.colorTheme));
    m_strip = new NetworkUsageSummaryStrip({});

    auto* divider = new Divider(ink::secondary(), 0.3, QSizePolicy::Expanding);
    for (QWidget* w : std::initializer_list<QWidget*>{throughput, m_totalDown, m_totalUp, m_todayDown, m_todayUp, m_localIP, m_publicIP,
                                                      m_publicPending, m_sparkline, divider, m_strip})
        bodyLayout()->addWidget(w);

    // The sheets of the network screens, when they are given.
    if (services.makeUsageHistorySheet) {
        m_usageButton = new CardLinkButton(QStringLiteral("chart.bar.doc.horizontal"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Usage History…")));
        // Goes through this->services() because the bare name means the constructor's parameter,
        // which the lambda does not capture. A click does nothing while a sheet is already set.
        connect(m_usageButton, &QAbstractButton::clicked, this, [this] {
            if (!m_usageSheet)
                presentSheet(this->services().makeUsageHistorySheet(), m_usageSheet);
        });
        bodyLayout()->addWidget(m_usageButton);
    }
    if (services.makeInterfacesSheet) {
        m_interfacesButton = new CardLinkButton(QStringLiteral("network"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Interfaces…")));
        connect(m_interfacesButton, &QAbstractButton::clicked, this, [this] {
            if (!m_interfacesSheet)
                presentSheet(this->services().makeInterfacesSheet(), m_interfacesSheet);
        });
        bodyLayout()->addWidget(m_interfacesButton);
    }
    // Must follow the creation of the widgets, which renderBody() uses unchecked.
    handle();
}

void NetworkCard::slowerDuties(Date t)
{
    reloadUsageIfDue(t);
    lookUpAddressIfDue(t);
}

void NetworkCard::reloadUsageIfDue(Date t)
{
    if (!services().dailyUsage || t.secondsSince(m_lastUsageRefresh) < usageReloadSeconds)
        return;
    // Noted at the request and not at the answer, so a slow or failed query also waits the full
    // interval before the next.
    m_lastUsageRefresh = t;
    // If request 1 answers after request 2 has started, it carries 1 against a counter of 2 and is
    // dropped.
    const int generation = ++m_usageGeneration;
    whenAnswered(this, services().dailyUsage(usageDays), [this, generation](const QList<DailyNetworkUsagePoint>& days) {
        if (generation != m_usageGeneration || days == m_days)
            return;
        m_days = days;
        render();
    });
}

void NetworkCard::lookUpAddressIfDue(Date t)
{
    // With the address switched off nothing is asked and the time of the last check stays as it
    // was, so switching it on only has to wait for what is left of the interval.
    if (!preferences().showsPublicIP || !services().publicAddress || t.secondsSince(m_lastAddressCheck) < publicAddressRetrySeconds)
        return;
    m_lastAddressCheck = t;
    const int generation = ++m_addressGeneration;
    whenAnswered(this, services().publicAddress(false), [this, generation](const std::optional<QString>& address) {
        // An answer without an address differs from a known one and replaces it, which brings the
        // pending row back.
        if (generation != m_addressGeneration || address == m_publicAddress)
            return;
        m_publicAddress = address;
        render();
    });
}

NetworkUsageRollup NetworkCard::rollup() const
{
    // Worked out anew at each render from the stored days, with the present time and the system's
    // time zone, so "today" is not fixed when the days are loaded.
    return NetworkUsageSummary::rollup(m_days, now(), QTimeZone::systemTimeZone());
}

bool NetworkCard::showsUploadFirst() const
{
    // Reads the order from the layout itself, so there is no separate flag to keep in step.
    return m_throughput->indexOf(m_upload) < m_throughput->indexOf(m_download);
}

void NetworkCard::copyAddress(const QString& address, const QString& label)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(address);
    }
    m_copiedLabel = label;
    // After two quick copies the first timer holds 1 while the counter is at 2, so only the second
    // timer removes the mark.
    const int generation = ++m_copyGeneration;
    render();
    // With the card as context object, the timer does nothing once the card is gone.
    QTimer::singleShot(copiedMarkMs, this, [this, label, generation] {
        // A later copy of the same row keeps its own two seconds.
        if (m_copiedLabel == label && generation == m_copyGeneration) {
            m_copiedLabel.reset();
            render();
        }
    });
}

void NetworkCard::renderBody()
{
    if (!m_gate.displayed) {
        showPlaceholder(true);
        return;
    }
    const CardPreferences& p = preferences();
    const Figures f = figures(*m_gate.displayed, p);
    m_download->setValue(f.downloadText);
    m_upload->setValue(f.uploadText);
    // The layout is touched only when the wanted order differs from the present one.
    if (f.uploadFirst != showsUploadFirst()) {
        m_throughput->removeWidget(m_download);
        m_throughput->removeWidget(m_upload);
        // Both go in at position 0, so the one inserted second ends up first: for upload first,
        // download goes in and upload then pushes it right.
        m_throughput->insertWidget(0, f.uploadFirst ? m_download : m_upload);
        m_throughput->insertWidget(0, f.uploadFirst ? m_upload : m_download);
    }
    m_totalDown->setValue(f.totalDownloaded);
    m_totalUp->setValue(f.totalUploaded);
    const NetworkUsageRollup usage = rollup();
    m_todayDown->setValue(todayBytes(usage.todayDownloaded));
    m_todayUp->setValue(todayBytes(usage.todayUploaded));
    m_localIP->setVisible(f.localAddress.has_value());
    // Without a local address the row is hidden and keeps its old value.
    if (f.localAddress)
        m_localIP->setValue(*f.localAddress);
    // With nothing copied the optional is empty and equals neither label, so neither row is
    // marked.
    m_localIP->setCopied(m_copiedLabel == QString::fromLatin1(localIPLabel));
    // Switched off, both rows are hidden; switched on, the pending row shows until there is an
    // address and the address row afterwards.
    m_publicIP->setVisible(p.showsPublicIP && m_publicAddress);
    m_publicPending->setVisible(p.showsPublicIP && !m_publicAddress);
    if (m_publicAddress)
        m_publicIP->setValue(*m_publicAddress);
    m_publicIP->setCopied(m_copiedLabel == QString::fromLatin1(publicIPLabel));
    showHistory(f.sparklineDomain, true);
    m_strip->setRollup(usage);
    showPlaceholder(false);
}

} // namespace quorvel
