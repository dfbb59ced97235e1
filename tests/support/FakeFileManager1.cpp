/*
 * Attaches the bus adaptor and adds the URIs of each ShowItems call to `shown`.
 */
#include "tests/support/FakeFileManager1.h"

#include "dbus/FileManager1Adaptor.h"

namespace quorvel::test {

FakeFileManager1::FakeFileManager1()
{
    new FileManager1Adaptor(this);
}

void FakeFileManager1::ShowItems(const QStringList& uris, const QString&)
{
    shown += uris;
}

} // namespace quorvel::test
