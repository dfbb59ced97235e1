#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace quorvel {

// The process-wide centre for named application events ("Quorvel.ClosePopover").
// Observers are called on their context object's thread and stop with it.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    static NotificationCenter& shared();
    NotificationCenter() = default;

    void post(const QString& name, const QVariantMap& userInfo = {});
    QMetaObject::Connection observe(const QString& name, QObject* context,
                                    std::function<void(const QVariantMap&)> handler);

signals:
    void posted(const QString& name, const QVariantMap& userInfo);
};

} // namespace quorvel
