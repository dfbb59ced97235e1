/*
 * Fills a fixed-size sheet with facts about the computer, grouped in sections, from a SystemInfo
 * and optional callbacks. The constructor reads them all and writes the rows once; after that this
 * code rewrites just the uptime. showEvent() starts a one-second timer that calls refreshUptime(),
 * and hideEvent() stops it. The static text functions turn readings into words and have a text for
 * a reading that is absent.
 */
#include "Quorvel/System/SystemInfoSheet.h"

#include "QuorvelWidgets/Views/CardScrollArea.h"
#include "Quorvel/Parts/DeviceListSection.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int uptimeTickMs = 1000;

// The callers wrap their keys in QT_TRANSLATE_NOOP, which only marks a literal for the translation
// tools; the lookup happens here, at run time.
QString label(const char* key)
{
    return kit::tr(key);
}

} // namespace

SystemInfoSheet::SystemInfoSheet(SystemInfo info, Dependencies deps, std::function<void()> onDone, QWidget* parent)
    : FactsSheet(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System Info")), sheetSize, std::move(onDone), parent),
      m_info(std::move(info)), m_deps(std::move(deps))
{
    setFixedSize(sheetSize);
    setObjectName(QStringLiteral("systemInfoSheet"));
    const Date now = m_deps.clock ? m_deps.clock() : Date::now();

    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 4, 0);
    column->setSpacing(14);
    // Sections are kept in m_sections for section() to search.
    const auto addSection = [&](const char* header) {
        auto* section = new DeviceListSection(label(header));
        m_sections.append(section);
        column->addWidget(section);
        return section;
    };

    m_uptime = addSection(QT_TRANSLATE_NOOP("Quorvel", "Uptime"));
    m_uptime->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Uptime")), uptimeText(m_info, now));
    // Boot time, chip, serial and kernel get no row when they are missing, whereas thermal state
    // and power saver keep theirs and say so.
    if (const auto boot = Format::bootDate(m_info.bootTime))
        m_uptime->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Booted")), *boot);

    DeviceListSection* hardware = addSection(QT_TRANSLATE_NOOP("Quorvel", "Hardware"));
    hardware->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Model")), m_info.model);
    hardware->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Identifier")), m_info.rawModel);
    if (m_info.cpuBrand)
        hardware->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Chip")), *m_info.cpuBrand);
    hardware->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Physical Cores")), QString::number(m_info.physicalCores));
    hardware->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Logical Cores")), QString::number(m_info.logicalCores));
    hardware->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Memory")), Format::bytes(m_info.physicalMemory));
    if (m_info.hardwareSerial)
        hardware->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Serial")), *m_info.hardwareSerial);

    DeviceListSection* software = addSection(QT_TRANSLATE_NOOP("Quorvel", "Software"));
    software->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "OS Version")),
                     m_deps.osName.isEmpty() ? QStringLiteral("Linux") : m_deps.osName);
    if (!m_info.osVersion.isEmpty())
        software->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Kernel")), m_info.osVersion);
    // A missing callback and one that returns nothing read the same: "Not reported" here,
    // "Unavailable" for the power saver.
    software->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Thermal State")),
                     thermalStateText(m_deps.thermalState ? m_deps.thermalState() : std::nullopt));
    software->addRow(label(QT_TRANSLATE_NOOP("Quorvel", "Power Saver")),
                     lowPowerText(m_deps.lowPowerMode ? m_deps.lowPowerMode() : std::nullopt));

    // Both the callback and the widget it returns may be null; the sheet then simply has no such
    // sections.
    if (m_deps.makeIdentitySections)
        if (QWidget* identity = m_deps.makeIdentitySections(m_info))
            column->addWidget(identity);
    column->addStretch(1);

    // The sheet's header needs a second line, so a missing chip name is written out there, though
    // the Hardware section leaves its row out.
    const QString unknown = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown"));
    setContent(Header{QStringLiteral("desktopcomputer"), SystemColors::forScheme(ViewEnvironment::colorScheme(this)).blue,
                      m_info.model, m_info.cpuBrand.value_or(unknown)},
               new CardScrollArea(list));

    m_ticker.setInterval(uptimeTickMs);
    connect(&m_ticker, &QTimer::timeout, this, &SystemInfoSheet::refreshUptime);
}

// Matches the header as displayed, so the caller passes the translated text. Null when no section
// has it.
DeviceListSection* SystemInfoSheet::section(const QString& header) const
{
    for (DeviceListSection* s : m_sections)
        if (s->header() == header)
            return s;
    return nullptr;
}

void SystemInfoSheet::refreshUptime()
{
    // The row is addressed by its label, so this key must stay the one the constructor gave to
    // addRow().
    m_uptime->setValue(label(QT_TRANSLATE_NOOP("Quorvel", "Uptime")),
                       uptimeText(m_info, m_deps.clock ? m_deps.clock() : Date::now()));
}

void SystemInfoSheet::showEvent(QShowEvent* event)
{
    FactsSheet::showEvent(event);
    // The first tick comes a second after the start, and the sheet may have been built or hidden
    // long before, so the text is brought up to date at once.
    refreshUptime();
    m_ticker.start();
}

void SystemInfoSheet::hideEvent(QHideEvent* event)
{
    // The uptime stands still while the sheet is hidden; the next showEvent() corrects it.
    m_ticker.stop();
    FactsSheet::hideEvent(event);
}

QString SystemInfoSheet::uptimeText(const SystemInfo& info, Date now)
{
    // An uptime that cannot be formatted shows as a dash.
    return Format::uptimePrecise(info.uptime(now)).value_or(QStringLiteral("\u2014"));
}

QString SystemInfoSheet::thermalStateText(std::optional<ThermalState> state)
{
    if (!state)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not reported"));
    switch (*state) {
    case ThermalState::nominal: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nominal"));
    case ThermalState::fair: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Fair"));
    case ThermalState::serious: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Serious"));
    case ThermalState::critical: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Critical"));
    }
    // Reached only by a value outside the four states; an absent reading was answered above.
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unknown"));
}

QString SystemInfoSheet::lowPowerText(std::optional<bool> enabled)
{
    // Absent is kept apart from false, so a computer that gives no reading is not shown as "Off".
    if (!enabled)
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable"));
    return *enabled ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Off"));
}

} // namespace quorvel
