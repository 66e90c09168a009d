#pragma once
// Maps the class names used in scene data to component factories. One C++ class may be
// registered under many names; the component can read the name it was made under
// (Component::TypeName()).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    // A registry that knows the engine's own components (Image, Text, Canvas, ...).
    static std::shared_ptr<ComponentRegistry> WithEngineComponents();

    template <class T>
    void Register(std::string name) {
        Add(std::move(name), [] { return std::make_shared<T>(); });
    }
    void Add(std::string name, Factory factory);
    bool Has(std::string_view name) const;
    // A new component with its type name set; null for an unknown name.
    std::shared_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

} // namespace eng
