/*
 * Collects frames as palette images and encodes them with giflib into a looping GIF held in
 * memory. AddFrame fixes the canvas size from the first frame, splits the pixels into colour
 * planes and lets GifQuantizeBuffer produce the indexes and a 256-entry palette. Encode writes the
 * screen descriptor and the loop extension. Then, for each frame, it writes a graphics control
 * block, a local colour map and the index rows. Save wraps Encode and replaces the file only when
 * the write succeeds.
 */
#include "gif_writer.h"

#include <QFile>
#include <QSaveFile>

#include <gif_lib.h>

#include <cstring>
#include <vector>

namespace pelko {

namespace {
// giflib output callback: appends the bytes to the QByteArray given as user data to EGifOpen and
// reports every byte as written.
int WriteToArray(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}
}  // namespace

void GifWriter::AddFrame(const QImage& image, int delayMs) {
    if (image.isNull()) return;
    // The first non-null frame sets the size; Clear resets it, so the next frame added sets it
    // again.
    if (size_.isEmpty()) size_ = image.size();
    const QImage rgb = (image.size() == size_ ? image : image.scaled(size_))
                           .convertToFormat(QImage::Format_RGB888);
    const int w = size_.width(), h = size_.height();
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (int y = 0; y < h; ++y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            red[i] = line[3 * x];
            green[i] = line[3 * x + 1];
            blue[i] = line[3 * x + 2];
        }
    }
    Frame frame;
    frame.DelayMs = delayMs;
    frame.Indexes.resize(static_cast<qsizetype>(count));
    GifColorType colours[256];
    std::memset(colours, 0, sizeof colours);
    int colourCount = 256;
    // When quantising fails, the frame is dropped and FrameCount stays unchanged.
    if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &colourCount, red.data(), green.data(),
                          blue.data(), reinterpret_cast<GifByteType*>(frame.Indexes.data()), colours) != GIF_OK)
        return;
    // All 256 entries are stored, including unused ones, which stay zero because colours was
    // cleared before quantising.
    frame.Palette.resize(256 * 3);
    for (int i = 0; i < 256; ++i) {
        frame.Palette[3 * i] = static_cast<char>(colours[i].Red);
        frame.Palette[3 * i + 1] = static_cast<char>(colours[i].Green);
        frame.Palette[3 * i + 2] = static_cast<char>(colours[i].Blue);
    }
    frames_.append(std::move(frame));
}

void GifWriter::SetLastDelay(int delayMs) {
    if (!frames_.isEmpty()) frames_.last().DelayMs = delayMs;
}

void GifWriter::Clear() {
    frames_.clear();
    size_ = {};
}

QByteArray GifWriter::Encode(QString* error) const {
    QByteArray out;
    if (frames_.isEmpty()) {
        if (error) *error = QStringLiteral("No frames");
        return out;
    }
    int status = 0;
    GifFileType* gif = EGifOpen(&out, &WriteToArray, &status);
    if (!gif) {
        if (error) *error = QString::fromLatin1(GifErrorString(status));
        return {};
    }
    auto fail = [&](GifFileType* g) {
        if (error) *error = QString::fromLatin1(GifErrorString(g->Error));
        EGifCloseFile(g, &status);
        return QByteArray();
    };
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, size_.width(), size_.height(), 8, 0, nullptr) != GIF_OK) return fail(gif);
    // Loop forever (NETSCAPE2.0, loop count 0).
    const unsigned char loop[3] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") != GIF_OK || EGifPutExtensionBlock(gif, 3, loop) != GIF_OK ||
        EGifPutExtensionTrailer(gif) != GIF_OK)
        return fail(gif);
    for (const Frame& frame : frames_) {
        GraphicsControlBlock gcb{};
        // Each frame covers the whole canvas and is left in place, so it simply replaces the one
        // before.
        gcb.DisposalMode = DISPOSE_DO_NOT;
        // GIF delays count hundredths of a second and are rounded here: 45 ms becomes 5 and 44 ms
        // becomes 4.
        gcb.DelayTime = (frame.DelayMs + 5) / 10;
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        const size_t extLength = EGifGCBToExtension(&gcb, ext);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(extLength), ext) != GIF_OK)
            return fail(gif);
        GifColorType colours[256];
        for (int i = 0; i < 256; ++i)
            colours[i] = {static_cast<GifByteType>(frame.Palette[3 * i]),
                          static_cast<GifByteType>(frame.Palette[3 * i + 1]),
                          static_cast<GifByteType>(frame.Palette[3 * i + 2])};
        ColorMapObject* map = GifMakeMapObject(256, colours);
        const bool described = EGifPutImageDesc(gif, 0, 0, size_.width(), size_.height(), false, map) == GIF_OK;
        // The map is freed before the result is checked, so it is released on both the success and
        // the failure path.
        GifFreeMapObject(map);
        if (!described) return fail(gif);
        for (int y = 0; y < size_.height(); ++y) {
            // EGifPutLine takes a non-const pointer, hence the const_cast on the stored indexes;
            // rows lie width bytes apart.
            auto* row = reinterpret_cast<GifPixelType*>(const_cast<char*>(frame.Indexes.constData())) +
                        static_cast<qsizetype>(y) * size_.width();
            if (EGifPutLine(gif, row, size_.width()) != GIF_OK) return fail(gif);
        }
    }
    // Closing writes the final data, so a failure here also yields an empty result.
    if (EGifCloseFile(gif, &status) != GIF_OK) {
        if (error) *error = QString::fromLatin1(GifErrorString(status));
        return {};
    }
    return out;
}

bool GifWriter::Save(const QString& path, QString* error) const {
    const QByteArray bytes = Encode(error);
    if (bytes.isEmpty()) return false;
    // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace pelko
