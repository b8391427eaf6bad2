/*
 * Reads resources under :/pictures/, decoded as images or as their raw stored bytes.
 */
#include "builtin_probe.h"

#include <QFile>

QImage BuiltinPicture(const QString& name) { return QImage(":/pictures/" + name); }

QByteArray BuiltinPictureBytes(const QString& name) {
  QFile file(":/pictures/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
