#pragma once

#include <functional>

class QWidget;

namespace quorvel {

class StoragePlateButton;

// The footer buttons the storage tool windows (the disk map, the largest
// files) share.
namespace storageWindowFooter {

// "Go On", in orange: runs `goOn` (a walk cut at its item cap goes further).
// `context` ends the connection when it goes.
StoragePlateButton* goOnButton(QWidget* context, std::function<void()> goOn);

// "Close": hides the window `view` sits in (the window is kept; Escape does
// the same).
StoragePlateButton* closeButton(QWidget* view);

} // namespace storageWindowFooter
} // namespace quorvel
