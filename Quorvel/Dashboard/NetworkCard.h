#pragma once

#include "Quorvel/Dashboard/DashboardCardBase.h"

#include "QuorvelWidgets/Views/SparklineGeometry.h"

#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Stores/NetworkUsageRollup.h"

#include <QHBoxLayout>

namespace quorvel {

class CardLinkButton;
class IPRow;
class MetricRow;
class NetworkUsageSummaryStrip;
class ThroughputLabel;

// The network card: the download and upload rates (filtered by interface, in
// bytes or bits, in the chosen order), the running totals, today's usage, the
// local and (when switched on) public address, each copied with one click,
// the throughput sparkline, a strip of usage totals and the usage and
// interface sheets.
//
// Besides the refresh gating it keeps two slower duties: the last 30 days of
// usage are reloaded at most once a minute and the public address looked up
// at most once a minute while it is shown. Replies come back in any order;
// only the newest request's reply is taken, so a slow earlier one never
// overwrites newer data.
class NetworkCard : public GatedMetricCard<NetworkSample> {
    Q_OBJECT
public:
    static constexpr double usageReloadSeconds = 60;
    static constexpr double publicAddressRetrySeconds = 60;
    static constexpr int usageDays = 30;
    static constexpr int copiedMarkMs = 2000;

    struct Figures {
        QString downloadText;
        QString uploadText;
        bool uploadFirst = false;
        QString totalDownloaded;
        QString totalUploaded;
        std::optional<QString> localAddress;
        std::optional<ValueRange> sparklineDomain;

        bool operator==(const Figures&) const = default;
    };
    static Figures figures(const NetworkSample& sample, const CardPreferences& preferences);

    NetworkCard(std::optional<NetworkSample> sample, const DashboardServices& services, QWidget* parent = nullptr);


    const QList<DailyNetworkUsagePoint>& usageDaysLoaded() const { return m_days; }
    NetworkUsageRollup rollup() const;
    const std::optional<QString>& publicAddress() const { return m_publicAddress; }
    const std::optional<QString>& copiedLabel() const { return m_copiedLabel; }
    int usageRequests() const { return m_usageGeneration; }
    int publicAddressRequests() const { return m_addressGeneration; }

    // The rows, for tests.
    IPRow* localAddressRow() const { return m_localIP; }
    IPRow* publicAddressRow() const { return m_publicIP; }
    MetricRow* publicAddressPendingRow() const { return m_publicPending; }
    MetricRow* todayDownloadedRow() const { return m_todayDown; }
    MetricRow* todayUploadedRow() const { return m_todayUp; }
    ThroughputLabel* downloadLabel() const { return m_download; }
    ThroughputLabel* uploadLabel() const { return m_upload; }
    // Whether the upload rate stands first in the throughput row.
    bool showsUploadFirst() const;
    NetworkUsageSummaryStrip* summaryStrip() const { return m_strip; }
    CardLinkButton* usageHistoryButton() const { return m_usageButton; }
    CardLinkButton* interfacesButton() const { return m_interfacesButton; }

    // Copies the address to the clipboard and marks its row for two seconds.
    void copyAddress(const QString& address, const QString& label);

private:
    void renderBody() override;
    void slowerDuties(Date now) override;
    void reloadUsageIfDue(Date now);
    void lookUpAddressIfDue(Date now);

    QList<DailyNetworkUsagePoint> m_days;
    Date m_lastUsageRefresh = Date::distantPast();
    std::optional<QString> m_publicAddress;
    Date m_lastAddressCheck = Date::distantPast();
    std::optional<QString> m_copiedLabel;
    int m_usageGeneration = 0;
    int m_addressGeneration = 0;
    int m_copyGeneration = 0;

    QHBoxLayout* m_throughput = nullptr;
    ThroughputLabel* m_download = nullptr;
    ThroughputLabel* m_upload = nullptr;
    MetricRow* m_totalDown = nullptr;
    MetricRow* m_totalUp = nullptr;
    MetricRow* m_todayDown = nullptr;
    MetricRow* m_todayUp = nullptr;
    IPRow* m_localIP = nullptr;
    IPRow* m_publicIP = nullptr;
    MetricRow* m_publicPending = nullptr;
    NetworkUsageSummaryStrip* m_strip = nullptr;
    CardLinkButton* m_usageButton = nullptr;
    CardLinkButton* m_interfacesButton = nullptr;
    QPointer<QWidget> m_usageSheet;
    QPointer<QWidget> m_interfacesSheet;
};

} // namespace quorvel
