#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace quorvel {

// What the permission store keeps for one resource (a{sas}): each
// application's answer, an application id mapped to its values.
using PortalAppAnswers = QMap<QString, QStringList>;

// Makes the map known to QtDBus; before the first call that reads or sends
// one (any thread, any number of times).
void registerPortalAppAnswersType();

} // namespace quorvel
