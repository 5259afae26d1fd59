// An object template: a named function that builds a fresh object's components and
// children. Instantiating it creates the object and builds it as one piece of content.
#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Zorvikon {

class Object;

class ObjectTemplate {
public:
    using Builder = std::function<void(Object& root)>;

    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    bool IsSet() const { return static_cast<bool>(builder_); }
    void Build(Object& root) const
    {
        if (builder_) builder_(root);
    }

private:
    std::string name_;
    Builder builder_;
};

}  // namespace Zorvikon
