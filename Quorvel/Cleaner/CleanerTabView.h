#pragma once

#include "Quorvel/Cleaner/CleanerTabState.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace quorvel {

class SectionInfoButton;
class StorageText;

// The popover's cleaner panel, top to bottom: the header with the active
// section's statistics, the category control, the grid of the category's
// sections, the active section's header card with its info button, the
// section's pane, the links to the storage windows and the status strip.
// It owns the tab's state (CleanerTabState), made fresh with the panel. Each
// time it comes on screen it loads the active section (its first scan).
class CleanerTabView : public QWidget {
    Q_OBJECT
public:
    explicit CleanerTabView(CleanerTabServices services, QWidget* parent = nullptr);
    ~CleanerTabView() override;

    CleanerTabState& state() { return *m_state; }
    // The pane shown for the active section.
    QWidget* pane() const { return m_pane; }
    // The line under the links, once a link was used whose window is not here.
    // The section's info popover while it is up.
    QWidget* infoPopover() const;
    void showSectionInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshShell();
    void refreshStatistics();
    void addLinks(QVBoxLayout* column);
    QWidget* makePane(CleanerSection section);

    CleanerTabState* m_state = nullptr;
    StorageText* m_headerStatistics = nullptr;
    StorageText* m_stripTitle = nullptr;
    StorageText* m_stripStatistics = nullptr;
    QVBoxLayout* m_categorySlot = nullptr;
    QVBoxLayout* m_gridSlot = nullptr;
    QVBoxLayout* m_sectionCardSlot = nullptr;
    QVBoxLayout* m_paneSlot = nullptr;
    QPointer<QWidget> m_pane;
    QPointer<SectionInfoButton> m_infoButton;
    std::optional<CleanerSection> m_shownSection;
    std::optional<CleanerShellData> m_shownShell;
};

} // namespace quorvel
