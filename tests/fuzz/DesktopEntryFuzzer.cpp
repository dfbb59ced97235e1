// Desktop entries are written by any package or by the user.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/DesktopEntry.h"
#include "QuorvelKit/Platform/Linux/Desktop/DesktopApplicationIndex.h"

#include <QLocale>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = fuzz::bytesOf(data, size);
    (void)desktopEntryGroup(content);
    // No search path: a program named without a path is looked up nowhere.
    static const QLocale german(QLocale::German, QLocale::Germany);
    (void)DesktopApplicationIndex::parseEntry(content, QStringLiteral("org.example.App"), {}, german);
    return 0;
}
