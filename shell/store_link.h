#pragma once
// Store pages of this app and of the maker's other app. The identifiers are build settings
// (SANSU_APP_ID, SANSU_NEW_APP_ID), checked at configure time to be package names.
#include <string>
#include <string_view>

namespace sansu {

std::string_view ThisAppId();
std::string_view NewAppId();

// "market://details?id=" + identifier.
std::string StoreLink(std::string_view appId);

// Opens the store page of `appId` through the device; true when the link was handed over.
bool OpenStorePage(std::string_view appId);

} // namespace sansu
