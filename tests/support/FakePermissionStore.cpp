#include "tests/support/FakePermissionStore.h"

#include "dbus/PermissionStoreAdaptor.h"

#include <QMutexLocker>

namespace quorvel::test {

FakePermissionStore::FakePermissionStore()
{
    // The adaptor's methods are matched by their parameters' type names when
    // the first call comes, on the serving thread: both are known by then.
    registerPortalAppAnswersType();
    qRegisterMetaType<QDBusVariant>();
    new PermissionStoreAdaptor(this);
}

QStringList FakePermissionStore::List(const QString& table)
{
    QMutexLocker lock(&mutex);
    if (!tables.contains(table)) {
        sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("No such table"));
        return {};
    }
    return tables.value(table).keys();
}

PortalAppAnswers FakePermissionStore::Lookup(const QString& table, const QString& id, QDBusVariant& data)
{
    QMutexLocker lock(&mutex);
    data = QDBusVariant(QVariant(QString()));
    return tables.value(table).value(id);
}

void FakePermissionStore::DeletePermission(const QString& table, const QString& id, const QString& app)
{
    QMutexLocker lock(&mutex);
    deleted.append(table + QLatin1Char('/') + id + QLatin1Char('/') + app);
    tables[table][id].remove(app);
}

} // namespace quorvel::test
