#pragma once

#include "Quorvel/System/ProcessListSection.h"
#include "Quorvel/System/SystemInfoSheet.h"
#include "Quorvel/System/SystemTabFigures.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace quorvel {

class ApplicationIcons;
class ProcessManager;
class QuorvelBentoCard;
class SheetPresenter;
class StorageText;

// What the system screen draws on and acts through, handed in by whoever
// builds it (the application's assembly, a test). Everything must outlive it.
struct SystemTabServices {
    ProcessManager& processes;
    SheetPresenter& sheets;
    // Applications' icons; none: every process draws its symbol.
    const ApplicationIcons* icons = nullptr;
    // Asks the application's windows to close; answers how many were asked
    // (none: the quit goes to the process at once).
    std::function<int(const AggregatedProcessInfo& process)> closeWindows;
    // Shows a program's file in the file manager.
    std::function<void(const QString& path)> reveal;
    // Asks the user before a force quit; true to go on. None: never asked, never forced.
    std::function<bool(QWidget* parent, const QString& title, const QString& text, const QString& action)> confirm;
    // What the system information sheet reads.
    SystemInfoSheet::Dependencies infoSheet;
};

// The popover's system screen, top to bottom: a header with the uptime and
// the button to the system information sheet, the thermal state with the
// battery's temperature, the processor card (the load overall, per core, of
// the graphics and the battery's charge with short histories, then the
// busiest applications with their freeze, resume and quit controls) and the
// memory card with its pressure. Created each time the system detail is
// opened, with the newest readings; each new reading goes to setInputs().
// Main thread only.
//
// Sections are drawn anew only when what they show changed, so a reading that
// changes nothing of a section leaves its buttons alone. A row whose action
// the process manager refused, or that reached nothing, says so.
class SystemTabView : public QWidget {
    Q_OBJECT
public:
    SystemTabView(SystemTabServices services, SystemTabInputs inputs, QWidget* parent = nullptr);
    ~SystemTabView() override;

    void setInputs(SystemTabInputs inputs);

    const SystemHeaderFigures& headerFigures() const { return m_header; }
    const ThermalsFigures& thermalsFigures() const { return m_thermals; }
    const ProcessorCardFigures& processorFigures() const { return m_processor; }
    const MemoryCardFigures& memoryFigures() const { return m_memory; }
    const ProcessListFigures& processFigures() const { return m_processes; }

    ProcessListSection* processList() const { return m_processList; }
    QAbstractButton* infoButton() const { return m_infoButton; }
    QAbstractButton* coreSwitch() const { return m_coreSwitch; }
    // The system information sheet while it is shown.
    SystemInfoSheet* infoSheet() const { return m_sheet; }
    bool showsPerCore() const { return m_showsPerCore; }

    // Carries out what a row asked for, as its buttons and menu do.
    void perform(ProcessAction action, const AggregatedProcessInfo& process);

private:
    void refresh();
    void refreshHeader();
    void refreshThermals();
    void refreshProcessor();
    void refreshMemory();
    void refreshProcesses();
    void presentInfoSheet();
    void noteOutcome(const AggregatedProcessInfo& process, bool done, const char* failure);

    SystemTabServices m_services;
    SystemTabInputs m_inputs;
    bool m_showsEnergyApps = true;
    bool m_showsPerCore = false;
    QMap<qint32, QString> m_notes; // by main pid

    bool m_built = false;
    SystemHeaderFigures m_header;
    ThermalsFigures m_thermals;
    ProcessorCardFigures m_processor;
    MemoryCardFigures m_memory;
    ProcessListFigures m_processes;

    QVBoxLayout* m_uptimeSlot = nullptr;
    QAbstractButton* m_infoButton = nullptr;
    QVBoxLayout* m_thermalsSlot = nullptr;
    QuorvelBentoCard* m_processorCard = nullptr;
    QVBoxLayout* m_usageLineSlot = nullptr;
    QAbstractButton* m_coreSwitch = nullptr;
    QVBoxLayout* m_cpuSlot = nullptr;
    QVBoxLayout* m_coresSlot = nullptr;
    QVBoxLayout* m_gpuSlot = nullptr;
    QVBoxLayout* m_batterySlot = nullptr;
    ProcessListSection* m_processList = nullptr;
    QuorvelBentoCard* m_memoryCard = nullptr;
    QVBoxLayout* m_memorySlot = nullptr;
    QPointer<SystemInfoSheet> m_sheet;
};

} // namespace quorvel
