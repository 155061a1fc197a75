#pragma once

#include <string_view>

namespace Trail2D {

/// What holds for all the trails: authored once, in the resource "trail_settings". The defaults stand when
/// there is no such resource, and for every member that it leaves out.
struct TrailSettings {
    /// The pools live as long as their scene in any case.
    bool dontDestroyPool = true;
    /// Pooled objects would be kept out of an editor's lists of objects; there are no such lists here.
    bool hideInHierachy = true;
    /// Copies prepared when the pools start.
    int defaultPoolCount = 64;

    static constexpr std::string_view kResource = "trail_settings.json";

    /// A JSON object with some of the members above.
    static TrailSettings Parse(std::string_view text);
    /// From the device's resources.
    static TrailSettings Load();
};

}  // namespace Trail2D
