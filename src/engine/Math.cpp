/*
 * Does the rotation and affine transform arithmetic, with degrees at the interface and radians
 * inside. Euler builds a quaternion from three axis turns and eulerAngles takes one apart again;
 * TRS turns a quaternion, a scale and a translation into a matrix that can be chained, applied or
 * inverted. In both products the right operand acts first. Rotations are expected to have unit
 * length, and nothing here normalises them.
 */
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"

#include <cmath>
#include <numbers>

namespace Corvane::Engine {

namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

// The axis must have length 1 for a unit result. A quaternion holds half the angle: 90 degrees
// about z gives about (0, 0, 0.707, 0.707).
Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    const float half = degrees * DegToRad * 0.5f;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

// fmod keeps the sign of its input, hence the added turn: -90 becomes 270, and 450 becomes 90.
float NormalizeAngle(float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) {
        deg += 360.0f;
    }
    return deg;
}
} // namespace

Quaternion Quaternion::Euler(Vector3 d) {
    // z first, then x, then y: q = qy * qx * qz.
    return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    const float x2 = x * 2, y2 = y * 2, z2 = z * 2;
    const float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
    const float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

// The angles describe the same rotation but need not be those given to Euler: (120, 0, 0) comes
// back as (60, 180, 180).
Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler() for the z-x-y order.
    const float sinX = 2 * (w * x - y * z);
    float ex;
    float ey;
    float ez;
    // With x near 90 or -90 the y and z turns share an axis and cannot be told apart, so z becomes
    // 0 and y takes both: (90, 30, 10) reads as (90, 20, 0). This branch also keeps values rounded
    // past 1 away from asin.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = 2 * std::atan2(y, w) * RadToDeg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * RadToDeg;
        ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * RadToDeg;
        ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * RadToDeg;
    }
    return {NormalizeAngle(ex), NormalizeAngle(ey), NormalizeAngle(ez)};
}

// Each of the first three columns is a scaled axis after rotation, so a point is scaled, rotated,
// then moved. The bottom row keeps its default of 0, 0, 0, 1.
Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& r, Vector3 s) {
    Matrix4x4 out;
    const Vector3 cx = r * Vector3{s.x, 0, 0};
    const Vector3 cy = r * Vector3{0, s.y, 0};
    const Vector3 cz = r * Vector3{0, 0, s.z};
    for (int i = 0; i < 3; ++i) {
        out.m[i][0] = cx[i];
        out.m[i][1] = cy[i];
        out.m[i][2] = cz[i];
        out.m[i][3] = t[i];
    }
    return out;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = 0;
            for (int k = 0; k < 4; ++k) {
                v += m[i][k] * o.m[k][j];
            }
            out.m[i][j] = v;
        }
    }
    return out;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column, so directions and offsets turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const float det = a * A + b * B + c * C;
    Matrix4x4 out;
    // The finite test also catches a determinant that overflowed or is NaN.
    if (det == 0 || !std::isfinite(det)) {
        for (auto& row : out.m) {
            for (float& v : row) {
                v = 0;
            }
        }
        return out;
    }
    const float inv = 1.0f / det;
    const float r[3][3] = {{A * inv, -(b * i - c * h) * inv, (b * f - c * e) * inv},
                           {B * inv, (a * i - c * g) * inv, -(a * f - c * d) * inv},
                           {C * inv, -(a * h - b * g) * inv, (a * e - b * d) * inv}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            out.m[row][col] = r[row][col];
        }
        // The move is undone in the inverted axes: scale 2 with an x translation of 10 gives scale
        // 0.5 and translation -5.
        out.m[row][3] = -(r[row][0] * m[0][3] + r[row][1] * m[1][3] + r[row][2] * m[2][3]);
    }
    return out;
}

} // namespace Corvane::Engine
