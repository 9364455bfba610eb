/*
 * Polls a folder for message files and turns each into an event. Listen announces the device id as
 * the token and starts a routine that looks in the folder about once a second. Each file is read,
 * removed and only then parsed and raised, so it is delivered at most once.
 */
#include "platform/services/local/push_inbox.h"

#include <algorithm>

#include "platform/data/data_node.h"
#include "platform/services/digest.h"
#include "platform/storage/files.h"

namespace orvane {
namespace {

constexpr float kSecondsBetweenLooks = 1;

std::filesystem::path InboxFolder() {
    return DataFolder() / "inbox";
}

std::vector<std::filesystem::path> WaitingMessages() {
    std::vector<std::filesystem::path> files;
    std::error_code unreadable;
    // A folder that cannot be opened gives an empty range, and so no messages.
    for (const auto& entry : std::filesystem::directory_iterator(InboxFolder(), unreadable))
        if (entry.path().extension() == ".json" && entry.is_regular_file(unreadable)) files.push_back(entry.path());
    // Directory iteration has no specified order, so the sort is what makes delivery follow the
    // names.
    std::ranges::sort(files);
    return files;
}

PushMessage ReadPushMessage(const DataNode& node) {
    PushMessage message{.from = node["from"].AsText()};
    // Without these two members the message counts as not opened and has no values.
    if (const std::optional<DataNode> opened = node.Find("opened")) message.opened = opened->AsBool();
    if (const std::optional<DataNode> data = node.Find("data"))
        for (const auto& member : data->Members()) message.values.push_back(member.second.AsText());
    return message;
}

}  // namespace

bool PushInbox::IsAvailable() {
    std::error_code failure;
    std::filesystem::create_directories(InboxFolder(), failure);
    return !failure;
}

void PushInbox::Listen() {
    TokenReceived.Raise(DeviceId());
    // A second call replaces the running watch, so two loops never compete for the files. The
    // token is raised again each time.
    StopRoutines(*this);
    StartRoutine(*this, Watch());
}

Routine PushInbox::Watch() {
    for (;;) {
        for (const std::filesystem::path& file : WaitingMessages()) Deliver(file);
        co_await WaitUnscaledSeconds(kSecondsBetweenLooks);
    }
}

void PushInbox::Deliver(const std::filesystem::path& file) const {
    const std::string text = ReadFile(file).value_or("");
    // A message that cannot be removed would open its links again every second.
    if (std::error_code stuck; !std::filesystem::remove(file, stuck)) return;
    // The try covers the handlers as well: an exception that leaves one is reported as a failed
    // message and does not end the watch.
    try {
        MessageReceived.Raise(ReadPushMessage(DataNode::FromText(text, file.filename().string())));
    } catch (const std::exception& error) {
        MessageFailed.Raise(error.what());
    }
}

}  // namespace orvane
