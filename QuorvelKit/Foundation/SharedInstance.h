#pragma once

#include <QMutex>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>

namespace quorvel {

// The process-wide instance of T that the program's assembly installed: what
// a type's shared() accessor hands out. Nothing here ever builds a backend of
// its own: asking before the assembly installed an instance (or a maker for
// one) is a programming error, and the program stops at once with a message
// naming the accessor instead of quietly building a second graph.
//
// The assembly installs either an instance it owns, or a maker the accessor
// runs once, on first use, for what the program may never need (the instance
// then lives as long as the installation).
template <typename T>
class SharedInstance {
    struct State;

public:
    using Maker = std::function<std::unique_ptr<T>()>;

    SharedInstance() = delete;

    static T& get(const char* accessor)
    {
        if (T* instance = state().instance.load(std::memory_order_acquire))
            return *instance;
        State& s = state();
        QMutexLocker lock(&s.mutex);
        if (!s.instance.load(std::memory_order_relaxed)) {
            if (!s.maker)
                qFatal("%s was used, but the program installed none", accessor);
            s.made = s.maker();
            s.instance.store(s.made.get(), std::memory_order_release);
        }
        return *s.instance.load(std::memory_order_relaxed);
    }

    // Installs an instance, or a maker, for the guard's life. The assembly
    // keeps the guard beside what it installs, so the accessor never hands
    // out something already destroyed.
    class Installation {
    public:
        explicit Installation(T& instance)
        {
            State& s = state();
            QMutexLocker lock(&s.mutex);
            claim(s);
            s.instance.store(&instance, std::memory_order_release);
        }
        explicit Installation(Maker maker)
        {
            State& s = state();
            QMutexLocker lock(&s.mutex);
            claim(s);
            s.maker = std::move(maker);
        }
        ~Installation()
        {
            State& s = state();
            std::unique_ptr<T> made;
            {
                QMutexLocker lock(&s.mutex);
                s.instance.store(nullptr, std::memory_order_release);
                s.maker = nullptr;
                s.installed = false;
                made = std::move(s.made);
            }
            // Destroyed outside the lock: its destructor may reach other accessors.
        }
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;

    private:
        static void claim(State& s)
        {
            if (s.installed)
                qFatal("a second process-wide instance was installed while one was in place");
            s.installed = true;
        }
    };

private:
    struct State {
        QMutex mutex;
        std::atomic<T*> instance{nullptr};
        Maker maker;
        std::unique_ptr<T> made;
        bool installed = false;
    };

    static State& state()
    {
        static State s;
        return s;
    }
};

} // namespace quorvel
