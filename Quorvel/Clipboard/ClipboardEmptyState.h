#pragma once

#include <QWidget>

class QLabel;

namespace quorvel {

// What a clipboard list shows when it has no entry: a large symbol over the
// title ("Nothing copied yet", or the search that matched nothing) and, when
// given, a line below it. Its texts are plain text. Main thread only.
class ClipboardEmptyState : public QWidget {
    Q_OBJECT
public:
    // `symbolPoints`: the symbol's size; `line`: the text under the title,
    // none when empty.
    ClipboardEmptyState(double symbolPoints, const QString& line, QWidget* parent = nullptr);

    // The symbol in the secondary colour in force, and the title.
    void show(const char* symbol, const QString& title);
    QString title() const;

private:
    double m_symbolPoints;
    QLabel* m_symbol = nullptr;
    QLabel* m_title = nullptr;
};

} // namespace quorvel
