/// Calls by name, for buttons and animation events.
///
///     void GameManager::ListOperations(Operations& operations) {
///         operations("OnTapPause", [this] { OnTapPause(); });
///         operations("SelectLevel", [this](const Argument& level) { SelectLevel(level.AsInt()); });
///     }
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/world/ref.h"

namespace orvane {

class DataNode;
class Fields;
class SceneObject;

/// In content a number, a text, true or false.
struct Argument {
    double number = 0;
    std::string text;

    int AsInt() const { return static_cast<int>(number); }
    float AsFloat() const { return static_cast<float>(number); }
    bool AsBool() const { return number != 0; }

    void Read(const DataNode& node);
};

/// Looks for one operation among those that a component lists, and runs it when it has an argument to run it with.
class Operations {
public:
    Operations(std::string_view wanted, const Argument* argument) : wanted_(wanted), argument_(argument) {}

    template <class Function>
    void operator()(std::string_view name, const Function& function) {
        if (name != wanted_) return;
        found_ = true;
        if (!argument_) return;
        if constexpr (std::invocable<Function>)
            function();
        else
            function(*argument_);
    }

    bool Found() const { return found_; }

private:
    std::string_view wanted_;
    const Argument* argument_;
    bool found_ = false;
};

/// Runs the operation on each of the object's components that lists it. False when none does.
/// Every object also has "SetActive".
bool SendMessage(SceneObject& object, std::string_view operation, const Argument& argument = {});

/// A field that names an operation: {"target": "@GameManager", "operation": "OnTapPause", "argument": 3}.
/// Loading fails when the target has no such operation.
struct Call {
    Ref<SceneObject> target;
    std::string operation;
    Argument argument;

    /// Does nothing once the target is gone.
    void operator()() const;

    void ListFields(Fields& fields);
    void Validate(const DataNode& node) const;
};

}  // namespace orvane
