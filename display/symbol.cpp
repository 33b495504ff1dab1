/*
 * Works out what a symbol's data mean at a point or on a frame: whether a picture is painted
 * there, where its motion has come to, whether it is present.
 */
#include "display/symbol.h"

namespace display {

bool Mask::painted(int column, int row) const {
    // Relies on ascending edges. With a width of 10 and edges {3, 7}, cell 3 has passed one edge
    // and is painted, while cell 7 has passed two and is clear.
    const auto edgesPassed = std::ranges::upper_bound(edges, row * width + column) - edges.begin();
    return edgesPassed % 2 == 1;
}

bool Picture::covers(Point point) const {
    // The box is tested first, since a column outside it would count into a neighbouring row of
    // the mask.
    return box.contains(point) &&
           mask.painted(static_cast<int>(point.x - box.x), static_cast<int>(point.y - box.y));
}

Pose Motion::poseAt(double frame) const {
    if (keys.empty()) return {};
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.frame > frame; });
    // Before the first key its pose holds, as the last one's does after the last key.
    if (next == keys.begin()) return next->pose;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.pose;

    const double t = eased(next->ease, (frame - last.frame) / (next->frame - last.frame));
    const auto between = [&](double Pose::*value) {
        return std::lerp(last.pose.*value, next->pose.*value, t);
    };
    return {between(&Pose::x),      between(&Pose::y),      between(&Pose::rotation),
            between(&Pose::scaleX), between(&Pose::scaleY), between(&Pose::alpha)};
}

Matrix Motion::matrixAt(double frame) const {
    const Pose pose = poseAt(frame);
    // The pose is applied between axes and their inverse, so it acts along those axes and a
    // default pose moves nothing.
    return axes * Matrix::translation({pose.x, pose.y}) * Matrix::rotation(pose.rotation) *
           Matrix::scaling(pose.scaleX, pose.scaleY) * axes.inverted();
}

bool Symbol::presentOn(int frame) const {
    return presence.empty() || std::ranges::any_of(presence, [&](FrameRange range) {
               return frame >= range.first && frame <= range.last;
           });
}

}  // namespace display
