/*
 * Builds a column of sections describing the computer and rebuilds the whole column whenever its
 * data changes. The constructor lays out a first version with a spinner in place of the identity,
 * then each appearance calls load(), which compares the displays at once and starts an
 * asynchronous identity read. rebuild() works only from m_identity and m_screens, so both are
 * stored before it is called. Sections that need the identity, and the export, exist only once a
 * read has delivered one. Because a rebuild deletes every section, pointers handed out earlier
 * stop being valid then.
 */
#include "Quorvel/Devices/DeviceIdentitySections.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/DeviceListSection.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Telemetry/DeviceReportBuilder.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// Stands in for a missing value in rows that are shown regardless, such as the router; optional
// rows are left out instead.
const QString identityNoValue = QStringLiteral("—");

// Translates when a row is built. QT_TRANSLATE_NOOP at the call sites only marks the literal for
// extraction and hands it through unchanged.
QString identityTitle(const char* key) { return kit::tr(key); }

} // namespace

DeviceIdentitySections::DeviceIdentitySections(SystemInfo info, Dependencies deps, QWidget* parent)
    : QWidget(parent), m_info(std::move(info)), m_deps(std::move(deps))
{
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(14);
    m_column->addStretch(1); // the sections keep their own height, at the top
    // Must follow addStretch(), since addSection() places each section relative to that last item.
    rebuild();
}

void DeviceIdentitySections::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and do not start another read.
    if (!event->spontaneous())
        load();
}

void DeviceIdentitySections::load()
{
    // Numbers this read. If the widget is shown again while read 1 is pending, m_load becomes 2
    // and the result of read 1 is dropped when it arrives.
    const int load = ++m_load;
    const QList<ScreenSpec> screens = m_deps.currentScreens(m_info.displayDiagonalInches);
    // Rebuilding only on a difference keeps the existing widgets, and whatever state the export
    // section holds, when the displays are the same as last time.
    if (screens != m_screens) {
        m_screens = screens;
        rebuild();
    }
    whenFinished(m_deps.readIdentity(), this, [this, load](QFuture<DeviceIdentity> read) {
        // A newer appearance reads again; a read that gave nothing keeps what is shown.
        if (load != m_load || read.resultCount() == 0)
            return;
        // result() needs a stored result, which is why resultCount() is tested first.
        const DeviceIdentity identity = read.result();
        // An equal identity ends here, so identityLoaded is emitted for the first identity and for
        // later ones that differ, not for every read.
        if (m_identity == identity)
            return;
        m_identity = identity;
        rebuild();
        emit identityLoaded();
    });
}

// Deletes the sections at once rather than later. Destroying a child widget also takes it out of
// its layout, so afterwards m_column holds just the stretch. The export section is not in
// m_sections and needs its own delete, and its pointer is reset because sections() and a later
// clear() test or delete it.
void DeviceIdentitySections::clear()
{
    for (DeviceListSection* section : std::as_const(m_sections))
        delete section;
    m_sections.clear();
    delete m_export;
    m_export = nullptr;
}

// Inserts before the trailing stretch and records the section, which is how clear() finds it
// again. With only the stretch present count() is 1 and the section goes to index 0; the next one
// goes to index 1, below it.
DeviceListSection* DeviceIdentitySections::addSection(const QString& header)
{
    auto* section = new DeviceListSection(header, this);
    m_column->insertWidget(m_column->count() - 1, section);
    m_sections.append(section);
    return section;
}

// Recreates everything from the stored state in display order. The display sections come before
// the early return, so they are visible while the identity is still being read.
void DeviceIdentitySections::rebuild()
{
    clear();
    DeviceListSection* identity = addSection(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Identity")));
    if (!m_identity) {
        auto* progress = new QWidget;
        auto* line = new QHBoxLayout(progress);
        line->setContentsMargins(0, 2, 0, 2);
        line->addStretch(1);
        line->addWidget(new StorageSpinner(14));
        line->addStretch(1);
        identity->addWidget(progress);
    } else {
        // Adds a row only when the value is known, so a missing model number leaves no empty row
        // behind.
        const auto addIf = [&](const char* title, const std::optional<QString>& value) {
            if (value)
                identity->addRow(identityTitle(title), *value);
        };
        addIf(QT_TRANSLATE_NOOP("Quorvel", "Model Number"), m_identity->modelNumber);
        addIf(QT_TRANSLATE_NOOP("Quorvel", "Region"), m_identity->region);
        addIf(QT_TRANSLATE_NOOP("Quorvel", "OS Build"), m_identity->osBuild);
        addIf(QT_TRANSLATE_NOOP("Quorvel", "Kernel"), m_identity->kernel);
    }

    for (const ScreenSpec& screen : std::as_const(m_screens)) {
        DeviceListSection* display = addSection(screen.name);
        display->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Resolution")), screen.resolutionText());
        // Density, size and refresh rate are optional texts and their rows are skipped when
        // absent; resolution, gamut and HDR have a row for each display.
        if (const std::optional<QString> density = screen.pixelDensityText())
            display->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Pixel Density")), *density);
        if (const std::optional<QString> size = screen.sizeText())
            display->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Size")), *size);
        if (const std::optional<QString> refresh = screen.refreshText())
            display->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Refresh Rate")), *refresh);
        display->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Color Gamut")), screen.gamutText());
        display->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "HDR")),
                        screen.supportsHDR ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Yes"))
                                           : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No")));
    }

    // Everything below dereferences m_identity, so it has to stay after this check.
    if (!m_identity)
        return;

    // Either value alone is enough for the section; testing both first avoids a header with no
    // rows.
    if (m_identity->gpuName || m_identity->gpuCores) {
        DeviceListSection* graphics = addSection(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Graphics")));
        if (m_identity->gpuName)
            graphics->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "GPU")), *m_identity->gpuName);
        if (m_identity->gpuCores)
            graphics->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "GPU Cores")),
                             QString::number(*m_identity->gpuCores));
    }

    if (!m_identity->cameras.isEmpty()) {
        DeviceListSection* cameras = addSection(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Cameras")));
        for (const CameraSpec& camera : std::as_const(m_identity->cameras)) {
            // The left side of a camera row is a small widget with two lines, name above position,
            // because a plain title holds just one.
            auto* label = new QWidget;
            auto* lines = new QVBoxLayout(label);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(2);
            lines->addWidget(new CardLabel(camera.name, CardStyle::subheadline()));
            lines->addWidget(new CardLabel(DeviceReportBuilder::cameraPositionTitle(camera), CardStyle::caption(),
                                           CardLabel::Tone::secondary));
            cameras->addRow(label, DeviceReportBuilder::cameraSummaryText(camera));
        }
    }

    DeviceListSection* network = addSection(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Network Identity")));
    network->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Router")), m_identity->routerIP.value_or(identityNoValue));
    network->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi BSSID")), m_identity->bssid.value_or(identityNoValue));
    network->addRow(identityTitle(QT_TRANSLATE_NOOP("Quorvel", "Bluetooth")),
                    DeviceReportBuilder::bluetoothStateText(m_identity->bluetooth));
    // Linux asks no location permission for the access point; only the
    // Bluetooth state can be held back by the system.
    network->setFooter(kit::tr(
        QT_TRANSLATE_NOOP("Quorvel", "Bluetooth state is shown only if Quorvel already has Bluetooth access.")));

    // Receives the identity and the displays by value, so it would not notice later changes; each
    // rebuild therefore creates a new one from the current data.
    m_export = new DeviceExportSection(m_info, *m_identity, m_screens, m_deps.exports, this);
    m_column->insertWidget(m_column->count() - 1, m_export);
}

// Builds a new list on each call, with the export's inner section last. That section is added here
// and not to m_sections, because clear() deletes what m_sections holds while this one belongs to
// the export widget.
QList<DeviceListSection*> DeviceIdentitySections::sections() const
{
    QList<DeviceListSection*> out = m_sections;
    if (m_export)
        out.append(m_export->section());
    return out;
}

// Compares with the header as displayed, so callers pass translated text. The first match wins,
// which matters when two displays share a name; null when none matches.
DeviceListSection* DeviceIdentitySections::section(const QString& header) const
{
    for (DeviceListSection* s : sections()) {
        if (s->header() == header)
            return s;
    }
    return nullptr;
}

} // namespace quorvel
