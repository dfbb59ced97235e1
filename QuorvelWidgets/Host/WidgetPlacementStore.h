#pragma once

#include "QuorvelWidgets/Host/WidgetPlacement.h"

#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// The widgets the user placed, kept in one JSON file (an array of
// placements), written atomically. A file that cannot be read as
// placements is moved aside ("widgets.json.damaged-<time>") before anything
// new is written, so nothing the user had is lost; the placements of it that
// did decode are kept.
class WidgetPlacementStore {
public:
    explicit WidgetPlacementStore(QString filePath);

    // $XDG_CONFIG_HOME/Quorvel/widgets.json.
    static QString defaultFilePath();

    const QString& filePath() const { return m_path; }

    // The placements in the file; none when it is missing.
    QList<WidgetPlacement> load();
    // False when the file could not be written (the old one stays), and
    // after a load that could neither read nor move the file.
    bool save(const QList<WidgetPlacement>& placements);

    // Where the last load() moved a damaged file; none when it moved nothing.
    const std::optional<QString>& setAside() const { return m_setAside; }

private:
    QString m_path;
    std::optional<QString> m_setAside;
    bool m_keepFile = false;
};

} // namespace quorvel
