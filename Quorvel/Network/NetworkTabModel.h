#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/HistoryPoint.h"
#include "QuorvelKit/Foundation/NetworkSample.h"
#include "QuorvelKit/Foundation/SpeedTestRecords.h"
#include "QuorvelKit/Privacy/ProcessNetworkRadarStore.h"
#include "QuorvelKit/Telemetry/WiFiRadioDetails.h"

#include <QFuture>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quorvel {

class ApplicationIcons;
class FileRevealer;
class InstantSpeedTest;
class ProcessControl;
class ProcessNetworkRadarEngine;
class SheetPresenter;
class StealthSecurityShieldEngine;

// What the network screen works with, handed in by whoever builds it (the
// application's assembly, a test). Everything must outlive the screen; the
// futures may finish after it is gone.
struct NetworkTabServices {
    ProcessNetworkRadarEngine* radar = nullptr;  // required
    ProcessControl* processControl = nullptr;    // required: stops a port's program
    StealthSecurityShieldEngine* shield = nullptr; // none: the shield card is not shown
    std::function<QFuture<std::optional<QString>>()> publicAddress; // cached for 15 minutes by the lookup
    std::function<void(const QString&)> copyText;                   // to the clipboard
    std::function<void(const QUrl&)> openUrl;                       // in the user's browser
    FileRevealer* revealer = nullptr;                               // a port's project folder
    const ApplicationIcons* icons = nullptr;
    // Asks before a program is stopped; true only when the user chose to stop it.
    std::function<bool(QWidget* from, const QString& question)> confirmStop;
    SheetPresenter* sheets = nullptr;
    // The sheets, each given the action that closes it.
    std::function<QWidget*(std::function<void()> close)> makeInterfacesSheet;
    std::function<QWidget*(std::function<void()> close)> makeShieldSheet;
    std::function<QWidget*(std::function<void()> close)> makeUsageSheet;
    std::function<QWidget*(const SpeedTestRecord& record, std::function<void()> close)> makeSpeedTestDetail;
    // The program's speed test (none: the speed test card is not shown), the
    // Wi-Fi radio now, the question before the results are cleared and the
    // session store's clear of its results.
    InstantSpeedTest* speedTest = nullptr;
    std::function<WiFiRadioDetails()> wifiRadio;
    std::function<QUrl()> speedTestService; // the service the speed test card names
    std::function<bool(QWidget* from, const QString& question)> confirmClear;
    std::function<QFuture<void>()> clearSessionSpeedTests;
    std::function<Date()> clock; // default: the wall clock
    QString homeFolder;          // for project names; default: the user's
};

// The state of one network screen: the newest network sample and history,
// the radar store (started while the screen is shown), the public address,
// the "Copied" mark of the address rows, and the ports filter with the last
// action's line. Created with the screen and gone with it; main thread only.
class NetworkTabModel : public QObject {
    Q_OBJECT
public:
    static constexpr int copiedMarkMs = 2000;

    NetworkTabModel(NetworkTabServices services, std::optional<NetworkSample> sample, QList<HistoryPoint> history,
                    QObject* parent = nullptr);
    ~NetworkTabModel() override;

    const NetworkTabServices& services() const { return m_services; }
    ProcessNetworkRadarStore& radar() { return *m_radar; }
    const ProcessNetworkRadarStore& radar() const { return *m_radar; }

    const std::optional<NetworkSample>& sample() const { return m_sample; }
    const QList<HistoryPoint>& history() const { return m_history; }
    void setInputs(std::optional<NetworkSample> sample, QList<HistoryPoint> history);

    // The screen came into view: fetch the public address, start the radar.
    void appear();
    // The screen left the view: the radar's stream ends.
    void disappear();

    const std::optional<QString>& publicAddress() const { return m_publicAddress; }

    // Copies an address and marks its row for two seconds; a newer copy moves the mark.
    void copyAddress(const QString& value, const QString& label);
    // The label of the row marked "Copied" now, if any.
    std::optional<QString> copiedLabel() const;

    const QString& portQuery() const { return m_portQuery; }
    void setPortQuery(const QString& query);
    bool onlyDevPorts() const { return m_onlyDev; }
    void setOnlyDevPorts(bool only);
    const std::optional<QString>& portFeedback() const { return m_portFeedback; }
    QList<ListeningPortInfo> shownPorts() const;

    void openPort(const ListeningPortInfo& port);
    void copyPortURL(const ListeningPortInfo& port);
    void revealProject(const ListeningPortInfo& port);
    // Asks once (Cancel is the default), then stops the program; the line
    // under the controls says what came of it.
    void stopPort(const ListeningPortInfo& port, QWidget* askFrom);

signals:
    void sampleChanged();
    void publicAddressChanged();
    void copiedChanged();
    void portsFilterChanged();
    void portFeedbackChanged();

private:
    void setPortFeedback(std::optional<QString> text);

    NetworkTabServices m_services;
    ProcessNetworkRadarStore* m_radar = nullptr;
    std::optional<NetworkSample> m_sample;
    QList<HistoryPoint> m_history;
    std::optional<QString> m_publicAddress;
    quint64 m_addressRequests = 0;
    std::optional<QString> m_copiedLabel;
    Date m_copiedAt;
    QString m_portQuery;
    bool m_onlyDev = false;
    std::optional<QString> m_portFeedback;
};

} // namespace quorvel
