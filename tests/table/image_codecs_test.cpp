/*
 * Checks the image decoders and the PNG scaler on pictures built in memory. Encode saves a QImage
 * with Qt's writers, and the bytes go through DecodePng, DecodeJpeg, DecodeBitmap or DecodeGif.
 * The results are then compared pixel by pixel. The GIF test writes an animation with giflib, so
 * delays, disposal and transparency can be checked on the frames the decoder composes.
 */
#include "image_codecs.h"

#include <QBuffer>

#include <gif_lib.h>
#include <gtest/gtest.h>

namespace pelko {
namespace {

// Saves image into an in-memory buffer in the named format. A failed save is only recorded by
// EXPECT_TRUE, so the caller still gets whatever bytes were written, and its decode step is what
// fails.
QByteArray Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// Worked example for the centre pixel (1, 1), where sx = sy = 1/3. The top row gives red 0 × 2/3 +
// 100 × 1/3 = 33.3 and the bottom row gives 200 × 2/3 + 50 × 1/3 = 150; mixing them 2/3 to 1/3
// gives 72.2, which rounds to 72. Alpha goes the same way: 170 × 2/3 + 70 × 1/3 = 136.7, so 137.
TEST(ImageCodecs, BilinearScalingOfATinyPicture) {
    // 2 x 2 source; the red channel carries distinct values, alpha too.
    QImage src(2, 2, QImage::Format_ARGB32);
    src.setPixel(0, 0, qRgba(0, 10, 0, 255));
    src.setPixel(1, 0, qRgba(100, 10, 0, 0));
    src.setPixel(0, 1, qRgba(200, 10, 0, 90));
    src.setPixel(1, 1, qRgba(50, 10, 0, 30));
    auto png = DecodePng(Encode(src, "PNG"));
    ASSERT_TRUE(png);
    ASSERT_EQ(png->ColourType, kPngColourRgbAlpha);
    QImage out;
    ASSERT_TRUE(ScalePng(*png, 3, 3, &out));
    ASSERT_EQ(out.size(), QSize(3, 3));
    // sx = x / 3, sy = y / 3: weights by thirds, rounded to the nearest.
    struct { int X, Y, Red, Alpha; } expected[] = {
        {0, 0, 0, 255},  {1, 0, 33, 170}, {2, 0, 67, 85},
        {0, 1, 67, 200}, {1, 1, 72, 137}, {2, 1, 78, 73},
        {0, 2, 133, 145}, {1, 2, 111, 103}, {2, 2, 89, 62},
    };
    for (const auto& e : expected) {
        const QRgb p = out.pixel(e.X, e.Y);
        EXPECT_EQ(qRed(p), e.Red) << e.X << "," << e.Y;
        EXPECT_EQ(qAlpha(p), e.Alpha) << e.X << "," << e.Y;
        EXPECT_EQ(qGreen(p), 10);
    }
    // Sides of 1 or less leave the blank (fully transparent) canvas.
    ASSERT_TRUE(ScalePng(*png, 1, 5, &out));
    EXPECT_EQ(out.size(), QSize(1, 5));
    EXPECT_EQ(qAlpha(out.pixel(0, 2)), 0);
    // An RGB source scales to opaque pixels.
    auto rgb = DecodePng(Encode(src.convertToFormat(QImage::Format_RGB32), "PNG"));
    // Converting to RGB32 leaves no alpha to save, so the PNG comes back as plain RGB. Red at (1,
    // 1) is still 72 because the colour weights do not depend on alpha, and the output pixels come
    // out opaque.
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->ColourType, kPngColourRgb);
    ASSERT_TRUE(ScalePng(*rgb, 3, 3, &out));
    EXPECT_EQ(qAlpha(out.pixel(2, 2)), 255);
    EXPECT_EQ(qRed(out.pixel(1, 1)), 72);
}

TEST(ImageCodecs, OnlyRgbAndRgbAlphaPngsAreScaled) {
    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(128);
    QImage indexed(4, 4, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 2, 3), qRgb(200, 100, 50)});
    indexed.fill(1);
    for (const QImage& image : {grey, indexed}) {
        auto png = DecodePng(Encode(image, "PNG"));
        ASSERT_TRUE(png);  // it decodes, only the scaling refuses it
        QImage out;
        QString error;
        EXPECT_FALSE(ScalePng(*png, 8, 8, &out, &error));
        EXPECT_EQ(error, "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
    }
    // The picture is filled with index 1, so the decoded pixel must be the second colour table
    // entry; DecodePng resolves palette indices into colours.
    auto palette = DecodePng(Encode(indexed, "PNG"));
    EXPECT_EQ(palette->Image.pixel(3, 3), qRgb(200, 100, 50));
}

TEST(ImageCodecs, JpegAndBitmapDecodeAndBadBytesAreRefused) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(qRgb(30, 160, 60));
    // JPEG is lossy, so the flat green is checked only to within 4 levels.
    auto jpeg = DecodeJpeg(Encode(image, "JPEG"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->size(), QSize(20, 10));
    EXPECT_NEAR(qGreen(jpeg->pixel(5, 5)), 160, 4);
    QImage four(69, 94, QImage::Format_Indexed8);
    four.setColorTable({qRgb(255, 255, 255), qRgb(192, 0, 0)});
    four.fill(1);
    auto bmp = DecodeBitmap(Encode(four, "BMP"));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->pixel(10, 10), qRgb(192, 0, 0));

    const QByteArray good = Encode(image, "PNG");
    const QByteArray goodJpeg = Encode(image, "JPEG");
    // Each of the four decoders must refuse every one of these inputs, whatever format it
    // resembles: empty bytes, the first half of a real PNG, the first 40 bytes of a real JPEG, and
    // short byte strings.
    for (const QByteArray& bad : {QByteArray(), QByteArray("\x89PNG\r\n\x1a\n garbage"), good.left(good.size() / 2),
                                  goodJpeg.left(40), QByteArray("GIF89a\x05"), QByteArray("BM\x01\x02")}) {
        QString error;
        EXPECT_FALSE(DecodePng(bad, &error));
        EXPECT_FALSE(DecodeJpeg(bad, &error));
        EXPECT_FALSE(DecodeGif(bad, &error));
        EXPECT_FALSE(DecodeBitmap(bad, &error));
    }
}

// giflib output callback. It appends each block to the QByteArray passed as user data to EGifOpen
// and reports the whole length as written.
int GifWrite(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

// A 4 x 3 animation: a red frame kept for 0.20 s, then a blue 2 x 1 patch with a
// transparent pixel, cleared to the background after 0.35 s, then an empty frame.
QByteArray TwoFrameGif() {
    QByteArray out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, GifWrite, &error);
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, 4, 3, 2, 0, map);
    // Each frame is written in three parts. First comes a graphics control block (delay in
    // hundredths of a second, disposal mode, transparent index) encoded as a 4-byte extension.
    // Then comes an image descriptor for the given rectangle with no local map. Last come h rows
    // of w indices taken from pixels.
    auto frame = [&](int delay, int disposal, int transparent, int left, int top, int w, int h,
                     std::vector<GifByteType> pixels) {
        GraphicsControlBlock gcb{};
        gcb.DelayTime = delay;
        gcb.DisposalMode = disposal;
        gcb.TransparentColor = transparent;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(gif, left, top, w, h, false, nullptr);
        for (int y = 0; y < h; ++y) EGifPutLine(gif, pixels.data() + y * w, w);
    };
    frame(20, DISPOSE_DO_NOT, NO_TRANSPARENT_COLOR, 0, 0, 4, 3, std::vector<GifByteType>(12, 1));
    // A 2 x 1 patch at (1, 1): index 2 (blue), then index 3, which is transparent in this frame,
    // so the red beneath must show through at (2, 1).
    frame(35, DISPOSE_BACKGROUND, 3, 1, 1, 2, 1, {2, 3});
    // A single transparent pixel, so the third frame shows only the canvas left after the second
    // frame's background disposal.
    frame(5, DISPOSE_DO_NOT, 3, 0, 0, 1, 1, {3});
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    return out;
}

TEST(ImageCodecs, GifFramesDelaysDisposalAndTransparency) {
    auto anim = DecodeGif(TwoFrameGif());
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->Size, QSize(4, 3));
    ASSERT_EQ(anim->Frames.size(), 3);
    EXPECT_EQ(anim->Frames[0].DelayMs, 200);
    EXPECT_EQ(anim->Frames[1].DelayMs, 350);
    EXPECT_EQ(anim->Frames[1].Disposal, GifDisposal::Background);
    EXPECT_EQ(anim->Frames[1].TransparentIndex, 3);
    EXPECT_EQ(anim->Frames[1].Area, QRect(1, 1, 2, 1));
    EXPECT_EQ(anim->Frames[0].Image.pixel(2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(anim->Frames[1].Image.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(anim->Frames[1].Image.pixel(2, 1), qRgb(255, 0, 0));  // transparent: red shows through
    // The patch was cleared to the background before the third frame.
    EXPECT_EQ(qAlpha(anim->Frames[2].Image.pixel(1, 1)), 0);
    EXPECT_EQ(anim->Frames[2].Image.pixel(3, 2), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace pelko
