/*
 * Calls operations on an object by name. `Dispatch` offers the name to the object's own
 * "SetActive" and then to its components, and tells whether it was found. `Call` stores such a
 * request, and its `Validate` makes the same search without an argument, so a wrong name is
 * refused before anything is called.
 */
#include "platform/world/operations.h"

#include <fmt/core.h>

#include "platform/data/fields.h"

namespace orvane {
namespace {

/// Without an argument, it only looks.
bool Dispatch(SceneObject& object, std::string_view operation, const Argument* argument) {
    Operations operations(operation, argument);
    operations("SetActive", [&object](const Argument& active) { object.SetActive(active.AsBool()); });
    // An operation may destroy components further down the list, so expired ones are passed over.
    // The walk does not stop at the first match.
    for (Component* component : object.GetComponents<Component>())
        if (!component->IsExpired()) component->ListOperations(operations);
    return operations.Found();
}

}  // namespace

// Only one of the two members is set; true and false become 1 and 0.
void Argument::Read(const DataNode& node) {
    if (node.IsText())
        text = node.AsText();
    else
        number = node.IsBool() ? node.AsBool() : node.AsNumber();
}

bool SendMessage(SceneObject& object, std::string_view operation, const Argument& argument) {
    return Dispatch(object, operation, &argument);
}

void Call::operator()() const {
    // A call whose target is gone does nothing.
    if (target) SendMessage(*target, operation, argument);
}

void Call::ListFields(Fields& fields) {
    fields("target", target);
    fields("operation", operation);
    fields("argument", argument);
}

void Call::Validate(const DataNode& node) const {
    if (!target) node.Fail("a call needs a target");
    if (!Dispatch(*target, operation, nullptr))
        node.Fail(fmt::format("'{}' has no operation '{}'", target->Name(), operation));
}

}  // namespace orvane
