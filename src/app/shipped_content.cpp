/*
 * Answers the content folder that was fixed when the program was compiled.
 */
#include "app/shipped_content.h"

namespace quarn {

const char* ShippedContentFolder() {
    return QUARN_CONTENT_FOLDER;
}

}  // namespace quarn
