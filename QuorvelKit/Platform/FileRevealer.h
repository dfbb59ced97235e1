#pragma once

#include <QString>

namespace quorvel {

// Shows a file to the user in the desktop's file manager, selected where the
// file manager can do that, else its folder opened. Main thread; returns at
// once (the file manager is asked in the background).
class FileRevealer {
public:
    virtual ~FileRevealer() = default;
    virtual void reveal(const QString& filePath) = 0;
};

} // namespace quorvel
