// The translation unit that builds the precompiled header the test executables share.
