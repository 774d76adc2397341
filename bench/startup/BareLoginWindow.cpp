// The start-up baseline: a bare Qt Widgets program that shows a window with the login window's two fields
// (account ID, masked password) and nothing else.

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    auto *layout = new QFormLayout(&window);
    auto *accountID = new QLineEdit;
    auto *password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("Account ID"), accountID);
    layout->addRow(QStringLiteral("Password"), password);
    window.show();
    return QApplication::exec();
}
