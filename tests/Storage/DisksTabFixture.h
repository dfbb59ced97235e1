/*
 * Builds the samples, volumes and services that the disks screen's tests run on. The services
 * start no real work: each scan, eject or health read hands back a future whose promise is kept in
 * a list, in order of request. A test passes services() to a model or view, triggers something,
 * then picks the promise by index and gives it to answer(). The fixture must outlive whatever uses
 * its services, because their lambdas hold its address.
 */
#pragma once

#include "Quorvel/Storage/DisksTabModel.h"

#include "tests/Care/AlertsTestSupport.h"

#include "QuorvelKit/Care/DiskAlertController.h"

#include <QPromise>

#include <memory>

namespace quorvel::test {

constexpr quint64 disksGib = 1024ull * 1024 * 1024;

// A startup volume of `total` GiB, `usedPercent` of it in use, with the given
// rates and external volumes.
inline DiskSample disksSample(double usedPercent, quint64 totalGib = 500, double read = 0, double write = 0,
                              QList<ExternalDiskInfo> external = {})
{
    DiskSample s;
    s.total = totalGib * disksGib;
    // usedPercent must lie between 0 and 100, since a larger one would wrap the unsigned
    // subtraction. At 40 % of 500 GiB, 200 GiB are taken off and 300 GiB stay free.
    s.free = s.total - static_cast<quint64>(static_cast<double>(s.total) * usedPercent / 100.0);
    s.readBytesPerSecond = read;
    s.writeBytesPerSecond = write;
    s.volumeName = QStringLiteral("fedora");
    s.filesystemType = QStringLiteral("Internal - Btrfs");
    s.externalDisks = std::move(external);
    return s;
}

inline ExternalDiskInfo disksVolume(const QString& name, quint64 totalGib, quint64 freeGib, bool ejectable = true,
                                    const QString& type = QStringLiteral("exFAT"))
{
    ExternalDiskInfo d;
    d.name = name;
    d.mountPath = QStringLiteral("/media/alice/") + name;
    // The path doubles as the id, so volumes in one sample need different names.
    d.id = d.mountPath;
    d.total = totalGib * disksGib;
    d.free = freeGib * disksGib;
    d.isEjectable = ejectable;
    d.filesystemType = type;
    return d;
}

// The disks screen's services over promises the test fulfils when it likes:
// every bus scan, eject and health read waits until answered.
struct DisksTabFixture : AlertsBench {
    std::unique_ptr<DiskAlertController> alerts =
        std::make_unique<DiskAlertController>(*settings, DiskAlertController::Dependencies{notifier, clock()});
    QList<std::shared_ptr<QPromise<USBThunderboltSnapshot>>> scans;
    QList<std::pair<QString, std::shared_ptr<QPromise<EjectOutcome>>>> ejects;
    QList<std::shared_ptr<QPromise<DriveHealthVerdict>>> healthReads;
    int xrayShown = 0;
    int diskMapShown = 0;

    DisksTabServices services()
    {
        DisksTabServices s;
        s.diskAlerts = alerts.get();
        s.scanBuses = [this] { return pending(scans); };
        s.eject = [this](const QString& path) {
            auto promise = std::make_shared<QPromise<EjectOutcome>>();
            promise->start();
            ejects.append({path, promise});
            return promise->future();
        };
        s.startupDriveHealth = [this] { return pending(healthReads); };
        s.clock = clock();
        s.showSystemDataXRay = [this] { ++xrayShown; };
        s.showDiskMap = [this] { ++diskMapShown; };
        return s;
    }

    // Works once per promise: after finish() a further result is ignored.
    template <typename T>
    static void answer(const std::shared_ptr<QPromise<T>>& promise, const T& value)
    {
        promise->addResult(value);
        promise->finish();
    }

private:
    template <typename T>
    static QFuture<T> pending(QList<std::shared_ptr<QPromise<T>>>& list)
    {
        auto promise = std::make_shared<QPromise<T>>();
        promise->start();
        // The list keeps the promise alive; destroying an unfinished QPromise would cancel its
        // future.
        list.append(promise);
        return promise->future();
    }
};

} // namespace quorvel::test
