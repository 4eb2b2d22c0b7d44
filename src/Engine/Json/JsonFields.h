#pragma once

#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Json/JsonNode.h"
#include "Engine/Json/JsonWriter.h"

namespace zorvan {

/// Reads or writes the fields that a record lists, once, for both directions:
///
///     void Fields(JsonFields& field) { Base::Fields(field); field("Score", Score); }
///
/// A field is a bool, a number, a string, an enumeration (written as its number, read also by name), a type with
/// `FromText` and `ToText`, a record, or a vector, optional or shared_ptr of those. An empty optional or pointer is
/// written as a value of defaults, or as its type's `Blank()` where it has one. Unknown members are ignored, and
/// absent ones leave the field as it is.
/// A record's `OnBeforeSerialize` and `OnAfterDeserialize` are called where it has them.
///
/// Define `Fields` in the record's source file: its header then needs no more than `class JsonFields;`.
class JsonFields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (writer_) {
            writer_->Key(name);
            Write(*writer_, value);
        } else if (const auto member = node_->Member(name)) {
            Read(*member, value);
        }
    }

    /// A text field that also reads any other value, as its JSON.
    void Verbatim(std::string_view name, std::string& text) {
        if (writer_) return (*this)(name, text);
        if (const auto member = node_->Member(name)) text = member->IsText() ? member->AsText() : member->ToJson();
    }

    bool IsReading() const { return !writer_; }

    template <class T>
    static void Write(JsonWriter& writer, T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string>) {
            writer.Write(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            writer.Write(static_cast<std::int64_t>(value));
        } else if constexpr (requires { value.ToText(); }) {
            writer.Write(std::string_view(value.ToText()));
        } else if constexpr (requires(JsonFields fields) { value.Fields(fields); }) {
            WriteRecord(writer, value);
        } else {
            WriteHeld(writer, value);
        }
    }

    template <class T>
    static void Read(JsonNode node, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = node.AsBool();
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(node.AsNumber(std::numeric_limits<T>::max()));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = node.AsText();
        } else if constexpr (std::is_enum_v<T>) {
            ReadEnum(node, value);
        } else if constexpr (requires { value.ToText(); }) {
            value = T::FromText(node.AsText());
        } else if constexpr (requires(JsonFields fields) { value.Fields(fields); }) {
            ReadRecord(node, value);
        } else {
            ReadHeld(node, value);
        }
    }

private:
    JsonFields(JsonWriter* writer, const JsonNode* node) : writer_(writer), node_(node) {}

    static void WriteRecord(JsonWriter& writer, auto& record) {
        if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
        JsonFields fields(&writer, nullptr);
        writer.Open('{');
        record.Fields(fields);
        writer.Close('}');
    }

    static void ReadRecord(JsonNode node, auto& record) {
        JsonFields fields(nullptr, &node);
        record.Fields(fields);
        if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
    }

    template <class T>
    static void ReadEnum(JsonNode node, T& value) {
        if (node.IsText()) {
            const auto named = EnumFromName<T>(node.AsText());
            if (!named) node.Reject("a known name");
            value = *named;
        } else {
            std::underlying_type_t<T> number{};
            Read(node, number);
            value = static_cast<T>(number);
        }
    }

    template <class T>
    static void WriteHeld(JsonWriter& writer, std::vector<T>& list) {
        writer.Open('[');
        for (typename std::conditional_t<std::is_same_v<T, bool>, bool, T&> element : list) Write(writer, element);
        writer.Close(']');
    }

    /// An optional or a pointer.
    static void WriteHeld(JsonWriter& writer, auto& holder) {
        if (holder) return Write(writer, *holder);
        auto defaults = Blank<std::remove_reference_t<decltype(*holder)>>();
        Write(writer, defaults);
    }

    template <class T>
    static T Blank() {
        if constexpr (requires { T::Blank(); }) {
            return T::Blank();
        } else {
            return T();
        }
    }

    template <class T>
    static void ReadHeld(JsonNode node, std::vector<T>& list) {
        list.clear();
        list.reserve(node.ElementCount());
        for (std::size_t index = 0; index < node.ElementCount(); ++index) {
            auto element = T();
            Read(node.Element(index), element);
            list.push_back(std::move(element));
        }
    }

    template <class T>
    static void ReadHeld(JsonNode node, std::optional<T>& holder) {
        Read(node, holder.emplace());
    }

    template <class T>
    static void ReadHeld(JsonNode node, std::shared_ptr<T>& holder) {
        Read(node, *(holder = std::make_shared<T>()));
    }

    JsonWriter* writer_;
    const JsonNode* node_;
};

/// One line of JSON, members in the order they are listed.
template <class T>
std::string ToJson(T& value) {
    JsonWriter writer;
    JsonFields::Write(writer, value);
    return writer.Take();
}

/// Fills `value`, which is half filled after a failure: read into a fresh one.
template <class T>
Result<> ReadJson(std::string_view text, T& value) {
    return JsonNode::Visit(text, [&value](JsonNode root) { JsonFields::Read(root, value); });
}

template <class T>
Result<T> FromJson(std::string_view text) {
    auto value = T();
    if (const Result<> read = ReadJson(text, value); !read) return Failure{read.Reason()};
    return value;
}

}  // namespace zorvan
