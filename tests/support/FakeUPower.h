#pragma once

#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>

namespace quorvel::test {

// UPower's daemon object, served through the adaptor generated from the
// description the program's proxy is generated from (register it with
// ExportAdaptors at /org/freedesktop/UPower): EnumerateDevices answers
// `devices`, which need not all exist.
class FakeUPower : public QObject {
    Q_OBJECT
public:
    FakeUPower();

    QList<QDBusObjectPath> devices;

public Q_SLOTS:
    QList<QDBusObjectPath> EnumerateDevices() { return devices; }
};

// One UPower device, served the same way (ExportAdaptors at its path).
class FakeUPowerDevice : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString NativePath MEMBER nativePath)
    Q_PROPERTY(QString Model MEMBER model)
    Q_PROPERTY(QString Serial MEMBER serial)
    Q_PROPERTY(uint Type MEMBER type)
    Q_PROPERTY(double Percentage MEMBER percentage)
    Q_PROPERTY(qlonglong TimeToEmpty MEMBER timeToEmpty)
    Q_PROPERTY(qlonglong TimeToFull MEMBER timeToFull)
public:
    FakeUPowerDevice();

    QString nativePath;
    QString model;
    QString serial;
    uint type = 0;
    double percentage = 0;
    qlonglong timeToEmpty = 0;
    qlonglong timeToFull = 0;
};

} // namespace quorvel::test
