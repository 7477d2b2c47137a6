/*
 * Loads the table background into the caller's image. It is either the fixed BGLilu picture from
 * the graphics package, or the settings' picture/colour pair, read from the background package
 * with the built-in picture as fallback. On any package failure the settings are reset and the
 * missing package is reported. Each picture that is read is then fitted to the table size.
 */
#include "background_picture.h"

#include "asset_package.h"
#include "attention.h"
#include "deck_pictures.h"
#include "image_codecs.h"
#include "picture_names.h"
#include "resource_loading.h"

namespace pelko {

namespace {

// Keeps the image as it is in the smallest window or when it is null; otherwise it rescales only
// when its size differs from settings.TableSize.
void FitToTable(const PictureSettings& settings, QImage* background) {
    if (settings.SmallestWindow() || background->isNull()) return;
    const QSize size = settings.TableSize;
    if (background->size() != size)
        *background = ScaleBilinear(*background, size.width(), size.height());
}

}  // namespace

bool LoadBackground(PictureSettings& settings, bool fromGraphicsPackage, QImage* background,
                    const Words& words, Attention* attention) {
    if (fromGraphicsPackage) {
        ResourceSource source;
        std::optional<QImage> picture;
        if (source.Open(kGraphicsPackage)) picture = ReadJpeg(source, QStringLiteral("BGLilu"));
        source.Close();
        if (!picture) {
            ReportMissing(attention, words, kGraphicsPackage);
            // The package also drives the decorated windows, so both options that depend on it are
            // switched off together.
            settings.DecoratedWindows = false;
            settings.BackgroundFromPackage = false;
            return false;
        }
        *background = *picture;
        FitToTable(settings, background);
        return true;
    }
    if (settings.BackgroundPicture == 0) {
        *background = QImage();
        return true;
    }
    bool ok = true;
    const bool small = settings.SmallestWindow();
    std::optional<QImage> picture;
    // A built-in pair skips the package. Otherwise an empty name or a package that does not open
    // leaves `picture` unset, and that leads to the report.
    if (!BackgroundIsBuiltin(settings.BackgroundPicture, settings.BackgroundColour)) {
        const QString name = BackgroundName(settings.BackgroundPicture, settings.BackgroundColour, small);
        ResourceSource source;
        if (!name.isEmpty() && source.Open(kBackgroundPackage)) picture = ReadJpeg(source, name);
        source.Close();
        if (!picture) {
            ReportMissing(attention, words, kBackgroundPackage);
            settings.BackgroundPicture = 2;
            settings.BackgroundColour = 0;
            ok = false;
        }
    }
    // Reached for built-in pairs and after a package failure; BackgroundName(2, 0, small) names
    // the built-in felt used as the fallback.
    if (!picture) {
        ResourceSource own;
        own.Open(QString());
        picture = ReadJpeg(own, BackgroundName(2, 0, small));
    }
    // Only when the built-in source lacks the picture; the caller's image is then left unchanged.
    if (!picture) return false;
    *background = *picture;
    FitToTable(settings, background);
    // True for a pair read from the package or a built-in one; false after the fallback, so the
    // caller resets its setting too.
    return ok;
}

}  // namespace pelko
