#pragma once

#include <QObject>
#include <QStringList>

namespace quorvel::test {

// The desktop's file manager (org.freedesktop.FileManager1), served through
// the adaptor generated from the description the program's proxy is
// generated from (register it with ExportAdaptors at
// /org/freedesktop/FileManager1): ShowItems logs the URIs it was asked to show.
class FakeFileManager1 : public QObject {
    Q_OBJECT
public:
    FakeFileManager1();

    QStringList shown;

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupId);
};

} // namespace quorvel::test
