#pragma once

#include <QWidget>

namespace quorvel {

// The NVMe drive's health in the disks screen. The full view (wear, spare
// capacity, lifetime writes) is not on this computer yet: until then the card
// says so.
class NVMeHealthView : public QWidget {
    Q_OBJECT
public:
    explicit NVMeHealthView(QWidget* parent = nullptr);
};

} // namespace quorvel
