#include "QuorvelKit/Platform/Linux/Storage/UDisksObjects.h"

namespace quorvel::udisks {

QString byteStringText(QByteArray bytes)
{
    while (bytes.endsWith('\0'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

QVariantMap ataPropertiesOf(const DBusObjectTree& objects, const QString& disk)
{
    const QString node = QStringLiteral("/dev/") + disk;
    for (const DBusInterfaceMap& object : objects) {
        const QVariantMap block = object.value(blockInterface);
        if (byteStringText(block.value(QStringLiteral("Device")).toByteArray()) == node)
            return objects.value(block.value(QStringLiteral("Drive")).toString()).value(ataInterface);
    }
    return {};
}

} // namespace quorvel::udisks
