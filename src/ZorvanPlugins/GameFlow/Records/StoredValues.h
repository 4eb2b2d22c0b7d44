#pragma once

#include "Engine/Core/Moment.h"
#include "Engine/Json/JsonFields.h"

/// Helpers for the `Fields` of saved records, which may hold anything when they are read.
namespace zorvan {

/// A moment, stored in its binary form.
inline void MomentField(JsonFields& field, std::string_view name, Moment& moment) {
    std::int64_t binary = field.IsReading() ? 0 : moment.ToBinary();
    field(name, binary);
    if (field.IsReading()) moment = Moment::FromBinary(binary);
}

/// An enumeration that reads as `fallback` when the stored number is none of its values.
template <class Enum>
void EnumField(JsonFields& field, std::string_view name, Enum& value, Enum fallback = {}) {
    field(name, value);
    if (field.IsReading() && !IsEnumerator(value)) value = fallback;
}

}  // namespace zorvan
