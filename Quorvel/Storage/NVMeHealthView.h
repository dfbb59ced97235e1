#pragma once

#include "Quorvel/Storage/NVMeHealthFigures.h"

#include <QFuture>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace quorvel {

// The NVMe drive's health card of the disks screen: the health ring, the
// drive's model, remaining life and daily writes, the terabytes written
// against the rated endurance with the wear bar, and the spare, wear, errors
// and protocol tiles. Reads the drive each time it comes on screen; the
// figures shown stay until the newest reading replaces them. Main thread.
class NVMeHealthView : public QWidget {
    Q_OBJECT
public:
    using Fetch = std::function<QFuture<NVMeDriveHealthSnapshot>()>;

    // No `fetch`: the card stays at "Reading…".
    explicit NVMeHealthView(Fetch fetch, QWidget* parent = nullptr);

    const NVMeCardFigures& figures() const { return m_figures; }
    // Shows a reading (what each fetch's answer does).
    void setSnapshot(const std::optional<NVMeDriveHealthSnapshot>& snapshot);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();

    Fetch m_fetch;
    std::optional<NVMeDriveHealthSnapshot> m_snapshot;
    NVMeCardFigures m_figures;
    QVBoxLayout* m_slot = nullptr;
    quint64 m_newestFetch = 0;
    bool m_built = false;
};

// The card's health ring: a faint full circle with an arc of the health
// colour from the top, clockwise over the score's share, and the score in its centre.
class NVMeHealthRing : public QWidget {
    Q_OBJECT
public:
    NVMeHealthRing(std::optional<double> fraction, QString text, StorageHue hue, QWidget* parent = nullptr);

    std::optional<double> fraction() const { return m_fraction; }
    StorageHue hue() const { return m_hue; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> m_fraction;
    QString m_text;
    StorageHue m_hue;
};

// The wear bar: a faint capsule with a mint-to-blue fill as wide as the wear's share.
class NVMeWearBar : public QWidget {
    Q_OBJECT
public:
    explicit NVMeWearBar(std::optional<double> wearPercent, QWidget* parent = nullptr);

    // The fill's width now (0 without a wear figure).
    double fillWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<double> m_wear;
};

} // namespace quorvel
