#pragma once
// Store pages of this app and of the maker's other app. The identifiers are build settings
// (SANSU_APP_ID, SANSU_NEW_APP_ID), checked at configure time to be package names.
#include <string>
#include <string_view>

namespace eng { class AppServices; }

namespace sansu {

std::string_view ThisAppId();
std::string_view NewAppId();

// "market://details?id=" + identifier: the page in the store's own app.
std::string StoreLink(std::string_view appId);
// "https://play.google.com/store/apps/details?id=" + identifier: the same page on the web.
std::string StoreWebLink(std::string_view appId);
// The link handed over for `appId`: the store link where `device` has a handler for it,
// else the web address (a desktop opens only web links).
std::string StorePageLinkFor(std::string_view appId, const eng::AppServices& device);
// The same for the running app's device.
std::string StorePageLink(std::string_view appId);

// Opens the store page of `appId` through the device; true when the link was handed over.
bool OpenStorePage(std::string_view appId);

} // namespace sansu
