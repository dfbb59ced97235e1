#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <QWidget>

class QAbstractButton;
class QLineEdit;
class QVBoxLayout;

namespace quorvel {

struct InstalledAppEntry;
class InstalledAppsFilter;
class InstalledAppsModel;
class StorageText;
class UninstallerState;

// The uninstaller section: the header, the search field, the filter bar
// (order, processor, source, unused, the count and the rescan button) and
// the installed applications, each row opening the inspector. While the
// first listing runs a spinner stands in the list; a catalogue that cannot
// be read says so; a filter that keeps nothing says "No apps match". The
// header and the search field are built once (typing keeps its focus); the
// bar and the list follow the state.
class UninstallerPane : public QWidget {
    Q_OBJECT
public:
    explicit UninstallerPane(UninstallerState& state, QWidget* parent = nullptr);
    ~UninstallerPane() override;

    // The inspector while its sheet is up.
    QWidget* inspector() const { return m_inspector; }

    // The identifiers (paths) of the rows shown, in order.
    QStringList shownIds() const { return m_shownIds; }

private:
    void refresh();
    void rebuildBar();
    void followInspector();
    QWidget* makeList();
    QWidget* makeRow(const InstalledAppEntry& app);

    UninstallerState& m_state;
    InstalledAppsModel* m_model = nullptr;
    InstalledAppsFilter* m_filter = nullptr;
    QLineEdit* m_search = nullptr;
    QAbstractButton* m_clearSearch = nullptr;
    QVBoxLayout* m_barSlot = nullptr;
    QVBoxLayout* m_listSlot = nullptr;
    QStringList m_shownIds;
    std::optional<QString> m_shownKey;
    QPointer<QWidget> m_inspector;
};

} // namespace quorvel
