/*
 * Maps a clipboard kind to the name of the symbol drawn for it.
 */
#include "QuorvelKit/Foundation/ClipboardItemType.h"

namespace quorvel {

QString systemImage(ClipboardItemType type)
{
    // There is no default label, so a compiler that checks enum switches can report a newly added
    // kind here.
    switch (type) {
    case ClipboardItemType::text: return QStringLiteral("doc.text");
    case ClipboardItemType::credential: return QStringLiteral("key.fill");
    case ClipboardItemType::code: return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case ClipboardItemType::link: return QStringLiteral("link");
    case ClipboardItemType::color: return QStringLiteral("paintpalette.fill");
    case ClipboardItemType::image: return QStringLiteral("photo");
    case ClipboardItemType::file: return QStringLiteral("folder.fill");
    }
    // Reached only for a value outside the enumerators, such as a cast integer; the result is a
    // null string.
    return {};
}

} // namespace quorvel
