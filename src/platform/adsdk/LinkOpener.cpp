/*
 * Checks an address, records it and passes it to a child process. A refused address is neither
 * recorded nor started. The list grows in both modes until ClearOpened empties it.
 */
#include "platform/adsdk/LinkOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "platform/core/Log.h"

extern char** environ;

namespace bc::LinkOpener {
namespace {

bool recordOnly = false;

std::vector<std::string>& List() {
    static std::vector<std::string> list;
    return list;
}

// `scheme` must be given in lower case; the address may use either, so "HTTPS:" matches "https".
// The colon has to follow directly, which rejects "httpsx:". The length test keeps that index
// inside the address.
bool SchemeIs(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size() || url[scheme.size()] != ':') return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

bool Allowed(std::string_view url) {
    // Control characters, line breaks among them, rule out the whole address.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return (SchemeIs(url, "https") || SchemeIs(url, "http") || SchemeIs(url, "market")) &&
        url.find("://") != std::string_view::npos;
}

bool Open(std::string_view url) {
    if (!Allowed(url)) {
        Log::Warning("Refusing to open a link that is not http, https or a store page (" + std::to_string(url.size()) +
                     " characters)");
        return false;
    }
    // Recorded before the start is tried, so the address stays listed even when xdg-open cannot be
    // started.
    List().emplace_back(url);
    if (recordOnly) {
        Log::Info("Link recorded, not opened (no window)");
        return true;
    }
    // The child is not waited for here (the browser may stay up); the
    // openers started before are reaped once they have ended.
    static std::vector<pid_t> children;
    // waitpid gives 0 for a child still running, which is kept. An ended child is reaped and
    // removed, and so is one for which the call fails.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    // The argument array needs a writable, null-terminated string, and a string_view promises
    // neither.
    std::string address(url);
    char program[] = "xdg-open";
    char* argv[] = {program, address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number directly, so anything but 0 is a failure. Success means
    // the child was started, not that a page opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Cannot start xdg-open to open a link");
        return false;
    }
    children.push_back(pid);
    return true;
}

void SetRecordOnly(bool only) { recordOnly = only; }
const std::vector<std::string>& Opened() { return List(); }
void ClearOpened() { List().clear(); }

}  // namespace bc::LinkOpener
