/*
 * Supplies the index that holds no application: its lookups all answer null, and every caller
 * shares one immutable instance.
 */
#include "QuorvelKit/Platform/ApplicationIndex.h"

namespace quorvel {

namespace {

class NoApplications final : public ApplicationIndex {
public:
    const QList<DesktopApplication>& applications() const override { return m_none; }
    const DesktopApplication* byId(const QString&) const override { return nullptr; }
    const DesktopApplication* byExecutable(const QString&) const override { return nullptr; }
    const DesktopApplication* byWindowClass(const QString&) const override { return nullptr; }
    const DesktopApplication* byInstallFolder(const QString&) const override { return nullptr; }

private:
    // Kept as a member because applications() returns a reference, which needs a list that
    // outlives the call.
    QList<DesktopApplication> m_none;
};

} // namespace

std::shared_ptr<const ApplicationIndex> ApplicationIndex::none()
{
    // Built on the first call; C++ makes this initialisation thread-safe.
    static const std::shared_ptr<const ApplicationIndex> empty = std::make_shared<const NoApplications>();
    return empty;
}

} // namespace quorvel
