#include "engine/mapdata/parsers/mvt/tile_geometry.h"

#include <utility>

#include <fmt/core.h>

namespace orvane::engine {
namespace {

enum class CommandId : std::uint8_t { MoveTo = 1, LineTo = 2, ClosePath = 7 };

struct Command {
    CommandId id;
    std::uint32_t count;
    /// Two for each point.
    std::span<const std::uint32_t> parameters;
};

/// Takes the first command off `rest`, which is not empty.
Command TakeCommand(std::span<const std::uint32_t>& rest) {
    constexpr int kIdBits = 3;
    constexpr std::uint32_t kIdMask = (1 << kIdBits) - 1;
    Command command{static_cast<CommandId>(rest[0] & kIdMask), rest[0] >> kIdBits};
    rest = rest.subspan(1);
    if (command.count == 0 || command.id == CommandId::ClosePath) return command;
    if (command.id != CommandId::MoveTo && command.id != CommandId::LineTo)
        throw CorruptTile(fmt::format("Unknown command type: {}", static_cast<int>(command.id)));
    if (command.count > rest.size() / 2)
        throw CorruptTile(fmt::format("A command counts {} points where {} are left.", command.count, rest.size() / 2));
    command.parameters = rest.first(std::size_t{2} * command.count);
    rest = rest.subspan(command.parameters.size());
    return command;
}

std::int64_t DecodeZigzag(std::uint32_t parameter) {
    return static_cast<std::int64_t>(parameter >> 1) ^ -static_cast<std::int64_t>(parameter & 1);
}

class RingPen {
public:
    void MoveTo(std::span<const std::uint32_t> steps) {
        for (std::size_t i = 0; i < steps.size(); i += 2) {
            Lift();
            LineTo(steps.subspan(i, 2));
        }
    }

    void LineTo(std::span<const std::uint32_t> steps) {
        // Most rings are one move, one run of lines and the closing point.
        if (ring_.size() == 1) ring_.reserve(steps.size() / 2 + 2);
        for (std::size_t i = 0; i < steps.size(); i += 2) {
            x_ += DecodeZigzag(steps[i]);
            y_ += DecodeZigzag(steps[i + 1]);
            ring_.push_back({static_cast<double>(x_), static_cast<double>(y_)});
        }
    }

    /// False when there is nothing to close.
    bool Close() {
        if (ring_.empty()) return false;
        ring_.push_back(ring_.front());
        Lift();
        return true;
    }

    std::vector<GeoRing> Finish() {
        Lift();
        return std::move(rings_);
    }

private:
    void Lift() {
        if (!ring_.empty()) rings_.push_back(std::exchange(ring_, {}));
    }

    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    GeoRing ring_;
    std::vector<GeoRing> rings_;
};

}  // namespace

void CheckGeometry(std::span<const std::uint32_t> geometry) {
    while (!geometry.empty()) TakeCommand(geometry);
}

std::vector<GeoRing> DecodeGeometry(std::span<const std::uint32_t> geometry, GeometrySummary& summary) {
    summary.total += std::ssize(geometry);
    RingPen pen;
    while (!geometry.empty()) {
        const Command command = TakeCommand(geometry);
        ++summary.commands;
        if (command.count == 0) {
            ++summary.emptyGeoms;
        } else if (command.id == CommandId::MoveTo) {
            pen.MoveTo(command.parameters);
            summary.moveTo += command.count;
        } else if (command.id == CommandId::LineTo) {
            pen.LineTo(command.parameters);
            summary.lineTo += command.count;
        } else {
            // Only the first of several closes can find a ring, so a huge count costs nothing.
            summary.degeneratePolygons += command.count - (pen.Close() ? 1 : 0);
            summary.close += command.count;
        }
    }
    return pen.Finish();
}

}  // namespace orvane::engine
