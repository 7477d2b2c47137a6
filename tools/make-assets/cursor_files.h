// The program's cursors as the files the cursor loader reads: a .cur (an icon file
// of type 2 that keeps its hot spot) and an animated .ani (RIFF "ACON": the header,
// the display rate and one .cur per frame).
#pragma once

#include "asset_sink.h"

#include <QByteArray>
#include <QImage>
#include <QList>

namespace assets {

QByteArray EncodeCur(const QImage& image, int hotX, int hotY);
// Each frame keeps its own delay (hundredths of a second, written as 1/60 s steps).
QByteArray EncodeAni(const QList<GifFrame>& frames, int hotX, int hotY);

}  // namespace assets
