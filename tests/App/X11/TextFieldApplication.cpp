// A one-field application for the end-to-end tests on X11: a line edit with the keyboard focus that prints
// "ready" once it has it, then its whole text after every change, one line each, with a backslash, a line break and
// a tab written \\, \n and \t, so that a test can wait for what another program did to the field. Given
// "--text TEXT", the field starts with TEXT, the cursor at its end.

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <iostream>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The xcb platform names the window's WM_CLASS after the application.
    QApplication::setApplicationName("orv-text-field");
    QApplication application(argc, argv);
    QLineEdit field;
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf("--text"); at >= 0 && at + 1 < arguments.size()) {
        field.setText(arguments[at + 1]);
    }
    QObject::connect(&field, &QLineEdit::textChanged, [](QString text) {
        text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t");
        std::cout << "text:" << text.toStdString() << std::endl;
    });
    field.resize(400, 40);
    field.show();
    field.activateWindow();
    field.setFocus();
    // Without a window manager the focus arrives once the window is mapped; say so only then.
    QTimer focusWait;
    QObject::connect(&focusWait, &QTimer::timeout, [&field, &focusWait] {
        if (field.hasFocus() && field.isActiveWindow()) {
            focusWait.stop();
            std::cout << "ready" << std::endl;
        }
    });
    focusWait.start(10);
    return QApplication::exec();
}
