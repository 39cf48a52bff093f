// Empty: this target only builds the precompiled header the test binaries share.
