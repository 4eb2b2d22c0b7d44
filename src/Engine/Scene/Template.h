#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zorvan {

class SceneObject;

/// A recipe for an object with its components and children: a builder function, given directly or registered under a
/// key. Settings name one by its key.
class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    /// The one registered under `key`. A backslash in a key is a slash.
    explicit Template(std::string_view key);
    Template(std::string name, Builder build) : key_(std::move(name)), build_(std::move(build)) {}

    static void Register(std::string_view key, Builder build);

    /// There is a builder to run.
    explicit operator bool() const;
    /// The key after its last slash, which is also what the objects are named.
    std::string Name() const { return key_.substr(key_.rfind('/') + 1); }

    /// Builds an object, which wakes once it is whole unless it is, or was built, inactive. Throws without a builder.
    SceneObject& Instantiate(SceneObject& parent, bool active = true) const;
    /// The same at the top level of the active scene.
    SceneObject& Instantiate() const;

    static Template FromText(std::string_view key) { return Template(key); }
    const std::string& ToText() const { return key_; }

private:
    std::string key_;
    Builder build_;
};

}  // namespace zorvan
