#include "tests/support/FakePortalSettings.h"

#include "dbus/PortalSettingsAdaptor.h"

namespace quorvel::test {

FakePortalSettings::FakePortalSettings()
{
    // The adaptor's methods are matched by their parameters' type names when
    // the first call comes, on the serving thread: the variant is known by then.
    qRegisterMetaType<QDBusVariant>();
    new PortalSettingsAdaptor(this);
}

QDBusVariant FakePortalSettings::Read(const QString& nameSpace, const QString& key)
{
    ++reads;
    const auto value = values.constFind({nameSpace, key});
    if (value == values.cend()) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
        return {};
    }
    return QDBusVariant(*value);
}

} // namespace quorvel::test
