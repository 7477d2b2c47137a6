/*
 * Accepts a member photo only when libjpeg decodes its bytes completely at exactly PhotoWidth by
 * PhotoHeight, and writes accepted bytes into the photo folder. libjpeg reports problems through
 * the error manager. Its handlers here jump back into GoodPhoto with longjmp, so each error and
 * each warning ends in one path that destroys the decompressor and returns false.
 */
#include "photo_check.h"

#include <QDir>
#include <QSaveFile>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace pelko::service {

namespace {

// Manager comes first, so the pointer that libjpeg keeps in info->err can be cast back to the
// whole struct to reach Jump.
struct ErrorJump {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

void OnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->Jump, 1); }
// A warning (data cut short, a corrupt stretch) refuses the picture like an error.
void OnMessage(j_common_ptr info, int level) {
    // Negative levels are warnings and end the decode. Levels of zero and above are trace messages
    // and are ignored.
    if (level < 0) std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->Jump, 1);
}

}  // namespace

bool GoodPhoto(const QByteArray& jpeg) {
    if (jpeg.size() < 4 || jpeg.size() > MostPhotoBytes) return false;
    jpeg_decompress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.Manager);
    error.Manager.error_exit = &OnError;
    error.Manager.emit_message = &OnMessage;
    std::vector<JSAMPLE> row;
    // Returns nonzero when OnError or OnMessage jumps back from any later libjpeg call.
    if (setjmp(error.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width != PhotoWidth ||
        info.image_height != PhotoHeight) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    // Each scanline is read into this one reused row and then dropped: only a complete decode
    // matters, not the pixels.
    row.resize(static_cast<size_t>(info.output_width) * static_cast<size_t>(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

bool StorePhoto(const QString& photoFolder, const QString& nick, const QByteArray& jpeg) {
    QSaveFile file(QDir(photoFolder).filePath(nick + QStringLiteral(".jpg")));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write is cancelled, so QSaveFile leaves any earlier photo in place. Only commit
    // replaces it.
    if (file.write(jpeg) != jpeg.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace pelko::service
