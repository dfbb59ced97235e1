#pragma once

#include "Quorvel/Network/NetworkTabFigures.h"

#include <QAbstractListModel>
#include <QListView>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QAbstractButton;

namespace quorvel {

class NetworkTabModel;
class StorageSymbol;
class StorageText;

// Rows of a network list, each drawn by a widget of its own; keyed so an
// unchanged list keeps its widgets.
class NetworkRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_keys.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    // Replaces the rows; false when the keys are the same as before.
    bool setRows(const QStringList& keys, const QList<QSize>& sizes);
    // New sizes for the same rows (the list's width changed).
    void setSizes(const QList<QSize>& sizes);
    const QStringList& keys() const { return m_keys; }

private:
    QStringList m_keys;
    QList<QSize> m_sizes;
};

// A list of row widgets in a QListView no taller than `maxHeight`, scrolling
// beyond it.
class NetworkRowList : public QListView {
    Q_OBJECT
public:
    NetworkRowList(int maxHeight, QWidget* parent = nullptr);
    // Shows one widget per key (the list takes them); unchanged keys keep the old ones.
    void setRows(const QStringList& keys, const std::function<QWidget*(qsizetype)>& make);
    QWidget* rowWidget(qsizetype row) const;
    qsizetype rowCount() const { return m_model->keys().size(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width a row takes: the list's, less the spacing around it.
    int rowWidth() const;
    static int rowHeight(QWidget* row, int width);

    NetworkRowsModel* m_model;
    int m_maxHeight;
};

// The radar card's body: one card per program with its connection lines, or
// the line that says why there are none.
class NetworkRadarPanel : public QWidget {
    Q_OBJECT
public:
    NetworkRadarPanel(NetworkTabModel& model, QWidget* parent = nullptr);
    void refresh();
    const QList<network::RadarProcessGroup>& groups() const { return m_groups; }
    NetworkRowList* list() const { return m_list; }
    QString emptyText() const;
    // The symbol beside that line ("checkmark.circle.fill" only when nothing is open).
    QString emptySymbol() const;

private:
    NetworkTabModel& m_model;
    QList<network::RadarProcessGroup> m_groups;
    NetworkRowList* m_list = nullptr;
    QWidget* m_empty = nullptr;
    StorageSymbol* m_emptySymbol = nullptr;
    std::optional<network::RadarEmptyKind> m_emptyKind;
    StorageText* m_emptyText = nullptr;
};

// The ports card's body: search, "Dev Only", rescan, the last action's line
// and one row per shown port with open, copy and Kill.
class NetworkPortsPanel : public QWidget {
    Q_OBJECT
public:
    NetworkPortsPanel(NetworkTabModel& model, QWidget* parent = nullptr);
    void refresh();
    const QList<ListeningPortInfo>& shown() const { return m_shown; }
    NetworkRowList* list() const { return m_list; }
    QLineEdit* searchField() const { return m_search; }
    QAbstractButton* devOnlyButton() const { return m_devOnly; }
    QString emptyText() const;
    QString feedbackText() const;

private:
    QWidget* portRow(const ListeningPortInfo& port);

    NetworkTabModel& m_model;
    QList<ListeningPortInfo> m_shown;
    QLineEdit* m_search = nullptr;
    QAbstractButton* m_devOnly = nullptr;
    StorageText* m_feedback = nullptr;
    NetworkRowList* m_list = nullptr;
    StorageText* m_empty = nullptr;
};

} // namespace quorvel
