#pragma once

#include <QStringList>

namespace quorvel {

// Where the program keeps a module of its own named `fileName`: beside the
// program, then in ../lib/quorvel.
QStringList programModuleCandidates(const QString& fileName);

// Opens the first of `candidates` that opens (RTLD_NOW | RTLD_LOCAL, never
// closed) and answers the address of its `entryPoint`. Throws Error with the
// reason when none does: no such file, a library it needs is missing, or an
// entry point of another version.
void* openProgramModule(const QStringList& candidates, const char* entryPoint);

} // namespace quorvel
