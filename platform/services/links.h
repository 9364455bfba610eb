/// Hands links to the desktop, never through a shell, and says so on the screen. A headless run opens nothing.
#pragma once

#include <string_view>

namespace orvane {

/// Opens a web page or a store page: http, https, market or appstream. Anything else, and a link with a blank or a
/// control character in it, is refused with a warning, so the link may come from anybody.
void OpenLink(std::string_view link);

/// Starts the user's mail composer, through a mailto link.
void ComposeMail(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace orvane
