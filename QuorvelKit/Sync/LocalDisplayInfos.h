#pragma once

#include "QuorvelKit/Control/ExternalDisplayDDCController.h"
#include "QuorvelKit/Sync/RemoteDisplayInfo.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel::LocalDisplayInfos {

// The number the user's other devices address a display by: a stable 32-bit
// value of its name here (the backlight device of the built-in panel, the
// connector of an external screen), never 0, which commands use for "the
// built-in display". The same name gives the same number on every run.
quint32 displayNumber(const QString& name);

// This computer's displays for its summary: the built-in panel first when both
// its backlight and a brightness reading are there (as read, not clamped),
// then each external screen in the controller's order with its percentage as
// a fraction, at most 1 and at least 0.05.
QList<RemoteDisplayInfo> build(const std::optional<QString>& builtInBacklight,
                               const std::optional<double>& builtInBrightness,
                               const QList<ExternalDisplayControlItem>& externalDisplays);

} // namespace quorvel::LocalDisplayInfos
