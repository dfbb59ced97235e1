#pragma once

#include "tests/support/Readability.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

namespace quorvel::test {

// Saves what `widget` draws now as build/test/screenshots/<name>.png, so a
// person can look at the screen a test left behind. Returns the file path.
inline QString saveScreenshot(QWidget* widget, const QString& name)
{
    QCoreApplication::processEvents();
    return saveScreenshot(widget->grab().toImage(), name);
}

} // namespace quorvel::test
