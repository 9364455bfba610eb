/*
 * Checks a link against a short list of schemes, passes it to SDL and shows a notice about it.
 * Mail links are built here and go straight to the desktop step, since the list has no mailto.
 */
#include "platform/services/links.h"

#include <algorithm>
#include <cctype>
#include <string>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/net/url.h"
#include "platform/ui/notice.h"
#include "platform/world/application.h"
#include "platform/world/log.h"

namespace orvane {
namespace {

/// A link from outside may be of any length.
constexpr std::size_t kMostLinkBytesShown = 64;

struct LinkKind {
    std::string_view scheme;
    /// Few desktops have a store, and none says so when it is asked for one.
    std::string_view notice;
};

constexpr std::string_view kWebNotice = "Opening in your browser:";
constexpr std::string_view kStoreNotice = "This page needs an app store, which this computer may not have:";
// The schemes must be in lower case, because only the link's side is lowered in the comparison.
constexpr LinkKind kOpenableLinks[] = {
    {"http://", kWebNotice}, {"https://", kWebNotice}, {"market://", kStoreNotice}, {"appstream://", kStoreNotice}};

/// Null for a link that must not be opened.
const LinkKind* OpenableKindOf(std::string_view link) {
    // The parameter is an unsigned char because the cctype functions do not accept negative
    // values, which bytes above 127 could otherwise become.
    if (std::ranges::any_of(link, [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; })) return nullptr;
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const LinkKind& kind : kOpenableLinks)
        if (link.size() > kind.scheme.size() &&
            std::ranges::equal(link.substr(0, kind.scheme.size()), kind.scheme, {}, lower))
            return &kind;
    return nullptr;
}

void HandToDesktop(const std::string& link) {
    LogInfo("Opening the link {}", link);
    // A headless run still logs the link. A failure ends in a warning here, so the callers show
    // their notice either way.
    if (!App().Options().headless && SDL_OpenURL(link.c_str()) != 0)
        LogWarning("The link could not be opened: {}", SDL_GetError());
}

}  // namespace

void OpenLink(std::string_view link) {
    const LinkKind* kind = OpenableKindOf(link);
    // Encoded for the log, since a refused link may hold line breaks or other control characters.
    if (!kind) return LogWarning("Not a web or store link, so not opened: {}", PercentEncode(link));
    HandToDesktop(std::string(link));
    ShowNotice(fmt::format("{}\n{}", kind->notice, link.substr(0, kMostLinkBytesShown)));
}

void ComposeMail(std::string_view address, std::string_view subject, std::string_view body) {
    // Without the encoding, an & in the subject or the body would begin another field of the link.
    HandToDesktop(fmt::format("mailto:{}?subject={}&body={}", address, PercentEncode(subject), PercentEncode(body)));
    ShowNotice(fmt::format("Starting a mail to {}", address));
}

}  // namespace orvane
