// Window styles that the module adds to the toolkit's.
#pragma once

namespace corvisto::platform {

// Makes a window a proxy for the active one. Of the toolkit's own styles only a dialog's uses this bit.
inline constexpr long frame_proxy = 0x20;

}  // namespace corvisto::platform
