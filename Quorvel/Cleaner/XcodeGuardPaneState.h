#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

struct CleanerGuardData {
    QList<XcodeToolProcess> xcodeProcesses;
    bool isScanningXcode = false;
    bool hasScannedXcode = false;
    // What the last freeze, resume or end did; cleared by a refresh.
    std::optional<QString> xcodeFeedbackMessage;

    bool operator==(const CleanerGuardData&) const = default;
};

// The compiler-process guard section: the running tool processes, frozen, resumed or ended.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class XcodeGuardPaneState : public QObject {
    Q_OBJECT
public:
    XcodeGuardPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                        QObject* parent = nullptr);

    const CleanerGuardData& data() const { return m_data; }

    // The compiler-process guard.
    void refreshXcodeGuard();
    // Resumes a stopped process, else freezes it; then reads the list again.
    void toggleFreeze(const XcodeToolProcess& process);
    // Asks first, naming the process and its pid and that unsaved work is
    // lost; then ends it and reads the list again.
    void requestTerminateToolProcess(const XcodeToolProcess& process);
    void terminateToolProcess(const XcodeToolProcess& process);

signals:
    void changed();

private:
    void set(const CleanerGuardData& value);
    // Reads the tool list again after an action and writes its feedback.
    void rereadToolProcesses(QString feedback);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerGuardData m_data;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_toolList = 0, m_toolScan = 0;
};

} // namespace quorvel
