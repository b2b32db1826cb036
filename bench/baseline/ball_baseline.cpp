// The bare Qt baseline for the ball: a plain window of the game's size that
// moves an 11 x 11 circle along the same circle every 10 ms on a precise
// timer, repainting only the old and new rectangles. It quits after the given
// number of seconds and prints the steps it delivered per second to stderr.
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace {

class BallWindow final : public QWidget {
public:
    BallWindow() {
        setWindowTitle(QStringLiteral("Roulette"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(725, 644);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &BallWindow::Step);
        timer_.start();
        // Counted from the second second on, once the window is up, as the
        // game's counter counts only while its ball runs.
        QTimer::singleShot(1000, this, [this] {
            counted_ = steps_;
            clock_.start();
        });
    }

    double StepsPerSecond() const {
        return clock_.isValid() ? (steps_ - counted_) * 1000.0 / std::max<qint64>(1, clock_.elapsed()) : 0.0;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::black);
        painter.drawEllipse(ball_.adjusted(0, 0, -1, -1));
    }

private:
    void Step() {
        ++steps_;
        angle_ += std::numbers::pi / 100;
        const QRect next(static_cast<int>(std::nearbyint(559 + 63 * std::sin(angle_))),
                         static_cast<int>(std::nearbyint(102 + 63 * std::cos(angle_))), 11, 11);
        update(ball_);
        update(next);
        ball_ = next;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    QRect ball_{624, 96, 11, 11};
    double angle_ = 1.0;
    long steps_ = 0;
    long counted_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    BallWindow window;
    window.show();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int result = QApplication::exec();
    std::fprintf(stderr, "ball steps per second: %.2f\n", window.StepsPerSecond());
    return result;
}
