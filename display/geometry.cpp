/*
 * Supplies the rectangle and affine arithmetic that placement, drawing and hit testing share.
 */
#include "display/geometry.h"

#include <numbers>

namespace display {

// Rectangles that don't meet give a negative size, which empty() reports: spans 0 to 10 and 20 to
// 30 give left 20 and width -10.
Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
}

Rect Rect::united(const Rect& other) const {
    // An empty side is ignored, or a default rectangle would stretch every union to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::rotation(double degrees) {
    if (degrees == 0) return {};
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
}

// The centre maps exactly, and the absolute values add up each side's share of the extent. A
// quarter turn makes a 100 by 20 box 20 by 100.
Rect Matrix::map(const Rect& rect) const {
    const Point centre = map(rect.centre());
    if (rect.empty()) return {centre.x, centre.y, 0, 0};
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Matrix Matrix::inverted() const {
    constexpr double kOutOfReach = 1e9;
    const double det = determinant();
    if (det == 0) return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// The inner map applies first: translation by 10 times scaling by 2 takes x = 3 to 16.
Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer.map(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace display
