#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Foundation/SpeedTestRecords.h"
#include "QuorvelKit/Telemetry/WiFiRadioDetails.h"

#include <QFuture>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace quorvel {

class InstantSpeedTest;
class QuorvelBentoCard;
class StorageText;

// The network screen's speed test card ("Network Speedometer & Latency"):
// a button that runs the program's speed test, the phase and rate while it
// runs (wherever it was started), the latest result with its connection,
// the failure of the newest run in orange, and the five newest results,
// each opening its details. "Clear" asks once, naming how many results go,
// then empties the speed-test history and the session store's results.
// Follows the shared store; main thread only.
class NetworkSpeedTestPanel : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        InstantSpeedTest& test;
        // The Wi-Fi radio now, read each time the card is drawn.
        std::function<WiFiRadioDetails()> radio;
        // Asks before the results go; true when the user chose to delete.
        std::function<bool(QWidget* from, const QString& question)> confirmClear;
        // Empties the session store's speed-test results.
        std::function<QFuture<void>()> clearSessionResults;
        std::function<void(const SpeedTestRecord&)> openDetail;
        std::function<Date()> clock; // the "5 min. ago" of the latest result
        // The speed-test service, named under the latest result; none: the default.
        std::function<QUrl()> service;
    };

    explicit NetworkSpeedTestPanel(Dependencies dependencies, QWidget* parent = nullptr);

    QuorvelBentoCard* card() const { return m_card; }

    void start();
    void clear();
    // What a refused start said, until the next start or redraw of the idle look.
    const QString& notice() const { return m_notice; }

private:
    void refresh();

    Dependencies m_d;
    QuorvelBentoCard* m_card = nullptr;
    QVBoxLayout* m_slot = nullptr;
    QPointer<StorageText> m_status; // the phase line while a test runs
    QString m_notice;
};

} // namespace quorvel
