// The pictures of the interface graphics package KavCGraph1.dll for the window
// looks of the store's windows (window_look_widget.h): each picture is read from the
// package found by the search order, which is opened and closed around the read.
#pragma once

#include "window_look_source.h"

namespace pelko {

// A source reading KavCGraph1.dll; `attention` tells the user of a missing package.
GraphicsSource PackageGraphicsSource(std::function<void(const QStringList& lines)> attention);

}  // namespace pelko
