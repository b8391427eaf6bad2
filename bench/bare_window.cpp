// The reference of the start-up and memory figures: the least a Qt Widgets program can do to show a
// window, one empty window of the given client size in pixels, built with the same compiler, flags
// and Qt as the program. With a text, the window shows it in a label: the least a window that draws
// any text does, font database included. It carries the program's title so that the same steps
// find either window.
// Usage: vv_bare_window WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3 && argc != 4) return 2;
  QWidget window;
  window.setWindowTitle("Velora's Vudove");
  window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  if (argc == 4) (new QLabel(QString::fromLocal8Bit(argv[3]), &window))->move(10, 10);
  window.show();
  return app.exec();
}
