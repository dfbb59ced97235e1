#pragma once

#include "Quorvel/Toggles/QuickTogglesFigures.h"

#include "QuorvelWidgets/Views/ViewInk.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QWidget>

namespace quorvel {

// The quick-toggles panel's buttons, drawn with the scheme's colours so they
// look the same on every desktop theme.

// A square tile of the top row: its symbol in its tint over its title, on a
// faint rounded plate with a hairline border.
class QuickTileButton final : public QAbstractButton {
    Q_OBJECT
public:
    QuickTileButton(QString symbol, ViewInk tint, const QString& title, QWidget* parent = nullptr);

    void setFace(QString symbol, ViewInk tint, const QString& title);
    const QString& symbol() const { return m_symbol; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_symbol;
    ViewInk m_tint;
};

// A pill of the grids: a symbol then a one-line title that shrinks to 80 %
// before it is cut. An on/off pill takes its tint while on; an action pill
// never does. Given a menu, a click opens it (the menu is filled as it
// opens). While busy it shows a turning symbol and takes no clicks.
class PillButton final : public QToolButton {
    Q_OBJECT
public:
    PillButton(toggles::PillKind kind, QString symbol, const QString& title, ViewInk tint = {}, QWidget* parent = nullptr);

    void setFace(QString symbol, const QString& title);
    void setOn(bool on);
    bool isOn() const { return m_on; }
    void setTint(ViewInk tint);
    // Busy: a turning symbol in place of its own, drawn faint.
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    const QString& symbol() const { return m_symbol; }
    toggles::PillKind kind() const { return m_kind; }
    // The look painted now.
    toggles::PillLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    toggles::PillKind m_kind;
    QString m_symbol;
    ViewInk m_tint;
    bool m_on = false;
    bool m_busy = false;
};

// The keep-awake card's wide button: a symbol and a bold white title on a
// filled plate of its colour.
class FilledButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit FilledButton(QWidget* parent = nullptr);

    void setFace(QString symbol, const QString& title, ViewInk fill);
    const QString& symbol() const { return m_symbol; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    ViewInk m_fill;
};

// The two-column grid of a card: its cells in order, each shown or not; the
// shown ones fill the grid row by row, 8 points apart, with no gaps.
class PillGrid final : public QWidget {
    Q_OBJECT
public:
    explicit PillGrid(QWidget* parent = nullptr);

    // Adds a cell at the end, named `name` (its object name).
    PillButton* add(const QString& name, PillButton* cell);
    void setCellShown(PillButton* cell, bool shown);
    bool isCellShown(const PillButton* cell) const;
    const QList<PillButton*>& cells() const { return m_cells; }
    PillButton* cell(const QString& name) const;
    // The shown cells' titles, in order.
    QStringList shownTitles() const;

private:
    void relayout();

    QList<PillButton*> m_cells;
    QList<bool> m_shown;
};

// The header's transient status line: one line at the trailing edge, green
// for a confirmation and orange for a failure, cut with an ellipsis when
// long (the whole text is its tool tip).
class FeedbackLine final : public QWidget {
    Q_OBJECT
public:
    explicit FeedbackLine(QWidget* parent = nullptr);

    void setMessage(const QString& text, bool isFailure);
    void clear();
    const QString& text() const { return m_text; }
    bool isFailure() const { return m_failure; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    bool m_failure = false;
};

} // namespace quorvel
