#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace quorvel {

// A one-line text that must keep to a width in every language: cut with an
// ellipsis where it does not fit, and then the whole text becomes the
// widget's tooltip, so nothing the user could read is lost. Titles, chips,
// header buttons, captions and subtitles of the popover fit through here.
struct ElidedText {
    QString shown;
    bool elided = false;

    static ElidedText fit(const QString& whole, const QFont& font, double width,
                          Qt::TextElideMode mode = Qt::ElideRight);

    // The same for a text of at most `maxLines` lines broken at word
    // boundaries (and at its own line breaks): the lines are joined with "\n",
    // and the last one holds the rest of the text, cut where it does not fit.
    static ElidedText fitLines(const QString& whole, const QFont& font, double width, int maxLines);

    // Fits `whole` and keeps `widget`'s tooltip in step with the result: the
    // whole text while it is cut, none again once it fits. A tooltip that
    // other code gave the widget is never replaced or removed.
    static ElidedText fitInto(QWidget* widget, const QString& whole, const QFont& font, double width,
                              Qt::TextElideMode mode = Qt::ElideRight);

    // Gives `widget` the whole text as tooltip while `elided`, and takes it back
    // once the text fits; a tooltip that other code gave the widget stays.
    static void showWholeAsToolTip(QWidget* widget, const QString& whole, bool elided);
};

} // namespace quorvel
