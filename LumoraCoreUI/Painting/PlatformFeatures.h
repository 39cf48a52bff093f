#pragma once

namespace Lumora {

// Facilities that only some systems draw; views ask at each use and never cache the answer,
// so tests can play both sides.
class PlatformFeatures {
public:
    virtual ~PlatformFeatures() = default;
    // Forms drawn in grouped sections; without them a form is only padded.
    virtual bool hasGroupedForms() const { return true; }
    // The major version of the system whose settings pages the permission instructions name;
    // 0 on this one, where the oldest wording is kept.
    virtual int macOSMajorVersion() const { return 0; }
};

// The running system.
class SystemPlatformFeatures final : public PlatformFeatures {};

} // namespace Lumora
