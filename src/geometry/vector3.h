#pragma once

#include <cmath>
#include <type_traits>

namespace tav {

// A point or direction. Four floats so that the scene file can store it as 16
// bytes; w is 0 for every point and direction and only the four-component
// product (TransformHomogeneous) reads it.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_, float z_, float w_)
      : x(x_), y(y_), z(z_), w(w_) {}

  friend constexpr bool operator==(const Vector3 &, const Vector3 &) = default;
};

static_assert(sizeof(Vector3) == 16);
static_assert(std::is_trivially_copyable_v<Vector3>);

// Shared constant vectors.
inline constexpr Vector3 kOrigin{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUnitX{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUnitY{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kUnitZ{0.0f, 0.0f, 1.0f};

// Normalisation leaves vectors shorter than this unchanged.
inline constexpr double kMinNormalizableLength = 1e-6;

// Arithmetic works on x, y and z; every result has w = 0. Products are formed
// in double and rounded once when stored.

constexpr Vector3 operator+(const Vector3 &a, const Vector3 &b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

constexpr Vector3 operator-(const Vector3 &a, const Vector3 &b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

constexpr Vector3 operator-(const Vector3 &a) { return {-a.x, -a.y, -a.z}; }

constexpr Vector3 operator*(const Vector3 &v, double s) {
  return {static_cast<float>(v.x * s), static_cast<float>(v.y * s),
          static_cast<float>(v.z * s)};
}

constexpr Vector3 operator*(double s, const Vector3 &v) { return v * s; }

constexpr Vector3 operator/(const Vector3 &v, double s) {
  return {static_cast<float>(v.x / s), static_cast<float>(v.y / s),
          static_cast<float>(v.z / s)};
}

constexpr Vector3 &operator+=(Vector3 &a, const Vector3 &b) {
  return a = a + b;
}

constexpr Vector3 &operator-=(Vector3 &a, const Vector3 &b) {
  return a = a - b;
}

constexpr Vector3 &operator*=(Vector3 &v, double s) { return v = v * s; }

constexpr double Dot(const Vector3 &a, const Vector3 &b) {
  return double{a.x} * b.x + double{a.y} * b.y + double{a.z} * b.z;
}

constexpr Vector3 Cross(const Vector3 &a, const Vector3 &b) {
  return {static_cast<float>(double{a.y} * b.z - double{a.z} * b.y),
          static_cast<float>(double{a.z} * b.x - double{a.x} * b.z),
          static_cast<float>(double{a.x} * b.y - double{a.y} * b.x)};
}

inline double Length(const Vector3 &v) { return std::sqrt(Dot(v, v)); }

// Divides x, y and z by the length when it is at least 1e-6; w is untouched.
inline void Normalize(Vector3 &v) {
  const double length = Length(v);
  if (length < kMinNormalizableLength)
    return;
  v.x = static_cast<float>(v.x / length);
  v.y = static_cast<float>(v.y / length);
  v.z = static_cast<float>(v.z / length);
}

inline Vector3 Normalized(Vector3 v) {
  Normalize(v);
  return v;
}

} // namespace tav
