// The yardstick for the game's start-up: a bare Qt main window with the game's
// menu bar that decodes the same start picture with libjpeg, stretches it as
// the game does, and shows it in a client area of the game's size.
#include "platform/files/JpegImage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Roulette"));
    QMenu* start = window.menuBar()->addMenu(QStringLiteral("Start"));
    for (const char* item : {"New", "Load", "Save", "Close"}) {
        start->addAction(QString::fromLatin1(item));
    }
    QMenu* statistics = window.menuBar()->addMenu(QStringLiteral("Statistics"));
    statistics->addAction(QStringLiteral("Show"));
    statistics->addAction(QStringLiteral("Hide"));
    QMenu* random = statistics->addMenu(QStringLiteral("Random Numbers"));
    random->addAction(QStringLiteral("Create"));
    random->addAction(QStringLiteral("Stop"));
    QMenu* info = window.menuBar()->addMenu(QStringLiteral("Info"));
    for (const char* item : {"Payoffs", "About", "Keys"}) {
        info->addAction(QString::fromLatin1(item));
    }

    QFile file(QStringLiteral(":/start.jpg"));
    file.open(QIODevice::ReadOnly);
    const QImage picture = platform::DecodeJpeg(file.readAll());
    auto* client = new QLabel(&window);
    client->setPixmap(
        QPixmap::fromImage(picture.scaled(729, 647, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    window.setCentralWidget(client);
    window.resize(725, 644 + window.menuBar()->heightForWidth(725));
    window.show();
    return QApplication::exec();
}
