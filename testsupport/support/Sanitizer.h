#pragma once
// Whether the test runs in the sanitizer build, where every reader runs a dozen times
// slower: sweeps over cuts or random cases take every Weite-th case there, while the cases
// at record boundaries stay complete.

#include <cstddef>

namespace support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnterSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UnterSanitizer = true;
#else
inline constexpr bool UnterSanitizer = false;
#endif
#else
inline constexpr bool UnterSanitizer = false;
#endif

// The factor by which a sweep's step grows in the sanitizer build.
inline constexpr size_t SanitizerWeite = UnterSanitizer ? 4 : 1;

} // namespace support
