#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Platform/Typesetter.h"

namespace zorvan {

struct TextStyle;

/// A paragraph and its measurements. Recent ones are remembered, so asking again shapes nothing.
struct Lettering {
    platform::Paragraph paragraph;
    platform::ParagraphMetrics metrics;

    /// `text`, with its tags read, at the style's full size. It wraps or is cut at `width`, unless that is 0.
    static std::shared_ptr<const Lettering> AtFullSize(std::string_view text, const TextStyle& style, float width = 0);
    /// The same in a rectangle of the size `room`, shrunk as far as best fit needs and allows. Best fit also evens out
    /// the lengths of the lines.
    static std::shared_ptr<const Lettering> Fitted(std::string_view text, const TextStyle& style, Vec2 room);

    Vec2 Size() const { return {metrics.width, metrics.height}; }
    bool FitsIn(Vec2 room) const;
};

struct ParagraphHash {
    std::size_t operator()(const platform::Paragraph& paragraph) const;
};

}  // namespace zorvan
