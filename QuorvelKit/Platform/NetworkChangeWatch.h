#pragma once

#include <QObject>

#include <functional>

namespace quorvel {

// Tells when the machine's network links or addresses changed. Lives on the
// thread that started it and emits `changed` there once for each batch of
// changes the system reported; changes come in bursts, so listeners debounce.
class NetworkChangeWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

// Starts a watch owned by `parent` on the calling thread; null when the
// system's changes cannot be watched.
using NetworkChangeWatchStarter = std::function<NetworkChangeWatch*(QObject* parent)>;

} // namespace quorvel
