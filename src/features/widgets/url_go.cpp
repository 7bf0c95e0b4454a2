/*
 * Opens the address in the browser on a tap; the check on content returns an empty text for an
 * http or https address and a complaint for others.
 */
#include "features/widgets/url_go.h"

#include "engine/content/schema.h"
#include "engine/platform/browser.h"

namespace quarn {

void UrlGo::Describe(Schema<UrlGo>& schema) {
    schema.Field("url", &UrlGo::url).Required();
    schema.Action("Urlgogo", &UrlGo::Urlgogo);
    schema.Check([](const UrlGo& self) -> std::string {
        return Browser::IsWebAddress(self.url) ? "" : "'" + self.url + "' is not an http or https address";
    });
}

void UrlGo::Urlgogo() {
    Browser::Current().Open(url);
}

}  // namespace quarn
