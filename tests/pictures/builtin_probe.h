#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The built-in picture :/pictures/<name>, loaded from inside a library, as the view does.
QImage BuiltinPicture(const QString& name);
// Its bytes as stored, to look at the file format itself.
QByteArray BuiltinPictureBytes(const QString& name);
