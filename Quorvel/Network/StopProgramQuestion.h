#pragma once

#include <QString>

class QWidget;

namespace quorvel {

// Asks whether a program may be stopped, in a window of its own over `from`,
// with Cancel as the default answer. True only when the user chose to stop it.
bool askToStopProgram(QWidget* from, const QString& question);

} // namespace quorvel
