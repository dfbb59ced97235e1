/*
 * Builds the settings window: a search field and tab list on the left, and on the right either the
 * current tab's form, a page opened over it, or the search hits. Changes of tab, search text or
 * page end in refreshDetail, which works out the view, title, back button and sidebar selection
 * from m_tab, the search text and the tab's stack. Forms are built when first needed and kept in
 * m_tabs and m_forms until a language change discards them. A chosen hit switches tab first and
 * scrolls to its section on a later turn of the event loop. Code that moves the sidebar selection
 * itself blocks the list's signals, because a row change otherwise counts as the user choosing a
 * tab.
 */
#include "Quorvel/Settings/PreferencesWindow.h"

#include "Quorvel/Settings/PreferencesAbout.h"
#include "Quorvel/Settings/PreferencesAboutTab.h"
#include "Quorvel/Settings/PreferencesAlertsSections.h"
#include "Quorvel/Settings/PreferencesGeneralSections.h"
#include "Quorvel/Settings/PreferencesMediaKeysSections.h"
#include "Quorvel/Settings/PreferencesPrivacySections.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesSearchResults.h"
#include "Quorvel/Settings/PreferencesSection.h"
#include "Quorvel/Settings/PreferencesSyncSections.h"
#include "Quorvel/Shell/UpdaterController.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <utility>

Q_LOGGING_CATEGORY(lcSettings, "quorvel.app.settings")

namespace quorvel {

namespace {

// Sidebar items keep their tab's raw value under this role; pressedName reads it back for the log.
constexpr int tabRole = Qt::UserRole + 1;

QString tabTitle(PreferencesTab tab)
{
    return displayName(tab);
}

// The window's colours for the desktop's scheme: the standard widgets take
// them from the palette, our own drawing from the view environment.
QPalette paletteFor(ColorScheme scheme, const QPalette& base)
{
    // Starting from a copy of the base keeps the roles not set below. Active and Inactive get the
    // same colours, so the window looks the same when it loses focus.
    QPalette palette = base;
    const bool dark = scheme == ColorScheme::dark;
    const QColor window = dark ? QColor(0x1f, 0x1f, 0x22) : QColor(0xf2, 0xf2, 0xf4);
    const QColor field = dark ? QColor(0x2c, 0x2c, 0x30) : QColor(0xff, 0xff, 0xff);
    const QColor text = dark ? QColor(0xf2, 0xf2, 0xf5) : QColor(0x1c, 0x1c, 0x1e);
    const QColor secondary = dark ? QColor(0x9d, 0x9d, 0xa6) : QColor(0x61, 0x61, 0x66);
    const QColor button = dark ? QColor(0x3a, 0x3a, 0x3f) : QColor(0xe6, 0xe6, 0xea);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, field);
        palette.setColor(group, QPalette::AlternateBase, window);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::PlaceholderText, secondary);
        palette.setColor(group, QPalette::ToolTipBase, field);
        palette.setColor(group, QPalette::ToolTipText, text);
        // A chosen row is filled with the desktop's accent under white text,
        // deepened where white would not read on it.
        palette.setColor(group, QPalette::Highlight, fillUnderWhite(base.color(QPalette::Active, QPalette::Highlight)));
        palette.setColor(group, QPalette::HighlightedText, QColor(Qt::white));
    }
    // Disabled text takes the secondary grey while the surfaces stay as they are, so a control
    // that is off fades without changing its background. The highlight roles of this group stay as
    // in the base.
    palette.setColor(QPalette::Disabled, QPalette::Window, window);
    palette.setColor(QPalette::Disabled, QPalette::Base, field);
    palette.setColor(QPalette::Disabled, QPalette::Button, button);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, secondary);
    palette.setColor(QPalette::Disabled, QPalette::Text, secondary);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, secondary);
    return palette;
}

// Spaces and tabs at the ends only: a line break alone still searches (and finds nothing).
QString trimmedOfSpacesAndTabs(const QString& text)
{
    // Two indices close in on the text: a tab, a space, "ab" and a space (size 5) give start 2 and
    // end 4, so mid(2, 2) is "ab". For text that is all blanks start reaches the end, the second
    // loop does not run, and the result is empty.
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

// The rows of the catalogue this computer leaves out are not found: updates
// are installed by the package manager, so there is never an automatic
// download, and the daily check exists only with an update feed set up.
bool offeredHere(const PreferencesSearchEntry& entry, const UpdaterController* updater)
{
    // Wrapped in a QByteArray so that == compares the text. The literals must match the
    // catalogue's titles exactly: a reworded title would fall through to the last line and be
    // found again.
    const QByteArray title(entry.title);
    if (title == "Automatically Download Updates")
        return false;
    if (title == "Check for Updates Automatically")
        return updater && updater->canCheckForUpdates();
    return true;
}

// Return in the search field chooses the first hit; Down moves into the hits.
class SearchKeys : public QObject {
public:
    // Both callbacks are called without a check, so neither may be empty.
    SearchKeys(std::function<void()> choose, std::function<void()> intoHits, QObject* parent)
        : QObject(parent), m_choose(std::move(choose)), m_intoHits(std::move(intoHits))
    {
    }

protected:
    // Returning true swallows the key before the field sees it, even when the callback finds
    // nothing to do. Other keys go on to the field as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_choose();
                return true;
            }
            if (key == Qt::Key_Down) {
                m_intoHits();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_choose;
    std::function<void()> m_intoHits;
};

} // namespace

// The order of the steps matters: the sidebar is filled before its row signal is connected, and
// showTab comes last because it needs the sidebar, the title bar and the detail stack in place.
PreferencesWindow::PreferencesWindow(const PreferencesServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_services(services.completed()),
      m_debugID(preferences::debugIdentifier(*m_services.settings)),
      m_index(m_services.translate)
{
    Q_ASSERT(m_services.settings && m_services.colorScheme);
    // The guarded pointer is looked at on each call: once the updater is gone it reads as null,
    // and offeredHere then treats the daily check as not offered.
    m_index.setOffered([updater = QPointer<UpdaterController>(m_services.updater)](const PreferencesSearchEntry& entry) {
        return offeredHere(entry, updater.data());
    });
    setObjectName(QStringLiteral("settingsWindow"));
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Settings")));
    setMinimumSize(smallestSize);
    resize(defaultSize);

    // The sidebar: the search field over the tabs.
    auto* side = new QWidget;
    side->setMinimumWidth(sidebarMinimumWidth);
    side->setMaximumWidth(sidebarMaximumWidth);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(10, 12, 10, 10);
    sideLayout->setSpacing(10);
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("searchSettings"));
    m_search->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search Settings")));
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setClearButtonEnabled(true);
    m_search->addAction(QIcon(SymbolIcons::pixmap(u"magnifyingglass", 13, QColor(142, 142, 147), 2)),
                        QLineEdit::LeadingPosition);
    sideLayout->addWidget(m_search);
    m_sidebar = new QListWidget;
    m_sidebar->setObjectName(QStringLiteral("settingsTabs"));
    m_sidebar->setAccessibleName(windowTitle());
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setIconSize(QSize(22, 22));
    m_sidebar->setSpacing(1);
    m_sidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    // Neither the list nor its viewport fills its own background, so the window's colour shows
    // behind the tabs.
    m_sidebar->viewport()->setAutoFillBackground(false);
    m_sidebar->setAutoFillBackground(false);
    sideLayout->addWidget(m_sidebar, 1);
    buildSidebar();

    // The detail column: the title (with the way back from a page), then the
    // tab's navigation or the search hits.
    auto* detail = new QWidget;
    auto* detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(0);
    auto* titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(14, 12, 20, 8);
    titleBar->setSpacing(6);
    m_back = new QToolButton;
    m_back->setObjectName(QStringLiteral("back"));
    m_back->setAutoRaise(true);
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Hidden until refreshDetail finds a page open over the form.
    m_back->hide();
    connect(m_back, &QToolButton::clicked, this, &PreferencesWindow::popPage);
    titleBar->addWidget(m_back);
    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("detailTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(QuorvelFont::system(17, QFont::DemiBold));
    titleBar->addWidget(m_title, 1);
    detailLayout->addLayout(titleBar);
    m_detail = new QStackedWidget;
    // The hits are the first widget in m_detail, and the tabs' stacks join it as they are built.
    // Adding a stack therefore never switches the view by itself; refreshDetail does that.
    m_results = new PreferencesSearchResults([this](const PreferencesSearchEntry& entry) { chooseHit(entry); });
    m_detail->addWidget(m_results);
    detailLayout->addWidget(m_detail, 1);

    m_splitter = new QSplitter(Qt::Horizontal);
    // Dragging the handle stops at the sidebar's minimum width instead of folding it away. Extra
    // window width goes to the detail column, the one with a stretch factor.
    m_splitter->setChildrenCollapsible(false);
    // A hairline between the sidebar and the form, without the style's grip.
    m_splitter->setHandleWidth(1);
    m_splitter->addWidget(side);
    m_splitter->addWidget(detail);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({sidebarIdealWidth, defaultSize.width() - sidebarIdealWidth});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QuorvelThemedRoot(*m_services.colorScheme, m_splitter));
    // Called once by hand, since the signal connected next only reports later changes.
    applyScheme();
    connect(m_services.colorScheme, &ColorSchemeSource::colorSchemeChanged, this, &PreferencesWindow::applyScheme);

    connect(m_search, &QLineEdit::textChanged, this, &PreferencesWindow::searchChanged);
    // Ctrl+F goes to the search field from anywhere in the window.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    // m_results is not told when a search ends, so it can still hold rows from an earlier one; the
    // isShowingResults test keeps Down from focusing a row that is out of view.
    m_search->installEventFilter(new SearchKeys([this] { chooseFirstHit(); },
                                                [this] {
                                                    if (QWidget* first = m_results->row(0); first && isShowingResults())
                                                        first->setFocus(Qt::TabFocusReason);
                                                },
                                                this));
    connect(m_sidebar, &QListWidget::currentRowChanged, this, [this](int row) {
        // An empty selection changes nothing: the tab and the search text stay.
        if (row < 0)
            return;
        // Rows stand for tabs by position: buildSidebar adds them in allCases order, and caseIndex
        // must give the same numbers.
        selectTab(allCases<PreferencesTab>().value(row));
    });
    showTab(m_tab);
}

PreferencesWindow::~PreferencesWindow() = default;

void PreferencesWindow::buildSidebar()
{
    // Clearing and refilling moves the current row. Unblocked, that would reach selectTab, which
    // empties the search field and switches tabs.
    const QSignalBlocker quiet(m_sidebar);
    const int current = caseIndex(m_tab);
    m_sidebar->clear();
    // The tiles are pixmaps with the scheme's colours drawn in, so they do not follow a palette
    // change; applyScheme fills the list again for that reason.
    const SystemColors colors = ViewEnvironment::colors(m_sidebar);
    for (PreferencesTab tab : allCases<PreferencesTab>()) {
        auto* item = new QListWidgetItem(
            QIcon(PreferencesRow::tile(preferencesTabSymbol(tab), preferencesTintColor(preferencesTabTint(tab), colors), 22,
                                       6, 11, devicePixelRatioF())),
            tabTitle(tab));
        item->setData(tabRole, rawValue(tab));
        item->setSizeHint(QSize(0, 32));
        m_sidebar->addItem(item);
    }
    m_sidebar->setCurrentRow(current);
}

void PreferencesWindow::selectTab(PreferencesTab tab)
{
    // If there was text, this runs refreshDetail at once, while m_tab is still the old tab, and
    // that moves the sidebar back to the old row. Say tab 0 is current and row 3 is clicked during
    // a search: the row goes to 0 here, the check below sets it to 3 again, and showTab then
    // changes m_tab.
    m_search->setText({});
    if (m_sidebar->currentRow() != caseIndex(tab)) {
        const QSignalBlocker quiet(m_sidebar);
        m_sidebar->setCurrentRow(caseIndex(tab));
    }
    showTab(tab);
}

void PreferencesWindow::showTab(PreferencesTab tab)
{
    if (tab != m_tab)
        qCDebug(lcSettings) << "settings tab:" << rawValue(tab);
    // Set before refreshDetail, which reads m_tab to choose the stack, the title and the sidebar
    // row.
    m_tab = tab;
    tabStack(tab);
    refreshDetail();
}

QStackedWidget* PreferencesWindow::tabStack(PreferencesTab tab)
{
    // A tab not built yet gives null here and is built below. Each tab has its own stack: index 0
    // is the form, and pages opened over it follow from index 1. A page left open is thus still
    // there when the user comes back to the tab.
    if (QStackedWidget* stack = m_tabs.value(tab))
        return stack;
    auto* stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("tab.") + rawValue(tab));
    // The cards' thin scroll bar, its handle in the scheme's colours.
    auto* area = new CardScrollArea(makeForm(tab));
    area->setObjectName(QStringLiteral("form.") + rawValue(tab));
    area->viewport()->setAutoFillBackground(false);
    stack->addWidget(area);
    m_detail->addWidget(stack);
    // m_tabs and m_forms are filled together and must be emptied together, as retranslate does;
    // otherwise form() would hand out an area whose stack is being deleted.
    m_tabs.insert(tab, stack);
    m_forms.insert(tab, area);
    return stack;
}

QWidget* PreferencesWindow::makeForm(PreferencesTab tab)
{
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 4, 20, 20);
    layout->setSpacing(22);
    if (tab == PreferencesTab::about) {
        // The About tab gets a callback for opening pages, which puts them on the current tab's
        // stack.
        m_about = new PreferencesAboutTab(m_services, m_debugID,
                                          [this](QWidget* page, const QString& title) { pushPage(page, title); });
        layout->addWidget(m_about);
    } else {
        // Sections appear in the order the list gives; one that makeSection declines leaves no
        // gap.
        for (PreferencesSectionID id : preferencesSections(tab))
            if (QWidget* section = makeSection(id))
                layout->addWidget(section);
    }
    // Takes the spare height, so a short form stays at the top instead of spreading its sections
    // out.
    layout->addStretch(1);
    return content;
}

QWidget* PreferencesWindow::makeSection(PreferencesSectionID id)
{
    const PreferencesServices& s = m_services;
    // Cases below dereference services such as visibility and compression without a check, so an
    // id whose service is missing has to be turned away here.
    if (!s.serves(id))
        return nullptr;
    switch (id) {
    case PreferencesSectionID::launchAtLogin:
        return new LaunchAtLoginSection(s);
    case PreferencesSectionID::menuBar:
        return new MenuBarSection(s);
    case PreferencesSectionID::modules:
        return new ModulesSection(*s.visibility, s.windowSnapUnavailable);
    case PreferencesSectionID::cardVisualization:
        return new CardVisualizationSection(s);
    case PreferencesSectionID::screenshots:
        return new ScreenshotsSection(s);
    case PreferencesSectionID::macPermissions:
        return new PermissionsSection(s);
    case PreferencesSectionID::presentationPrivacy:
        return new PresentationPrivacySection(s);
    case PreferencesSectionID::shortcuts:
        return new KeyboardShortcutsSection(s);
    case PreferencesSectionID::imageCompression:
        return new ImageCompressionSection(*s.compression, s.picturesNotInstalled);
    case PreferencesSectionID::videoCompression:
        return new RecordingsSection(*s.compression);
    case PreferencesSectionID::notifications:
        return new NotificationsSection(s);
    case PreferencesSectionID::crossEcosystem:
        return new CrossEcosystemSection(s);
    case PreferencesSectionID::remoteHost:
        return new RemoteHostSection(s);
    case PreferencesSectionID::cloudAccount:
        return new CloudAccountSection(s);
    case PreferencesSectionID::iCloudSync:
        return new CardSyncSection(s);
    case PreferencesSectionID::crossDevice:
        return new CrossDeviceSection(*s.settings);
    case PreferencesSectionID::historySync:
        return new HistorySyncSection(*s.settings);
    default:
        return nullptr;
    }
}

PreferencesAboutTab* PreferencesWindow::aboutTab() const
{
    return m_about.data();
}

QScrollArea* PreferencesWindow::form(PreferencesTab tab) const
{
    // Null for a tab whose form has not been built yet; asking does not build it.
    return m_forms.value(tab);
}

QWidget* PreferencesWindow::section(PreferencesSectionID id) const
{
    // Looks only through forms already built, so a section of a tab not shown yet is not found.
    // Sections are matched by object name, which must equal the id's raw value.
    for (QScrollArea* area : m_forms)
        if (auto* found = area->widget()->findChild<PreferencesSection*>(rawValue(id)))
            return found;
    return nullptr;
}

QString PreferencesWindow::searchText() const
{
    return m_search->text();
}

void PreferencesWindow::setSearchText(const QString& text)
{
    // The view follows through textChanged, so setting the text it already has refreshes nothing.
    m_search->setText(text);
}

bool PreferencesWindow::isShowingResults() const
{
    return m_detail->currentWidget() == m_results;
}

bool PreferencesWindow::isRevealing() const
{
    // The pending target covers the time between choosing a hit and the start of the scroll; the
    // animation's state covers the scroll itself.
    return m_pendingTarget.has_value() || (m_reveal && m_reveal->state() == QAbstractAnimation::Running);
}

void PreferencesWindow::searchChanged(const QString&)
{
    refreshDetail();
}

void PreferencesWindow::refreshDetail()
{
    const QString text = m_search->text();
    QStackedWidget* stack = tabStack(m_tab);
    // Only this test trims; the index gets the text as typed. A field holding just spaces shows
    // the tab rather than an empty list of hits.
    if (!trimmedOfSpacesAndTabs(text).isEmpty()) {
        const QList<PreferencesSearchEntry> hits = m_index.results(text);
        qCDebug(lcSettings) << "settings search hits:" << hits.size() << "for" << text;
        m_results->showHits(text, hits);
        m_detail->setCurrentWidget(m_results);
        m_back->hide();
        // The hits come from every tab: neither the title nor the sidebar names one.
        m_title->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search Results")));
        // With no row current, a click on any tab is a change of row, even on the tab that was
        // open before the search. If its row stayed current, clicking it would emit nothing and
        // the hits would stay.
        if (m_sidebar->currentRow() >= 0) {
            const QSignalBlocker quiet(m_sidebar);
            m_sidebar->setCurrentRow(-1);
        }
        announcePainted(QStringLiteral("%1 hits for %2 characters").arg(hits.size()).arg(text.size()));
        return;
    }
    m_detail->setCurrentWidget(stack);
    // Puts the selection back after a search has cleared it.
    if (m_sidebar->currentRow() != caseIndex(m_tab)) {
        const QSignalBlocker quiet(m_sidebar);
        m_sidebar->setCurrentRow(caseIndex(m_tab));
    }
    if (QWidget* page = currentPage()) {
        m_back->setText(tabTitle(m_tab));
        m_back->setIcon(QIcon(SymbolIcons::pixmap(u"chevron.backward", 12, palette().color(QPalette::WindowText), 2)));
        m_back->show();
        // pushPage leaves the title on the page as a property, so it is still known when the user
        // returns to the tab.
        m_title->setText(page->property("pageTitle").toString());
        announcePainted(QStringLiteral("page ") + page->objectName());
    } else {
        m_back->hide();
        m_title->setText(tabTitle(m_tab));
        announcePainted(QStringLiteral("tab ") + rawValue(m_tab));
    }
}

void PreferencesWindow::chooseHit(const PreferencesSearchEntry& entry)
{
    qCDebug(lcSettings) << "search hit chosen:" << entry.id();
    // selectTab also empties the search field. A hit without a tab leaves m_tab alone, so only the
    // text has to go.
    if (entry.macTab)
        selectTab(*entry.macTab);
    else
        setSearchText({});
    // A page opened over the form goes: the hit is a section of the form.
    while (currentPage())
        popPage();
    // Two hits chosen before the timer fires start two timers: the first reveals the later target
    // and the second finds nothing pending.
    m_pendingTarget = entry.sectionID;
    // Scrolled once the form has its layout (a tab shown just now has none yet).
    QTimer::singleShot(0, this, &PreferencesWindow::revealPending);
}

void PreferencesWindow::chooseFirstHit()
{
    // The hits may be left over from an ended search, so Return acts only while they are in view.
    if (isShowingResults() && !m_results->hits().isEmpty())
        chooseHit(m_results->hits().first());
}

void PreferencesWindow::revealPending()
{
    if (!m_pendingTarget)
        return;
    const PreferencesSectionID target = *m_pendingTarget;
    // Taken before anything can return early, so a section missing from the form does not leave
    // isRevealing true for good.
    m_pendingTarget.reset();
    QScrollArea* area = form(m_tab);
    QWidget* found = area ? area->widget()->findChild<PreferencesSection*>(rawValue(target)) : nullptr;
    if (!found)
        return;
    // The form shown just now has its size once its pending layout has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The section's position and the scroll bar's range are read next, and both would be out of
    // date before the layout has run.
    area->widget()->layout()->activate();
    // The section's top at the top of the view, as far as the form reaches.
    QScrollBar* bar = area->verticalScrollBar();
    // Measured within the form, so the current scroll position does not matter. The 4 matches the
    // form's top margin: a first section at y 4 scrolls to 0. A section at 300 gives 296, or 200
    // if the bar ends at 200.
    const int top = std::clamp(found->mapTo(area->widget(), QPoint(0, 0)).y() - 4, bar->minimum(), bar->maximum());
    // Two animations would otherwise pull the same scroll bar to different places. One stopped
    // midway does not emit finished, so its section is not announced.
    if (m_reveal)
        m_reveal->stop();
    auto* reveal = new QPropertyAnimation(bar, "value", this);
    reveal->setDuration(revealMs);
    reveal->setEasingCurve(QEasingCurve::InOutQuad);
    reveal->setStartValue(bar->value());
    reveal->setEndValue(top);
    m_reveal = reveal;
    connect(reveal, &QPropertyAnimation::finished, this, [this, target] {
        qCDebug(lcSettings) << "section revealed:" << rawValue(target);
        announcePainted(QStringLiteral("section ") + rawValue(target));
    });
    // The animation deletes itself when it stops, so m_reveal must be a pointer that turns null by
    // then; both isRevealing and the next reveal look at it.
    reveal->start(QAbstractAnimation::DeleteWhenStopped);
}

QWidget* PreferencesWindow::currentPage() const
{
    QStackedWidget* stack = m_tabs.value(m_tab);
    // Index 0 is the form, which does not count as a page. The lookup uses m_tabs directly, so
    // asking never builds a form.
    return stack && stack->currentIndex() > 0 ? stack->currentWidget() : nullptr;
}

QString PreferencesWindow::detailTitle() const
{
    return m_title->text();
}

void PreferencesWindow::pushPage(QWidget* page, const QString& title)
{
    QStackedWidget* stack = tabStack(m_tab);
    // Must be set before refreshDetail, which reads the title from it. The stack takes ownership
    // of the page.
    page->setProperty("pageTitle", title);
    stack->addWidget(page);
    stack->setCurrentWidget(page);
    qCDebug(lcSettings) << "page opened:" << title;
    refreshDetail();
}

void PreferencesWindow::popPage()
{
    QStackedWidget* stack = m_tabs.value(m_tab);
    // The form at index 0 is never removed, so calling this with no page open does nothing.
    if (!stack || stack->count() < 2)
        return;
    QWidget* page = stack->widget(stack->count() - 1);
    // Removing a page does not delete it, hence the deleteLater. With a form and two pages the
    // count goes from 3 to 2, and index 1, the first page, comes into view.
    stack->removeWidget(page);
    page->deleteLater();
    stack->setCurrentIndex(stack->count() - 1);
    refreshDetail();
}

void PreferencesWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // With the debug log on, every press in the window names the control it
    // goes to, so a driver of the real program can tell what it pressed
    // before it lets go.
    if (!m_loggingPresses && lcSettings().isDebugEnabled() && windowHandle()) {
        // The native window gets a press before it is passed on to a child, so one filter sees
        // presses anywhere in the window. The flag keeps later shows from installing it again.
        windowHandle()->installEventFilter(this);
        m_loggingPresses = true;
    }
    qCDebug(lcSettings) << "settings window shown";
}

void PreferencesWindow::announcePainted(const QString& what)
{
    // Without the debug log nothing is queued and no extra repaint is asked for.
    if (!lcSettings().isDebugEnabled())
        return;
    if (!m_painted.contains(what))
        m_painted.append(what);
    // The queue is emptied in paintEvent, so a repaint is requested even if nothing visible
    // changed; otherwise the message could wait indefinitely.
    update();
}

void PreferencesWindow::announcePainted(QWidget* inWindow, const QString& what)
{
    // Does nothing for a null widget or one that sits in some other window.
    if (auto* window = inWindow ? qobject_cast<PreferencesWindow*>(inWindow->window()) : nullptr)
        window->announcePainted(what);
}

void PreferencesWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_painted.isEmpty())
        return;
    // The children are drawn after this and the window is shown after them:
    // said once that round is over.
    QTimer::singleShot(0, this, [done = std::exchange(m_painted, {})] {
        for (const QString& what : done)
            qCDebug(lcSettings).noquote() << "settings painted:" << what;
    });
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress)
        qCDebug(lcSettings).noquote() << "settings press:"
                                      << pressedName(static_cast<QMouseEvent*>(event)->position().toPoint());
    // The press is only logged, not consumed, and goes on to its control.
    return QWidget::eventFilter(watched, event);
}

QString PreferencesWindow::pressedName(QPoint pos) const
{
    // Climbs from the innermost widget under the point towards the window, and the first match
    // wins: a button inside a row is named itself before the row is reached. Buttons without an
    // object name are passed over.
    for (QWidget* widget = childAt(pos); widget && widget != this; widget = widget->parentWidget()) {
        if (widget == m_sidebar->viewport()) {
            // The point is in window coordinates and itemAt wants the viewport's. A press beside
            // the items gives "tabs".
            const QListWidgetItem* item = m_sidebar->itemAt(m_sidebar->viewport()->mapFrom(this, pos));
            return item ? QStringLiteral("tab.") + item->data(tabRole).toString() : QStringLiteral("tabs");
        }
        // A row passes its clicks to its control.
        if (const auto* row = qobject_cast<PreferencesRow*>(widget); row && row->control())
            return row->control()->objectName();
        if ((qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget)) && !widget->objectName().isEmpty())
            return widget->objectName();
    }
    return QStringLiteral("nothing");
}

void PreferencesWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Every widget hears of the new language at once; the texts are redone
    // once that round is over.
    if (event->type() == QEvent::LanguageChange && !m_retranslatePending) {
        // Further language events before the queued call runs are folded into this one, so the
        // forms are rebuilt once.
        m_retranslatePending = true;
        QMetaObject::invokeMethod(this, &PreferencesWindow::retranslate, Qt::QueuedConnection);
    }
}

void PreferencesWindow::retranslate()
{
    m_retranslatePending = false;
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Settings")));
    m_sidebar->setAccessibleName(windowTitle());
    m_search->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Search Settings")));
    m_search->setAccessibleName(m_search->placeholderText());
    // Comes before showTab, which repeats a search still in the field and needs the index in the
    // new language.
    m_index.rebuild();
    buildSidebar();
    // The forms built so far are made again in the new language; the one in
    // view comes back at once, the others when next shown.
    const QList<PreferencesTab> built = m_tabs.keys();
    // Runs over a copy of the keys because take changes the map. Taking the stack out first makes
    // tabStack build a new one instead of returning the one about to be deleted. Pages open over a
    // form go with its stack, so the tab comes back at its form.
    for (PreferencesTab tab : built) {
        QStackedWidget* stack = m_tabs.take(tab);
        m_forms.remove(tab);
        m_detail->removeWidget(stack);
        stack->deleteLater();
    }
    showTab(m_tab);
    qCDebug(lcSettings) << "settings window retranslated";
}

void PreferencesWindow::applyScheme()
{
    // The child widgets inherit this palette unless they set their own colours.
    setPalette(paletteFor(m_services.colorScheme->colorScheme(), QWidget::palette()));
    setAutoFillBackground(true);
    buildSidebar();
}

} // namespace quorvel
