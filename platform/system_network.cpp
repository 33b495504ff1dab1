/*
 * Lists the network interfaces through `getifaddrs` and emits `changed` when a new list differs
 * from the last. A failed listing is an empty optional, so failing after a success counts as a
 * change too.
 */
#include "platform/system_network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <utility>

namespace platform {
namespace {

std::optional<std::vector<Network::Interface>> listInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return std::nullopt;
    std::vector<Network::Interface> list;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
        // Up and running must both be set and loopback clear; masking ignores the other flags.
        list.push_back({entry->ifa_name, (entry->ifa_flags & (kWorking | IFF_LOOPBACK)) == kWorking});
    }
    freeifaddrs(first);
    return list;
}

}  // namespace

SystemNetwork::SystemNetwork() : known_(listInterfaces()) {}

void SystemNetwork::poll() {
    const auto before = std::exchange(known_, listInterfaces());
    // `known_` already holds the new list, so listeners that call `interfaces` see it.
    if (known_ != before) changed.emit();
}

}  // namespace platform
