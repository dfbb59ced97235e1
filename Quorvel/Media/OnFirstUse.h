#pragma once

#include "QuorvelKit/Foundation/Error.h"

#include <functional>
#include <memory>
#include <mutex>

namespace quorvel {

// An object made by the first call that needs it. `get()` answers it, making
// it then; an Error the maker throws passes through and the next call tries
// again. The instance, once made, stays at one address, so callers use it
// without the lock. Any thread.
template <typename T>
class OnFirstUse {
public:
    using Maker = std::function<std::unique_ptr<T>()>;

    explicit OnFirstUse(Maker maker) : m_maker(std::move(maker)) {}

    T& get() const
    {
        std::lock_guard lock(m_mutex);
        if (!m_instance) {
            m_instance = m_maker();
            if (!m_instance)
                throw Error(QStringLiteral("The backend could not be made."));
        }
        return *m_instance;
    }

private:
    Maker m_maker;
    mutable std::mutex m_mutex;
    mutable std::unique_ptr<T> m_instance;
};

} // namespace quorvel
