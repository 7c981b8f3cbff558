#pragma once
// Opens an address in the system browser: `xdg-open` started without a
// shell, with the address as its single argument. Only http, https and the
// store's own scheme ("market") are opened; anything else is refused with a
// log line. A headless run (or a test) records the address instead of
// opening it.
#include <string>
#include <string_view>
#include <vector>

namespace bc::LinkOpener {

// True when the address was handed to the browser (or recorded).
bool Open(std::string_view url);
// The scheme test alone.
bool Allowed(std::string_view url);

// Record instead of opening (headless runs and tests).
void SetRecordOnly(bool recordOnly);
// Every address opened or recorded in this process, in order.
const std::vector<std::string>& Opened();
void ClearOpened();

}  // namespace bc::LinkOpener
