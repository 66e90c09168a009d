/*
 * Builds store links from the app identifiers fixed at build time and passes them to the device
 * through the current runtime's services.
 */
#include "shell/store_link.h"

#include "engine/core/runtime.h"
#include "engine/services/app_services.h"

namespace sansu {

std::string_view ThisAppId() { return SANSU_APP_ID; }
std::string_view NewAppId() { return SANSU_NEW_APP_ID; }

std::string StoreLink(std::string_view appId) { return "market://details?id=" + std::string(appId); }

bool OpenStorePage(std::string_view appId) { return eng::Current().app().OpenUrl(StoreLink(appId)); }

} // namespace sansu
