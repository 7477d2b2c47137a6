/*
 * Defines the caption language codes declared in drawing.h, in language order.
 */
#include "drawing.h"

namespace assets {

const char* const kPictureLanguages[8] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

}  // namespace assets
