#include "Engine/UI/Polyline.h"
#include "ZorvanPlugins/BasicTools/Extensions.h"

namespace zorvan::Extensions {

float VectorSign(Vec2 v) {
    return VectorSign(ToVector3(v, 0));
}

float VectorSign(Vec3 v) {
    return v.x + v.y + v.z < 0 ? -1 : 1;
}

Vec2 Abs(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

Vec3 Abs(Vec3 v) {
    return ToVector3(Abs(ToVector2(v)), std::abs(v.z));
}

bool Aprox(Vec2 v, Vec2 other) {
    return Approximately(v.x, other.x) && Approximately(v.y, other.y);
}

bool Aprox(Vec3 v, Vec3 other) {
    return Aprox(ToVector2(v), ToVector2(other)) && Approximately(v.z, other.z);
}

Vec2 ToVector2(Vec3 v) {
    return {v.x, v.y};
}

Vec3 ToVector3(Vec2 v, float z) {
    return {v.x, v.y, z};
}

Vec3 ClampZTo0(Vec3 v) {
    return {v.x, v.y, 0};
}

bool CompareVector2(Vec2 v, Vec2 other, float error) {
    const Vec2 gap = Abs(v - other);
    return gap.x < error && gap.y < error;
}

bool CompareVector3(Vec3 v, Vec3 other, float error) {
    return CompareVector2(ToVector2(v), ToVector2(other), error) && std::abs(v.z - other.z) < error;
}

bool CompareColor(Color color, Color other, float margin) {
    const Color gap = color - other;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= margin;
}

float AngleBetweenVector2(Vec2 a, Vec2 b) {
    if (a == Vec2{} || b == Vec2{}) return 0;
    const float degrees = std::atan2(std::abs(a.x * b.y - a.y * b.x), Dot(a, b)) / RadiansPerDegree;
    return b.y < a.y ? -degrees : degrees;
}

void SetStartEnd(Polyline& line, Vec2 start, Vec2 end) {
    line.SetPoints({start, end});
}

void SetStartEnd(Polyline& line, Vec3 start, Vec3 end) {
    SetStartEnd(line, ToVector2(start), ToVector2(end));
}

}  // namespace zorvan::Extensions
