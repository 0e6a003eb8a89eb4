/*
 * Keeps one builder function per name in a sorted map and runs it anew for each request. The
 * resulting subtree belongs to the caller, or to the parent node it is added to.
 */
#include "platform/scene/ScreenTemplates.h"

#include "platform/AssetStore.h"
#include "platform/scene/Node.h"

namespace platform {

void ScreenTemplates::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

bool ScreenTemplates::Has(const std::string& name) const {
    return builders_.count(name) != 0;
}

std::unique_ptr<Node> ScreenTemplates::Instantiate(const std::string& name) const {
    auto it = builders_.find(name);
    // An empty builder counts as missing too; calling it would raise std::bad_function_call
    // instead of AssetNotFound.
    if (it == builders_.end() || !it->second)
        throw AssetNotFound(name);
    std::unique_ptr<Node> node = it->second();
    if (!node)
        throw AssetNotFound(name);
    // Replaces whatever name the builder gave its top node.
    node->SetName(name);
    return node;
}

Node* ScreenTemplates::Instantiate(const std::string& name, Node& parent) const {
    return parent.AddChild(Instantiate(name));
}

std::vector<std::string> ScreenTemplates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_)
        names.push_back(name);
    return names;
}

} // namespace platform
