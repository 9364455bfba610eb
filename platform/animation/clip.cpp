/*
 * Reads keyframed clips and samples them. ReadAsset turns each named pose into single channel
 * keys, adds mirrored ones where asked, and sorts them into one track for each joint.
 * Curve::Finish then works out the slopes, so it must run once, after the last Add. Track::At puts
 * the three curves together into a joint's pose.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <charconv>

#include "platform/data/fields.h"
#include "platform/math/scalar.h"

namespace orvane {
namespace {

/// The harmonic mean of the slopes on both sides of a key: flat at a peak, and never steep enough to overshoot.
Vec3 MonotoneSlope(Vec3 before, Vec3 after) {
    Vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // The result stays below twice the gentler slope: 1 and 3 give 1.5, 1 and 9 give 1.8.
        // Slopes of opposite sign, or a flat one, leave the axis at 0.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

/// One value of a key, such as "Hips.move": [0, -0.1, 0].
struct ChannelKey {
    std::string joint;
    Curve Track::* channel = &Track::turn;
    Vec3 value{0};

    /// The same for the other side of the body.
    ChannelKey Mirrored() const {
        ChannelKey other = *this;
        // Both tests look at the unchanged `joint`, or the second would undo the first. A joint
        // with neither ending keeps its name, but its values are still reflected.
        if (joint.ends_with('L')) other.joint.back() = 'R';
        if (joint.ends_with('R')) other.joint.back() = 'L';
        // A reflection across the body's middle plane keeps the turn about the x axis and reverses
        // the other two. A move reverses along x only, and a scale stays as it is.
        if (channel == &Track::turn) other.value *= Vec3(1, -1, -1);
        if (channel == &Track::move) other.value *= Vec3(-1, 1, 1);
        return other;
    }
};

ChannelKey ReadChannelKey(std::string_view name, const DataNode& node) {
    // Without a dot, the whole name is the joint and the suffix is empty, which means a turn.
    const std::size_t dot = std::min(name.find('.'), name.size());
    const std::string_view suffix = name.substr(dot);
    ChannelKey key{std::string(name.substr(0, dot))};
    // A single number is multiplied by this vector, so it turns about kRight, moves along kUp, or
    // scales all axes alike.
    Vec3 axesOfOneNumber = kRight;
    if (suffix == ".move") {
        key.channel = &Track::move;
        axesOfOneNumber = kUp;
    } else if (suffix == ".scale") {
        key.channel = &Track::scale;
        axesOfOneNumber = Vec3(1);
    } else if (!suffix.empty()) {
        node.Fail("only \".move\" or \".scale\" can follow a joint's name");
    }
    key.value = node.IsNumber() ? axesOfOneNumber * ReadAs<float>(node) : ReadAs<Vec3>(node);
    return key;
}

/// "Thigh*" stands for "ThighL" as written and "ThighR" mirrored.
std::vector<ChannelKey> ReadPose(const DataNode& pose) {
    std::vector<ChannelKey> keys;
    for (const auto& [name, node] : pose.Members()) {
        ChannelKey key = ReadChannelKey(name, node);
        if (key.joint.ends_with('*')) {
            // The name must end in 'L' before Mirrored is called, which then makes the 'R'.
            key.joint.back() = 'L';
            keys.push_back(key.Mirrored());
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

float ReadKeyTime(std::string_view text, const DataNode& key) {
    // Text that is empty or out of range for a float leaves the -1 in place, which the range test
    // refuses. That test is written as a negation so that it refuses NaN too.
    float time = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, time).ptr != end || !(time >= 0 && time <= 1))
        key.Fail("a key is named by its time, from 0 to 1");
    return time;
}

void AddKey(std::vector<Track>& tracks, float time, const ChannelKey& key) {
    auto track = std::find_if(tracks.begin(), tracks.end(), [&](const Track& t) { return t.joint == key.joint; });
    if (track == tracks.end()) track = tracks.insert(tracks.end(), Track{key.joint});
    ((*track).*key.channel).Add(time, key.value);
}

}  // namespace

JointPose Mix(const JointPose& from, const JointPose& to, float weight) {
    // A full weight gives `to` exactly, whatever `from` holds.
    if (weight >= 1) return to;
    return {Slerp(from.turn, to.turn, weight), Lerp(from.move, to.move, weight), Lerp(from.scale, to.scale, weight)};
}

void Curve::Add(float time, Vec3 value) {
    // Keeps the keys sorted and their times distinct. At relies on the order, and Finish divides
    // by the gaps between times.
    const auto later = std::find_if(keys_.begin(), keys_.end(), [&](const Key& key) { return key.time >= time; });
    if (later != keys_.end() && later->time == time)
        later->value = value;
    else
        keys_.insert(later, {time, value});
}

void Curve::Finish(bool loop) {
    if (keys_.size() < 2) return;
    const bool wraps = loop && keys_.back().time - keys_.front().time < 1;
    if (wraps) {
        // Two keys of the neighbouring cycles at each end give the seam the same slope from both sides.
        const std::vector<Key> cycle = keys_;
        // Keys at 0 and 0.5 become -1, -0.5, 0, 0.5, 1 and 1.5. Each key that bounds a stretch
        // within 0..1 then has neighbours on both sides. The copy is needed because `keys_` grows
        // during the loop.
        for (std::size_t i = 0; i < 2; ++i) {
            const Key& last = cycle[cycle.size() - 1 - i];
            keys_.insert(keys_.begin(), {last.time - 1, last.value});
            keys_.push_back({cycle[i].time + 1, cycle[i].value});
        }
    }
    const auto slopeAfter = [&](std::size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    // The outermost keys keep a slope of 0, so a curve that does not loop eases in at its start
    // and out at its end.
    for (std::size_t i = 1; i + 1 < keys_.size(); ++i) keys_[i].slope = MonotoneSlope(slopeAfter(i - 1), slopeAfter(i));
    // A loop with keys at both 0 and 1 is a spin, which must not pause at the seam.
    if (loop && !wraps)
        keys_.front().slope = keys_.back().slope = MonotoneSlope(slopeAfter(keys_.size() - 2), slopeAfter(0));
}

Vec3 Curve::At(float time) const {
    const auto next = std::find_if(keys_.begin(), keys_.end(), [&](const Key& key) { return key.time > time; });
    // The curve must not be empty here, which Track::At checks first. Before the first key and
    // after the last, the nearest value holds.
    if (next == keys_.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys_.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A cubic Hermite curve: it meets both keys with their slopes, which `span` converts from clip
    // time to this stretch. Between flat keys of 0 and 10, a quarter of the way gives 1.5625.
    return from.value + (next->value - from.value) * (t * t * (3 - 2 * t)) +
           (from.slope * rest - next->slope * t) * (span * t * rest);
}

JointPose Track::At(float time) const {
    JointPose pose;
    // A channel without keys keeps the default of JointPose. Turns are interpolated as angles and
    // converted last, or spins beyond half a turn would be lost.
    if (!turn.IsEmpty()) pose.turn = Euler(turn.At(time));
    if (!move.IsEmpty()) pose.move = move.At(time);
    if (!scale.IsEmpty()) pose.scale = scale.At(time);
    return pose;
}

std::shared_ptr<AnimationClip> AnimationClip::ReadAsset(const DataNode& node) {
    auto clip = std::make_shared<AnimationClip>();
    bool alternate = false;
    Fields fields;
    fields("length", clip->length);
    fields("loop", clip->loop);
    fields("velocity", clip->velocity);
    fields("alternate", alternate);
    fields.Read(node, {"keys"});
    // A state's length is the divisor when Animator moves its time on, so it must not be 0.
    if (clip->length <= 0) node["length"].Fail("must be above 0");

    for (const auto& [name, pose] : node["keys"].Members()) {
        const float time = ReadKeyTime(name, pose);
        if (alternate && time >= 0.5f) pose.Fail("an alternating clip has keys in its first half only");
        for (const ChannelKey& key : ReadPose(pose)) {
            AddKey(clip->tracks, time, key);
            // The second half repeats the first with the sides exchanged: a key for "ThighL" at
            // 0.2 also gives "ThighR" one at 0.7.
            if (alternate) AddKey(clip->tracks, time + 0.5f, key.Mirrored());
        }
    }
    for (Track& track : clip->tracks)
        for (Curve* curve : {&track.turn, &track.move, &track.scale}) curve->Finish(clip->loop);
    return clip;
}

}  // namespace orvane
