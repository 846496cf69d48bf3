// Built-in values of both programs, named in one place.
#pragma once

namespace settings {

// The key string of the test-file transform, shared by the examination
// program and the editor: every test file ever written depends on it.
inline constexpr char kTestFileKey[] = "ZebraKiteQ";

}  // namespace settings
