// Keeps passwords and tokens out of the log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

/// The passwords and tokens in a request's JSON body. A guest's device id is that guest's password.
std::vector<std::string> SecretsIn(std::string_view json);

/// The start of a body as one line, with the values of its secret keys masked; it need not be valid JSON.
/// `secrets` are masked wherever they stand, because an error page may quote the request.
std::string MaskSecrets(std::string_view body, const std::vector<std::string>& secrets = {});

}  // namespace quarn
