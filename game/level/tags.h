/*
 * Keeps the tag strings in one place; upper and lower case differ, so "road" and "Road" would be
 * two tags.
 */
#pragma once

#include <string_view>

namespace orvane::game::tags {

inline constexpr std::string_view kParticle = "Particle";
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kPoliceCar = "PoliceCar";
inline constexpr std::string_view kPoliceMan = "PoliceMan";
inline constexpr std::string_view kRoad = "road";
inline constexpr std::string_view kTrafficCar = "TrafficCar";

}  // namespace orvane::game::tags
