// The built-in pictures the table and the card button draw, decoded once and
// kept for the program's life (the resources never change while it runs).
#pragma once

#include <QImage>
#include <QString>

namespace pelko {

// A built-in PNG picture (resource type RCDATA) by name, matched without regard
// to case; a null image when the program has no such picture.
QImage BuiltinPicture(const QString& name);

}  // namespace pelko
