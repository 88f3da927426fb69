#pragma once
// What tests compare of an object and its copy.
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace copycheck {

// The component classes of an object and its children, in order.
inline std::vector<std::string> ClassesOf(const eng::GameObject& go) {
    std::vector<std::string> out;
    for (const auto& c : go.components()) out.push_back(c->TypeName());
    for (const auto& ch : go.transform().children()) {
        out.push_back("{");
        for (auto& n : ClassesOf(*ch)) out.push_back(std::move(n));
        out.push_back("}");
    }
    return out;
}

}  // namespace copycheck
