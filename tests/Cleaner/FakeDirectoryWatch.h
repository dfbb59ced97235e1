#pragma once

#include "QuorvelKit/Platform/DirectoryWatch.h"

#include <memory>

namespace quorvel::test {

// A folder watch the test fires by hand. The engine owns the watch; the test
// keeps the shared `Control` to fire it and to see what the engine asked.
class FakeDirectoryWatch final : public DirectoryWatch {
public:
    struct Control {
        bool refusesToStart = false;
        QString folder;
        int starts = 0;
        bool watching = false;
        std::function<void()> onChange;

        // One change event, as the kernel would send it.
        void emitChange()
        {
            if (watching && onChange)
                onChange();
        }
    };

    explicit FakeDirectoryWatch(std::shared_ptr<Control> control) : m_control(std::move(control)) {}

    bool start(const QString& folder, std::function<void()> onChange) override
    {
        ++m_control->starts;
        m_control->folder = folder;
        if (m_control->refusesToStart)
            return false;
        m_control->onChange = std::move(onChange);
        m_control->watching = true;
        return true;
    }
    void stop() override
    {
        m_control->watching = false;
        m_control->onChange = nullptr;
    }
    bool isWatching() const override { return m_control->watching; }

private:
    std::shared_ptr<Control> m_control;
};

} // namespace quorvel::test
