#pragma once

#include "QuorvelKit/Cleaner/ICloudSyncRecords.h"
#include "QuorvelKit/Foundation/Error.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class ToolRunner;

// An item action that the cloud drive would serve, on a system without it.
class ICloudUnavailableError : public Error {
public:
    ICloudUnavailableError();
};

// The cloud-drive sync inspector. This system has no such drive and none of
// its sync services, so a scan finds no items and a status that says so
// (never healthy), a restart reports failure, item actions fail, and no tool
// is ever run: no service restarts, no process listing, no forced kill.
//
// Lives on the main thread; its properties change only there, and each
// signal fires only when its value really changed.
class ICloudSyncResuscitatorEngine : public QObject {
    Q_OBJECT
public:
    ICloudSyncResuscitatorEngine(std::shared_ptr<ToolRunner> tools, std::function<Date()> clock,
                                 QObject* parent = nullptr);
    ~ICloudSyncResuscitatorEngine() override;

    static QString unavailableText();

    const ICloudSyncStatus& status() const { return m_status; }
    const QList<ICloudSyncItem>& items() const { return m_items; }
    bool isScanning() const { return m_isScanning; }
    bool isResuscitating() const { return m_isResuscitating; }
    const std::optional<ICloudResuscitationResult>& lastResult() const { return m_lastResult; }
    const std::optional<QString>& lastErrorMessage() const { return m_lastErrorMessage; }

    void scanSyncQueue();
    ICloudResuscitationResult resuscitateICloudSync();
    // Both throw ICloudUnavailableError.
    void forceEvict(const ICloudSyncItem& item);
    void forceDownload(const ICloudSyncItem& item);
    // Shows nothing: there is no such item on this computer.
    void revealInFinder(const ICloudSyncItem& item);
    QString diagnoseItem(const ICloudSyncItem& item);

signals:
    void statusChanged();
    void itemsChanged();
    void isScanningChanged();
    void isResuscitatingChanged();
    void lastResultChanged();
    void lastErrorMessageChanged();

private:
    Date now() const;
    template <typename T>
    void assign(T& field, T value, void (ICloudSyncResuscitatorEngine::*changed)())
    {
        if (field == value)
            return;
        field = std::move(value);
        emit(this->*changed)();
    }

    // The tools a restart would run; none runs on this system.
    std::shared_ptr<ToolRunner> m_tools;
    std::function<Date()> m_clock;
    ICloudSyncStatus m_status;
    QList<ICloudSyncItem> m_items;
    bool m_isScanning = false;
    bool m_isResuscitating = false;
    std::optional<ICloudResuscitationResult> m_lastResult;
    std::optional<QString> m_lastErrorMessage;
};

} // namespace quorvel
