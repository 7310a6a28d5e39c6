// The yardstick of the start-up benchmark: a bare Qt Widgets window, maximised as the program's main
// window is, that prints the same steps as `drvtrainer --bench-start` and quits after its first frame.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

qint64 now()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

class FirstFrame : public QObject
{
public:
    using QObject::QObject;
    qint64 mainAt = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("step main %lld\nstep first-frame %lld\n", static_cast<long long>(mainAt),
                            static_cast<long long>(now()));
                QFile status(QStringLiteral("/proc/self/status"));
                if (status.open(QIODevice::ReadOnly))
                    for (const QByteArray& line : status.readAll().split('\n'))
                        if (line.startsWith("VmRSS:"))
                            std::printf("rss-kib %lld\n", line.mid(6).trimmed().split(' ').value(0).toLongLong());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    const qint64 mainAt = now();
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("窗口")));
    auto* probe = new FirstFrame(&window);
    probe->mainAt = mainAt;
    window.installEventFilter(probe);
    if (const QScreen* screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
