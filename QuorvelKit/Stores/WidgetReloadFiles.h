#pragma once

#include "QuorvelKit/Stores/WidgetReloadService.h"

#include <QMutex>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

class AppGroupWriter;

// Reload requests for the widget program as files of the shared container:
// a request rewrites "widget_reload_<kind>" (or "widget_reload_all") with a
// new stamp, and the widget program, which watches the container, reloads the
// widgets of that kind. Only the holder of the container's writer can ask, so
// the widget program itself never does. Kinds are names of letters and
// digits; anything else would name another file and is ignored.
class WidgetReloadFiles final : public WidgetReloadService {
public:
    static constexpr const char* filePrefix = "widget_reload_";
    static constexpr const char* allKinds = "all";

    explicit WidgetReloadFiles(std::shared_ptr<const AppGroupWriter> writer);

    void reloadAllTimelines() override;
    void reloadTimelines(const QString& kind) override;

    // The container file a kind's requests go to; none for a name that is not
    // a plain kind name.
    static std::optional<QString> fileName(const QString& kind);

private:
    void touch(const QString& fileName);

    std::shared_ptr<const AppGroupWriter> m_writer;
    QMutex m_mutex;
    quint64 m_sequence = 0;
};

} // namespace quorvel
