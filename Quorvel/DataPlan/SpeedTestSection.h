#pragma once

#include "Quorvel/DataPlan/ConnectionNaming.h"

#include "QuorvelKit/Care/NetworkSpeedTester.h"
#include "QuorvelKit/Stores/SpeedTestHistoryRecord.h"
#include "QuorvelKit/Telemetry/ActiveConnectionInfo.h"

#include <QFuture>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QVBoxLayout;

namespace quorvel {

class CarrierQuickPickSheet;
class DataPlanAlertSheet;
class DataPlanPreferencesStore;
class InstantSpeedTest;
class Settings;
class SheetPresenter;
class StorageText;

// The data-plan screen's speed test: a live card naming the connection in use
// (on a cellular one, a button that opens the carrier sheet), the figures of
// the last test finished while the section was up, and the button that runs
// the program's one speed test; below, the six newest tests the network
// session store keeps, each opening its details.
//
// A run goes through the program's speed test, so the overview's chip and the
// network screen see it too, and the section shows any run that goes on, with
// its phase, its rate so far and Cancel. On a cellular or metered connection
// the section first asks, naming about how much data the test may use. A test
// whose connection went away ends with "Test Cancelled" naming the link; any
// other failure is said in the card; neither is recorded. A run outlives the
// section; what it started holds the section only by a guard.
//
// Main thread only.
class SpeedTestSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int historyRows = 6;
    // What a test is assumed to move when no earlier test says better.
    static constexpr double assumedDownloadMbps = 50;
    static constexpr double assumedUploadMbps = 10;

    struct Dependencies {
        InstantSpeedTest& test;
        DataPlanPreferencesStore& planStore;
        Settings& settings; // the last detected carrier
        SheetPresenter& sheets;
        std::function<ActiveConnectionInfo()> currentConnection;
        std::function<QFuture<ActiveConnectionInfo>()> resolvedConnection;
        // Whether the system takes the connection in use to be metered.
        std::function<bool()> isMetered;
        // The tests the network session store keeps, newest first.
        std::function<QFuture<QList<SpeedTestHistoryRecord>>()> speedTests;
        // The details of one test; `close` dismisses them.
        std::function<QWidget*(const SpeedTestHistoryRecord&, std::function<void()> close)> makeDetail;
        // The speed-test service, named in the caption; none: the default.
        std::function<QUrl()> service;
        QTimeZone zone = QTimeZone::systemTimeZone();
    };

    // The figures of the last test finished while the section was up.
    struct Figures {
        double downloadMbps = 0;
        std::optional<double> uploadMbps;
        std::optional<double> pingMillis;
        bool operator==(const Figures&) const = default;
    };

    explicit SpeedTestSection(Dependencies dependencies, QWidget* parent = nullptr);
    ~SpeedTestSection() override;

    // Names the connection again and reloads the history (done each time the
    // section is shown).
    void refreshConnection();
    // The run button: names the connection, asks first on a cellular or
    // metered one, then runs the test.
    void startSpeedTest();
    // The carrier sheet's choice: a name, or the empty text for automatic.
    void applyCarrierSelection(const QString& carrier);

    ActiveConnectionMedium currentMedium() const { return m_medium; }
    const QString& currentConnectionName() const { return m_connectionName; }
    const QList<SpeedTestHistoryRecord>& history() const { return m_history; }
    const std::optional<Figures>& figures() const { return m_figures; }
    // The text under the title: the caption, the figures, or the running phase.
    QString figureLineText() const;
    // What the card says went wrong (a failure, a refused start); empty otherwise.
    QString warningText() const;
    // The link named by the "Test Cancelled" alert while it is up.
    const std::optional<QString>& connectionLostMediumName() const { return m_connectionLostMediumName; }
    bool isAsking() const { return m_state == State::asking; }

    QAbstractButton* runButton() const { return m_runButton; }
    QAbstractButton* cancelButton() const { return m_cancelButton; }
    // The badge as a button while the connection is cellular; none otherwise.
    QAbstractButton* carrierButton() const { return m_carrierButton; }
    const QList<QAbstractButton*>& historyButtons() const { return m_historyButtons; }
    // The sheets the section has up; none while they are not.
    DataPlanAlertSheet* question() const;
    DataPlanAlertSheet* connectionLostAlert() const;
    CarrierQuickPickSheet* carrierSheet() const;

    // "↓ 87.3 Mbps  ↑ 12.0 Mbps (Ping: 14 ms)"; an absent upload counts as 0,
    // an absent latency reads "—".
    static QString figureText(const Figures& figures);
    // "↓ 87.3 / ↑ 12.0 Mbps" of a history row.
    static QString rowFiguresText(const SpeedTestHistoryRecord& record);
    // The row's name: the connection's, else the interface type.
    static QString rowName(const SpeedTestHistoryRecord& record);
    // "Jun 14, 9:41 PM": abbreviated month, day, hour (with the day period
    // where the locale uses one) and minutes.
    static QString rowDate(Date timestamp, const QLocale& locale, const QTimeZone& zone);
    // The link "Test Cancelled" names: "Cellular", "Ethernet", else "Wi-Fi".
    static QString lostMediumName(ActiveConnectionMedium medium);
    // Whether a test asks before it runs: on cellular, or metered.
    static bool asksFirst(ActiveConnectionMedium medium, bool metered);
    // About what a test moves at the rates of the newest kept test of this
    // kind of connection (else of the newest of any, else assumed rates).
    static qint64 estimatedTestBytes(const QList<SpeedTestHistoryRecord>& history, const QString& interfaceType,
                                     const NetworkSpeedTester::Parameters& parameters = {});

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class State { idle, resolving, asking };

    void reloadHistory();
    void begin(const QString& name, const QString& type);
    void askFirst(const QString& name, const QString& type);
    void runningChanged(bool running);
    void showConnectionLost(ActiveConnectionMedium medium);
    void openCarrierSheet();
    void openDetail(const SpeedTestHistoryRecord& record);
    void rebuildLive();
    void rebuildHistory();

    Dependencies m_d;
    ConnectionNaming m_naming;
    ActiveConnectionMedium m_medium = ActiveConnectionMedium::wifi;
    QString m_connectionName;
    QList<SpeedTestHistoryRecord> m_history;
    std::optional<Figures> m_figures;
    std::optional<QString> m_connectionLostMediumName;
    QString m_notice;        // a refused start
    State m_state = State::idle;
    bool m_ownRun = false;   // the running test was started here
    std::optional<QUuid> m_newestBeforeRun;
    quint64 m_historyRequests = 0;

    QVBoxLayout* m_liveSlot = nullptr;
    QWidget* m_historyCard = nullptr;
    QVBoxLayout* m_historySlot = nullptr;
    QPointer<StorageText> m_status; // the phase line while a test runs
    QAbstractButton* m_runButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
    QAbstractButton* m_carrierButton = nullptr;
    QList<QAbstractButton*> m_historyButtons;
    QPointer<DataPlanAlertSheet> m_question;
    QPointer<DataPlanAlertSheet> m_lostAlert;
    QPointer<CarrierQuickPickSheet> m_carrierSheet;
};

} // namespace quorvel
