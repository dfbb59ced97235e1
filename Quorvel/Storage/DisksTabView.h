#pragma once

#include "Quorvel/Storage/DisksTabFigures.h"
#include "Quorvel/Storage/DisksTabModel.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QVBoxLayout;

namespace quorvel {

class StorageText;

// The popover's disks screen, top to bottom: a header with the startup
// volume's free space, the volume card (name, health badge, fullness, read
// and write rates, input/output history), the NVMe health card, the USB-C /
// Thunderbolt inspector, the low-space alert card, the links to the storage
// tools and, while any is mounted, the external volumes with their eject
// buttons. Created each time the disk detail is opened, with the newest
// sample; each new sample goes to setSample(). Main thread only.
//
// Sections are drawn anew only when what they show changed, so a sample that
// changes nothing of a section leaves its buttons alone.
class DisksTabView : public QWidget {
    Q_OBJECT
public:
    DisksTabView(DisksTabServices services, std::optional<DiskSample> sample, QWidget* parent = nullptr);
    ~DisksTabView() override;

    void setSample(std::optional<DiskSample> sample);
    DisksTabModel& model() { return *m_model; }

    // What each section shows now (none: the section is not shown).
    const VolumeCardFigures& volumeFigures() const { return m_volume; }
    const AlertCardFigures& alertFigures() const { return m_alert; }
    const USBCardFigures& usbFigures() const { return m_usb; }
    const std::optional<ExternalCardFigures>& externalFigures() const { return m_external; }
    const std::optional<DisksHeaderFigures>& headerFigures() const { return m_header; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void refreshHeader();
    void refreshVolume(bool force = false);
    void refreshAlert(bool force = false);
    void refreshUSB(bool force = false);
    void refreshExternal(bool force = false);
    void addToolLinks(QVBoxLayout* column);

    DisksTabModel* m_model = nullptr;
    QBoxLayout* m_chipSlot = nullptr;
    QVBoxLayout* m_volumeSlot = nullptr;
    QVBoxLayout* m_usbSlot = nullptr;
    QVBoxLayout* m_alertSlot = nullptr;
    QVBoxLayout* m_externalSlot = nullptr;
    std::optional<DisksHeaderFigures> m_header;
    VolumeCardFigures m_volume;
    QList<HistoryPoint> m_volumeHistory;
    QString m_volumeFrameKey;
    QPointer<QVBoxLayout> m_volumeBody; // the volume card's body, inside its frame
    AlertCardFigures m_alert;
    USBCardFigures m_usb;
    std::optional<ExternalCardFigures> m_external;
    bool m_built = false;
};

} // namespace quorvel
