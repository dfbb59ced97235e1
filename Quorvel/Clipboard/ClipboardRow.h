#pragma once

#include "QuorvelKit/Foundation/ClipboardItem.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace quorvel {

// Gives a clipboard screen the colours of the theme it is shown in (the
// nearest themed ancestor's): the surface, text and accent, and the secondary
// text colour on every widget marked with markSecondary().
void applyClipboardTheme(QWidget* root);
void markSecondary(QWidget* widget);

// One entry of a clipboard list: its kind's symbol, its text (credentials as
// bullets while masked), where it came from and when, a star when pinned and,
// for the first nine rows, the Ctrl+digit that pastes it. Outside text is
// shown as plain text only. With `hoverButtons`, pointing at the row shows
// copy, pin and delete buttons in place of the shortcut hint. In the quick
// view (`quickView`) the badge shows a colour entry's colour and, once it is
// decoded (setThumbnail), an image entry's picture; the vault's rows show the
// kind's symbol. Main thread only.
class ClipboardRow : public QWidget {
    Q_OBJECT
public:
    struct Options {
        int position = 0;       // from 0; rows 0 to 8 show their shortcut
        bool maskCredentials = true;
        bool selected = false;
        bool hoverButtons = false;
        bool quickView = false;
        QString relativeTime;
    };
    // The badge's side in the quick view, in points.
    static constexpr int badgeSide = 24;

    ClipboardRow(const ClipboardItem& item, const Options& options, QWidget* parent = nullptr);

    const ClipboardItem& item() const { return m_item; }
    void setSelected(bool selected);
    // An image entry's picture in the quick view's badge, in place of its symbol.
    void setThumbnail(const QImage& image);
    bool showsThumbnail() const { return m_showsThumbnail; }
    QString titleText() const;
    QString shortcutText() const;

signals:
    void clicked(Qt::KeyboardModifiers modifiers);
    void doubleClicked();
    void copyRequested();
    void pinRequested();
    void deleteRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showButtons(bool shown);

    ClipboardItem m_item;
    Options m_options;
    QLabel* m_badge = nullptr;
    bool m_showsThumbnail = false;
    QLabel* m_title = nullptr;
    QLabel* m_shortcut = nullptr;
    QWidget* m_buttons = nullptr;
    bool m_hovered = false;
};

} // namespace quorvel
