// The texts that the code itself shows, in English, so that it never depends on content for them.
#pragma once

#include "core/text/language.h"

namespace quarn {

struct DefaultLocale {
    static const std::vector<LanguageData>& Texts();
};

}  // namespace quarn
