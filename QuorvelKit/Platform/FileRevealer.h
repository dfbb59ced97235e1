#pragma once

#include <QString>

#include <functional>

namespace quorvel {

// Shows a file to the user in the desktop's file manager, selected where the
// file manager can do that, else its folder opened. Main thread; returns at
// once (the file manager is asked in the background). `shown`, when given,
// learns afterwards, on the main thread, whether anything took the request:
// false when neither a file manager nor a folder handler answered.
class FileRevealer {
public:
    virtual ~FileRevealer() = default;
    virtual void reveal(const QString& filePath, std::function<void(bool shown)> shown = {}) = 0;
};

} // namespace quorvel
