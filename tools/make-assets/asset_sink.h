// Where make-assets puts what it draws: DIR/TYPE/NAME.ext files, listed in a qrc.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace assets {

struct GifFrame {
    QImage Image;      // ARGB; fully transparent pixels become the transparent index
    int DelayCs = 10;  // hundredths of a second
};

class AssetSink {
public:
    explicit AssetSink(QString root) : root_(std::move(root)) {}
    void Png(const QString& name, const QImage& image, const QString& type = "RCDATA");
    void Jpeg(const QString& name, const QImage& image, int quality = 88);
    void Gif(const QString& name, const QList<GifFrame>& frames);
    void Raw(const QString& type, const QString& name, const QByteArray& bytes);
    // Writes DIR/pictures.qrc listing everything under :/pelko/TYPE/NAME.
    bool WriteQrc(const QString& qrcName) const;
    int Count() const { return static_cast<int>(files_.size()); }
    bool Failed() const { return failed_; }

private:
    QString root_;
    QStringList files_;  // relative paths TYPE/NAME
    bool failed_ = false;
};

// Encodes frames as an animated GIF (giflib), looping forever.
QByteArray EncodeGif(const QList<GifFrame>& frames);

}  // namespace assets
