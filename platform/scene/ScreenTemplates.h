#pragma once
// Screen templates by name: builder functions that make a detached node
// subtree (a window, the HUD, a list row). A missing name raises "Asset can't found".

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Node;

/// Registered screen templates.
class ScreenTemplates {
public:
    /// Makes the subtree of a template.
    using Builder = std::function<std::unique_ptr<Node>()>;

    /// Registers (or replaces) a template.
    void Register(const std::string& name, Builder builder);
    /// True when a template of this name is registered.
    bool Has(const std::string& name) const;
    /// Builds a detached copy named like the template; raises AssetNotFound when missing.
    std::unique_ptr<Node> Instantiate(const std::string& name) const;
    /// Builds a copy as the last child of parent and returns it; raises AssetNotFound.
    Node* Instantiate(const std::string& name, Node& parent) const;
    /// The registered names, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder> builders_;
};

} // namespace platform
