#pragma once

#include "QuorvelKit/Foundation/SpeedTestRecords.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace quorvel {

class ColorSchemeSource;
class InstantSpeedTest;
class StorageText;

// The stand-alone "Network Speed Test" window the tray menu opens: one
// button measures the connection and shows the six figures. Its runs go
// through the program's one speed test, so a start while any other screen's
// test runs is refused with a line that says so; they keep nothing in either
// history. Made once and kept for the life of the program: closing it only
// hides it, and whatever it showed (a result, a failure, a run still going)
// is there when it is opened again. Main thread only.
class SpeedTestWindow : public QWidget {
    Q_OBJECT
public:
    enum class Phase { idle, running, finished, failed };

    // `service`: the speed-test service its first line names; none: the default.
    SpeedTestWindow(InstantSpeedTest& test, ColorSchemeSource& scheme, std::function<QUrl()> service = {},
                    QWidget* parent = nullptr);

    Phase phase() const { return m_phase; }
    const std::optional<NetworkSpeedTestResult>& result() const { return m_result; }
    // Why the newest run failed, or why a start was refused; empty otherwise.
    const QString& notice() const { return m_notice; }

    // "Start Test", "Test Again" and "Try Again".
    void startTest();
    // Shows the window, or brings it forward with whatever it shows.
    void bringForward();

private:
    void rebuild();

    InstantSpeedTest& m_test;
    std::function<QUrl()> m_service;
    QVBoxLayout* m_slot = nullptr;
    QPointer<StorageText> m_status; // the phase line while running
    Phase m_phase = Phase::idle;
    std::optional<NetworkSpeedTestResult> m_result;
    QString m_notice;
    bool m_placed = false; // centred once, at its first showing
};

} // namespace quorvel
