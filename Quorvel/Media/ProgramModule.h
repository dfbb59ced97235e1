#pragma once

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Platform/MoviePreviewPlayer.h"
#include "QuorvelMedia/MediaModule.h"

#include <QStringList>

#include <optional>

namespace quorvel {

// A module the program opens on first use, and the package that installs it.
// The program's own package only recommends the modules' packages, so any
// of them may be missing: each use then says which package to install.
struct ProgramModule {
    const char* fileName;
    const char* entryPoint;
    const char* package;
};

namespace programModules {
// Pictures, movies, text and codes in pictures, and the recorder's writers.
inline constexpr ProgramModule media{"quorvel-media.so", mediaModuleEntryPoint, "quorvel-media"};
// The recording editor's preview player; it comes with the media package.
inline constexpr ProgramModule player{"quorvel-player.so", previewPlayerModuleEntryPoint, "quorvel-media"};
// Phones and tablets attached by USB.
inline constexpr ProgramModule phone{"quorvel-phone.so", "quorvelPhoneModuleV1", "quorvel-phone"};
// The contact cleaner's address books.
inline constexpr ProgramModule contacts{"quorvel-contacts.so", "quorvelContactsModuleV1", "quorvel-contacts"};
} // namespace programModules

namespace programHelpers {
// The screen recorder's encoder, a program started for each recording; it
// comes with the media package.
inline constexpr ProgramModule movieWriter{"quorvel-movie-writer", nullptr, "quorvel-media"};
} // namespace programHelpers

// Why a module could not be opened. `missingPackage()` names the package to
// install when no file of the module was found, and is empty when one was
// there but did not open (a library it needs is missing, or it belongs to
// another version of the program).
class ProgramModuleError : public Error {
public:
    ProgramModuleError(QString description, QString missingPackage);
    const QString& missingPackage() const noexcept { return m_missingPackage; }

private:
    QString m_missingPackage;
};

// Where the program keeps a module of its own named `fileName`: beside the
// program, then in the private library folder it is installed with
// (../lib/<multiarch>/quorvel).
QStringList programModuleCandidates(const QString& fileName);

// Opens the first of `candidates` that opens (RTLD_NOW | RTLD_LOCAL) and
// answers the address of its `entryPoint`. Throws ProgramModuleError with the
// reason when none does; when none of the files is there, it names `package`
// as missing. The module stays open unless the caller takes its `handle`
// and closes it (dlclose) once nothing of it is in use.
void* openProgramModule(const QStringList& candidates, const char* entryPoint, const QString& package,
                        void** handle = nullptr);

// Opens `module` from where the program keeps it.
void* openProgramModule(const ProgramModule& module, void** handle = nullptr);

// Where `helper`, a program of the program's own, is (the first of
// programModuleCandidates() that is there). Throws ProgramModuleError naming
// its package, with `installToUse` put together as moduleProblem() does,
// when it is not there.
QString programHelperPath(const ProgramModule& helper, const char* installToUse);

// When none of the files of `module` is where the program keeps it (its
// package is not installed): `installToUse` with the package put in, in the
// current language. Nothing when one is there.
std::optional<QString> moduleNotInstalled(const ProgramModule& module, const char* installToUse);

// What to tell the user about `error`, met while opening a module for some
// use: for a module whose package is missing, `installToUse` (a marked text
// such as "Install %@ to read text in pictures.") with the package put in,
// in the current language; for anything else the error's own description.
QString moduleProblem(const Error& error, const char* installToUse);

} // namespace quorvel
