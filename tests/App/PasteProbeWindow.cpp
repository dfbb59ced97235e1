// A window for the end-to-end tests. Without arguments it holds one text
// field for the clipboard's test: it prints "ready" once shown and, after
// every change, the field's text as "text:<text>" on one line, so the test
// sees what a paste typed into it. With "--picture FILE" it shows that
// picture whole (titled "Picture Probe") and prints "pressed" for every
// mouse press that reaches it, so a test sees which clicks a window above it
// let through.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

class PictureProbe : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        say("pressed");
        event->accept();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--picture")); at > 0 && at + 1 < arguments.size()) {
        window.setWindowTitle(QStringLiteral("Picture Probe"));
        layout->setContentsMargins(0, 0, 0, 0);
        auto* picture = new PictureProbe(&window);
        const QPixmap pixels(arguments.at(at + 1));
        picture->setPixmap(pixels);
        picture->setFixedSize(pixels.size());
        layout->addWidget(picture);
    } else {
        window.setWindowTitle(QStringLiteral("Paste Probe"));
        window.resize(360, 80);
        auto* field = new QLineEdit(&window);
        field->setObjectName(QStringLiteral("field"));
        // The field fills the window, so a click anywhere in it lands there.
        field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(field);
        QObject::connect(field, &QLineEdit::textChanged, [](const QString& text) {
            std::printf("text:%s\n", text.toUtf8().constData());
            std::fflush(stdout);
        });
    }
    window.move(300, 400);
    window.show();
    QTimer::singleShot(0, [] { say("ready"); });
    return app.exec();
}
