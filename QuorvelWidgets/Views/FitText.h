#pragma once

#include <QFont>
#include <QString>

namespace quorvel {

// One line of text fitted into a width: the font shrinks as far as
// `minimumScale` of its size, and only then is the text cut with an ellipsis.
struct FitText {
    QFont font;
    QString text;
    double scale = 1.0;

    static FitText fit(const QString& text, const QFont& font, double width, double minimumScale);
};

} // namespace quorvel
