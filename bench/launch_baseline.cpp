// The yardstick for the game's start-up: a bare Qt window that decodes the same
// start picture with libjpeg, stretches it as the game does, and shows it.
#include "platform/files/JpegImage.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFile file(QStringLiteral(":/start.jpg"));
    file.open(QIODevice::ReadOnly);
    const QImage picture = platform::DecodeJpeg(file.readAll());
    QLabel window;
    window.setWindowTitle(QStringLiteral("Roulette"));
    window.setPixmap(
        QPixmap::fromImage(picture.scaled(729, 647, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    window.resize(725, 644);
    window.show();
    return QApplication::exec();
}
