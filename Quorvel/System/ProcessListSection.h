#pragma once

#include "Quorvel/System/SystemTabFigures.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QVBoxLayout;

namespace quorvel {

class ApplicationIcons;
class StorageSymbol;
class StorageText;

// What a row's buttons and menu ask for.
enum class ProcessAction { freeze, resume, quit, forceQuit, showInFileManager };

// One entry of a row's context menu; a divider has no action.
struct ProcessMenuItem {
    QString text;
    std::optional<ProcessAction> action;
    bool destructive = false;

    bool operator==(const ProcessMenuItem&) const = default;
};

// One application of the list: its icon, name and badges, its memory and
// processor share, the freeze or resume and quit buttons, the line saying
// what its last action could not do, and its context menu.
class ProcessRow : public QWidget {
    Q_OBJECT
public:
    ProcessRow(ProcessRowFigures figures, const ApplicationIcons* icons, QWidget* parent = nullptr);

    const ProcessRowFigures& figures() const { return m_figures; }
    // Whether `figures` differ from the shown ones only in the figures of the
    // right side (memory, processor share), which setFigures() updates in place.
    bool showsSameParts(const ProcessRowFigures& figures) const;
    void setFigures(const ProcessRowFigures& figures);
    // The inline buttons, absent for a protected process.
    QAbstractButton* freezeButton() const { return m_freeze; }
    QAbstractButton* quitButton() const { return m_quit; }
    // Whether one of the row's buttons is held down.
    bool buttonDown() const;

    // The context menu's items, in order.
    static QList<ProcessMenuItem> menuItems(const ProcessRowFigures& figures);

signals:
    void actionRequested(ProcessAction action, const AggregatedProcessInfo& process);
    // The row's menu is asked for at `globalPos`; the section shows it, as the
    // row may be rebuilt while the menu is open.
    void menuRequested(const QPoint& globalPos, const ProcessRowFigures& figures);
    void buttonReleased();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFigureTexts();

    ProcessRowFigures m_figures;
    QAbstractButton* m_freeze = nullptr;
    QAbstractButton* m_quit = nullptr;
    StorageText* m_memory = nullptr;
    StorageText* m_cpuSeparator = nullptr;
    StorageText* m_cpu = nullptr;
};

// The section closing the processor card: a header that folds it, with the
// number of applications, then one row per application in the list's order
// (or a line saying why there is none). Rows are kept by main pid and built
// anew only when what they show changed.
class ProcessListSection : public QWidget {
    Q_OBJECT
public:
    explicit ProcessListSection(const ApplicationIcons* icons, QWidget* parent = nullptr);

    void setFigures(const ProcessListFigures& figures);
    const ProcessListFigures& figures() const { return m_figures; }

    QAbstractButton* headerButton() const { return m_header; }
    QList<ProcessRow*> rows() const;
    ProcessRow* row(qint32 mainPid) const;
    QString placeholderText() const;

signals:
    void toggleRequested();
    void actionRequested(ProcessAction action, const AggregatedProcessInfo& process);

private:
    void request(ProcessAction action, const AggregatedProcessInfo& process);
    void refreshHeader();
    void showMenu(const QPoint& globalPos, const ProcessRowFigures& figures);
    void applyHeld();

    const ApplicationIcons* m_icons;
    ProcessListFigures m_figures;
    // Figures that came while a row's button was held: the rows keep their
    // places under the pointer until it is let go.
    std::optional<ProcessListFigures> m_held;
    bool m_built = false;
    QAbstractButton* m_header = nullptr;
    StorageSymbol* m_chevron = nullptr;
    QWidget* m_countSlot = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    StorageText* m_placeholder = nullptr;
    QMap<qint32, QPointer<ProcessRow>> m_rows;
};

} // namespace quorvel
