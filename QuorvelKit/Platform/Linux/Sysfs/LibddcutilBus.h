#pragma once

#include "QuorvelKit/Platform/DisplayControl.h"

#include <QHash>

namespace quorvel {

// DDC/CI through libddcutil, loaded when first needed (so a program or test
// that never asks does not load it). Monitors are found on /dev/i2c-*; that
// needs the i2c-dev module and access to the devices (the "i2c" group),
// otherwise no monitor answers and unavailableReason() says why. One worker
// thread only.
class LibddcutilBus final : public DdcBus {
public:
    // `devRoot`: "/dev", where the i2c devices are looked for to explain an empty list.
    explicit LibddcutilBus(QString devRoot = QStringLiteral("/dev"));
    ~LibddcutilBus() override;

    std::optional<QString> unavailableReason() override;
    QList<DdcMonitor> monitors() override;
    std::optional<quint16> read(const QString& key, quint8 vcpCode) override;
    bool write(const QString& key, quint8 vcpCode, quint16 value) override;

    struct Library;

private:
    Library* library();

    QString m_devRoot;
    Library* m_library = nullptr;
    bool m_loadTried = false;
    void* m_list = nullptr;        // the library's display list from the last monitors()
    QHash<QString, void*> m_refs;  // key -> the library's display reference
};

} // namespace quorvel
