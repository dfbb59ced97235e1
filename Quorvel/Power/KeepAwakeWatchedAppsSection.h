#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;

namespace quorvel {

class CapsuleButton;
class KeepAwakeController;
class PopoverDismissGuard;

// The watched applications of the keep-awake card: a menu of the
// applications found and watched, adding one from its desktop entry, and
// watching one by its name.
class KeepAwakeWatchedAppsSection final : public QWidget {
public:
    struct Dependencies {
        // Asks the user for an application's desktop entry, modally; none when
        // cancelled. Absent: a file dialog starting in the system's applications.
        std::function<std::optional<QString>()> pickDesktopFile;
        // Held while the file dialog is up; none: not held.
        PopoverDismissGuard* dismissGuard = nullptr;
    };

    KeepAwakeWatchedAppsSection(KeepAwakeController& keepAwake, Dependencies dependencies, QWidget* parent = nullptr);

    // Shows how many applications are watched.
    void render();

    QToolButton* menuButton() const { return m_menuButton; }
    // Builds the menu's items afresh (as opening it does) and gives their texts;
    // "-" stands for the divider.
    QStringList menuItems();
    // Chooses the menu item with that text (builds the menu first); false when none has it.
    bool chooseMenuItem(const QString& text);
    CapsuleButton* addAppButton() const { return m_addApp; }
    QLineEdit* appNameField() const { return m_appField; }
    CapsuleButton* watchButton() const { return m_watch; }

private:
    void buildMenu();
    void addAppFromFile();

    KeepAwakeController& m_keepAwake;
    Dependencies m_deps;
    QToolButton* m_menuButton = nullptr;
    CapsuleButton* m_addApp = nullptr;
    QLineEdit* m_appField = nullptr;
    CapsuleButton* m_watch = nullptr;
};

} // namespace quorvel
