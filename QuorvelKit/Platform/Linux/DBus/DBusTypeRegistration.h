#pragma once

#include <QDBusMetaType>

namespace quorvel {

// Makes T known to QtDBus, once, and works out its D-Bus signature there and
// then. QtDBus works a registered type's signature out the first time one asks
// for it (a call's reply, a marshalled argument, a signal's match) and keeps
// it; two threads asking first at once both store one, and the thread whose
// copy the other replaced goes on reading freed memory. Worked out here, under
// the guard every other caller of this function waits on, the signature is
// never stored again. Call it before the first use of T, on any thread.
template <typename T>
void registerDBusType()
{
    static const bool registered = [] {
        const QMetaType type = qDBusRegisterMetaType<T>();
        QDBusMetaType::typeToSignature(type);
        return true;
    }();
    (void)registered;
}

} // namespace quorvel
