/*
 * Reads the trail settings from a JSON resource into a struct that starts out with its defaults. A
 * missing resource, broken text or a member of the wrong type leaves the defaults in place.
 */
#include "trails/TrailSettings.h"

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace Trail2D {

namespace {

template <class T>
void ReadMember(const nlohmann::json& object, const char* name, T& member) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) member = found->get<bool>();
    } else {
        // A fraction such as 12.5 is ignored, not rounded.
        if (found->is_number_integer()) member = found->get<T>();
    }
}

}  // namespace

TrailSettings TrailSettings::Parse(std::string_view text) {
    TrailSettings settings;
    // With exceptions turned off, broken text yields a discarded value, which fails the object
    // test below.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return settings;
    ReadMember(object, "dontDestroyPool", settings.dontDestroyPool);
    ReadMember(object, "hideInHierachy", settings.hideInHierachy);
    ReadMember(object, "defaultPoolCount", settings.defaultPoolCount);
    return settings;
}

TrailSettings TrailSettings::Load() {
    const auto text = CurrentDevice().resources.Read(kResource);
    return text ? Parse(*text) : TrailSettings{};
}

}  // namespace Trail2D
