#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

namespace quorvel {

class InstantSpeedTest;
class NetworkSpeedTestStore;

// The chip at the trailing end of the overview's network card: "Speed" (or
// the newest download speed, "87M") with a speedometer; a click runs the
// quick speed test. While any test runs, wherever it was started, the chip
// reads "Test…", turns its arrows and takes no clicks. After a quick test
// failed it reads "Failed" in orange, and its tooltip gives the reason, until
// the next run starts.
class InstantSpeedTestChip : public QAbstractButton {
    Q_OBJECT
public:
    explicit InstantSpeedTestChip(InstantSpeedTest& test, QWidget* parent = nullptr);

    // What the chip reads now.
    QString labelText() const;
    // "Test…" while running, else "Failed" after a failed quick test, else the
    // newest download as a whole number of Mbit/s followed by "M", else
    // "Speed".
    static QString labelText(bool running, bool failed, std::optional<double> newestDownloadMbps);
    bool isSpinning() const { return m_spin.state() == QAbstractAnimation::Running; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    QFont labelFont() const;

    InstantSpeedTest& m_test;
    NetworkSpeedTestStore& m_store;
    QVariantAnimation m_spin;
};

} // namespace quorvel
