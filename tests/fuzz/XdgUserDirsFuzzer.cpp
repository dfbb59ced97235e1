// user-dirs.dirs, read by the cleaners to know the user's folders.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/CleanerProfile.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text = fuzz::bytesOf(data, size);
    const QString home = QStringLiteral("/home/user");
    for (const XdgUserDir& dir : XdgUserDirs::parse(QByteArrayView(text), home)) {
        // A folder of the user's is the home folder's or an absolute one, never relative.
        QUORVEL_FUZZ_CHECK(dir.path.startsWith(QLatin1Char('/')));
    }
    return 0;
}
