#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Moment.h"
#include "Engine/Core/Random.h"

namespace zorvan {

class MemoryLevelPositionsSerializedDictionary;
class Polyline;
class Rect;

/// A point with depth.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    bool operator==(const Vec3&) const = default;
};

/// Small helpers that every part of the game shares.
namespace Extensions {

/// Rectangles. Sizes are before scaling, and a rectangle grows around its pivot.
Vec2 GetSize(const Rect& rt);
float GetWidth(const Rect& rt);
float GetHeight(const Rect& rt);
void SetSize(Rect& rt, Vec2 newSize);
void SetWidth(Rect& rt, float width);
void SetHeight(Rect& rt, float height);
void SetDefaultScale(Rect& rt);
void SetPivotAndAnchors(Rect& rt, Vec2 point);
/// Leaves the rectangle where it is.
void SetPivot(Rect* rt, Vec2 pivot);
/// Leaves the pivot where it is, and takes the old size as the size delta.
void SetAnchors(Rect& rt, Vec2 min, Vec2 max);
/// These put a corner at a local position.
void SetLeftBottomPosition(Rect& rt, Vec2 position);
void SetLeftTopPosition(Rect& rt, Vec2 position);
void SetRightBottomPosition(Rect& rt, Vec2 position);
void SetRightTopPosition(Rect& rt, Vec2 position);

/// -1 when the components add up to less than zero, otherwise 1.
float VectorSign(Vec2 v);
float VectorSign(Vec3 v);
Vec2 Abs(Vec2 v);
Vec3 Abs(Vec3 v);
bool Aprox(Vec2 v, Vec2 other);
bool Aprox(Vec3 v, Vec3 other);
Vec2 ToVector2(Vec3 v);
Vec3 ToVector3(Vec2 v, float z);
Vec3 ClampZTo0(Vec3 v);
/// Every component differs by less than `error`.
bool CompareVector2(Vec2 v, Vec2 other, float error);
bool CompareVector3(Vec3 v, Vec3 other, float error);
/// Every channel differs by at most `margin`.
bool CompareColor(Color color, Color other, float margin);
/// Degrees from 0 to 180, negative when `b` is lower than `a`.
float AngleBetweenVector2(Vec2 a, Vec2 b);
void SetStartEnd(Polyline& line, Vec2 start, Vec2 end);
void SetStartEnd(Polyline& line, Vec3 start, Vec3 end);

/// Layer masks: one bit for each of 32 layers, of which the first eight are the engine's.
using LayerMask = std::uint32_t;
inline constexpr std::array<std::string_view, 32> LayerNames{"Default"};
bool HasLayer(LayerMask mask, int layer);
std::array<bool, 32> HasLayers(LayerMask mask);
/// The names of the game's layers, and with `complete` the engine's too, whatever the mask.
std::vector<std::string> GetAll(LayerMask mask, bool complete);

/// Marks or clears every cell of a board layout.
void ForEach(MemoryLevelPositionsSerializedDictionary& grid, bool active);
/// The number of marked cells.
int CalculateSize(const MemoryLevelPositionsSerializedDictionary& grid);

/// "1d 02:03:04", "00:05:07". In all four forms a negative span shows as zero.
std::string ToString_DaysToSeconds_digitalFormat(Duration span);
/// "1d 02h 03m 04s", "05m 07s".
std::string ToString_DaysToSeconds_hmsFormat(Duration span);
/// "26h 03m 04s", "05m 07s".
std::string ToString_HourToSeconds_hmsFormat(Duration span);
/// "03:04", whatever the hours and days.
std::string ToString_ToMinutesSeconds_digitalFormat(Duration span);

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

/// An index below `count` (0 when there is none) that is not in `NonRepeat`, unless that is as long as `count`.
int RandomIndex(int count, const std::vector<int>& NonRepeat = {});

template <class T>
int RandomIndex(const std::vector<T>& myList, const std::vector<int>& NonRepeat = {}) {
    return RandomIndex(static_cast<int>(myList.size()), NonRepeat);
}

/// Throws for an empty list.
template <class T>
T RandomItem(const std::vector<T>& myList, const std::vector<int>& NonRepat = {}) {
    return myList.at(RandomIndex(myList, NonRepat));
}

/// Whether two pointers, handles or sprites stand for the same object.
template <class T>
bool Compare(const T& x, const T& y) {
    return x == y;
}

/// Where each item of `CompareList` first is in `myList`. Those that are not there add nothing.
template <class T>
std::vector<int> ListOfIndexes(const std::vector<T>& myList, const std::vector<T>& CompareList) {
    std::vector<int> indexes;
    for (const T& item : CompareList) {
        const auto found = std::find(myList.begin(), myList.end(), item);
        if (found != myList.end()) indexes.push_back(static_cast<int>(found - myList.begin()));
    }
    return indexes;
}

}  // namespace Extensions

namespace MusicExtensions {

/// The type's empty value for an empty list.
template <class T>
T RandomItem(const std::vector<T>& list) {
    return list.empty() ? T() : Extensions::RandomItem(list);
}

}  // namespace MusicExtensions

/// What the first touch does in this frame; all false without one.
namespace Orlu::Utils {

bool InputDown();
bool InputUp();
bool InputMantain();

}  // namespace Orlu::Utils
}  // namespace zorvan
