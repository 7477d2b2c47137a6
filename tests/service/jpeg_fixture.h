// A JPEG of any size, made with libjpeg, for the photo tests.
#pragma once

#include <jpeglib.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pelko::testing {

// A grey JPEG of `width` x `height` pixels.
inline std::string MakeJpeg(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The standard error manager is installed before jpeg_create_compress, so that any libjpeg
    // failure goes through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows `out` itself; `size` holds the final length only after
    // jpeg_finish_compress, which is why the copy comes after that call and the buffer is released
    // with std::free.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    // Must follow the colour space setup: jpeg_set_defaults picks its settings from
    // in_color_space.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(width));
    while (info.next_scanline < info.image_height) {
        // Each pixel is (column + row) & 255, a diagonal ramp; for example, column 3 of row 300
        // gives 303 & 255 = 47.
        for (int x = 0; x < width; ++x) row[static_cast<size_t>(x)] = static_cast<unsigned char>((x + info.next_scanline) & 255);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // Copied out before the buffer is freed two lines below.
    std::string jpeg(reinterpret_cast<const char*>(out), size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return jpeg;
}

}  // namespace pelko::testing
