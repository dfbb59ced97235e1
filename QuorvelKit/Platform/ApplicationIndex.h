#pragma once

#include "QuorvelKit/Platform/DesktopApplication.h"

#include <QList>
#include <QString>

#include <memory>

namespace quorvel {

// The installed applications, looked up by id, program, window class or
// install folder. The engines that name processes, owners and startup items
// take one; the program's assembly hands them the desktop's index. Immutable
// once built; share it freely.
class ApplicationIndex {
public:
    virtual ~ApplicationIndex() = default;

    // An index with no application: what a lookup falls back to when none is known.
    static std::shared_ptr<const ApplicationIndex> none();

    virtual const QList<DesktopApplication>& applications() const = 0;
    virtual const DesktopApplication* byId(const QString& id) const = 0;
    virtual const DesktopApplication* byExecutable(const QString& path) const = 0;
    // The application a window of this class belongs to; how loosely the class
    // is matched is the index's own rule.
    virtual const DesktopApplication* byWindowClass(const QString& windowClass) const = 0;
    virtual const DesktopApplication* byInstallFolder(const QString& folder) const = 0;
};

} // namespace quorvel
