/*
 * Supplies the constructor of the service interface, passing the parent to QObject.
 */
#include "Quorvel/Popover/PopoverServices.h"

namespace quorvel {

PopoverServices::PopoverServices(QObject* parent) : QObject(parent) {}

} // namespace quorvel
