/*
 * Builds store links from an app identifier and hands one to the device. OpenStorePage gets its
 * link from StorePageLink, which applies StorePageLinkFor to the running app's device.
 */
#include "shell/store_link.h"

#include "engine/core/runtime.h"
#include "engine/services/app_services.h"

namespace sansu {

std::string_view ThisAppId() { return SANSU_APP_ID; }
std::string_view NewAppId() { return SANSU_NEW_APP_ID; }

std::string StoreLink(std::string_view appId) { return "market://details?id=" + std::string(appId); }

std::string StoreWebLink(std::string_view appId) {
    return "https://play.google.com/store/apps/details?id=" + std::string(appId);
}

std::string StorePageLinkFor(std::string_view appId, const eng::AppServices& device) {
    std::string link = StoreLink(appId);
    // CanOpenUrl decides before anything is opened; a failed OpenUrl is not retried with the web
    // link.
    return device.CanOpenUrl(link) ? link : StoreWebLink(appId);
}

std::string StorePageLink(std::string_view appId) { return StorePageLinkFor(appId, eng::Current().app()); }

bool OpenStorePage(std::string_view appId) { return eng::Current().app().OpenUrl(StorePageLink(appId)); }

} // namespace sansu
