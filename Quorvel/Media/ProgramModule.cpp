/*
 * Finds the program's optional modules and helper programs on disk, opens the modules with dlopen
 * and words the reason when that fails. The paths come from programModuleCandidates(), whose order
 * decides which file wins. openProgramModule() tells a module that is absent from one that is
 * there but unusable by whether missingPackage() is filled, and moduleProblem() later reads that
 * difference to choose between an install hint and the error's own text.
 */
#include "Quorvel/Media/ProgramModule.h"

#include "Quorvel/Media/ProgramModuleFolder.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

#include <dlfcn.h>

namespace quorvel {

namespace {
Q_LOGGING_CATEGORY(programModuleLog, "quorvel.module")
} // namespace

ProgramModuleError::ProgramModuleError(QString description, QString missingPackage)
    : Error(std::move(description)), m_missingPackage(std::move(missingPackage))
{
}

QStringList programModuleCandidates(const QString& fileName)
{
    // For a program in /opt/app/bin, cleanPath() folds the second entry's /opt/app/bin/../ into
    // /opt/app/.
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder + QLatin1Char('/') + fileName,
            QDir::cleanPath(programFolder + QStringLiteral("/../" QUORVEL_PRIVATE_LIB_FOLDER "/") + fileName)};
}

void* openProgramModule(const QStringList& candidates, const char* entryPoint, const QString& package, void** opened)
{
    QString why;
    // A file that is absent leaves `why` as it was; one that fails to open or lacks the entry
    // point sets it, and the search goes on. The last such reason is the one reported.
    for (const QString& path : candidates) {
        if (!QFile::exists(path))
            continue;
        // RTLD_LOCAL: the module's libraries stay out of the program's own
        // symbol lookups.
        void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW resolves the module's functions at once, so a missing one shows up here and not
        // in a later call.
        if (!handle) {
            why = QString::fromLocal8Bit(dlerror());
            continue;
        }
        if (void* entry = dlsym(handle, entryPoint)) {
            qCInfo(programModuleLog) << "opened" << path;
            if (opened)
                *opened = handle;
            return entry;
        }
        why = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ belongs to another version of the program."), {path});
    }
    // Still empty means that no candidate file existed.
    if (why.isEmpty()) {
        qCWarning(programModuleLog).noquote() << "no module in" << candidates.join(QStringLiteral(", "))
                                              << "- the package" << package << "is not installed";
        throw ProgramModuleError(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The package %@ is not installed."), {package}),
                                 package);
    }
    qCWarning(programModuleLog) << "cannot open a module:" << why;
    // The empty package name keeps moduleProblem() from advising an install; it shows `why`
    // instead.
    throw ProgramModuleError(why, QString());
}

void* openProgramModule(const ProgramModule& module, void** handle)
{
    return openProgramModule(programModuleCandidates(QLatin1String(module.fileName)), module.entryPoint,
                             QLatin1String(module.package), handle);
}

QString programHelperPath(const ProgramModule& helper, const char* installToUse)
{
    for (const QString& path : programModuleCandidates(QLatin1String(helper.fileName))) {
        // A file that is there without execute permission is passed over like an absent one.
        if (QFileInfo(path).isExecutable())
            return path;
    }
    qCWarning(programModuleLog) << "no" << helper.fileName << "- the package" << helper.package << "is not installed";
    throw ProgramModuleError(kit::tr(installToUse, {QLatin1String(helper.package)}), QLatin1String(helper.package));
}

std::optional<QString> moduleNotInstalled(const ProgramModule& module, const char* installToUse)
{
    const QStringList candidates = programModuleCandidates(QLatin1String(module.fileName));
    if (std::any_of(candidates.cbegin(), candidates.cend(), [](const QString& path) { return QFile::exists(path); }))
        return std::nullopt;
    return kit::tr(installToUse, {QLatin1String(module.package)});
}

QString moduleProblem(const Error& error, const char* installToUse)
{
    const auto* module = dynamic_cast<const ProgramModuleError*>(&error);
    if (!module || module->missingPackage().isEmpty())
        return error.description();
    return kit::tr(installToUse, {module->missingPackage()});
}

} // namespace quorvel
