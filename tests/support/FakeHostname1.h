#pragma once

#include <QObject>
#include <QString>

namespace quorvel::test {

// systemd-hostnamed's PrettyHostname, served through the adaptor generated
// from the description the program's proxy is generated from (register it
// with ExportAdaptors at /org/freedesktop/hostname1 under the name
// org.freedesktop.hostname1).
class FakeHostname1 : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString PrettyHostname MEMBER prettyHostname)
public:
    FakeHostname1();

    QString prettyHostname;
};

} // namespace quorvel::test
