// The reference of the start-up and memory figures: the least a Qt Widgets program can do to show a
// window, one empty window of the given client size in pixels, built with the same compiler, flags
// and Qt as the program. It carries the program's title so that the same steps find either window.
// Usage: vv_bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) return 2;
  QWidget window;
  window.setWindowTitle("Velora's Vudove");
  window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  window.show();
  return app.exec();
}
