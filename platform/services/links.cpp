#include "platform/services/links.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/net/url.h"
#include "platform/world/application.h"
#include "platform/world/log.h"

namespace orvane {
namespace {

constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "market://", "appstream://"};

bool IsOpenable(std::string_view link) {
    const auto startsLink = [link](std::string_view scheme) {
        return link.size() > scheme.size() && std::ranges::equal(link.substr(0, scheme.size()), scheme, {},
                                                                 [](unsigned char c) { return std::tolower(c); });
    };
    return std::ranges::any_of(kOpenableSchemes, startsLink) &&
           std::ranges::none_of(link, [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; });
}

void HandToDesktop(const std::string& link) {
    LogInfo("Opening the link {}", link);
    if (!App().Options().headless && SDL_OpenURL(link.c_str()) != 0)
        LogWarning("The link could not be opened: {}", SDL_GetError());
}

}  // namespace

void OpenLink(std::string_view link) {
    if (IsOpenable(link))
        HandToDesktop(std::string(link));
    else
        LogWarning("Not a web or store link, so not opened: {}", PercentEncode(link));
}

void ComposeMail(std::string_view address, std::string_view subject, std::string_view body) {
    HandToDesktop(fmt::format("mailto:{}?subject={}&body={}", address, PercentEncode(subject), PercentEncode(body)));
}

}  // namespace orvane
