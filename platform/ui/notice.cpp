/*
 * Shows one notice at a time; `LastNotice` remembers it so that the next can replace it.
 */
#include "platform/ui/notice.h"

#include "platform/ui/graphics.h"
#include "platform/world/scene_object.h"
#include "platform/world/scenes.h"
#include "platform/world/service.h"

namespace orvane {
namespace {

constexpr float kNoticeSeconds = 4;

struct LastNotice {
    Ref<SceneObject> object;
};

// Takes its reference by value: it outlives the caller's, and still names this notice after a
// newer one is stored.
Routine ExpireNotice(Ref<SceneObject> notice) {
    co_await WaitUnscaledSeconds(kNoticeSeconds);
    if (notice) Destroy(*notice);
}

}  // namespace

void ShowNotice(std::string text) {
    Ref<SceneObject>& notice = Service<LastNotice>().object;
    if (notice) Destroy(*notice);
    notice = Instantiate(LoadTemplate("ui/notice"));
    UiText& label = *notice->GetComponentInChildren<UiText>();
    label.text = std::move(text);
    label.StartRoutine(ExpireNotice(notice));
}

}  // namespace orvane
