#pragma once

#include <QObject>
#include <QString>

namespace quorvel::test {

// The power profiles daemon's ActiveProfile, served through the adaptor
// generated from the description the program's proxy is generated from: the
// current interface (org.freedesktop.UPower.PowerProfiles), or with `older`
// the one older daemons offer (net.hadess.PowerProfiles). Register it with
// ExportAdaptors at the daemon's path.
class FakePowerProfiles : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString ActiveProfile MEMBER activeProfile)
public:
    explicit FakePowerProfiles(bool older);

    QString activeProfile = QStringLiteral("balanced");
};

} // namespace quorvel::test
