#pragma once

#include "Quorvel/Devices/DeviceExportSection.h"

#include "QuorvelKit/Foundation/SystemInfo.h"
#include "QuorvelKit/Telemetry/DeviceIdentity.h"
#include "QuorvelKit/Telemetry/ScreenDetails.h"

#include <QFuture>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace quorvel {

class DeviceListSection;

// The sections of the system information that describe this computer beyond
// its basic facts: identity (model number, region, system build, kernel), one
// section per display, graphics, cameras, network identity, then the report
// and history export. Each time the sections come on screen they describe the
// displays at once and read the identity in the background; the sections that
// need the identity appear when it arrives. Main thread.
class DeviceIdentitySections : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        // The displays now, the built-in panel's diagonal given.
        std::function<QList<ScreenSpec>(std::optional<double> builtInDiagonalInches)> currentScreens;
        std::function<QFuture<DeviceIdentity>()> readIdentity;
        DeviceExportSection::Dependencies exports;
    };

    DeviceIdentitySections(SystemInfo info, Dependencies deps, QWidget* parent = nullptr);

    const std::optional<DeviceIdentity>& identity() const { return m_identity; }
    const QList<ScreenSpec>& screens() const { return m_screens; }
    // The sections shown now, in order (the export section's own list included).
    QList<DeviceListSection*> sections() const;
    DeviceListSection* section(const QString& header) const;
    DeviceExportSection* exportSection() const { return m_export; }
    bool isLoadingIdentity() const { return !m_identity; }

signals:
    void identityLoaded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void rebuild();
    void clear();
    DeviceListSection* addSection(const QString& header);

    SystemInfo m_info;
    Dependencies m_deps;
    std::optional<DeviceIdentity> m_identity;
    QList<ScreenSpec> m_screens;
    int m_load = 0;

    QVBoxLayout* m_column = nullptr;
    QList<DeviceListSection*> m_sections;
    DeviceExportSection* m_export = nullptr;
};

} // namespace quorvel
