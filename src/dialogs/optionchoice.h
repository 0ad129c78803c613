// One option button of a group: its control, its caption and the value a click gives.
#pragma once

#include <QString>
#include <span>

namespace pageloom {

struct OptionChoice {
    const char* name;     // objectName
    const char* caption;  // as shown
    const char* value;    // what a click stores
};

// The value of choice index in group, empty for an index outside it.
inline QString optionValue(std::span<const OptionChoice> group, int index) {
    if (index < 0 || size_t(index) >= group.size()) return {};
    return QString::fromLatin1(group[size_t(index)].value);
}

}  // namespace pageloom
