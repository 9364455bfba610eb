/// The layers and states of the robot's animator that its components ask about.
#pragma once

#include <string_view>

namespace orvane::game::robot_states {

inline constexpr std::string_view kGrounded = "Grounded";
inline constexpr std::string_view kCombatMovement = "Movement";
inline constexpr std::string_view kAirborne = "Airborne";
inline constexpr std::string_view kKick = "KB_p_MidKickFront_R";
inline constexpr std::string_view kGroundPunch = "KB_GroundAttack";
inline constexpr std::string_view kStoopForCar = "CarPickUp";
inline constexpr std::string_view kLungeWithCar = "CarThrow";

/// The arm that carries a car has a layer of its own, so that the robot can walk meanwhile.
inline constexpr int kCarryLayer = 2;
inline constexpr std::string_view kCarry = "car pick";
inline constexpr std::string_view kThrow = "car throw";

}  // namespace orvane::game::robot_states
