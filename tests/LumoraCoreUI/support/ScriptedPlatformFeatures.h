#pragma once

#include "LumoraCoreUI/Painting/PlatformFeatures.h"

// A system chosen by the test: whether its forms are grouped and the major version its settings
// pages are named after.
class ScriptedPlatformFeatures final : public Lumora::PlatformFeatures {
public:
    ScriptedPlatformFeatures(bool groupedForms, int majorVersion)
        : m_groupedForms(groupedForms), m_majorVersion(majorVersion)
    {
    }

    bool hasGroupedForms() const override { return m_groupedForms; }
    int macOSMajorVersion() const override { return m_majorVersion; }

private:
    bool m_groupedForms;
    int m_majorVersion;
};
