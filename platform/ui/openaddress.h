#pragma once

class QUrl;

namespace kit {

// Opens a web address in the desktop's browser, as the desktop's opener does. Where the
// window system offers no way (a headless session), the freedesktop opener "xdg-open" is
// started directly. False when neither could be started; no message is shown.
bool openAddress(const QUrl &address);

} // namespace kit
