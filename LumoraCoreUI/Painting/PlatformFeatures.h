#pragma once

namespace Lumora {

// Facilities that only some systems draw; views ask at each use and never cache the answer,
// so tests can play both sides.
class PlatformFeatures {
public:
    virtual ~PlatformFeatures() = default;
    // A tinted translucent material behind badges and circles.
    virtual bool hasGlassEffect() const = 0;
    // Forms drawn in grouped sections; without them a form is only padded.
    virtual bool hasGroupedForms() const { return true; }
};

// The running system: this platform has no such material.
class SystemPlatformFeatures final : public PlatformFeatures {
public:
    bool hasGlassEffect() const override { return false; }
};

} // namespace Lumora
