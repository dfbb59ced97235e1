#pragma once

#include "QuorvelKit/Platform/Linux/Portal/PortalAppAnswers.h"

#include <QDBusContext>
#include <QDBusVariant>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QStringList>

namespace quorvel::test {

// The portal permission store, served through the adaptor generated from the
// description the program's proxy is generated from (register it with
// ExportAdaptors): tables of resource ids, each holding the answer every
// application got. Listing a table that is not there fails as the store does.
class FakePermissionStore : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    FakePermissionStore();

    QMutex mutex;
    QMap<QString, QMap<QString, PortalAppAnswers>> tables; // table -> id -> app -> values
    QStringList deleted;

public Q_SLOTS:
    QStringList List(const QString& table);
    PortalAppAnswers Lookup(const QString& table, const QString& id, QDBusVariant& data);
    void DeletePermission(const QString& table, const QString& id, const QString& app);
};

} // namespace quorvel::test
