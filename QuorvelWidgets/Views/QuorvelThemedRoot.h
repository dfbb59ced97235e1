#pragma once

#include "QuorvelWidgets/Views/ColorSchemeSource.h"

#include <QPointer>
#include <QWidget>

namespace quorvel {

// The root of a themed widget tree: holds one content widget (filling it, no
// margins) and sets the theme and colour scheme of its subtree from `source`:
// QuorvelTheme::dark() for the dark scheme, QuorvelTheme::light() otherwise.
// A switch of the desktop's scheme re-themes every open view below it.
class QuorvelThemedRoot : public QWidget {
    Q_OBJECT
public:
    QuorvelThemedRoot(ColorSchemeSource& source, QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }

private:
    void apply(ColorScheme scheme);

    QPointer<QWidget> m_content;
};

} // namespace quorvel
