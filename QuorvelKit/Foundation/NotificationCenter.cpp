/*
 * Carries all named events over one Qt signal: post() emits it, and each observer's connection
 * filters by name.
 */
#include "QuorvelKit/Foundation/NotificationCenter.h"

namespace quorvel {

NotificationCenter& NotificationCenter::shared()
{
    // Left on the heap so that code running during static destruction can still reach it.
    static auto* center = new NotificationCenter; // never destroyed
    return *center;
}

void NotificationCenter::post(const QString& name, const QVariantMap& userInfo)
{
    emit posted(name, userInfo);
}

QMetaObject::Connection NotificationCenter::observe(const QString& name, QObject* context,
                                                    std::function<void(const QVariantMap&)> handler)
{
    return connect(this, &NotificationCenter::posted, context,
                   [name, fn = std::move(handler)](const QString& posted, const QVariantMap& info) {
                       // Every observer's lambda runs for every post; only an exact,
                       // case-sensitive match calls the handler.
                       if (posted == name)
                           fn(info);
                   });
}

} // namespace quorvel
