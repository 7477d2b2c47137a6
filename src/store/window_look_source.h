// What the window looks take from the interface graphics package: the pictures,
// the animations, and where a missing package is told. The table folder fills it
// from KavCGraph1.dll (graphics_source.h); tests fill it from memory.
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace pelko {

// A decoded animation: whole-canvas frames and how long each stays up.
struct AnimationFrames {
    QList<QImage> Frames;
    QList<int> DelaysMs;
};

// Pictures of the interface graphics package, and where a missing package is told.
struct GraphicsSource {
    std::function<QImage(const QString& name)> Png;   // null image when missing
    std::function<QImage(const QString& name)> Jpeg;  // null image when missing
    std::function<AnimationFrames(const QString& name)> Gif;  // no frames when missing
    std::function<void(const QStringList& lines)> Attention;
};

}  // namespace pelko
