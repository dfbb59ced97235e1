// GIO's headers (through GioLibrary.h) come first: one of their structures
// has a member named like a Qt keyword macro.
#include "QuorvelKit/Platform/Linux/Desktop/GioLibrary.h"

#include "QuorvelKit/Platform/Linux/Desktop/GioDefaultApplication.h"

namespace quorvel {

std::optional<QString> gioDefaultApplicationId(const QString& contentType)
{
    if (!GioLibrary::get())
        return std::nullopt;
    const QByteArray type = contentType.toUtf8();
    GAppInfo* info = gio().app_info_get_default_for_type(type.constData(), FALSE);
    if (!info)
        return std::nullopt;
    QString id = QString::fromUtf8(gio().app_info_get_id(info));
    gio().object_unref(info);
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

} // namespace quorvel
