// Where the game's own content is, unless `--content` names another folder.
#pragma once

namespace quarn {

const char* ShippedContentFolder();

}  // namespace quarn
