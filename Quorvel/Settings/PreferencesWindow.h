#pragma once

#include "Quorvel/Settings/PreferencesSearch.h"
#include "Quorvel/Settings/PreferencesServices.h"

#include <QMap>
#include <QStringList>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPropertyAnimation;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QToolButton;

namespace quorvel {

class PreferencesAboutTab;
class PreferencesSearchResults;

// The settings window: the tabs listed in a sidebar under a search field,
// and beside them either the selected tab's form or, while the search field
// holds more than spaces and tabs, the settings that match it. A tab's form
// is built the first time the tab is shown. A section whose engine the
// services lack is left out (the program's controller never makes such a
// window: see PreferencesServices::requireEverySection).
//
// A search hit switches to its tab, empties the search field and, once the
// form is laid out, scrolls its section's top into view. Choosing a tab in
// the sidebar empties the search field too.
//
// The window is made once and kept: closing only hides it, and the tab, the
// search text and the pages opened stay for the next time. While shown it
// holds the popover's dismissal guard. Its colours follow the desktop's
// colour scheme. Main thread only.
class PreferencesWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize defaultSize{720, 560};
    static constexpr QSize smallestSize{660, 480};
    static constexpr int sidebarMinimumWidth = 185;
    static constexpr int sidebarIdealWidth = 205;
    static constexpr int sidebarMaximumWidth = 250;
    static constexpr int revealMs = 300;

    // `services` need a settings store (the debug identifier) and a colour scheme.
    explicit PreferencesWindow(const PreferencesServices& services, QWidget* parent = nullptr);
    ~PreferencesWindow() override;

    PreferencesTab selectedTab() const { return m_tab; }
    // Shows the tab's form and empties the search field.
    void selectTab(PreferencesTab tab);
    QString searchText() const;
    void setSearchText(const QString& text);
    // What a click on a search hit does.
    void chooseHit(const PreferencesSearchEntry& entry);
    bool isShowingResults() const;
    // A hit's section is still to be scrolled into view.
    bool isRevealing() const;
    const QString& debugIdentifier() const { return m_debugID; }

    // Parts, for the keyboard and the tests.
    QLineEdit* searchField() const { return m_search; }
    QListWidget* sidebar() const { return m_sidebar; }
    PreferencesSearchResults* searchResults() const { return m_results; }
    // The tab's scrolling form, none until the tab was first shown.
    QScrollArea* form(PreferencesTab tab) const;
    // The section in its tab's form, none until that form was built.
    QWidget* section(PreferencesSectionID id) const;
    // The About tab's sections, none until that tab was first shown.
    PreferencesAboutTab* aboutTab() const;
    // The page shown over the selected tab's form, none when the form shows.
    QWidget* currentPage() const;
    QString detailTitle() const;
    // Shows `page` over the selected tab's form under `title`, with a way back.
    void pushPage(QWidget* page, const QString& title);
    void popPage();

    // With the debug log on, says "settings painted: <what>" once the window
    // has been drawn again after a change (for drivers of the real program,
    // which look at the window only then); every change announced before
    // that drawing is said, in order. Does nothing otherwise.
    void announcePainted(const QString& what);
    // The same for any widget of a settings window.
    static void announcePainted(QWidget* inWindow, const QString& what);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildSidebar();
    void showTab(PreferencesTab tab);
    QStackedWidget* tabStack(PreferencesTab tab);
    QWidget* makeForm(PreferencesTab tab);
    // The section over its engine; none when the services lack it.
    QWidget* makeSection(PreferencesSectionID id);
    void searchChanged(const QString& text);
    void chooseFirstHit();
    void revealPending();
    void refreshDetail();
    void retranslate();
    void applyScheme();
    // The control a press at `pos` (window coordinates) goes to, by name, for the log.
    QString pressedName(QPoint pos) const;

    PreferencesServices m_services;
    QString m_debugID;
    PreferencesSearchIndex m_index;
    PreferencesTab m_tab = PreferencesTab::general;
    std::optional<PreferencesSectionID> m_pendingTarget;
    bool m_retranslatePending = false;
    bool m_loggingPresses = false;
    // What the next painting completes, for the log, in the order announced.
    QStringList m_painted;

    QSplitter* m_splitter;
    QLineEdit* m_search;
    QListWidget* m_sidebar;
    QToolButton* m_back;
    QLabel* m_title;
    QStackedWidget* m_detail;
    PreferencesSearchResults* m_results;
    // Each tab's navigation: its form, then the pages opened over it.
    QMap<PreferencesTab, QStackedWidget*> m_tabs;
    QMap<PreferencesTab, QScrollArea*> m_forms;
    QPointer<PreferencesAboutTab> m_about;
    QPointer<QPropertyAnimation> m_reveal;
};

} // namespace quorvel
